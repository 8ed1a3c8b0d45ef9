#pragma once

#include <cstdint>

#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

/// One command written in the driver-command font: a name, a blank, and arguments between commas, as in
/// `BOX 10,10,2in,1in,3,RADIUS=1mm`. An argument that begins with a double quote is taken as it stands up to the next
/// one; the others are trimmed. Names and keywords are compared without regard to case.
class VORNASK_EXPORT DriverCommand {
public:
    explicit DriverCommand(const OString& text);

    /// Argument 0 is the name. A missing or empty argument gives `fallback`.
    OString GetArgument(int index, const OString& fallback = {}) const;
    /// What follows "`name`=" in the first argument that begins so.
    OString GetNamedArgument(const OString& name) const;
    bool HasArgument(const OString& text) const;
    std::int32_t GetArgumentInDots(int index, std::int32_t resolution) const {
        return ParseMeasurement(GetArgument(index, "0"), resolution);
    }

    /// A length in "mm", "cm" or "in", or else in dots.
    static std::int32_t ParseMeasurement(const OString& text, std::int32_t resolution);

private:
    OString name_;
    OStringArray arguments_;
};

}  // namespace vornask
