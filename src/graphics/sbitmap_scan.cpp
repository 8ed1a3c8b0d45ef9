// Finding the ink of a bitmap's original.

#include <bit>

#include "vornask/graphics/sbitmap.h"

#include "graphics/bit_row.h"

namespace vornask {

SBITMAP::PlaneRange SBITMAP::ScannedPlanes(std::int32_t plane) const {
    // A plane number out of range, such as -1, selects all planes.
    return plane >= 0 && plane < planes_ ? PlaneRange{plane, plane + 1} : PlaneRange{0, planes_};
}

/// The 64 columns from `column` on, each inked when it is in any of the area's rows and any of the planes.
Word SBITMAP::CollectColorPlanes(const ORect& area, std::int32_t column, std::int32_t plane) const {
    Word paper = kAllSet;
    const auto [first, end] = ScannedPlanes(plane);
    for (std::int32_t each = first; each < end; ++each) {
        for (std::int32_t row = area.top; row <= area.bottom; ++row) {
            // A bit survives only if it is paper in every row and plane, so a clear bit marks a
            // column with ink. Columns outside the width read as paper.
            paper &= BitRow{original_->Row(row, each), width_, kAllSet}.At(column);
        }
    }
    return paper;
}

bool SBITMAP::IsBlank(std::int32_t row, const ORect& area, std::int32_t plane) const {
    const auto [first, end] = ScannedPlanes(plane);
    for (std::int32_t each = first; each < end; ++each) {
        // The row is declared to end at the area's right edge, so ink beyond it, read along in the
        // last word, does not count.
        const BitRow pixels{original_->Row(row, each), area.right + 1, kAllSet};
        for (std::int32_t x = area.left; x <= area.right; x += kWordBits) {
            if (pixels.At(x) != kAllSet) return false;
        }
    }
    return true;
}

/// The smallest rectangle round the ink inside `rect`. Each edge moves in until it meets ink.
std::optional<ORect> SBITMAP::FindInk(const ORect& rect, std::int32_t plane) const {
    if (!original_) return std::nullopt;
    ORect ink = Inside(rect);
    while (ink.top <= ink.bottom && IsBlank(ink.top, ink, plane)) ++ink.top;
    // From here on the top row is known to have ink, so the next loop stops there at the latest
    // and needs no bound.
    if (ink.top > ink.bottom) return std::nullopt;
    while (IsBlank(ink.bottom, ink, plane)) --ink.bottom;

    for (int blank = kWordBits; blank == kWordBits; ink.left += blank) {
        // The highest bit is the leftmost column. With 70 blank columns the first pass skips 64
        // and the second 6; fewer than 64 means ink was met and ends the loop.
        blank = std::countl_one(CollectColorPlanes(ink, ink.left, plane));
    }
    for (int blank = kWordBits; blank == kWordBits; ink.right -= blank) {
        // The window ends at the right edge and may start before column 0: a right edge of 20
        // reads from -43, where the missing columns count as paper.
        blank = std::countr_one(CollectColorPlanes(ink, ink.right + 1 - kWordBits, plane));
    }
    return ink;
}

bool SBITMAP::ScanRow(std::int32_t row, const ORect& rect, std::int32_t plane) {
    const auto ink = FindInk({rect.left, row, rect.right, row}, plane);
    if (!ink) return false;
    // Trims are only ever lowered, so calling this for row after row gathers the widest ink. The
    // caller must have set large enough trims beforehand, and the right one is counted from
    // rect.right.
    trims_.left = std::min(trims_.left, ink->left);
    trims_.right = std::min(trims_.right, rect.right - ink->right);
    return true;
}

bool SBITMAP::ScanColumn(std::int32_t column, const ORect& rect, std::int32_t plane) {
    const auto ink = FindInk({column, rect.top, column, rect.bottom}, plane);
    // Unlike ScanRow this overwrites the trims, so each call stands for itself. Without ink both
    // become rect.bottom.
    trims_.top = ink ? ink->top : rect.bottom;
    trims_.bottom = ink ? rect.bottom - ink->bottom : rect.bottom;
    return ink.has_value();
}

bool SBITMAP::ScanSize(const ORect& rect, std::int32_t plane) {
    if (!original_) return false;
    if (const auto ink = FindInk(rect, plane)) {
        // Trims count from the bitmap's edges, not those of `rect`: with a width of 100 and ink in
        // columns 10 to 79, left is 10 and right is 20.
        trims_ = {ink->left, width_ - 1 - ink->right, ink->top, height_ - 1 - ink->bottom};
        return true;
    }
    const ORect area = Inside(rect);
    // After a blank scan of the whole bitmap these trims leave no columns, and Allocate then makes
    // an empty copy. The bottom trim is not named and so becomes 0.
    trims_ = {.left = area.right + 1, .right = area.right + 1, .top = area.top > area.bottom ? 0 : area.Height() + 1};
    return false;
}

}  // namespace vornask
