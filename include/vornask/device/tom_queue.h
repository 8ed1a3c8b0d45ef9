#pragma once

#include <deque>
#include <optional>

#include "vornask/device/job_records.h"

namespace vornask {

/// The text-out modifiers that wait for their text runs, oldest first.
class TOMQueue {
public:
    void AddTOM(const QDTextOutModifier* modifier) { modifiers_.push_back(*modifier); }
    /// Null when the queue is empty.
    const QDTextOutModifier* FrontTOMNode() const { return modifiers_.empty() ? nullptr : &modifiers_.front(); }
    void PopTOMNode() {
        if (!modifiers_.empty()) modifiers_.pop_front();
    }
    /// Takes the oldest out of the queue.
    std::optional<QDTextOutModifier> GetTOM() {
        if (modifiers_.empty()) return std::nullopt;
        const QDTextOutModifier oldest = modifiers_.front();
        modifiers_.pop_front();
        return oldest;
    }
    void Clear() { modifiers_.clear(); }

private:
    std::deque<QDTextOutModifier> modifiers_;
};

}  // namespace vornask
