#pragma once

#include <cstdint>
#include <memory>

#include "vornask/core/capabilities.h"
#include "vornask/core/export.h"
#include "vornask/core/label_records.h"

/// Lookups in the framework's records.
namespace vornask::QuendralUtility {

/// The families of tags that the library tells apart, as `GetRFIDTagIndex` numbers them.
enum : int { kTagIndexISO15693 = 1, kTagIndexEPCGen2 = 8, kTagIndexUHFJ = 14 };

/// An entry of zeros for a symbology that the record has no room for.
VORNASK_CORE_EXPORT QDSymbologyData GetSymbologyData(const QDCapabilitiesData* capabilities, std::uint32_t symbology);

/// The family of a tag type; -1 for a type that is not known.
VORNASK_CORE_EXPORT int GetRFIDTagIndex(std::uint32_t tagType);

/// An entry of zeros for a tag type that the record has none for.
VORNASK_CORE_EXPORT QDRFIDTagData GetRFIDTagData(const QDRFIDCapabilities* capabilities, std::uint32_t tagType);

/// Copies the record, which need not be aligned, as far as its `TotalSize`. Empty for null.
VORNASK_CORE_EXPORT std::shared_ptr<QDSerializationParameters> CloneSerializationParameters(const void* parameters);

}  // namespace vornask::QuendralUtility
