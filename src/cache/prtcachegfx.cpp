#include "vornask/cache/prtcachegfx.h"

namespace vornask {

prtcachegfx::~prtcachegfx() = default;

void prtcachegfx::AdjustX_ByteBoundary() {
    if (x_ % 8 != 0) x_ = bitmap_.AlignX_ByteBoundary(x_);
}

}  // namespace vornask
