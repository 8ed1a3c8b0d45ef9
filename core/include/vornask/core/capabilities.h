#pragma once

// The framework's records of what a printer can do. Applications receive them as they are.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vornask {

/// The bits of `QDSymbologyData::Capabilities` that leave a part of the symbol to the driver.
namespace SymbologyCapability {
enum : std::uint32_t {
    /// Code 39: expand to full ASCII. Codabar: add start and stop. Numeric codes: add the check digit.
    DriverCompletesData = 0x1,
    /// Code 39: add the asterisks. Codabar: start and stop are capitals. Planet Code: 13 digits are allowed.
    DriverAddsFraming = 0x2,
    DriverAddsMod43 = 0x4,
};
}  // namespace SymbologyCapability

struct QDSymbologyData {
    std::uint32_t Supported;
    std::uint32_t Capabilities;
};

/// A printer that has a `WhiteOnBlack` bit and not its `White` bit draws white only over black.
namespace LineCapability {
enum : std::uint16_t { White = 0x10, DiagonalWhite = 0x20, WhiteOnBlack = 0x40, DiagonalWhiteOnBlack = 0x80 };
}  // namespace LineCapability
namespace BoxCapability {
enum : std::uint16_t { White = 0x40, WhiteOnBlack = 0x80 };
}  // namespace BoxCapability

namespace OptimizationCapability {
enum : std::uint16_t { CachesStoredTemplates = 0x40 };
}  // namespace OptimizationCapability

namespace SerializationCapability {
/// 999 is followed by 1000 and not by 000.
enum : std::uint32_t { NumbersGrow = 0x1 };
}  // namespace SerializationCapability

namespace PostPrintCapability {
enum : std::uint16_t {
    EveryLabel = 0x01,      ///< The printer acts after every label without being counted for.
    Serialized = 0x02,      ///< The action can be counted on a serialized job.
    RepeatsInBatch = 0x04,  ///< The printer acts at each interval within one batch.
    EndOfBatch = 0x08,      ///< The printer acts at the end of a batch.
    SingleLabels = 0x10,    ///< Each label must be a batch of its own.
};
}  // namespace PostPrintCapability

/// What the printer can do after printed labels, by action type 1 to 8. Entry 0 is not used.
struct QDPostPrintActionData {
    struct Entry {
        std::uint16_t Capabilities;
        std::uint16_t Value;  ///< The optimisations that the action rules out.
    };
    std::array<Entry, 9> Entries;
};
static_assert(sizeof(QDPostPrintActionData) == 36);

struct QDCapabilitiesData {
    std::uint16_t Size = sizeof(QDCapabilitiesData);
    std::uint8_t Reserved1[8]{};
    std::uint16_t LineCapabilities = 0;
    std::uint16_t BoxCapabilities = 0;
    std::uint8_t Reserved2[12]{};
    std::uint16_t OptimizationCapabilities = 0;
    std::uint8_t Reserved3[8]{};
    std::uint32_t SerializationCapabilities = 0;
    std::array<QDSymbologyData, 64> Symbologies{};  ///< By symbology number.
    std::uint8_t Reserved4[2620]{};
    QDPostPrintActionData PostPrintActions{};
};
static_assert(offsetof(QDCapabilitiesData, LineCapabilities) == 10 &&
              offsetof(QDCapabilitiesData, OptimizationCapabilities) == 26 &&
              offsetof(QDCapabilitiesData, SerializationCapabilities) == 36 &&
              offsetof(QDCapabilitiesData, PostPrintActions) == 3172 && sizeof(QDCapabilitiesData) == 3208);

struct QDDriverInfo {
    std::uint16_t Size = sizeof(QDDriverInfo);
    std::uint16_t Version[3]{};
    char ModelName[64]{};
};

struct QDManufacturerInfo {
    std::uint16_t Size = sizeof(QDManufacturerInfo);
    char Name[62]{};
};

struct QDClockCapabilities {
    std::uint16_t HeaderSize = sizeof(QDClockCapabilities);
    std::uint16_t TotalSize = sizeof(QDClockCapabilities);
    std::uint32_t Capabilities = 0;
};

struct QDTemplateCapabilities {
    std::uint16_t HeaderSize = sizeof(QDTemplateCapabilities);
    std::uint16_t TotalSize = sizeof(QDTemplateCapabilities);
    std::uint32_t Capabilities = 0;
};

struct QDMagStripeCapabilities {
    std::uint16_t Size = sizeof(QDMagStripeCapabilities);
    std::uint16_t Tracks = 0;
    std::uint32_t Capabilities = 0;
};

/// What the printer can do with one family of tags.
struct QDRFIDTagData {
    std::uint16_t Supported;
    std::uint16_t Segments;
    std::uint32_t Capabilities;
    std::uint32_t TagTypes;
    std::uint16_t BlockSize;
    std::uint16_t BlockCount;
    std::uint32_t Reserved[2];
};
static_assert(sizeof(QDRFIDTagData) == 24);

struct QDRFIDCapabilities {
    std::uint16_t Size = sizeof(QDRFIDCapabilities);
    std::uint16_t EntrySize = sizeof(QDRFIDTagData);
    std::uint16_t EntryOffset = 16;
    std::uint16_t EntryCount = 18;
    std::uint32_t ExtendedCapabilities = 0;
    std::uint32_t Capabilities = 0;
    std::array<QDRFIDTagData, 18> Entries{};  ///< By `QuendralUtility::GetRFIDTagIndex`.
};
static_assert(offsetof(QDRFIDCapabilities, Entries) == 16);

/// A module width that the printer offers for a symbology.
struct QDBarcodeXdimensionData {
    std::uint32_t Symbology;
    std::uint32_t Dots;
    std::uint32_t Microns;
};

/// A ratio of wide to narrow bars that the printer offers for a symbology.
struct QDBarcodeRatioData {
    std::uint32_t Symbology;
    std::uint32_t Narrow;
    std::uint32_t Wide;
};
static_assert(sizeof(QDBarcodeXdimensionData) == 12 && sizeof(QDBarcodeRatioData) == 12);

}  // namespace vornask
