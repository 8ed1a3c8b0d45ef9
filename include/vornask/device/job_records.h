#pragma once

// The flags and records in which an application and the device speak of a job.

#include <cstddef>
#include <cstdint>

namespace vornask {

/// How an application has arranged its pages, so that the printer need not be sent everything each time.
namespace Optimization {
enum : std::uint32_t {
    Serialized = 0x01,  ///< The printer counts; a batch is the copies times the sequence length.
    StaticPage = 0x02,
    FormatMode = 0x04,  ///< The first page is the format, and the later pages carry data.
    StaticGraphics = 0x08,
    StaticGraphicsOnly = 0x10,
    GraphicsCaching = 0x20,
    FormatCaching = 0x40,
    TemplateFile = 0x100,  ///< The job is a printer-code template, with sections and value tags.

    AnyStatic = StaticPage | StaticGraphics | StaticGraphicsOnly,  ///< The first page holds what never changes.
};
}  // namespace Optimization

/// The answers of `prtdev::page_type`.
namespace PageType {
enum : int { Plain = 0, Serialized = 1, Format = 2, Data = 4, Static = 8, AfterStatic = 16 };
}  // namespace PageType

/// The markers that the application has already doubled in the data that it hands over.
namespace FrameworkEncoding {
enum : std::uint32_t { DelEscaped = 0x1, PilcrowEscaped = 0x2 };
}  // namespace FrameworkEncoding

/// What the application knows of the next text run and GDI cannot say.
struct QDTextOutModifier {
    std::uint16_t Size;
    std::uint16_t FormatMode;
    std::uint16_t Serialized;
    std::uint16_t Reserved;
    std::int32_t SerializeBy;
};
static_assert(sizeof(QDTextOutModifier) == 12 && offsetof(QDTextOutModifier, SerializeBy) == 8);

/// The values that a template leaves open.
namespace ValueTag {
enum : std::uint8_t { Copies = 0x01, FormatName = 0x02, SerializedCount = 0x04, BatchCount = 0x08 };
}  // namespace ValueTag

/// Describes the template that the job is. The metadata is UTF-8 of the form "key=value;key=value", as long as all
/// that follows the header.
struct QDTemplateInformation {
    std::uint16_t HeaderSize;
    std::uint16_t TotalSize;
    std::uint8_t ValueTags;
    std::uint8_t Reserved[3];
    std::uint16_t MetadataOffset;
    std::uint16_t Prompted;
};
static_assert(sizeof(QDTemplateInformation) == 12 && offsetof(QDTemplateInformation, MetadataOffset) == 8);

/// What follows the header, up to `TotalSize`, is for the language module.
struct QDTextParameters {
    std::uint16_t HeaderSize;
    std::uint16_t TotalSize;
};

/// The bits of `QDPrinterConfiguration::Mask` and `Values`.
namespace ConfigurationValue {
enum : std::uint32_t { HalfTurn = 0x1, Mirror = 0x2, Negative = 0x4, CancelBatch = 0x8, ActAtEndOfPage = 0x10000 };
}  // namespace ConfigurationValue

/// The post-print intervals that are not a number of labels.
namespace PostPrintInterval {
enum : std::int32_t { AfterJob = -1, AfterCopies = -2 };
}  // namespace PostPrintInterval

inline constexpr std::uint32_t kPostPrintActionOn = 0x1;

/// The flag of `EscapeCode::SuppressMediaHandling` that keeps the device from counting labels.
inline constexpr std::uint32_t kSuppressPostPrintCounting = 0x1;

/// The settings of a job that an application may read and change.
struct QDPrinterConfiguration {
    std::uint16_t Size;
    std::uint16_t Reserved;
    std::uint32_t Mask;  ///< The bits of `Values` that count.
    std::uint32_t PostPrintFlags;
    std::uint32_t Values;
    std::uint32_t PostPrintAction;  ///< 1 to 8.
    std::int32_t PostPrintInterval;
};
static_assert(sizeof(QDPrinterConfiguration) == 24 && offsetof(QDPrinterConfiguration, Values) == 12);

/// The flags of `EscapeCode::DisableDrawing`.
namespace Disable {
enum : std::uint32_t { Drawing = 0x0F, Clipping = 0x10 };
}  // namespace Disable

inline constexpr std::uint8_t kMonitorTaggingOff = 0x1;

/// As much of the application's options for the print monitor as the device reads.
struct QDMonitorOptions {
    std::uint8_t Reserved[8];
    std::uint8_t Flags;
};

/// The steps that the diagnostic loop can time.
namespace DiagnosticMode {
enum : std::uint32_t { Wait = 1, CreateModel, ReadModelInfo, FlushAndReadModelInfo, EnumerateFonts };
}  // namespace DiagnosticMode

struct QDDiagnosticRequest {
    std::uint32_t Mode;
    std::uint32_t Repetitions;
};

namespace Panel {
enum : std::uint32_t { ThermalCard = 0x01, BlackResin = 0x02, Overlay = 0x04, UV = 0x08, Inhibitor = 0x10 };
}  // namespace Panel

/// The ribbon panels of each side of a card; none for a printer that is not a thermal card printer.
struct QDMediaProperties {
    std::uint16_t Size;
    std::uint16_t Reserved;
    std::uint32_t FrontPanels;
    std::uint32_t BackPanels;
};
static_assert(sizeof(QDMediaProperties) == 12);

/// How the language module wants text clipped that runs off the label.
enum class TextClipEnum { None, Characters, CharactersAcross, CharactersAlong };

/// The zeros behind each of the records below when it comes out of a document's text: enough that no offset and length
/// of 16 bits in a false record lead out of it.
inline constexpr std::size_t kModuleRecordPadding = 2 * 0x10000;

// The device passes these on unread. A language module that takes them defines them. A record that the application
// sends lies where the application put it; one out of text is an aligned copy, whose values are not to be trusted.
struct QDDownloadedFontInfo;
struct QDDownloadBitmapChar;
struct QDColorRegistration;
struct QDColorRegistrationTest;
struct QDColorRegistrationSample;

}  // namespace vornask
