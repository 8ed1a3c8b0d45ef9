// The IFIMETRICS of a face.

#include "vornask/fonts/font_metrics_32.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vornask/core/locale_utility.h"
#include "vornask/core/math_utility.h"
#include "vornask/fonts/font_metrics.h"

namespace vornask {
namespace {

using MathUtility::MulDivS;

/// In tenths of a degree, for an italic font that does not say how it leans.
constexpr std::int32_t kUsualSlant = -150;

// A face that starts with one of these character sets reports all of Unicode in GetGlyphSet,
// instead of the set computed from its own code page. AddCharSet turns the same flag on for a face
// that gains a second entry.
constexpr std::uint8_t kUnicodeGlyphCharSets[] = {SHIFTJIS_CHARSET,    HANGUL_CHARSET,     GB2312_CHARSET,
                                                  CHINESEBIG5_CHARSET, VIETNAMESE_CHARSET, ARABIC_CHARSET};

// Keeps the low 16 bits and does not clamp, so 70000 would become 4464. The callers pass dot
// counts that are expected to fit.
std::int16_t Word(std::int64_t value) { return static_cast<std::int16_t>(value); }

std::uint32_t InfoFlagsOf(const FontMetrics& font) {
    std::uint32_t flags = FM_INFO_RIGHT_HANDED | FM_INFO_NOT_CONTIGUOUS | FM_INFO_INTEGER_WIDTH | FM_INFO_1BPP;
    flags |= font.IsScalable() ? FM_INFO_TECH_OUTLINE_NOT_TRUETYPE : FM_INFO_TECH_BITMAP;

    // FM_INFO_ARB_XFORMS stands in for the narrower rotation and scaling flags, so those are set
    // only in the other branch. A bitmap font goes there even if CanRotateAny holds, and can then
    // report 90 degree rotation at most.
    if (font.IsScalable() && font.CanRotateAny()) {
        flags |= FM_INFO_ARB_XFORMS;
    } else {
        if (font.CanRotate90()) flags |= FM_INFO_90DEGREE_ROTATIONS;
        if (font.IsScalable()) {
            flags |= font.IsAnisotropic() ? FM_INFO_ANISOTROPIC_SCALING_ONLY : FM_INFO_ISOTROPIC_SCALING_ONLY;
        }
    }

    // GetUnicodeCharWidth tests these flags later. With FM_INFO_CONSTANT_WIDTH or
    // FM_INFO_DBCS_FIXED_PITCH it answers the average width for characters that are not full width
    // and measures nothing.
    if (!font.IsProportional()) {
        flags |= FM_INFO_OPTICALLY_FIXED_PITCH | FM_INFO_CONSTANT_WIDTH;
    } else if (font.Is_DBCS_FixedPitchHalfWidthSingleByteFont()) {
        // Such a font has two widths, half and full, so it must not claim FM_INFO_CONSTANT_WIDTH.
        flags |= FM_INFO_OPTICALLY_FIXED_PITCH | FM_INFO_DBCS_FIXED_PITCH;
    }
    return flags;
}

// Turns a slant in tenths of a degree, negative when leaning right, into a direction scaled to
// about 100 units. For -150 the angle is 15 degrees, which gives {26, 97}. An upright font gets
// the exact vertical {0, 1}.
POINTL CaretOf(std::int32_t italicAngle) {
    if (italicAngle == 0) return {0, 1};
    const double radians = -italicAngle / 10.0 * std::numbers::pi / 180;
    return {MathUtility::Round(100 * std::sin(radians)), MathUtility::Round(100 * std::cos(radians))};
}

void DescribeStyle(IFIMETRICS& face, const FontMetrics& entry, const LOGFONTW& font, const EXTTEXTMETRIC& extended) {
    // The usual slant fills in only for an italic font whose emSlant is 0. Any other emSlant is
    // kept, even if the font is not marked italic. CaretOf on the next line needs the settled
    // value.
    face.lItalicAngle = font.lfItalic && extended.emSlant == 0 ? kUsualSlant : extended.emSlant;
    face.ptlCaret = CaretOf(face.lItalicAngle);
    face.jWinCharSet = font.lfCharSet;
    // A scalable font keeps its family bits, but its pitch bits are replaced by VARIABLE_PITCH.
    face.jWinPitchAndFamily = static_cast<std::uint8_t>(
        entry.IsScalable() ? (font.lfPitchAndFamily & kFamilyMask) | VARIABLE_PITCH : font.lfPitchAndFamily);
    face.usWinWeight = static_cast<std::uint16_t>(font.lfWeight);
    face.flInfo = InfoFlagsOf(entry);
    // The style bits are added to what fsSelection already holds, so it has to be zero on entry.
    // SetNames builds the style name from the bold and italic bits.
    if (font.lfItalic) face.fsSelection |= FM_SEL_ITALIC;
    if (font.lfUnderline) face.fsSelection |= FM_SEL_UNDERSCORE;
    if (font.lfStrikeOut) face.fsSelection |= FM_SEL_STRIKEOUT;
    // FW_NORMAL is 400, so a medium weight of 500 already counts as bold here and in the names.
    if (font.lfWeight > FW_NORMAL) face.fsSelection |= FM_SEL_BOLD;
    face.panose = entry.GetPanose();
    // The field holds exactly four characters, so no terminating null is copied.
    std::copy_n("Unkn", sizeof face.achVendId, face.achVendId);
}

// Fills the design sizes from metrics taken at the font's natural size, so one design unit is one
// dot there. The em is the cell without its internal leading: a height of 60 with a leading of 10
// gives 50 units.
void DescribeSizes(IFIMETRICS& face, const TEXTMETRICW& metric) {
    const std::int64_t leading = metric.tmInternalLeading;
    face.fwdUnitsPerEm = Word(metric.tmHeight - leading);
    face.fwdWinAscender = face.fwdMacAscender = Word(metric.tmAscent);
    face.fwdWinDescender = Word(metric.tmDescent);
    // The Windows descender is a positive distance, while the other two are coordinates below the
    // baseline and therefore negative.
    face.fwdMacDescender = face.fwdTypoDescender = Word(-face.fwdWinDescender);
    face.fwdMacLineGap = Word(metric.tmExternalLeading);
    face.fwdTypoAscender = Word(metric.tmAscent - leading);
    // The leading taken off the typographic ascender comes back in the line gap, so ascender,
    // descent and gap still add up to tmAscent + tmDescent + tmExternalLeading.
    face.fwdTypoLineGap = Word(leading + metric.tmExternalLeading);
    face.fwdAveCharWidth = Word(metric.tmAveCharWidth);
    face.fwdMaxCharInc = Word(metric.tmMaxCharWidth);
    // At least one dot, because 5 percent of a small ascent comes to nothing: an ascent of 8 gives
    // 0.4.
    face.fwdUnderscoreSize = face.fwdStrikeoutSize = Word(std::max(MulDivS(metric.tmAscent, 5, 100), 1));
    face.fwdUnderscorePosition = Word(MulDivS(metric.tmAscent, 10, 100));
    face.fwdStrikeoutPosition = Word(-MulDivS(metric.tmAscent, 40, 100));
    face.ptlBaseline = {1, 0};
    face.ptlAspect = {metric.tmDigitizedAspectX, metric.tmDigitizedAspectY};
    // Reads fields assigned above, so it has to come after them.
    face.rclFontBox = {0, face.fwdTypoAscender, face.fwdMaxCharInc, face.fwdTypoDescender};
}

// A font without an EXTTEXTMETRIC arrives here with a zeroed one, and these fields are then all 0.
void DescribeExtendedSizes(IFIMETRICS& face, const EXTTEXTMETRIC& extended) {
    face.fwdLowestPPEm = extended.emMinScale;
    face.fwdCapHeight = extended.emCapHeight;
    face.fwdXHeight = extended.emXHeight;
    face.fwdSubscriptYSize = extended.emSubScriptSize;
    face.fwdSubscriptYOffset = extended.emSubScript;
    face.fwdSuperscriptYSize = extended.emSuperScriptSize;
    face.fwdSuperscriptYOffset = extended.emSuperScript;
    face.cKerningPairs = extended.emKernPairs;
}

// The one-byte fields keep the low byte of each metric. EnumFont has already turned the default
// and break characters from offsets into character codes. The Unicode range is fixed from the
// space to U+FFFF, whatever the font's own range is.
void DescribeCharacters(IFIMETRICS& face, const TEXTMETRICW& metric) {
    face.chFirstChar = static_cast<std::uint8_t>(metric.tmFirstChar);
    face.chLastChar = static_cast<std::uint8_t>(metric.tmLastChar);
    face.chDefaultChar = static_cast<std::uint8_t>(metric.tmDefaultChar);
    face.chBreakChar = static_cast<std::uint8_t>(metric.tmBreakChar);
    face.wcFirstChar = u' ';
    face.wcLastChar = u'\xFFFF';
    face.wcDefaultChar = metric.tmDefaultChar;
    face.wcBreakChar = metric.tmBreakChar;
}

}  // namespace

FontMetrics_32::FontMetrics_32(FontMetrics* first, PrinterModelDataCache* cache) : members_{first}, cache_(cache) {
    LOGFONTW font;
    TEXTMETRICW metric;
    // EnumFont reports the size last set, so the entry is first put back to its natural size. It
    // stays at that size afterwards.
    first->ScaleFont(0, 0);
    first->EnumFont(font, metric);
    const EXTTEXTMETRIC extended = first->GetEXTTEXTMETRIC() ? *first->GetEXTTEXTMETRIC() : EXTTEXTMETRIC{};

    IFIMETRICS& face = block_.Metrics;
    // Until AddCharSet runs, the block ends before the character set list, and cjThis leaves that
    // list out.
    face.cjThis = offsetof(FontBlock, CharSets);
    DescribeStyle(face, *first, font, extended);
    DescribeSizes(face, metric);
    DescribeExtendedSizes(face, extended);
    DescribeCharacters(face, metric);
    // Needs the style bits that DescribeStyle has set.
    SetNames(font.lfFaceName);
    unicodeGlyphs_ = std::count(std::begin(kUnicodeGlyphCharSets), std::end(kUnicodeGlyphCharSets), font.lfCharSet) > 0;
}

// A bold italic family "Foo" gets the style "Bold Italic", the face name "Foo Bold Italic" and the
// unique name "VN:Foo Bold Italic". With neither bit set the style is empty and the face name
// equals the family.
void FontMetrics_32::SetNames(const OString& family) {
    IFIMETRICS& face = block_.Metrics;
    OString style = face.fsSelection & FM_SEL_BOLD ? "Bold" : "";
    if (face.fsSelection & FM_SEL_ITALIC) style += style.IsEmpty() ? "Italic" : " Italic";
    const OString name = style.IsEmpty() ? family : family + " " + style;

    SetFieldText(block_.FamilyName, family.Wide());
    SetFieldText(block_.StyleName, style.Wide());
    SetFieldText(block_.FaceName, name.Wide());
    SetFieldText(block_.UniqueName, u"VN:" + name.Wide());
    // IFIMETRICS refers to its strings by byte offset, here counted from the start of the
    // FontBlock.
    face.dpwszFamilyName = offsetof(FontBlock, FamilyName);
    face.dpwszStyleName = offsetof(FontBlock, StyleName);
    face.dpwszFaceName = offsetof(FontBlock, FaceName);
    face.dpwszUniqueName = offsetof(FontBlock, UniqueName);
}

// Keeps members_ in the order in which MeasureCharacter tries them. ANSI goes to the front, which
// measures ASCII, multi-byte sets go to the end, and others go right behind the front. With
// Shift-JIS first, adding ANSI and then Greek gives ANSI, Greek, Shift-JIS.
void FontMetrics_32::AddCharSet(FontMetrics* entry) {
    auto position = members_.begin();
    if (LocaleUtility::IsMultiByteCharSet(entry->GetCharSet())) {
        position = members_.end();
    } else if (entry->GetCharSet() != ANSI_CHARSET) {
        // Valid because the constructor has already put one entry in the list.
        ++position;
    }
    members_.insert(position, entry);

    // One slot is held back for the DEFAULT_CHARSET that ends the list. Entries beyond the room
    // are not listed, but they stay in members_ and still take part in measuring.
    const std::size_t listed = std::min(members_.size(), std::size(block_.CharSets) - 1);
    for (std::size_t i = 0; i < listed; ++i) block_.CharSets[i] = members_[i]->GetCharSet();
    block_.CharSets[listed] = DEFAULT_CHARSET;
    block_.Metrics.cjThis = sizeof block_;
    block_.Metrics.dpCharSets = offsetof(FontBlock, CharSets);
    // Has to be set before the first GetGlyphSet, which keeps the set it has built.
    unicodeGlyphs_ = true;
}

}  // namespace vornask
