#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vornask/core/export.h"

namespace vornask {

/// The SHA-256 digest of the bytes that it is fed, one piece after another.
class VORNASK_CORE_EXPORT SHA256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    void Update(const void* data, std::size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    /// The digest of all that was fed. The object then starts afresh.
    Digest Finish();

    static Digest Of(std::string_view bytes);

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_ = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                           0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t used_ = 0;  ///< The bytes in `block_`.
    std::uint64_t length_ = 0;
};

}  // namespace vornask
