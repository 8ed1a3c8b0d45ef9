#pragma once

// The lists that tell an application about RFID tags. Each is one block: a header, a table of entries, and the
// terminated strings, which the entries name by their offset from the start of the block.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vornask {

struct QDRFIDListHeader {
    std::uint16_t HeaderSize;  ///< With the table.
    std::uint16_t TotalSize;
    std::uint16_t EntrySize;
    std::uint16_t EntryOffset;
    std::uint16_t EntryCount;
    std::int16_t Flag;
};

struct QDRFIDTagTypes {
    struct Entry {
        std::uint32_t TagType;
        std::uint16_t Name;
        std::uint16_t Reserved;
    };
    QDRFIDListHeader Header;
    std::array<Entry, 25> Entries;
};
static_assert(sizeof(QDRFIDTagTypes) == 212 && offsetof(QDRFIDTagTypes, Entries) == 12);

/// The EPC schemes. The last three strings have an item for each value that the user fills in, between semicolons.
struct QDRFIDTagFormats {
    struct Entry {
        std::uint16_t TagFormat;
        std::uint16_t Name;
        std::uint16_t Layout;  ///< What `RFIDEncoder::EncodeEPC` reads, and a record's `FormatScheme` holds.
        std::uint16_t FieldNames;
        std::uint16_t InputMasks;  ///< "N" for digits or "A" for text, and the lengths, as in "N[1-12]".
        std::uint16_t Example;
    };
    QDRFIDListHeader Header;
    std::array<Entry, 30> Entries;
};
static_assert(sizeof(QDRFIDTagFormats) == 372 && offsetof(QDRFIDTagFormats, Entries) == 12);

}  // namespace vornask
