/*
 * Computes the SHA-256 digest of a message that may arrive in pieces. Update gathers bytes into a
 * 64-byte block and hands each full block to Compress, which folds it into the eight words of the
 * state. Finish sends the padding and the length through the same Update, reads the digest from
 * the state and leaves the object as new, ready for another message. Of does all of this for a
 * single string.
 */
#include "vornask/core/sha256.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vornask {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

constexpr std::size_t kBlockSize = 64;
/// The padding ends each message with its length in bits, in this many bytes.
constexpr std::size_t kLengthSize = 8;

// Puts the word together from single bytes, so neither the byte order nor the alignment rules of
// the machine matter: 01 02 03 04 gives 0x01020304.
std::uint32_t BigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

void SHA256::Compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t i = 0; i < 16; ++i) schedule[i] = BigEndianAt(block + 4 * i);
    for (std::size_t i = 16; i < schedule.size(); ++i) {
        const std::uint32_t w15 = schedule[i - 15];
        const std::uint32_t w2 = schedule[i - 2];
        const std::uint32_t s0 = std::rotr(w15, 7) ^ std::rotr(w15, 18) ^ (w15 >> 3);
        const std::uint32_t s1 = std::rotr(w2, 17) ^ std::rotr(w2, 19) ^ (w2 >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }

    // The rounds work on copies, because the state from before the block is still needed at the
    // end.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + schedule[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + s0 + majority;
    }
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    // Adds the old state back in. The sums wrap at 32 bits, as the algorithm wants.
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += worked[i];
}

void SHA256::Update(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    length_ += size;
    while (size > 0) {
        // A full block is compressed at once, so used_ is below 64 here and each pass takes at
        // least one byte. A size of 0 never touches the pointer.
        const std::size_t taken = std::min(size, kBlockSize - used_);
        std::memcpy(block_.data() + used_, bytes, taken);
        used_ += taken;
        bytes += taken;
        size -= taken;
        if (used_ == kBlockSize) {
            Compress(block_.data());
            used_ = 0;
        }
    }
}

SHA256::Digest SHA256::Finish() {
    // Taken before the padding, because Update counts the padding in length_ as well.
    const std::uint64_t bits = length_ * 8;
    constexpr std::uint8_t kEndOfMessage = 0x80;
    Update(&kEndOfMessage, 1);
    constexpr std::array<std::uint8_t, kBlockSize> kZeros{};
    // Zeros up to 8 bytes before the end of a block. After a message of 3 bytes used_ is 4, and
    // 116 % 64 = 52 zeros reach byte 56. With used_ at 60 the length no longer fits, and 60 zeros
    // run on to byte 56 of the next block.
    Update(kZeros.data(), (kBlockSize + kBlockSize - kLengthSize - used_) % kBlockSize);
    std::array<std::uint8_t, kLengthSize> length{};
    for (std::size_t i = 0; i < length.size(); ++i) length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Update(length.data(), length.size());

    Digest digest{};
    for (std::size_t i = 0; i < state_.size(); ++i) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            digest[4 * i + byte] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * byte));
        }
    }
    *this = SHA256();
    return digest;
}

SHA256::Digest SHA256::Of(std::string_view bytes) {
    SHA256 sha;
    sha.Update(bytes);
    return sha.Finish();
}

}  // namespace vornask
