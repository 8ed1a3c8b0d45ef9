#pragma once

// The records in which the device answers an application's questions about stocks, fonts, colours and tags.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vornask {

/// What `prtdev::SecureEscape` answers to a request that it refuses.
inline constexpr std::uint32_t kEscapeRefused = 0xFFFFFFFF;

/// In thousandths of an inch.
struct QDStockSize {
    std::uint32_t Width;
    std::uint32_t Height;
};

/// Asks for the name of the stock that is nearest to a size.
struct QDStockRequest {
    char16_t Name[260];
    QDStockSize Size;
    std::uint32_t Selector;  ///< Which name; see `PrinterModel::GetStockName`.
};
static_assert(sizeof(QDStockRequest) == 532 && offsetof(QDStockRequest, Size) == 520);

/// `QDRFIDCapabilities` as the label-design application knew it before version 7.72.
struct QDOlderRFIDCapabilities {
    /// The beginning of a `QDRFIDTagData`.
    using Entry = std::array<std::uint8_t, 16>;

    std::uint16_t Size = sizeof(QDOlderRFIDCapabilities);
    std::uint16_t EntrySize = sizeof(Entry);
    std::uint16_t EntryOffset = 0;
    std::uint16_t EntryCount = 0;
    std::uint32_t Reserved = 0;
    std::uint32_t Capabilities = 0;
    std::array<Entry, 15> Entries{};
};
static_assert(sizeof(QDOlderRFIDCapabilities) == 256 && offsetof(QDOlderRFIDCapabilities, Entries) == 16);

/// The beginning of a block of RFID capabilities as `prtdev::ApplyPermalockMode` reads it: the block's size, and one
/// entry of its table of `QDRFIDBlockEntry`.
struct QDRFIDBlockHeader {
    std::uint16_t Size;
    std::uint16_t EntryIndex;
    std::uint16_t TableOffset;  ///< From the start of the block.
};

struct QDRFIDBlockEntry {
    std::uint16_t Supported;  ///< 0 for a family that the printer does not write.
    std::uint16_t Reserved;
    std::uint32_t Capabilities;
};
static_assert(sizeof(QDRFIDBlockHeader) == 6 && sizeof(QDRFIDBlockEntry) == 8 &&
              offsetof(QDRFIDBlockEntry, Capabilities) == 4);

/// The fonts that an application is to start with on one stock.
struct QDDefaultFontMapEntry {
    struct Font {
        std::uint16_t Weight;
        std::uint16_t Size;  ///< 0 for the printer font.
        char Name[32];
    };
    std::uint16_t StockID;
    std::uint16_t Reserved;
    Font PrinterFont;
    Font ScreenFont;
};
static_assert(sizeof(QDDefaultFontMapEntry) == 76 && offsetof(QDDefaultFontMapEntry, ScreenFont) == 40);

/// Begins the list of each stock's fonts. The offsets, from its own start, are those of a table of
/// `QD_SupportedFontsStockInfo` and a table of `QDFontNameContainer`.
struct QDSupportedFonts {
    std::uint32_t StockCount;
    std::uint32_t StockOffset;
    std::uint32_t NameCount;
    std::uint32_t NameOffset;
};

struct QD_SupportedFontsStockInfo {
    std::uint16_t StockID;
    std::uint16_t Attribute;
    std::uint32_t FontCount;
    std::uint32_t FirstName;
};

struct QDFontNameContainer {
    char16_t Name[32];
};
static_assert(sizeof(QDSupportedFonts) == 16 && sizeof(QD_SupportedFontsStockInfo) == 12 &&
              sizeof(QDFontNameContainer) == 64);

/// The inks to which the application must match its colours itself, as 0x00RRGGBB.
struct QDColorMatchingPalette {
    std::uint32_t Size = sizeof(QDColorMatchingPalette);
    std::uint32_t Version = 1;
    std::uint32_t Count = 0;
    std::array<std::uint32_t, 16> Colors{};
};
static_assert(sizeof(QDColorMatchingPalette) == 76);

}  // namespace vornask
