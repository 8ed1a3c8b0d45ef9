#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

/// The standard CRC-32. The result for some bytes is the seed that continues it over the bytes after them.
VORNASK_CORE_EXPORT std::uint32_t CRC32(const void* data, std::size_t size, std::uint32_t seed = 0);

/// The CRC-32 of the values that it is fed, one after another.
class VORNASK_CORE_EXPORT CRC32_Calculator {
public:
    explicit CRC32_Calculator(std::uint32_t seed = 0) : value_(seed) {}

    void CRC32(const void* data, std::size_t size) { value_ = vornask::CRC32(data, size, value_); }
    /// The number's bytes, so its type matters.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void CRC32(Number number) { CRC32(&number, sizeof number); }
    /// The 16-bit characters and their terminator.
    void CRC32(const OString& text);
    void CRC32(const OStringArray& texts);

    std::uint32_t GetValue() const { return value_; }

private:
    std::uint32_t value_;
};

}  // namespace vornask
