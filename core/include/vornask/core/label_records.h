#pragma once

// The framework's records of what an application draws. Sizes and positions are in dots, and a flag is set when it is
// not 0. The four records with a `HeaderSize` are followed, at that offset, by their data and its terminator; their
// `DataLength` counts both.

#include <cstddef>
#include <cstdint>

namespace vornask {

namespace Symbology {
enum : std::uint16_t {
    Code39FullASCII = 0,
    Code39 = 1,
    Code93 = 2,
    Code128 = 3,
    Codabar = 4,
    DigitPairs = 5,
    MSIPlessey = 6,
    UPCA = 7,
    UPCE = 8,
    EAN13 = 9,
    EAN8 = 10,
    PostNet = 13,
    PDF417 = 15,
    DataMatrix = 16,
    MaxiCode = 17,
    QRCode = 18,
    Australia4State = 20,
    Code11 = 24,
    Code49 = 26,
    MicroPDF417 = 28,
    Aztec = 29,
    RSS = 31,
    Composite = 32,
    PlanetCode = 33,
    MicroQRCode = 37,
    USPS4State = 38,
    HanXin = 46,
};
}  // namespace Symbology

/// The bits of `QDBarCodeData::Code128Options`.
namespace Code128Option {
enum : std::uint32_t { ModeMask = 0xF, UCCEAN = 0x100, SingleAI = 0x200 };
}  // namespace Code128Option

/// How the code sets of a Code 128 are chosen. Every other mode is `Automatic`.
namespace Code128Mode {
enum : std::uint32_t { Caret = 0, Automatic = 1, AutomaticA = 2, FixedA = 3, FixedB = 4, FixedC = 5 };
}  // namespace Code128Mode

/// The bytes that stand for the controls of a Code 128 in its data.
namespace Code128Byte {
enum : std::uint8_t {
    FNC3 = 224,
    FNC2 = 225,
    Shift = 226,
    CodeC = 227,
    CodeB = 228,  ///< FNC4 within set B.
    CodeA = 229,  ///< FNC4 within set A.
    FNC1 = 230,
    StartA = 231,
    StartB = 232,
    StartC = 233,
};
}  // namespace Code128Byte

/// A linear bar code.
struct QDBarCodeData {
    std::uint16_t HeaderSize;
    std::uint16_t DataLength;
    std::int32_t X;
    std::int32_t Y;
    std::uint32_t Encoding;
    std::uint8_t Reserved1[4];
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t SecondHeight;
    std::uint16_t Symbology;
    std::uint16_t NarrowBar;
    std::uint16_t WideBar;
    std::uint16_t NarrowSpace;
    std::uint16_t WideSpace;
    std::uint16_t RatioWhole;
    std::uint16_t RatioFraction;  ///< Hundredths.
    /// Quarter turns anticlockwise in the low byte; rendering adds those of the high byte. The module receives the
    /// turns on the printer, 0 to 3.
    std::uint16_t Rotation;
    std::int16_t CheckDigit;
    std::int16_t CheckDigitVisible;
    std::uint16_t HRVisible;
    std::uint16_t HRAbove;
    std::uint16_t StartCharacter;
    std::uint16_t StopCharacter;
    std::uint16_t FormatMode;
    std::uint16_t Serialized;
    std::int32_t SerializeBy;
    std::uint16_t SupplementalLength;
    std::uint8_t Reserved2[22];
    std::uint32_t Code128Options;
};
static_assert(sizeof(QDBarCodeData) == 96 && offsetof(QDBarCodeData, Symbology) == 32 &&
              offsetof(QDBarCodeData, Rotation) == 46 && offsetof(QDBarCodeData, FormatMode) == 60 &&
              offsetof(QDBarCodeData, Code128Options) == 92);

inline constexpr std::uint16_t kDataMatrixECC200 = 200;

/// The parameters of a 2D code, as its symbology reads them.
union QD2DParameters {
    std::uint16_t Words[14];
    struct {
        std::uint16_t Reserved, ErrorCorrection, Layers, Type, WhiteOnBlack;
    } Aztec;
    struct {
        std::uint16_t Reserved, RowHeight, Mode;
    } Code49;
    struct {
        std::int16_t Reserved, ErrorLevel, Truncate;
        std::uint16_t Columns, Rows, RowHeight;
    } PDF417;
    struct {
        std::uint16_t Reserved, ECC, FormatID, AutoFormatID, WhiteOnBlack, Columns, Rows, Rectangle, MaxCodes,
            CurrentCode;
    } DataMatrix;
    struct {
        std::uint16_t Reserved, Mode, ZipperBlock, ContrastBlock, MaxCodes, CurrentCode;
    } MaxiCode;
    /// A Micro QR Code has `Mask`, `ECLevel`, `ManualMode` and `FNC1` of these. The library neither sets nor reads
    /// `Model`, `Mask` or `ECLevel`: they reach the module as the font or the application gave them, in a unit that the
    /// module chooses, such as the level's letter, 'L', 'M', 'Q' or 'H', for `ECLevel`.
    struct {
        std::uint16_t Reserved, Model, Mask, ECLevel, ManualMode, MaxCodes, CurrentCode, Parity, FNC1;
    } QRCode;
    struct {
        std::int16_t Reserved1, ErrorLevel, Reserved2, Columns, Rows, RowHeight;
    } MicroPDF417;
    struct {
        std::uint16_t Reserved, SymbolVersion, ErrorCorrection, MaskPattern;
    } HanXin;
    struct {
        std::uint16_t Reserved, Type, RowHeight, RowSegments;
    } RSS;
    /// The members from `PrimaryWidth` on count only when `StructSize` reaches beyond `SecondaryLen`.
    struct {
        std::uint16_t StructSize, Type, RowHeight, RowSegments, PrimaryLen, SecondaryLen, PrimaryWidth, PrimaryHeight,
            SecondaryWidth, SecondaryHeight, SecondaryRows, SecondaryRowHeight, SeparatorModules;
    } Composite;
};

/// A 2D or stacked code. As a data font's record, it keeps all that the library does not set or read: of a QR code
/// only `ManualMode` and `FNC1` are read, and of a Data Matrix `ECC` and `AutoFormatID`, which with `Columns` and
/// `Rows` always come as 0.
struct QD2DBarCodeData {
    std::uint16_t HeaderSize;
    std::uint16_t Reserved;
    std::uint16_t DataLength;
    std::uint16_t Symbology;
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Width;
    std::int32_t Height;
    std::uint16_t Rotation;   ///< As a linear code's.
    std::uint16_t NarrowBar;  ///< The module width.
    std::uint16_t StackedRowsSpace;
    std::uint16_t Encoding;
    std::uint16_t HRVisible;
    std::uint16_t HRAbove;
    std::uint16_t FormatMode;
    std::uint16_t Serialized;
    std::int32_t SerializeBy;
    QD2DParameters Parameters;
};
static_assert(sizeof(QD2DBarCodeData) == 72 && offsetof(QD2DBarCodeData, FormatMode) == 36 &&
              offsetof(QD2DBarCodeData, Parameters.DataMatrix.Rectangle) == 58 &&
              offsetof(QD2DBarCodeData, Parameters.QRCode.FNC1) == 60 &&
              offsetof(QD2DBarCodeData, Parameters.Composite.SeparatorModules) == 68);

namespace RFIDTagType {
enum : std::uint32_t {
    MifareClassic = 0x1,
    PJM = 0x2,
    TagIt = 0x4,
    ISO15693 = 0x8,
    ICode = 0x10,
    Picotag = 0x20,
    MyD = 0x40,
    TagItHFI = 0x80,
    ICodeSLI = 0x100,
    TagSysC220 = 0x200,
    ISO18000_6B = 0x400,
    EPCClass0Plus = 0x800,
    EPCClass1 = 0x1000,
    ISO7816 = 0x2000,
    UHFJ = 0x4000,
    UCodeEPC119 = 0x10000,
    RainEPC = 0x20000,
    EPCGen2Class2 = 0x40000,
    EPCGen2Class3 = 0x80000,
    ISO14443A = 0x100000,
    MifareUltraLight = 0x200000,
    ISO18000_6A = 0x400000,
    ISO18000_6C = 0x800000,
    FeliCa = 0x1000000,
    RainISO = 0x2000000,
};
}  // namespace RFIDTagType

/// The memory segments of a tag that the library itself tells apart.
namespace RFIDSegment {
enum : std::uint16_t { User = 4, Gen2EPC = 256, Gen2User = 1024, RainISOIdentifier = 4096 };
}  // namespace RFIDSegment

/// How the data of a tag or a stripe is written. Only a tag has `Fields`: the values of an EPC, between semicolons.
namespace InputEncoding {
enum : std::int32_t { Text = 0, Hex = 1, Fields = 2 };
}  // namespace InputEncoding

/// One operation on an RFID tag.
struct QDRFIDData {
    std::uint16_t HeaderSize;
    std::uint16_t DataLength;
    std::uint16_t FormatMode;
    std::uint16_t Serialized;
    std::int32_t SerializeBy;
    std::uint32_t TagType;
    std::int16_t RFIDEncoding;
    std::uint16_t WriteProtect;
    std::int16_t StartingBlock;
    std::uint16_t Segment;
    std::int32_t TagFormat;
    char FormatScheme[128];
    std::int32_t Action;
    std::int32_t BytesToRead;
};
static_assert(sizeof(QDRFIDData) == 164 && offsetof(QDRFIDData, FormatScheme) == 28 &&
              offsetof(QDRFIDData, Action) == 156);

/// One track of a magnetic stripe.
struct QDMagStripeData {
    std::uint16_t HeaderSize;
    std::uint16_t DataLength;
    std::uint16_t FormatMode;
    std::uint16_t Serialized;
    std::int32_t SerializeBy;
    std::int16_t TrackNumber;
    std::int16_t TrackFormat;
    std::uint32_t InputEncoding;
};
static_assert(sizeof(QDMagStripeData) == 20 && offsetof(QDMagStripeData, TrackNumber) == 12);

/// A straight line of `Length` dots, or when `Diagonal` from (`X`, `Y`) to (`X2`, `Y2`).
///
/// As drawn, it runs right or down from (`X`, `Y`), which lies on the middle of its thickness. As `DrawLine` receives
/// it, (`X`, `Y`) is the point that the model's line anchor names, and its thickness anchor says where the thickness
/// lies from there: `Center` puts (`X`, `Y`) on its middle, `Thickness` / 2 dots after its first; `Inside` and
/// `Outside` alike put it on the thickness's edge at the anchor's corner.
///
/// The application draws it with `prtdev::Render`, which reads no `Size`; a drawing escape takes the record from the
/// first `Size` bytes of its block, and the rest as 0.
struct QDLineData {
    std::uint16_t Size;
    std::int16_t X;
    std::int16_t Y;
    std::uint16_t Length;
    std::uint16_t Thickness;
    std::uint16_t Reserved;
    std::uint16_t Vertical;
    std::uint16_t Diagonal;
    std::int16_t X2;
    std::int16_t Y2;
    std::uint32_t Color;
};
static_assert(sizeof(QDLineData) == 24 && offsetof(QDLineData, Vertical) == 12 && offsetof(QDLineData, Color) == 20);

/// The `Radius` that makes a box an ellipse.
inline constexpr std::uint16_t kEllipseRadius = 0xFFFF;

/// A box, as drawn: its outline runs along the middle of the rectangle `X`, `Y`, `Width`, `Height`.
///
/// As `DrawBox` receives it, the model's box anchor names a corner, and its thickness anchor says where the outline
/// lies from the rectangle: `Inside` it, which is then the outline's outer edge; `Outside` it, which is then its inner
/// edge; or with `Center` on its middle, where `Width` and `Height` count the dots from the middle of one side to that
/// of the other, both included. A box drawn at (10, 10), 100 by 50 and 4 thick comes as (8, 8) and 104 by 54 with
/// `Inside`, (11, 11) and 98 by 48 with `Outside`, and (10, 10) and 101 by 51 with `Center`.
///
/// The application draws it with `prtdev::Render`, and its `Size` counts as a line's does.
struct QDBoxData {
    std::uint16_t Size;
    std::int16_t X;
    std::int16_t Y;
    std::uint16_t Width;
    std::uint16_t Height;
    std::uint16_t Filled;
    std::uint16_t Thickness;
    std::uint16_t Radius;  ///< Of the corners; 0 for square ones.
    std::uint32_t Color;
    std::uint32_t Reserved;
};
static_assert(sizeof(QDBoxData) == 24 && offsetof(QDBoxData, Radius) == 14 && offsetof(QDBoxData, Color) == 16);

/// The serial-number parameters of a field. What follows the header, up to `TotalSize`, is for the language module.
struct QDSerializationParameters {
    std::uint16_t HeaderSize;
    std::uint16_t TotalSize;
};

}  // namespace vornask
