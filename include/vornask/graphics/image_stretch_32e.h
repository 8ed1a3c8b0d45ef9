#pragma once

#include <cstdint>

#include "vornask/core/image_stretch.h"
#include "vornask/export.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// The scaler, with a GDI surface for its source.
class VORNASK_EXPORT ImageStretch_32E : public ImageStretch {
public:
    /// Refers to the surface's pixels and to the palette. A compressed surface, or none, gives no rows.
    void SetSourceBitmap(const SURFOBJ* surface, const std::uint32_t* palette);
};

}  // namespace vornask
