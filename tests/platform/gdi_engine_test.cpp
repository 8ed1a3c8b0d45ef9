/*
 * Checks the platform's versions of GDI engine calls: scaled division, bitmap surfaces with their
 * locks, and the glyph set of a code page. Surfaces are reached through a handle and a lock, and
 * the glyph set is freed by the test.
 */
#include "vornask/platform/gdi_engine.h"

#include <map>

#include <gmock/gmock.h>

#include "vornask/platform/system.h"

namespace vornask {
namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A zero divisor or a result beyond
// 32 bits gives -1, though a product too large on the way does no harm.
TEST(MulDiv, RoundsToTheNearestAndAnswersMinusOneForNoResult) {
    const std::int32_t cases[][4] = {{5, 1, 2, 3},          {-5, 1, 2, -3}, {5, 1, -2, -3},
                                     {4, 1, 3, 1},          {1, 1, 0, -1},  {INT32_MAX, 4, 4, INT32_MAX},
                                     {INT32_MIN, 1, -1, -1}};
    for (const auto& [a, b, c, result] : cases) EXPECT_EQ(MulDiv(a, b, c), result) << a << ' ' << b << ' ' << c;
}

TEST(Surface, IsBottomUpAndOutlivesItsLocks) {
    const HSURF handle = EngCreateBitmap({32, 3}, 4, BMF_1BPP, 0, nullptr);
    SURFOBJ* surface = EngLockSurface(handle);
    ASSERT_NE(surface, nullptr);
    // The first scan line is the last in memory, two rows of 4 bytes in, and each next one lies 4
    // bytes lower.
    EXPECT_EQ(static_cast<char*>(surface->pvScan0) - static_cast<char*>(surface->pvBits), 8);
    EXPECT_EQ(surface->lDelta, -4);
    // Refused while the lock is held.
    EXPECT_FALSE(EngDeleteSurface(handle));
    EngUnlockSurface(surface);
    EXPECT_TRUE(EngDeleteSurface(handle));
}

TEST(Surface, OfAnImpossibleSizeIsRefused) {
    // 33 pixels need five bytes, more than the row's four.
    EXPECT_EQ(EngCreateBitmap({33, 3}, 4, BMF_1BPP, 0, nullptr), nullptr);
    EXPECT_EQ(EngCreateBitmap({8, -1}, 4, BMF_1BPP, 0, nullptr), nullptr);
    EXPECT_EQ(EngCreateBitmap({8, INT32_MAX}, 4, BMF_1BPP, 0, nullptr), nullptr);
}

TEST(GlyphSet, LeadsFromEachCharacterToItsByte) {
    FD_GLYPHSET* set = EngComputeGlyphSet(1252, 32, 224);
    ASSERT_NE(set, nullptr);
    std::map<int, std::uint32_t> bytes;
    const WCRUN* runs = set->awcrun;
    for (const WCRUN* run = runs; run != runs + set->cRuns; ++run) {
        for (int i = 0; i < run->cGlyphs; ++i) bytes[run->wcLow + i] = run->phg[i];
    }
    EXPECT_EQ(set->cGlyphsSupported, 224u);
    // As many different characters as glyphs, so none appears in two runs.
    EXPECT_EQ(bytes.size(), 224u);
    EXPECT_EQ(bytes[u'A'], 0x41u);
    EXPECT_EQ(bytes[u'€'], 0x80u);
    EXPECT_EQ(bytes[u'™'], 0x99u);
    GlobalFree(set);
}

}  // namespace
}  // namespace vornask
