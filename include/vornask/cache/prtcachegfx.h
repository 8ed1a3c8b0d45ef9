#pragma once

#include <cstdint>

#include "vornask/export.h"
#include "vornask/graphics/path_image.h"
#include "vornask/graphics/sbitmap.h"

namespace vornask {

class prtdev;

/// A rendered graphic that a language module keeps in the cache engine, so that the application can have it drawn again
/// during the job. The module's subclass fills it and draws it.
class VORNASK_EXPORT prtcachegfx {
public:
    prtcachegfx() = default;
    prtcachegfx& operator=(const prtcachegfx&) = default;
    virtual ~prtcachegfx();

    /// The position is in the printer's frame, in dots.
    virtual void Draw(prtdev* /*device*/, std::int32_t /*x*/, std::int32_t /*y*/) {}
    /// Moves the position left to a multiple of 8, and the processed pixels right by as much.
    virtual void AdjustX_ByteBoundary();

    std::uint32_t GetCacheID() const { return cacheID_; }
    void SetCacheID(std::uint32_t id) { cacheID_ = id; }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// Whether there is something to draw.
    bool IsValid() const { return valid_; }

protected:
    SBITMAP bitmap_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    bool valid_ = false;

private:
    std::uint32_t cacheID_ = 0;
};

/// A kept graphic in 24-bit colour, whose every pixel begins a byte.
class VORNASK_EXPORT prtcachegfx_RGB24 : public prtcachegfx {
public:
    void AdjustX_ByteBoundary() override {}

protected:
    Path_Image image_;
};

}  // namespace vornask
