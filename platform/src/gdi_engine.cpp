/*
 * Emulates part of the graphics engine in memory: bitmaps with a lockable surface, palettes, and
 * glyph sets computed from a code page. A surface or palette handle is a pointer to a heap object
 * that its delete call frees, and a surface cannot be deleted while it is locked. A glyph set is a
 * single block from operator new, so it goes back through GlobalFree.
 */
#include "vornask/platform/gdi_engine.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "code_page_table.h"

namespace vornask {

struct SurfaceObject {
    SURFOBJ surface{};
    std::vector<std::uint8_t> ownBits;
    int locks = 0;
};

struct PaletteObject {
    std::vector<std::uint32_t> colors;
};

HSURF EngCreateBitmap(SIZEL size, std::int32_t rowBytes, std::uint32_t format, std::uint32_t flags, void* bits) {
    const std::int64_t total = std::int64_t{rowBytes} * size.cy;
    // Compared in bits and in 64-bit arithmetic: ten pixels of 24 bits need 240 bits, so a row of
    // 30 bytes passes and one of 29 does not.
    const bool rowsHoldPixels = std::int64_t{rowBytes} * 8 >= std::int64_t{size.cx} * BitsPerPixelOfFormat(format);
    if (size.cx <= 0 || size.cy <= 0 || rowBytes <= 0 || !rowsHoldPixels || !std::in_range<std::int32_t>(total)) {
        return nullptr;
    }

    auto object = std::make_unique<SurfaceObject>();
    // Only memory made here belongs to the object. Bits from the caller are merely pointed at, so
    // they must outlive the surface.
    if (!bits) {
        object->ownBits.resize(total);
        bits = object->ownBits.data();
    }
    const bool topDown = flags & BMF_TOPDOWN;
    // A bottom-up bitmap has its first row last in memory: with three rows of 4 bytes, pvScan0
    // lies 8 bytes in and lDelta is -4.
    object->surface = {.hsurf = object.get(),
                       .sizlBitmap = size,
                       .cjBits = static_cast<std::uint32_t>(total),
                       .pvBits = bits,
                       .pvScan0 = static_cast<std::uint8_t*>(bits) + (topDown ? 0 : total - rowBytes),
                       .lDelta = topDown ? rowBytes : -rowBytes,
                       .iBitmapFormat = format,
                       .fjBitmap = static_cast<std::uint16_t>(flags)};
    return object.release();
}

bool EngDeleteSurface(HSURF surface) {
    if (!surface || surface->locks > 0) return false;
    delete surface;
    return true;
}

SURFOBJ* EngLockSurface(HSURF surface) {
    if (!surface) return nullptr;
    ++surface->locks;
    return &surface->surface;
}

void EngUnlockSurface(SURFOBJ* surface) {
    if (surface) --surface->hsurf->locks;
}

HPALETTE EngCreatePalette(const std::uint32_t* colors, std::uint32_t count) {
    return new PaletteObject{{colors, colors + count}};
}

bool EngDeletePalette(HPALETTE palette) {
    if (!palette) return false;
    delete palette;
    return true;
}

FD_GLYPHSET* EngComputeGlyphSet(int codePage, int firstChar, int count) {
    const CodePageTable* table = CodePageTable::Find(codePage);
    if (!table || firstChar < 0) return nullptr;

    std::map<char16_t, std::uint32_t> glyphs;
    // Stops at the last single byte: from 250 with a count of 10, the bytes 250 to 255 are taken.
    for (int byte = firstChar; byte < 256 && byte - firstChar < count; ++byte) {
        const char16_t character = table->Decode(static_cast<std::uint16_t>(byte));
        // Where two bytes decode to one character, emplace keeps the first, so the lower byte
        // becomes its handle.
        if (character != kReplacementCharacter) glyphs.emplace(character, byte);
    }

    std::vector<WCRUN> runs;
    for (const auto& [character, byte] : glyphs) {
        // The map is sorted, so a run grows as long as the next character follows directly: 0x41,
        // 0x42 and 0x50 give a run of two and a run of one.
        if (runs.empty() || runs.back().wcLow + runs.back().cGlyphs != character) runs.push_back({character});
        ++runs.back().cGlyphs;
    }

    // One block: the header, the runs, then the handles that the runs point at.
    const std::size_t handlesAt = offsetof(FD_GLYPHSET, awcrun) + runs.size() * sizeof(WCRUN);
    // Never less than the struct constructed at its start, which matters when no glyph was found.
    const std::size_t size = std::max(handlesAt + glyphs.size() * sizeof(std::uint32_t), sizeof(FD_GLYPHSET));
    auto* block = static_cast<std::byte*>(::operator new(size));
    auto* set = new (block) FD_GLYPHSET{.cjThis = static_cast<std::uint32_t>(size),
                                        .cGlyphsSupported = static_cast<std::uint32_t>(glyphs.size()),
                                        .cRuns = static_cast<std::uint32_t>(runs.size())};
    auto* handle = reinterpret_cast<std::uint32_t*>(block + handlesAt);
    auto glyph = glyphs.begin();
    for (WCRUN& run : runs) {
        run.phg = handle;
        // Runs and map are in the same order, so one pass over the map fills the handles of all
        // runs.
        for (int i = 0; i < run.cGlyphs; ++i) *handle++ = (glyph++)->second;
    }
    // Copied last, when each run already has its pointer into the block.
    std::copy(runs.begin(), runs.end(), reinterpret_cast<WCRUN*>(block + offsetof(FD_GLYPHSET, awcrun)));
    return set;
}

void GlobalFree(void* memory) { ::operator delete(memory); }

}  // namespace vornask
