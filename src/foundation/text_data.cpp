#include "vornask/foundation/text_data.h"

#include <algorithm>

namespace vornask {

using MathUtility::MulDivS;
using MathUtility::Saturate;

void TextData::ScaleByFactor(int pointSize) {
    const Metrics old = metrics_;
    const int stretchedSize = MulDivS(pointSize, static_cast<std::int32_t>(xFactor_), MathUtility::kFixedOne);
    metrics_ = {.pointSize = pointSize,
                .height = MulDivS(old.height, pointSize, old.pointSize),
                .ascent = MulDivS(old.ascent, pointSize, old.pointSize),
                .descent = MulDivS(old.descent, pointSize, old.pointSize),
                .leading = MulDivS(old.leading, pointSize, old.pointSize),
                .avgCharWidth = MulDivS(old.avgCharWidth, stretchedSize, old.pointSize),
                .maxCharWidth = MulDivS(old.maxCharWidth, stretchedSize, old.pointSize)};
}

void TextData::GetRecommendedUnderline(QDLineData& line) const {
    _GetRecommendedLine(line, Saturate(std::int64_t{metrics_.ascent} + metrics_.descent / 2));
}

void TextData::GetRecommendedStrikeout(QDLineData& line) const {
    _GetRecommendedLine(line, MulDivS(metrics_.ascent, 3, 5));
}

void TextData::_GetRecommendedLine(QDLineData& line, int offset) const {
    line = {.Size = sizeof line,
            .Length = static_cast<std::uint16_t>(width_),
            .Thickness = static_cast<std::uint16_t>(std::max(MulDivS(metrics_.height, 5, 100), 1)),
            .Color = GetTextColor()};
    if (absoluteRotation_ < 0 || absoluteRotation_ > 3) return;

    const std::int64_t down = offset;
    const std::int64_t length = width_;
    const struct { std::int64_t x, y; } fromOrigin[] = {{0, down}, {down, -length}, {-length, -down}, {-down, 0}};
    line.X = static_cast<std::int16_t>(absoluteOrigin_.x + fromOrigin[absoluteRotation_].x);
    line.Y = static_cast<std::int16_t>(absoluteOrigin_.y + fromOrigin[absoluteRotation_].y);
    line.Vertical = absoluteRotation_ % 2 != 0;
}

int TextData::OriginalHeight() const {
    if (originalRotation_ < 0 || originalRotation_ > 3) return 0;
    return originalRotation_ % 2 == 0 ? originalBounds_.Height() : originalBounds_.Width();
}

bool TextData::InUnderlineZone(const ORect& rect) const {
    const std::int64_t inside = OriginalHeight() / 3;
    const std::int64_t outside = OriginalHeight() / 6;
    const auto [left, top, right, bottom] = originalBounds_;
    switch (originalRotation_) {
        case 0: return InBand({left, Saturate(bottom - inside), right, Saturate(bottom + outside)}, rect);
        case 1: return InBand({Saturate(right - inside), top, Saturate(right + outside), bottom}, rect);
        case 2: return InBand({left, Saturate(top - outside), right, Saturate(top + inside)}, rect);
        case 3: return InBand({Saturate(left - outside), top, Saturate(left + inside), bottom}, rect);
        default: return InBand(originalBounds_, rect);
    }
}

bool TextData::InStrikeoutZone(const ORect& rect) const {
    const int third = OriginalHeight() / 3;
    const bool upright = originalRotation_ % 2 == 0;
    ORect band = originalBounds_;
    band.InflateRect(upright ? 0 : -third, upright ? -third : 0);
    return InBand(band, rect);
}

bool TextData::InBand(ORect band, const ORect& rect) const {
    constexpr int kTolerance = 2;
    band.InflateRect(kTolerance, kTolerance);
    return rotationAngle_ % kQuarterTurn == 0 && band.PtInRect({rect.left, rect.top}) &&
           band.PtInRect({rect.right, rect.bottom});
}

}  // namespace vornask
