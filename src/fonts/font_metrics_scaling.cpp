// Measuring with a font at a requested size. Which steps are taken in single precision decides the last dot.

#include <algorithm>
#include <cmath>

#include "vornask/core/locale_utility.h"
#include "vornask/core/math_utility.h"
#include "vornask/fonts/font_metrics.h"

namespace vornask {
namespace {

using MathUtility::MulDivS;

// Both operands become float before the division, so 7 by 2 is 3.5 and the result is rounded to
// single precision at once. A zero divisor gives 0, which spares the callers their own check.
template <class Dividend, class Divisor>
float Quotient(Dividend dividend, Divisor divisor) {
    return divisor == 0 ? 0 : static_cast<float>(dividend) / static_cast<float>(divisor);
}

}  // namespace

// Sets the size that later measurements use, and can do so on a const entry. A positive height is
// a cell height, a negative one a character height without internal leading, and 0 asks for the
// font's own height. With PixHeight 60 and a leading of 10, -50 becomes a cell of 60.
void FontMetrics::ScaleFont(int height, int width) const {
    height_ = static_cast<std::int16_t>(height);
    width_ = static_cast<std::int16_t>(width);

    if (!IsScalable()) {
        // A bitmap font ignores the height asked for. For such a font scale_y works from the
        // magnification and does not read height_, so the call is sound before height_ has its
        // final value.
        height_ = static_cast<std::int16_t>(scale_y(header_.PixHeight));
        return;
    }
    if (height_ == 0) {
        height_ = header_.PixHeight;
    } else if (height_ < 0) {
        height_ = static_cast<std::int16_t>(MathUtility::Round(CharHeightToCellHeight(-static_cast<float>(height_))));
    }
    // A width of 0 means that the width follows the height.
    if (!IsAnisotropic()) width_ = 0;
}

// Converts dots from the font's resolution to scaledResolution_, where 0 means no conversion. A
// value of 60 from a font with VertRes 300 becomes 120 at 600.
std::int32_t FontMetrics::fix_resolution(std::int32_t value) const {
    return scaledResolution_ == 0 ? value : MulDivS(value, scaledResolution_, header_.VertRes);
}

std::int32_t FontMetrics::Magnified(std::int32_t value, std::uint16_t magnification) const {
    // Each step yields whole dots, so swapping the two could change the last dot.
    return MulDivS(fix_resolution(value), magnification, kUnmagnified);
}

// For a scalable font the value first grows with the height and is then stretched to the width
// asked for. With PixHeight 60, AvgWidth 30, height_ 120 and width_ 40, a value of 30 becomes 60
// and then 40, so the average character lands on width_. Without a width, only unequal
// magnifications stretch it.
std::int32_t FontMetrics::scale_x(std::int32_t value) const {
    if (!IsScalable()) return Magnified(value, magX_);
    const std::int32_t scaled = scale_y(value);
    if (width_ != 0) return MulDivS(scaled, width_ * header_.PixHeight, height_ * header_.AvgWidth);
    return magX_ == magY_ ? scaled : MulDivS(scaled, magX_, magY_);
}

std::int32_t FontMetrics::scale_y(std::int32_t value) const {
    // A scalable font depends on height_, so ScaleFont has to come first. PixHeight itself maps to
    // height_.
    return IsScalable() ? MulDivS(value, height_, header_.PixHeight) : Magnified(value, magY_);
}

std::uint16_t FontMetrics::GetCharWidthW(std::uint8_t byte) const {
    std::int32_t width = header_.AvgWidth;
    // The range check also keeps the index inside widths_: with FirstChar 32, byte 65 reads entry
    // 33. A byte outside the range gets the maximum width if it is a lead byte, and the average
    // width if not.
    if (IsProportional() && byte >= header_.FirstChar && byte <= header_.LastChar) {
        width = widths_[byte - header_.FirstChar];
    } else if (IsDBCSLeadByteEx(LocaleUtility::CharSetToCodePage(header_.CharSet), byte)) {
        width = header_.MaxWidth;
    }
    return static_cast<std::uint16_t>(scale_x(width));
}

float FontMetrics::GetXMagnification() const {
    if (!simulatedScalable_) return Quotient(magX_, kUnmagnified);
    // A simulated scalable font is enlarged from its own dots, so the magnification is the size
    // asked for over the font's size at the device resolution. An average width of 30 asked for at
    // 60 gives 2, if the resolution needs no conversion.
    if (width_ != 0) return Quotient(width_, fix_resolution(header_.AvgWidth));
    return Quotient(Quotient(magX_, magY_) * static_cast<float>(height_), fix_resolution(header_.PixHeight));
}

float FontMetrics::GetYMagnification() const {
    return simulatedScalable_ ? Quotient(height_, fix_resolution(header_.PixHeight)) : Quotient(magY_, kUnmagnified);
}

// The stretch that scale_x applies after the height, as a fixed-point number. With PixHeight 60,
// AvgWidth 30, height_ 120 and width_ 40 it is 2400/3600, two thirds of kFixedOne.
std::int32_t FontMetrics::GetScaleFactor() const {
    if (!IsScalable() || width_ == 0) return MathUtility::kFixedOne;
    return static_cast<std::int32_t>(
        MathUtility::MulDivU(MathUtility::kFixedOne, width_ * header_.PixHeight, height_ * header_.AvgWidth));
}

/// The share of the cell that is not internal leading.
float FontMetrics::CharacterShare() const {
    return Quotient(header_.PixHeight - header_.InternalLeading, header_.PixHeight);
}

float FontMetrics::ToPoints(float dots) const {
    // The quotient is rounded to float first and only the multiplication runs in double. At 600
    // dots per inch, 150 dots are 18 points.
    return static_cast<float>(static_cast<double>(Quotient(dots, yResolution_)) * kPointsPerInch);
}

// Leaves out the internal leading: a cell of 60 with a leading of 10 at 300 dots per inch is 12
// points.
float FontMetrics::GetPointSize() const { return ToPoints(CharacterShare() * static_cast<float>(height_)); }

float FontMetrics::CellHeightToCharHeight(float height) const {
    // Multiplies before dividing, unlike GetPointSize, which applies the rounded share. The two
    // can differ in the last bit.
    return Quotient(height * static_cast<float>(header_.PixHeight - header_.InternalLeading), header_.PixHeight);
}

// If the leading fills the whole cell the share is 0, and so is the result.
float FontMetrics::CharHeightToCellHeight(float height) const { return Quotient(height, CharacterShare()); }

// Rates how badly the font fits a height, in points, with 0 for a perfect fit. A 12 point font
// asked for 27 points is doubled, which scores 3 for the error and 1 for the magnification. The
// entry is left at its natural size, so a caller has to scale it again before measuring text.
float FontMetrics::ScoreForHeight(std::int32_t height) const {
    ScaleFont(0, 0);
    const auto asked = static_cast<float>(height);
    const float wanted = ToPoints(height >= 0 ? CellHeightToCharHeight(asked) : -asked);
    const std::int32_t ownHeight = simulatedScalable_ ? fix_resolution(header_.PixHeight) : height_;
    const float own = ToPoints(CharacterShare() * static_cast<float>(ownHeight));

    // Each step of magnification costs as much as a point of error.
    const auto multiple = static_cast<float>(std::max(MathUtility::Round(Quotient(wanted, own)), 1));
    // The multiple is at least 1, so a font that is too large is charged its full error.
    return std::abs(wanted - multiple * own) + (multiple - 1);
}

void FontMetrics::EnumFont(LOGFONTW& font, TEXTMETRICW& metric) const {
    // The two structures encode pitch differently, so lfPitchAndFamily comes from its own field
    // and tmPitchAndFamily from the header.
    font = {.lfHeight = height_,
            .lfWidth = scale_x(header_.AvgWidth),
            .lfWeight = header_.Weight,
            .lfItalic = header_.Italic,
            .lfUnderline = header_.Underline,
            .lfStrikeOut = header_.StrikeOut,
            .lfCharSet = header_.CharSet,
            .lfOutPrecision = OUT_CHARACTER_PRECIS,
            .lfClipPrecision = CLIP_CHARACTER_PRECIS,
            .lfPitchAndFamily = logPitchAndFamily_};
    SetFieldText(font.lfFaceName, faceName_.Wide());

    const std::int32_t ascent = scale_y(header_.Ascent);
    // The descent is what the ascent leaves of the height, not a scaled value of its own, so
    // rounding cannot make the two miss the height. The default and break characters are stored as
    // offsets from FirstChar: with FirstChar 32, a BreakChar of 0 is the space.
    metric = {.tmHeight = height_,
              .tmAscent = ascent,
              .tmDescent = MathUtility::Saturate(std::int64_t{height_} - ascent),
              .tmInternalLeading = scale_y(header_.InternalLeading),
              .tmExternalLeading = scale_y(header_.ExternalLeading),
              .tmAveCharWidth = font.lfWidth,
              .tmMaxCharWidth = scale_x(header_.MaxWidth),
              .tmWeight = header_.Weight,
              .tmDigitizedAspectX = xResolution_,
              .tmDigitizedAspectY = yResolution_,
              .tmFirstChar = header_.FirstChar,
              .tmLastChar = header_.LastChar,
              .tmDefaultChar = static_cast<char16_t>(header_.DefaultChar + header_.FirstChar),
              .tmBreakChar = static_cast<char16_t>(header_.BreakChar + header_.FirstChar),
              .tmItalic = header_.Italic,
              .tmUnderlined = header_.Underline,
              .tmStruckOut = header_.StrikeOut,
              .tmPitchAndFamily = header_.PitchAndFamily,
              .tmCharSet = header_.CharSet};
}

}  // namespace vornask
