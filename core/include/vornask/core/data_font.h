#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "vornask/core/export.h"
#include "vornask/core/label_records.h"
#include "vornask/core/string.h"
#include "vornask/platform/font_types.h"

namespace vornask {

/// What text in a utility font is.
enum class UtilityKind : std::uint32_t { PrinterCommand = 1, DriverCommand = 2 };

/// A font whose text is not printed as text.
struct DataFontDescription {
    OString name;
    /// What the text becomes, with the header that every record of the font starts from.
    std::variant<std::monostate, QDBarCodeData, QD2DBarCodeData, QDRFIDData, QDMagStripeData, UtilityKind> record;
    /// The code page into which the text is converted: 1252 by `CP_ACP`. Data in UTF-8 takes `kUtf8CodePage` or
    /// `CP_UTF8`, under either of which a marker byte is told from the last byte of a character.
    std::uint32_t encoding = CP_ACP;
    std::uint16_t weight = FW_NORMAL;
    std::uint8_t charSet = ANSI_CHARSET;
    std::uint8_t pitchAndFamily = 0;
    std::int32_t widthPercent = 50;   ///< The width of a character, as a share of its height.
    bool multiline = false;           ///< All of a page's text in the font makes one symbol.
    bool highDensity = false;         ///< Characters are one dot wide, so that long data stays on the page.
    bool unicode = false;             ///< The font is listed in every character set.
    bool functionCharacters = false;  ///< The escape character introduces control characters in bar-code data.
};

/// A data font in use. The encoders leave their changes in its header, so each device has fonts of its own.
class VORNASK_CORE_EXPORT DataFont {
public:
    enum Type : std::int32_t { kNone, kLinearBarCode, kBarCode2D, kRFID, kUtility, kMagStripe };

    /// A font of the class that belongs to the description's record.
    static std::unique_ptr<DataFont> Create(const DataFontDescription& description, std::int32_t resolution);

    explicit DataFont(DataFontDescription description) : description_(std::move(description)) {}
    virtual ~DataFont();

    Type GetType() const;
    /// Only for a font of type `kUtility`.
    UtilityKind GetUtilityKind() const { return std::get<UtilityKind>(description_.record); }
    const OString& GetFontName() const { return description_.name; }
    std::uint32_t GetEncoding() const { return description_.encoding; }
    std::uint16_t GetWeight() const { return description_.weight; }
    std::uint8_t GetCharSet() const { return description_.charSet; }
    std::uint8_t GetPitchAndFamily() const { return description_.pitchAndFamily; }
    bool IsMultiline() const { return description_.multiline; }
    bool IsHighDensity() const { return description_.highDensity; }
    bool IsUnicode() const { return description_.unicode; }
    /// The width of a character of that height.
    std::int32_t GetScaledWidth(std::int32_t height) const;

protected:
    DataFontDescription description_;
};

/// A font of type `kLinearBarCode` or `kBarCode2D`.
class VORNASK_CORE_EXPORT DataFont_BarCode : public DataFont {
public:
    DataFont_BarCode(DataFontDescription description, std::int32_t resolution)
        : DataFont(std::move(description)), resolution_(resolution) {}

    /// The header of the font's records; null for the kind that the font is not.
    QDBarCodeData* GetLinearTemplate() { return std::get_if<QDBarCodeData>(&description_.record); }
    QD2DBarCodeData* Get2DTemplate() { return std::get_if<QD2DBarCodeData>(&description_.record); }

    std::uint16_t get_symbology() const;
    std::uint16_t get_rotation() const;
    void set_width(std::int32_t width);
    void set_height(std::int32_t height);
    std::int32_t GetResolution() const { return resolution_; }
    bool UsesFunctionCharacters() const { return description_.functionCharacters; }

private:
    std::int32_t resolution_;
};

class VORNASK_CORE_EXPORT DataFont_RFID : public DataFont {
public:
    explicit DataFont_RFID(DataFontDescription description = {.record = QDRFIDData{}})
        : DataFont(std::move(description)) {}

    const QDRFIDData& GetTemplate() const { return std::get<QDRFIDData>(description_.record); }
    std::uint32_t GetBaseTagType() const { return GetTemplate().TagType; }
    std::int32_t GetInputEncoding() const { return GetTemplate().RFIDEncoding; }
    /// The layout of the EPC scheme; empty for plain data.
    OString GetFormatScheme() const { return FieldText(GetTemplate().FormatScheme); }

    void SetFormat(std::int32_t tagFormat) { Header().TagFormat = tagFormat; }
    void SetInputEncoding(std::int32_t encoding) { Header().RFIDEncoding = static_cast<std::int16_t>(encoding); }
    void SetFormatScheme(const OString& layout) { SetFieldText(Header().FormatScheme, layout.Narrow()); }

private:
    QDRFIDData& Header() { return std::get<QDRFIDData>(description_.record); }
};

class VORNASK_CORE_EXPORT DataFont_MagStripe : public DataFont {
public:
    using DataFont::DataFont;

    const QDMagStripeData& GetTemplate() const { return std::get<QDMagStripeData>(description_.record); }
};

}  // namespace vornask
