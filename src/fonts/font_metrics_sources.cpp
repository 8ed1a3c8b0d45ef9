// Making an entry of the font list from a PFM block, a screen font or a data font.

#include <cstring>

#include "vornask/core/data_font.h"
#include "vornask/core/locale_utility.h"
#include "vornask/core/printer_model.h"
#include "vornask/core/true_type_metric_cache.h"
#include "vornask/fonts/font_metrics.h"
#include "vornask/platform/system.h"

namespace vornask {
namespace {

// Entries made from a screen font or a data font cover bytes 32 to 255, which is 224 characters.
constexpr std::uint8_t kFirstChar = 32;
constexpr std::uint8_t kLastChar = 255;

/// The sizes at which a `DRIVERINFO` ends with a whole field.
constexpr std::size_t kDriverFieldEnds[] = {
    offsetof(DRIVERINFO, Reserved1),      offsetof(DRIVERINFO, Reserved2),         offsetof(DRIVERINFO, Reserved3),
    offsetof(DRIVERINFO, UnselectOffset), offsetof(DRIVERINFO, Private),           offsetof(DRIVERINFO, XShift),
    offsetof(DRIVERINFO, Reserved4),      offsetof(DRIVERINFO, DisplayFontOffset), sizeof(DRIVERINFO),
};

// Keeps the low 16 bits without clamping, to fit the fields of PFMHEADER.
std::int16_t Short(std::int32_t value) { return static_cast<std::int16_t>(value); }

/// Empty for a command that the font does not have, and nothing for one that lies outside the block.
std::optional<std::string_view> CommandAt(ByteView block, std::uint32_t offset) {
    // The offset of a short DRIVERINFO reads as 0, where the header stands.
    if (offset == kNoPfmCommand || offset == 0) return "";
    // The header gives the length of the command that follows it. Both reads are checked against
    // the block, so a length that runs past the end gives nothing instead of a shortened command.
    const auto header = block.Read<PfmCommandHeader>(offset);
    return header ? block.Bytes(std::size_t{offset} + sizeof *header, header->Length) : std::nullopt;
}

std::uint16_t WidthOfByte(const TrueTypeMetricCache& cache, std::uint32_t codePage, std::uint8_t byte) {
    const char narrow = static_cast<char>(byte);
    char16_t character = 0;
    // A lead byte is only half a character and has no width of its own. It gets the average width,
    // as does a byte that does not convert to exactly one character.
    if (!IsDBCSLeadByteEx(codePage, byte) && MultiByteToWideChar(codePage, 0, &narrow, 1, &character, 1) == 1) {
        return cache.GetWidth(character);
    }
    return static_cast<std::uint16_t>(cache.GetTextMetric().tmAveCharWidth);
}

}  // namespace

// The other two constructors delegate to this one and read the resolutions it has set.
FontMetrics::FontMetrics(const PrinterModel* model)
    : xResolution_(static_cast<std::uint16_t>(model->GetXResolution())),
      yResolution_(static_cast<std::uint16_t>(model->GetYResolution())),
      magnificationLimit_(model->SupportsBitmapMagnificationLimit()) {}

// Gives nothing if any required part lies outside the block, so a caller never receives a partly
// read entry.
std::optional<FontMetrics> FontMetrics::FromPFM(ByteView block, const OString& groupName, const OString& encodingClass,
                                                const PrinterModel* model) {
    const auto header = block.Read<PFMHEADER>();
    // GetNumChars relies on this order of the characters, and its result sizes the width table
    // below.
    if (!header || header->LastChar < header->FirstChar) return std::nullopt;
    const auto face = block.String(header->FaceOffset);
    if (!face) return std::nullopt;

    FontMetrics font(model);
    font.groupName_ = groupName;
    font.encodingClass_ = encodingClass;
    // Has to come before IsProportional and GetNumChars, which depend on the header.
    font.header_ = *header;
    font.SetFaceName(model->GetFontPrefix() + " " + *face);

    std::size_t extensionOffset = sizeof(PFMHEADER);
    if (font.IsProportional()) {
        // The table in the block has one entry more than there are characters. For characters 32
        // to 255 it takes 225 entries or 450 bytes. The first 224 are copied, but the extension
        // starts after all 450.
        const auto table = block.Bytes(sizeof(PFMHEADER), (font.GetNumChars() + 1) * sizeof(std::uint16_t));
        if (!table) return std::nullopt;
        font.widths_.resize(font.GetNumChars());
        std::memcpy(font.widths_.data(), table->data(), BytesOfAll(font.widths_).size());
        extensionOffset += table->size();
    } else if (LocaleUtility::IsMultiByteCharSet(header->CharSet) && header->AvgWidth < header->MaxWidth) {
        // A multi-byte font with one pitch whose average width is below its maximum has single
        // bytes of half width. It is treated as proportional with equal widths, so that
        // GetCharWidthW finds them in the table. The block holds no such table, so extensionOffset
        // stays as it is.
        font.halfWidth_ = true;
        font.header_.PitchAndFamily |= PfmPitch::Proportional;
        font.widths_.assign(font.GetNumChars(), static_cast<std::uint16_t>(header->AvgWidth));
    }
    // The family comes from the header as read, while the pitch follows the state settled above. A
    // half-width font therefore gets VARIABLE_PITCH.
    font.logPitchAndFamily_ = static_cast<std::uint8_t>((header->PitchAndFamily & kFamilyMask) |
                                                        (font.IsProportional() ? VARIABLE_PITCH : FIXED_PITCH));

    if (!font.ReadExtension(block, extensionOffset, model)) return std::nullopt;
    return font;
}

// The extension's offsets count from the start of the block, and 0 marks a part that the font does
// not have. A part that is named but cannot be read makes the whole font fail.
bool FontMetrics::ReadExtension(ByteView block, std::size_t offset, const PrinterModel* model) {
    const auto extension = block.Read<PFMEXTENSION>(offset);
    if (!extension) return false;
    if (extension->ExtMetricsOffset != 0) {
        extendedMetrics_ = block.Read<EXTTEXTMETRIC>(extension->ExtMetricsOffset);
        if (!extendedMetrics_) return false;
    }
    return extension->DriverInfoOffset == 0 || ReadDriverInfo(block, extension->DriverInfoOffset, model);
}

bool FontMetrics::ReadDriverInfo(ByteView block, std::size_t offset, const PrinterModel* model) {
    // The driver information starts with its own size in bytes, which includes the size field. A
    // negative size is refused.
    const auto size = block.Read<std::int16_t>(offset);
    const auto bytes = size && *size >= 0 ? block.Bytes(offset, *size) : std::nullopt;
    if (!bytes) return false;
    // A size of 0 or 1 cannot even cover the size field and counts as having no driver
    // information, which is not an error.
    if (bytes->size() < sizeof *size) return true;
    // The block must be in place before TakeAbilitiesFrom patches it and before the offsets below
    // are used.
    SetDriverBlock(std::string(*bytes));
    TakeAbilitiesFrom(model);

    const auto select = CommandAt(block, driverInfo_.SelectOffset);
    const auto unselect = CommandAt(block, driverInfo_.UnselectOffset);
    const auto displayFont = driverInfo_.DisplayFontOffset == 0 ? "" : block.String(driverInfo_.DisplayFontOffset);
    // All three are checked before any is stored. An empty command passes, since it means that the
    // font has none.
    if (!select || !unselect || !displayFont) return false;
    select_ = OString::Raw(*select);
    unselect_ = OString::Raw(*unselect);
    displayFont_ = *displayFont;
    return true;
}

// Keeps the bytes as they came and decodes as many whole fields as they hold. If the block stops
// in the middle of a field, that field and those after it read as 0, not as a number made from
// half its bytes.
void FontMetrics::SetDriverBlock(std::string bytes) {
    driverBlock_ = std::move(bytes);
    std::size_t whole = 0;
    for (const std::size_t end : kDriverFieldEnds) {
        // The ends are in ascending order, so the last one that fits is the largest. A block
        // longer than DRIVERINFO is decoded up to the structure's size.
        if (end <= driverBlock_.size()) whole = end;
    }
    driverInfo_ = ByteView(driverBlock_).Sub(0, whole).ReadOrZero<DRIVERINFO>();
}

// Scaling and rotation depend on the printer model, so the three bits from the font are cleared
// and set again from the model. The other bits of Private are kept.
void FontMetrics::TakeAbilitiesFrom(const PrinterModel* model) {
    using namespace FontAbility;
    auto abilities = static_cast<std::uint16_t>(driverInfo_.Private & ~(Anisotropic | RotateAny | Rotate90));
    // A block too short to hold Private is left alone, because the replacement below needs those
    // bytes to exist.
    if (!ByteView(driverBlock_).Holds(offsetof(DRIVERINFO, Private), sizeof abilities)) return;

    if (IsScalable() && model->CanScaleTextAnisotropic()) abilities |= Anisotropic;
    if (IsScalable() && model->CanRotateTextAnyAngle()) abilities |= RotateAny;
    if (model->CanRotateText90()) abilities |= Rotate90;
    driverInfo_.Private = abilities;
    // The raw block is patched as well, because CacheStore writes the block and CacheFetch decodes
    // driverInfo_ from it. Without this the abilities would be lost on the way through the cache.
    // The replacement has the same length, so later offsets do not move.
    driverBlock_.replace(offsetof(DRIVERINFO, Private), sizeof abilities, BytesOf(abilities));
}

// Describes a screen font at the size at which the cache measured it. That size becomes the
// natural one, and since the entry is scalable, ScaleFont and scale_x work out other sizes from
// its PixHeight and AvgWidth.
FontMetrics::FontMetrics(const LOGFONTW& request, const TrueTypeMetricCache& cache, const OString& faceName,
                         const PrinterModel* model, bool custom)
    : FontMetrics(model) {
    constexpr std::int16_t kPoints = 12;
    const TEXTMETRICW& metric = cache.GetTextMetric();
    const int family = metric.tmPitchAndFamily & kFamilyMask;

    customFont_ = custom;
    // The pitch is variable here and proportional in the header, each in its own encoding. The
    // header's bit is the one that makes GetCharWidthW use widths_.
    logPitchAndFamily_ = static_cast<std::uint8_t>(family | VARIABLE_PITCH);
    header_ = {.Type = PfmType::Device | PfmType::Scalable,
               .Points = kPoints,
               .VertRes = Short(xResolution_),
               .HorizRes = Short(yResolution_),
               .Ascent = Short(metric.tmAscent),
               .InternalLeading = Short(metric.tmInternalLeading),
               .ExternalLeading = Short(metric.tmExternalLeading),
               .Italic = request.lfItalic,
               .Underline = request.lfUnderline,
               .StrikeOut = request.lfStrikeOut,
               .Weight = Short(request.lfWeight),
               .CharSet = request.lfCharSet,
               .PixWidth = Short(metric.tmAveCharWidth),
               .PixHeight = Short(metric.tmHeight),
               .PitchAndFamily = static_cast<std::uint8_t>(family | PfmPitch::Proportional),
               .AvgWidth = Short(metric.tmAveCharWidth),
               .MaxWidth = Short(metric.tmMaxCharWidth),
               .FirstChar = kFirstChar,
               .LastChar = kLastChar};

    const std::uint32_t codePage = LocaleUtility::CharSetToCodePage(request.lfCharSet);
    // The counter is an int because a byte could never exceed 255, and the loop would not end. The
    // widths go in from kFirstChar upwards, matching the index byte - FirstChar.
    for (int byte = kFirstChar; byte <= kLastChar; ++byte) {
        widths_.push_back(WidthOfByte(cache, codePage, static_cast<std::uint8_t>(byte)));
    }
    SetFaceName(faceName);
    // The entry is listed under faceName, while the name of the screen font itself is kept here.
    displayFont_ = FieldText(request.lfFaceName);
}

// A high-density font is a bitmap font of fixed size, 8 points high, which is 67 dots at 600 per
// inch. Any other data font is scalable, with a nominal height of 600 that serves as the base for
// scaling.
FontMetrics::FontMetrics(const DataFont& font, const PrinterModel* model) : FontMetrics(model) {
    constexpr std::int16_t kDensePoints = 8;
    constexpr std::int16_t kScalableHeight = 600;
    const bool dense = font.IsHighDensity();
    const std::int16_t height = Short(dense ? MulDiv(yResolution_, kDensePoints, kPointsPerInch) : kScalableHeight);
    const std::int16_t width = Short(dense ? 1 : font.GetScaledWidth(height));

    dataFont_ = true;
    logPitchAndFamily_ = font.GetPitchAndFamily() & kFamilyMask;
    // Nothing marks the font as proportional, so widths_ stays empty and single bytes take
    // AvgWidth. The ascent fills the whole height and there is no internal leading, so cell height
    // and character height are the same.
    header_ = {.Type = static_cast<std::uint16_t>(PfmType::Device | (dense ? 0 : PfmType::Scalable)),
               .Points = Short(dense ? kDensePoints : 0),
               .VertRes = Short(xResolution_),
               .HorizRes = Short(yResolution_),
               .Ascent = height,
               .Weight = Short(font.GetWeight()),
               .CharSet = font.GetCharSet(),
               .PixWidth = width,
               .PixHeight = height,
               .AvgWidth = width,
               .MaxWidth = width,
               .FirstChar = kFirstChar,
               .LastChar = kLastChar};
    // With the prefix "X", a font "Code" is listed as "X-Code". FromPFM joins the prefix with a
    // space instead.
    SetFaceName(model->SuppressDataFontPrefix() ? font.GetFontName()
                                                : model->GetFontPrefix() + "-" + font.GetFontName());
}

}  // namespace vornask
