#pragma once

// The services of GDI's driver engine: bitmap surfaces, palettes and glyph sets.

#include <cstdint>

#include "vornask/platform/export.h"
#include "vornask/platform/font_types.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// Makes a surface with rows of `rowBytes`, on the caller's `bits` or, when that is null, on zeroed memory of its own.
/// The surface is bottom-up unless `flags` has `BMF_TOPDOWN`. Answers null for an impossible size.
VORNASK_PLATFORM_EXPORT HSURF EngCreateBitmap(SIZEL size, std::int32_t rowBytes, std::uint32_t format,
                                              std::uint32_t flags, void* bits);
/// Answers false, and deletes nothing, while the surface is locked.
VORNASK_PLATFORM_EXPORT bool EngDeleteSurface(HSURF surface);
VORNASK_PLATFORM_EXPORT SURFOBJ* EngLockSurface(HSURF surface);
VORNASK_PLATFORM_EXPORT void EngUnlockSurface(SURFOBJ* surface);

VORNASK_PLATFORM_EXPORT HPALETTE EngCreatePalette(const std::uint32_t* colors, std::uint32_t count);
VORNASK_PLATFORM_EXPORT bool EngDeletePalette(HPALETTE palette);

/// The characters that `count` single bytes from `firstChar` on stand for, as ascending runs whose glyph handles are
/// those bytes. Answers null for an unknown code page. The caller releases the set with `GlobalFree`.
VORNASK_PLATFORM_EXPORT FD_GLYPHSET* EngComputeGlyphSet(int codePage, int firstChar, int count);
VORNASK_PLATFORM_EXPORT void GlobalFree(void* memory);

}  // namespace vornask
