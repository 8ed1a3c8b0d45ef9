#pragma once

#include <cstdint>
#include <stdexcept>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

/// A failure with a system error code. `what` is its text in UTF-8.
class VORNASK_CORE_EXPORT OException : public std::runtime_error {
public:
    OException(std::uint32_t code, const OString& text) : std::runtime_error(text.ToUtf8()), code_(code) {}

    std::uint32_t GetCode() const { return code_; }
    OString GetText() const { return OString::CreateUsingCodePage(what(), kUtf8CodePage); }

private:
    std::uint32_t code_;
};

/// A failure of the driver's own, which has a text and no code.
class VORNASK_CORE_EXPORT PrinterException : public OException {
public:
    explicit PrinterException(const OString& text) : OException(0, text) {}
};

}  // namespace vornask
