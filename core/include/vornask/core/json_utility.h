#pragma once

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask::JsonUtility {

/// One member of a JSON object, `"name":"value"`, with a comma behind it when `more` follow. The text is plain ASCII:
/// every other character is escaped.
VORNASK_CORE_EXPORT OString CreateDataPointString(const OString& name, const OString& value, bool more);

}  // namespace vornask::JsonUtility
