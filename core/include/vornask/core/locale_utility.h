#pragma once

#include <cstdint>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

/// How GDI's character sets, code pages and the names of encodings belong together.
namespace vornask::LocaleUtility {

/// What `CodePageToCharSet` and `OEMCodePageToCharSet` answer for a code page that has no character set.
inline constexpr int kNoCharSet = 255;

/// The system's code page for the default character set, and for any that has none of its own.
VORNASK_CORE_EXPORT std::uint32_t CharSetToCodePage(int charSet);
VORNASK_CORE_EXPORT int CodePageToCharSet(std::uint32_t codePage);
/// The character set of the languages that a DOS code page was made for.
VORNASK_CORE_EXPORT int OEMCodePageToCharSet(std::uint32_t codePage);
VORNASK_CORE_EXPORT bool IsMultiByteCharSet(int charSet);

/// Both take a label such as a document's header has, in either case.
VORNASK_CORE_EXPORT bool Is_US_ASCII(const OString& label);
/// "UTF-8" or the number of a code page; a label that is not known comes back as it is.
VORNASK_CORE_EXPORT OString CharSetLabelToEncoding(const OString& label);

}  // namespace vornask::LocaleUtility
