#pragma once

// Each of these writes one row of `count` pixels to `dst`, from a row or a column in which a set bit is paper: as they
// are with `keep`, inverted without. Paper stands for what lies outside the source, so a negative offset or start puts
// that much of it first. It also fills the last byte.

#include <cstdint>

#include "vornask/export.h"

namespace vornask {

class SBITMAP;

/// Reads a row of `width` pixels rightwards, from `offset` pixels after its first to the end of its last byte.
VORNASK_EXPORT void CreateScanline_Left(const unsigned char* src, unsigned char* dst, std::int32_t offset,
                                        std::int32_t count, std::int32_t width, bool keep);
/// Reads a row of `width` pixels leftwards, from `offset` pixels before its last.
VORNASK_EXPORT void CreateScanline_Right(const unsigned char* src, unsigned char* dst, std::int32_t offset,
                                         std::int32_t count, std::int32_t width, bool keep);
/// Reads a column of the original downwards, from `start` rows below its top.
VORNASK_EXPORT void CreateScanline_Top(const SBITMAP& bitmap, unsigned char* dst, std::int32_t column,
                                       std::int32_t start, std::int32_t count, std::int32_t plane, bool keep);
/// Reads a column of the original upwards, from `start` rows above its bottom.
VORNASK_EXPORT void CreateScanline_Bottom(const SBITMAP& bitmap, unsigned char* dst, std::int32_t column,
                                          std::int32_t start, std::int32_t count, std::int32_t plane, bool keep);

}  // namespace vornask
