// Making a bitmap's processed copy, and moving it.

#include <array>
#include <utility>

#include "vornask/core/pixels.h"
#include "vornask/graphics/sbitmap.h"
#include "vornask/graphics/scanlines.h"

#include "graphics/bit_row.h"
#include "graphics/turns.h"

namespace vornask {
namespace {

// The processed copy is the inverse of the original: here a set bit is ink.
constexpr unsigned char kNoInk = 0;

/// 64 rows of 64 pixels.
using Block = std::array<Word, kWordBits>;

/// In every square of twice `kSide` pixels, exchanges the top right quarter with the bottom left.
template <int kSide>
void SwapQuarters(Block& block) {
    // The division repeats a block of kSide set bits in the right half of every 2 * kSide: for 8
    // it gives 0x00FF00FF00FF00FF, for 1 it gives 0x5555555555555555.
    constexpr Word kRightHalves = kAllSet / ((Word{1} << kSide) + 1);
    for (int square = 0; square < kWordBits; square += 2 * kSide) {
        Word* upper = block.data() + square;
        for (int row = 0; row < kSide; ++row) {
            // Holds the bits in which the two quarters differ. Flipping them in both exchanges the
            // quarters without a temporary block.
            const Word difference = (upper[row] ^ upper[row + kSide] >> kSide) & kRightHalves;
            upper[row] ^= difference;
            upper[row + kSide] ^= difference << kSide;
        }
    }
}

/// Makes the rows of a block its columns.
template <int kSide = kWordBits / 2>
void Transpose(Block& block) {
    SwapQuarters<kSide>(block);
    // The sides run 32, 16, 8, 4, 2, 1, so six passes transpose all 64 rows.
    if constexpr (kSide > 1) Transpose<kSide / 2>(block);
}

int TurnsForFlags(int rotationFlags) {
    // When several flags are set, the half turn wins over anticlockwise, and that over clockwise.
    if (rotationFlags & RotationFlag::Half) return Turn::Half;
    if (rotationFlags & RotationFlag::Anticlockwise) return Turn::Anticlockwise;
    return rotationFlags & RotationFlag::Clockwise ? Turn::Clockwise : Turn::None;
}

/// The trims as the processed copy reports them, which tells only whether it lies sideways.
Trims InProcessedFrame(const Trims& trims, int turns) {
    return IsSideways(turns) ? Trims{trims.top, trims.bottom, trims.right, trims.left} : trims;
}

/// Moves the trim before a graphic, and gives the one after it the rest of `room`.
void MoveBetween(std::int32_t& before, std::int32_t& after, std::int32_t offset, std::int64_t room) {
    if (offset == 0) return;
    // `room` is what the graphic leaves free on the page. With 100 free, a trim of 10 and an
    // offset of 5, the trims become 15 and 85; an offset of 120 gives 130 and 0. Offset 0 keeps
    // both as they were.
    before = MathUtility::Saturate(std::int64_t{before} + offset);
    after = std::max(MathUtility::Saturate(room - before), 0);
}

}  // namespace

bool SBITMAP::Transform(CoordinateSystem coordinateSystem, int rotationFlags, const OPoint& offset) {
    if (processed_) return true;
    // Must be set before Process, because both fill methods read it.
    mirror_ = coordinateSystem == CoordinateSystem::WS;
    const int turns = AddTurns(orientation_, TurnsFor(coordinateSystem) + TurnsForFlags(rotationFlags));
    if (!Process(turns)) return false;
    // Needs the size of the processed copy, so it follows Process.
    MoveTrims(offset, turns);
    return true;
}

bool SBITMAP::Process(int turns) {
    if (processed_) return true;
    if (!original_ || !Allocate(turns)) return false;
    for (std::int32_t plane = 0; plane < planes_; ++plane) {
        if (IsSideways(turns)) {
            FillFromColumns(plane, turns == Turn::Clockwise);
        } else {
            FillFromRows(plane, turns == Turn::Half);
        }
    }
    // The copy replaces the original, so from here on Scanline finds no rows and scans find no
    // ink. The flag test at the top keeps later calls from needing it.
    DeleteOriginalData();
    return true;
}

bool SBITMAP::Allocate(int turns) {
    for (std::int32_t* trim : {&trims_.left, &trims_.right, &trims_.top, &trims_.bottom}) {
        *trim = std::clamp(*trim, 0, kMaxSide);
    }
    // Width 100 with trims of 10 and 20 leaves 70. Clamping the trims first keeps the reads from
    // starting before a row and the subtraction from overflowing.
    OSize size{width_ - trims_.left - trims_.right, height_ - trims_.top - trims_.bottom};
    // Trims that leave nothing give an empty copy, which still counts as success.
    if (size.cx <= 0 || size.cy <= 0) size = {};
    if (IsSideways(turns)) std::swap(size.cx, size.cy);

    processed_ = BitPlanes::Create(PackedRowSize(size.cx, 1), size.cy, planes_, kNoInk);
    if (!processed_) return false;
    processedWidth_ = size.cx;
    processedTrims_ = InProcessedFrame(trims_, turns);
    return true;
}

void SBITMAP::FillFromRows(std::int32_t plane, bool upsideDown) {
    const std::int32_t rows = GetProcessedHeight();
    const unsigned char* above = nullptr;
    for (std::int32_t row = 0; row < rows; ++row) {
        const unsigned char* source = original_->Row(trims_.top + row, plane);
        unsigned char* target = processed_->Row(upsideDown ? rows - 1 - row : row, plane);
        // Most rows of a label repeat the one above: blank paper, bar codes, rules.
        if (above && std::equal(source, source + GetByteWidth(), source - GetByteWidth())) {
            // The comparison looks at the source row just before this one, so it relies on the
            // rows of a plane lying next to each other. `above` is the target row already made
            // from that source row, wherever it was put.
            std::copy_n(above, GetProcessedByteWidth(), target);
        } else if (upsideDown == mirror_) {
            // A half turn and mirroring each reverse a row from left to right, and together they
            // cancel out. So the row is taken from the left when neither or both apply, and from
            // the right when only one does.
            CreateScanline_Left(source, target, trims_.left, processedWidth_, width_, false);
        } else {
            CreateScanline_Right(source, target, trims_.right, processedWidth_, width_, false);
        }
        above = target;
    }
}

void SBITMAP::FillFromColumns(std::int32_t plane, bool clockwise) {
    const std::int32_t rows = GetProcessedHeight();
    // Turned clockwise, the bottom row of the original becomes the leftmost column, so rows are
    // taken from the bottom up; mirroring reverses that.
    const bool upwards = clockwise != mirror_;
    std::array<const unsigned char*, kWordBits> sources{};

    // A band of 64 original rows becomes 64 columns, one block after another.
    for (std::int32_t x = 0; x < processedWidth_; x += kWordBits) {
        const int columns = std::min(processedWidth_ - x, kWordBits);
        for (int i = 0; i < columns; ++i) {
            // With a processed width of 100 and `upwards` set, column 0 comes from row trims_.top
            // + 99 and column 99 from row trims_.top.
            sources[i] = original_->Row(trims_.top + (upwards ? processedWidth_ - 1 - (x + i) : x + i), plane);
        }
        for (std::int32_t y = 0; y < rows; y += kWordBits) {
            Block block{};
            Word ink = 0;
            // The inversion turns paper bits into ink bits. Pixels past the row's end are supplied
            // as paper, so they become no ink, and block rows beyond `columns` stay 0.
            for (int i = 0; i < columns; ++i)
                ink |= block[i] = ~BitRow{sources[i], width_, kAllSet}.At(trims_.left + y);
            // The target already holds no ink, so a blank block needs no transposing or storing.
            if (ink == 0) continue;

            Transpose(block);
            // After transposing, block[i] belongs to original column trims_.left + y + i.
            // Clockwise these columns go down the target; anticlockwise the first one is the
            // bottom row and the rest go up.
            const std::ptrdiff_t step = clockwise ? GetProcessedByteWidth() : -GetProcessedByteWidth();
            // x is a multiple of 64, so x / 8 is an exact byte position.
            unsigned char* target = processed_->Row(clockwise ? y : rows - 1 - y, plane) + x / 8;
            for (int i = 0; i < std::min(rows - y, kWordBits); ++i) StoreWord(target + i * step, block[i], columns);
        }
    }
}

void SBITMAP::MoveTrims(const OPoint& offset, int turns) {
    OSize onPage{processedWidth_, GetProcessedHeight()};
    // The offset and trims_ are in the original's frame, so a sideways size is turned back before
    // the free room is worked out.
    if (IsSideways(turns)) std::swap(onPage.cx, onPage.cy);
    MoveBetween(trims_.left, trims_.right, offset.x, width_ - onPage.cx);
    MoveBetween(trims_.top, trims_.bottom, offset.y, height_ - onPage.cy);
    processedTrims_ = InProcessedFrame(trims_, turns);
}

// Moves the image right inside its rows and returns the x lowered by as much, so it lands in the
// same place: x = 13 shifts it by 5 pixels and gives 8. If the move fails, x comes back unchanged.
std::int32_t SBITMAP::AlignX_ByteBoundary(std::int32_t x) {
    if (planes_ > 1) return x;
    if (x < 0) return 0;
    const int bits = x % 8;
    if (bits == 0 || GetProcessedByteWidth() == 0) return x - bits;

    bool grow = false;
    for (std::int32_t row = 0; row < GetProcessedHeight() && !grow; ++row) {
        // Shifting by 5 pushes the lowest 5 bits of a row's last byte out. Only if some row has
        // ink there do the rows get another byte.
        grow = (processed_->Row(row, 0)[GetProcessedByteWidth() - 1] & ((1 << bits) - 1)) != 0;
    }
    return RightShiftGraphicData(bits, grow) ? x - bits : x;
}

bool SBITMAP::RightShiftGraphicData(int bits, bool grow) {
    if (!MoveProcessedData({bits, 0}, GetProcessedByteWidth() + (grow ? 1 : 0))) return false;
    // Without growth the width can exceed the pixels the rows hold: 16 pixels in 2 bytes, shifted
    // by 5, count as 21 in the same 2 bytes. Code that reads rows must go by the byte width.
    processedWidth_ += bits;
    return true;
}

bool SBITMAP::PadToCoordinateOrigin(int x, int y) {
    const std::int32_t width = IsSideways(orientation_) ? height_ : width_;
    // The move is the last condition, so nothing has changed when an earlier one fails.
    if (!processed_ || x < 0 || y < 0 || y > kMaxSide || !MoveProcessedData({x, y}, (width + 7) / 8)) return false;
    processedWidth_ = width;
    return true;
}

/// Replaces the processed rows by ones of `byteWidth` that have the image at `to`, as far as it fits.
bool SBITMAP::MoveProcessedData(OPoint to, std::int32_t byteWidth) {
    // The first to.y rows of the new planes are never written and stay without ink.
    auto moved = BitPlanes::Create(byteWidth, std::int64_t{GetProcessedHeight()} + to.y, planes_, kNoInk);
    if (!moved) return false;
    for (std::int32_t plane = 0; plane < planes_; ++plane) {
        for (std::int32_t row = 0; row < GetProcessedHeight(); ++row) {
            // The sign is reversed because CopyShifted takes the source bit to start from: moving
            // right by 5 means starting at bit -5.
            CopyShifted(processed_->Row(row, plane), GetProcessedByteWidth(), -to.x, moved->Row(to.y + row, plane),
                        byteWidth);
        }
    }
    processed_ = std::move(moved);
    return true;
}

}  // namespace vornask
