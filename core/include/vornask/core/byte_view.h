#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vornask {

/// Foreign bytes, which may be short, unaligned or false. The view copies values out of them and never reads past
/// their end. It owns nothing.
class ByteView {
public:
    constexpr ByteView() = default;
    ByteView(const void* data, std::size_t size) : data_(static_cast<const char*>(data)), size_(data ? size : 0) {}
    explicit ByteView(std::string_view bytes) : ByteView(bytes.data(), bytes.size()) {}

    /// A block that came without a size, and is trusted to be as long as its own fields say.
    static ByteView Unsized(const void* data) { return {data, PTRDIFF_MAX}; }

    /// False for the view of a null pointer.
    explicit operator bool() const { return data_ != nullptr; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    /// False for a view made by `Unsized`.
    bool IsSized() const { return size_ != PTRDIFF_MAX; }
    bool Holds(std::size_t offset, std::size_t length) const { return offset <= size_ && length <= size_ - offset; }

    /// As much of the range as there is.
    ByteView Sub(std::size_t offset, std::size_t length = SIZE_MAX) const {
        offset = std::min(offset, size_);
        return {data_ + offset, std::min(length, size_ - offset)};
    }

    /// Nothing unless all of the value is there.
    template <class T>
    std::optional<T> Read(std::size_t offset = 0) const {
        return Holds(offset, sizeof(T)) ? std::optional(ReadOrZero<T>(offset)) : std::nullopt;
    }

    /// Bytes of the value that lie beyond the end read as 0.
    template <class T>
    T ReadOrZero(std::size_t offset = 0) const {
        std::array<char, sizeof(T)> bytes{};
        const ByteView there = Sub(offset, sizeof(T));
        std::copy_n(there.data_, there.size_, bytes.data());
        return std::bit_cast<T>(bytes);
    }

    /// Nothing unless the whole range is there.
    std::optional<std::string_view> Bytes(std::size_t offset, std::size_t length) const {
        if (!Holds(offset, length)) return std::nullopt;
        return std::string_view(data_ + offset, length);
    }

    /// The text up to its terminator; nothing unless that is there.
    std::optional<std::string_view> String(std::size_t offset = 0) const {
        if (offset >= size_) return std::nullopt;
        const std::size_t length = strnlen(data_ + offset, size_ - offset);
        return Holds(offset, length + 1) ? Bytes(offset, length) : std::nullopt;
    }

    std::optional<std::u16string> WideString(std::size_t offset = 0) const {
        std::u16string text;
        for (; const auto character = Read<char16_t>(offset); offset += sizeof(char16_t)) {
            if (*character == 0) return text;
            text += *character;
        }
        return std::nullopt;
    }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

/// The bytes of a plain value, to append to a block or to write out.
template <class T>
std::string_view BytesOf(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

/// The bytes of a table of plain values.
template <class T>
std::string_view BytesOfAll(const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace vornask
