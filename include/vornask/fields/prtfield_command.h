#pragma once

#include <utility>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

/// A raw printer command, written into the job each time that its phase comes.
class VORNASK_EXPORT prtfield_command : public prtfield {
public:
    prtfield_command(OString command, FieldCollection* collection, int phase)
        : prtfield(collection), command_(std::move(command)), phaseNumber_(phase) {}
    /// A move copies too, so that the source stays whole.
    prtfield_command(const prtfield_command&) = default;
    prtfield_command& operator=(const prtfield_command&) = default;

    void Phase(int phase) override;

private:
    OString command_;
    int phaseNumber_;
};

}  // namespace vornask
