#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "vornask/export.h"

namespace vornask {

/// The memory of a bitmap: planes of rows of bytes, all in one block.
class VORNASK_EXPORT BitPlanes {
public:
    /// Nothing when a size is negative, the block would pass 2 GB or there is no memory for it.
    static std::optional<BitPlanes> Create(std::int64_t byteWidth, std::int64_t height, int planes, unsigned char fill);

    std::int32_t GetByteWidth() const { return byteWidth_; }
    std::int32_t GetHeight() const { return height_; }
    bool HasRow(std::int32_t row, std::int32_t plane) const {
        return row >= 0 && row < height_ && plane >= 0 && plane < planes_;
    }
    unsigned char* Row(std::int32_t row, std::int32_t plane) { return bytes_.data() + Offset(row, plane); }
    const unsigned char* Row(std::int32_t row, std::int32_t plane) const { return bytes_.data() + Offset(row, plane); }

private:
    std::ptrdiff_t Offset(std::int32_t row, std::int32_t plane) const {
        return (std::ptrdiff_t{plane} * height_ + row) * byteWidth_;
    }

    std::vector<unsigned char> bytes_;
    std::int32_t byteWidth_ = 0;
    std::int32_t height_ = 0;
    int planes_ = 0;
};

}  // namespace vornask
