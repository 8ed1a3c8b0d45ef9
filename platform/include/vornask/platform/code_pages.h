#pragma once

// Conversion between 16-bit Unicode and the code pages 437, 850, 874, 932, 936, 949, 950, 1250 to 1258 and UTF-8.
// Every function may be called from any thread.

#include <cstdint>

#include "vornask/platform/export.h"

namespace vornask {

enum : std::uint32_t { CP_ACP = 0, CP_UTF8 = 65001 };

/// Refuses look-alikes: a character that the code page lacks always becomes the default character.
inline constexpr std::uint32_t WC_NO_BEST_FIT_CHARS = 0x400;

/// The two halves of a character beyond 16 bits.
inline constexpr char32_t kHighSurrogates = 0xD800;
inline constexpr char32_t kLowSurrogates = 0xDC00;
constexpr bool IsHighSurrogate(char32_t unit) { return unit >> 10 == kHighSurrogates >> 10; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >> 10 == kLowSurrogates >> 10; }

/// The system's ANSI code page, for which `CP_ACP` stands. Here it is always 1252.
VORNASK_PLATFORM_EXPORT std::uint32_t GetACP();

VORNASK_PLATFORM_EXPORT bool IsDBCSLeadByteEx(std::uint32_t codePage, std::uint8_t byte);

/// Converts `length` bytes, or with a length of -1 a string and its terminator. Answers the characters written, the
/// characters needed when `capacity` is 0, and 0 for an unknown code page or too small a buffer. Bytes that stand for
/// nothing become U+FFFD.
VORNASK_PLATFORM_EXPORT int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* bytes,
                                                int length, char16_t* out, int capacity);

/// The reverse of `MultiByteToWideChar`. A character that the code page lacks becomes a look-alike or else
/// `*defaultChar` ('?' when that is null), which is reported in `*usedDefaultChar`.
VORNASK_PLATFORM_EXPORT int WideCharToMultiByte(std::uint32_t codePage, std::uint32_t flags, const char16_t* text,
                                                int length, char* out, int capacity, const char* defaultChar = nullptr,
                                                bool* usedDefaultChar = nullptr);

}  // namespace vornask
