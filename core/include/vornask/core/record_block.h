#pragma once

// Records that are one block: a header, and more bytes behind it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "vornask/core/byte_view.h"

namespace vornask {

/// A zeroed block of `size` bytes, and of no fewer than the header's, that begins with a copy of `header`.
template <class Header>
std::shared_ptr<Header> AllocateRecord(const Header& header, std::size_t size) {
    using Word = std::uint64_t;
    static_assert(alignof(Header) <= alignof(Word) && std::is_trivially_copyable_v<Header>);
    auto block = std::make_shared<Word[]>((std::max(size, sizeof header) + sizeof(Word) - 1) / sizeof(Word));
    Header* record = new (block.get()) Header(header);
    return {std::move(block), record};
}

/// A bar-code, tag or stripe record of `header` and `data`, with `HeaderSize` and `DataLength` set. A `DataLength`
/// that its 16 bits cannot hold is 65535; the data is whole all the same.
template <class Header>
std::shared_ptr<Header> MakeRecord(Header header, std::string_view data, std::uint16_t headerSize = sizeof(Header)) {
    header.HeaderSize = std::max<std::uint16_t>(headerSize, sizeof header);
    header.DataLength = static_cast<std::uint16_t>(std::min<std::size_t>(data.size() + 1, UINT16_MAX));
    auto record = AllocateRecord(header, header.HeaderSize + data.size() + 1);
    data.copy(reinterpret_cast<char*>(record.get()) + header.HeaderSize, data.size());
    return record;
}

/// The terminated data behind a bar-code, tag or stripe record.
template <class Header>
const char* RecordData(const Header& record) {
    return reinterpret_cast<const char*>(&record) + record.HeaderSize;
}

/// A copy of a record that states its own `TotalSize`. Fields beyond that size read as 0, and the copy's `TotalSize`
/// is never more than was there.
template <class Header>
std::shared_ptr<Header> CloneRecord(ByteView block) {
    block = block.Sub(0, block.ReadOrZero<std::uint16_t>(offsetof(Header, TotalSize)));
    auto record = AllocateRecord(Header{}, block.size());
    std::copy_n(block.data(), block.size(), reinterpret_cast<char*>(record.get()));
    record->TotalSize = static_cast<std::uint16_t>(block.size());
    return record;
}

}  // namespace vornask
