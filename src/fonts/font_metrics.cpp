// The variants of a font, and how two entries are told apart.

#include "vornask/fonts/font_metrics.h"

#include <cstdlib>

#include "vornask/core/crc32.h"
#include "vornask/core/locale_utility.h"
#include "vornask/core/math_utility.h"

namespace vornask {
namespace {

struct CodePageSuffix {
    std::uint32_t codePage;
    const char* suffix;
};
constexpr CodePageSuffix kCodePageSuffixes[] = {
    {1250, " CE"},  {1251, " CYR"},  {1252, " WE"},  {1253, " GR"}, {1254, " TUR"}, {1255, " HEB"}, {1256, " ARA"},
    {1257, " BAL"}, {1258, " VIET"}, {874, " THAI"}, {932, " JA"},  {936, " CHS"},  {949, " KOR"},  {950, " CHT"},
};

namespace Panose {
enum : std::uint8_t { TextFamily = 2, CoveSerif = 2, ThinSerif = 7, NormalSans = 11, Monospaced = 9 };
}  // namespace Panose

std::uint8_t SerifStyleOf(int family) {
    switch (family) {
        case FF_ROMAN: return Panose::CoveSerif;
        case FF_SWISS: return Panose::NormalSans;
        case FF_MODERN: return Panose::ThinSerif;
        default: return 0;
    }
}

/// The answers of `FontMetrics::Compare`.
enum : int { kListedStays = -1, kBothStay = 0, kCandidateReplaces = 1 };

}  // namespace

// Fills only the digits that are zero, which in PANOSE means "any". A weight of 400 becomes 400 /
// 100 + 1 = 5, and 700 becomes 8.
tagPANOSE FontMetrics::GetPanose() const {
    tagPANOSE panose = driverInfo_.Panose;
    if (panose.bFamilyType == 0) panose.bFamilyType = Panose::TextFamily;
    if (panose.bSerifStyle == 0) panose.bSerifStyle = SerifStyleOf(logPitchAndFamily_ & kFamilyMask);
    if (panose.bWeight == 0) panose.bWeight = static_cast<std::uint8_t>(header_.Weight / 100 + 1);
    if (panose.bProportion == 0 && !IsProportional()) panose.bProportion = Panose::Monospaced;
    return panose;
}

// Whatever changes a value that the identifier is made of forgets the identifier.

void FontMetrics::SetFaceName(const OString& name) {
    faceName_ = name;
    if (faceName_.GetLength() > kMaxFaceNameLength) faceName_.Truncate(kMaxFaceNameLength);
    // Zero marks the identifier as not computed.
    faceID_ = 0;
}

void FontMetrics::AppendCodePageSuffix() {
    const std::uint32_t codePage = LocaleUtility::CharSetToCodePage(header_.CharSet);
    for (const CodePageSuffix& row : kCodePageSuffixes) {
        if (row.codePage == codePage) AppendFaceName(row.suffix);
    }
}

void FontMetrics::Magnify(std::uint16_t magX, std::uint16_t magY, const OString& suffix) {
    if (!suffix.IsEmpty()) AppendFaceName(" " + suffix);
    magX_ = magX;
    magY_ = magY;
    faceID_ = 0;
}

void FontMetrics::SetVertical() {
    // The name is cut again after the "@" goes in front, so a name of full length loses its last
    // character.
    SetFaceName("@" + faceName_);
    vertical_ = true;
}

void FontMetrics::SimulateScalable() {
    header_.Type |= PfmType::Scalable;
    simulatedScalable_ = true;
    faceID_ = 0;
}

void FontMetrics::SimulateBold() {
    header_.Weight = FW_BOLD;
    faceID_ = 0;
}

void FontMetrics::SimulateItalic() {
    header_.Italic = 1;
    faceID_ = 0;
}

void FontMetrics::ScaleToResolution() {
    if (header_.VertRes != yResolution_) scaledResolution_ = yResolution_;
}

// Multiplies the current horizontal value, so repeated calls compound: a condensed entry at half
// width with a scale of 1.5 ends at 0.75. The vertical value is set to kUnmagnified.
void FontMetrics::AdjustNominalWidth(float scale) {
    if (!IsScalable() || scale == 1) return;
    Magnify(static_cast<std::uint16_t>(MathUtility::Round(static_cast<float>(magX_) * scale)), kUnmagnified, {});
}

// The character set is left out, so one face in several sets shares an identifier. Size and
// magnification count only for fonts that are not scalable. The result is kept in faceID_ even
// though the method is const.
std::uint32_t FontMetrics::_GetUnicodeFaceID() const {
    CRC32_Calculator crc;
    crc.CRC32(faceName_);
    crc.CRC32(header_.Weight);
    crc.CRC32(IsItalic());
    if (!IsScalable()) {
        crc.CRC32(header_.PixHeight);
        crc.CRC32(magX_);
        crc.CRC32(magY_);
    }
    return faceID_ = crc.GetValue();
}

// The character sets themselves are not compared, so entries with the same one also match.
bool FontMetrics::IsAlternateCharSet(const FontMetrics* other) const {
    if (faceID_ != 0 && other->faceID_ != 0) return faceID_ == other->faceID_;
    return _GetUnicodeFaceID() == other->_GetUnicodeFaceID();
}

// This object is the listed entry, and swapping the two can change the answer. Entries that differ
// in name, weight, slant or character set never compete.
int FontMetrics::Compare(const FontMetrics* candidate) const {
    const PFMHEADER& theirs = candidate->header_;
    if (header_.CharSet != theirs.CharSet || header_.Weight != theirs.Weight || header_.Italic != theirs.Italic ||
        faceName_ != candidate->faceName_) {
        return kBothStay;
    }
    // A bitmap font beats a scalable one.
    if (IsScalable()) return candidate->IsScalable() ? CompareScalable(*candidate) : kCandidateReplaces;
    return candidate->IsScalable() ? kListedStays : CompareBitmaps(*candidate);
}

/// Whether the candidate may be simulating a style that this font does not.
bool FontMetrics::IsTruerThan(const FontMetrics& candidate) const {
    return (!IsSimulatedBold() && candidate.CanSimulateBold()) ||
           (!IsSimulatedItalic() && candidate.CanSimulateItalic());
}

int FontMetrics::CompareScalable(const FontMetrics& candidate) const {
    // Checked first, so when each font has one style truer than the other, the listed one stays.
    // Two equals also leave the listed one.
    if (IsTruerThan(candidate)) return kListedStays;
    const bool candidateIsReal =
        (IsSimulatedBold() && !candidate.CanSimulateBold()) || (IsSimulatedItalic() && !candidate.CanSimulateItalic());
    return candidateIsReal ? kCandidateReplaces : kListedStays;
}

int FontMetrics::CompareBitmaps(const FontMetrics& candidate) const {
    // Without a magnification limit on either side both bitmaps stay, even at equal height.
    if (!magnificationLimit_ && !candidate.magnificationLimit_) return kBothStay;

    // Heights count as equal within a fifth for each whole step between the magnifications.
    const std::int64_t height = scale_y(header_.PixHeight);
    const std::int64_t theirs = candidate.scale_y(candidate.header_.PixHeight);
    const int steps = std::abs(static_cast<std::int16_t>(magX_ - candidate.magX_));
    // For a listed height of 100 and one whole step between the horizontal values, 100 / 5 = 20,
    // so 80 to 120 count as equal. With equal horizontal values only the exact height does.
    const int tolerance = MathUtility::MulDivS(static_cast<std::int32_t>(height), steps, 5 * kUnmagnified);
    if (theirs > height + tolerance || theirs < height - tolerance) return kBothStay;

    // At much the same height, a candidate that is magnified no more than the listed font in at
    // least one direction wins; equal magnifications also favour it.
    if (magX_ >= candidate.magX_ || magY_ >= candidate.magY_) return kCandidateReplaces;
    // Reached only if the candidate is magnified more both ways. An unmagnified font still
    // replaces one at half by half, unless the listed one is truer.
    const bool wholeAgainstHalf =
        candidate.magX_ + candidate.magY_ == 2 * kUnmagnified && magX_ + magY_ == kUnmagnified;
    return wholeAgainstHalf && !IsTruerThan(candidate) ? kCandidateReplaces : kListedStays;
}

}  // namespace vornask
