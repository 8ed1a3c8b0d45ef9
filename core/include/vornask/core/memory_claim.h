#pragma once

#include <string>

#include "vornask/core/export.h"
#include "vornask/platform/file_claim.h"

namespace vornask {

/// A job's claim on the printer's memory, which one job of a printer holds at a time: among the devices of one process,
/// and among the processes that share the printer's settings folder. `PrinterRegistry::ClaimMemory` takes it. It is
/// given up by `Release`, by its destruction and, however the process ends, with the process. It moves and is never
/// copied, so that no two jobs hold one claim.
class VORNASK_CORE_EXPORT MemoryClaim {
public:
    enum class Outcome {
        None,           ///< Nothing was claimed, or the claim has been given up.
        Held,           ///< The job may use the printer's memory.
        HeldByAnother,  ///< Another job of the printer uses it.
        /// The printer's settings folder, or the claim's file in it, is refused, so that the processes that print
        /// there share no store and no job may use the memory.
        Refused,
    };

    MemoryClaim() = default;
    MemoryClaim(MemoryClaim&& other) noexcept;
    MemoryClaim& operator=(MemoryClaim&& other) noexcept;
    MemoryClaim(const MemoryClaim&) = delete;
    MemoryClaim& operator=(const MemoryClaim&) = delete;
    ~MemoryClaim() { Release(); }

    Outcome GetOutcome() const { return outcome_; }
    bool IsHeld() const { return outcome_ == Outcome::Held; }
    void Release() noexcept;

private:
    friend class PrinterRegistry;

    /// Claims the printer that `key` names in this process, and then its file, when it has one.
    static MemoryClaim Take(std::string key, FileClaim file);
    /// Logs the refusal once a process and printer.
    static MemoryClaim Refuse(const std::string& printer);

    Outcome outcome_ = Outcome::None;
    std::string key_;  ///< In the table of the claims that this process holds, while held.
    FileClaim file_;
};

}  // namespace vornask
