#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <leptonica/allheaders.h>
#include <malloc.h>

#include "vornask/core/pixels.h"
#include "vornask/graphics/image_pcx.h"
#include "vornask/graphics/sbitmap.h"

#include "marks.h"

namespace vornask::bench {
namespace {

// 4 x 6 inches at 600 dpi.
constexpr int kWidth = 2400;
constexpr int kHeight = 3600;
constexpr int kRowSize = kWidth / 8;
constexpr unsigned char kPaper = 0xFF;

// Left alone, the allocator returns freed pages to the system in some runs and not in others, and the time to fault
// them in again swamps the work of either library.
[[maybe_unused]] const bool kHeapStays = mallopt(M_TRIM_THRESHOLD, 64 << 20) && mallopt(M_MMAP_THRESHOLD, 16 << 20);

using Page = std::vector<unsigned char>;

Page BlankPage() { return Page(std::size_t{kRowSize} * kHeight, kPaper); }

/// Inks strokes and gaps of random widths, from a margin that is no whole number of bytes.
void DrawStrokes(unsigned char* row, std::minstd_rand& random) {
    constexpr int kMargin = 61;
    bool ink = true;
    for (int x = kMargin; x < kWidth - kMargin; ink = !ink) {
        const int end = std::min(x + 4 + static_cast<int>(random() % 20), kWidth - kMargin);
        for (; x < end; ++x) WritePixel(row, x, 1, ink ? 0 : 1);
    }
}

/// Bands of blank paper, of bars, whose rows are all alike, and of text, whose rows all differ.
Page LabelPage() {
    constexpr int kBandHeight = 300;
    enum { kText, kBlank, kBars, kKinds };
    Page page = BlankPage();
    std::minstd_rand text;
    for (int y = 50; y < kHeight - 50; ++y) {
        const int band = y / kBandHeight;
        std::minstd_rand bars(band);
        if (band % kKinds != kBlank)
            DrawStrokes(&page[std::size_t{kRowSize} * y], band % kKinds == kBars ? bars : text);
    }
    return page;
}

/// Processing uses the original up, so each round gets a new one, off the clock.
void Load(benchmark::State& state, SBITMAP& bitmap, const Page& page) {
    state.PauseTiming();
    bitmap.SetDimensions(kWidth, kHeight, 1);
    std::memcpy(bitmap.Scanline(0, 0), page.data(), page.size());
    state.ResumeTiming();
}

void CopyPage(benchmark::State& state) {
    const Page page = LabelPage();
    Page copy = BlankPage();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(std::memcpy(copy.data(), page.data(), page.size()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyPage);

void TrimAndTurn(benchmark::State& state) {
    const Page page = LabelPage();
    SBITMAP bitmap;
    bitmap.SetOrientation(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto _ : state) {
        Load(state, bitmap, page);
        bitmap.ScanSize({0, 0, kWidth - 1, kHeight - 1}, 0);
        benchmark::DoNotOptimize(bitmap.Process());
    }
}
BENCHMARK(TrimAndTurn)->DenseRange(0, 3);

void LeptonicaTrimAndTurn(benchmark::State& state) {
    // Leptonica clips to the set bits, so it gets the page with those for ink.
    const Page page = LabelPage();
    PIX* source = pixCreate(kWidth, kHeight, 1);
    std::memcpy(pixGetData(source), page.data(), page.size());
    pixEndianByteSwap(source);
    pixInvert(source, source);
    const int clockwise = (4 - static_cast<int>(state.range())) % 4;
    for ([[maybe_unused]] auto _ : state) {
        PIX* clipped = nullptr;
        pixClipToForeground(source, &clipped, nullptr);
        PIX* turned = pixRotateOrth(clipped, clockwise);
        benchmark::DoNotOptimize(pixInvert(turned, turned));
        pixDestroy(&turned);
        pixDestroy(&clipped);
    }
    pixDestroy(&source);
}
BENCHMARK(LeptonicaTrimAndTurn)->DenseRange(0, 3);

/// The whole, untrimmed page, its processing included.
void ConvertToPcx(benchmark::State& state, const Page& page) {
    SBITMAP bitmap;
    ImagePCX image;
    for ([[maybe_unused]] auto _ : state) {
        Load(state, bitmap, page);
        benchmark::DoNotOptimize(image.Convert(bitmap));
    }
}
BENCHMARK_CAPTURE(ConvertToPcx, label, LabelPage());
BENCHMARK_CAPTURE(ConvertToPcx, blank, BlankPage());

const Mark kMarks[] = {
    {"TrimAndTurn/0", "LeptonicaTrimAndTurn/0", 0.2}, {"TrimAndTurn/1", "LeptonicaTrimAndTurn/1", 0.2},
    {"TrimAndTurn/2", "LeptonicaTrimAndTurn/2", 0.2}, {"TrimAndTurn/3", "LeptonicaTrimAndTurn/3", 0.2},
    {"ConvertToPcx/label", "CopyPage", 100},          {"ConvertToPcx/blank", "CopyPage", 15},
};

}  // namespace
}  // namespace vornask::bench
