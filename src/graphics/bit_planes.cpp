#include "vornask/graphics/bit_planes.h"

#include <new>

namespace vornask {

std::optional<BitPlanes> BitPlanes::Create(std::int64_t byteWidth, std::int64_t height, int planes,
                                           unsigned char fill) {
    if (byteWidth < 0 || byteWidth > INT32_MAX || height < 0 || height > INT32_MAX || planes < 1) return std::nullopt;
    if (byteWidth * height > INT32_MAX / planes) return std::nullopt;

    BitPlanes created;
    try {
        created.bytes_.assign(byteWidth * height * planes, fill);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    created.byteWidth_ = static_cast<std::int32_t>(byteWidth);
    created.height_ = static_cast<std::int32_t>(height);
    created.planes_ = planes;
    return created;
}

}  // namespace vornask
