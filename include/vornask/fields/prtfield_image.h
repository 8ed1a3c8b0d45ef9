#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vornask/core/geometry.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

class CacheRecord_Graphic;

/// A raster image of one bit per pixel in each of its planes. A module derives its image field from it, and in the
/// field's constructor copies the graphic out of the bitmap that `Draw(SBITMAP&)` receives, placed by
/// `TransformGraphics`: it allocates the image, fills its rows from `ProcessedScanline` and gives it its bounds.
/// `CacheEngineBase::UseGraphic` then says whether the printer has it already. A copy has rows of its own.
class VORNASK_EXPORT prtfield_image : public prtfield {
public:
    explicit prtfield_image(FieldCollection* collection) : prtfield(collection) {}
    /// A move copies too: the source keeps the rows that it says it has.
    prtfield_image(const prtfield_image&) = default;
    prtfield_image& operator=(const prtfield_image&) = default;

    bool IsGraphicsField() const override { return true; }
    void UpdateCacheEngine(CacheEngineBase* engine) override { cacheEngine_ = engine; }
    ORect GetBounds() const override { return bounds_; }
    /// The bytes that the image takes in the printer's memory.
    virtual std::uint32_t GetStoredSize() const { return static_cast<std::uint32_t>(RowBytes()); }
    /// The CRC-32 of all rows of plane 0, then of plane 1, and so on. It is compared from job to job.
    virtual std::uint32_t GetChecksum() const;

    /// Replaces the rows by ones of zeros. False, and an empty image, for a negative size or one beyond 2 GB.
    bool Allocate(std::int32_t width, std::int32_t rows, std::int32_t planes);
    void Free();
    /// Null when there is no such row.
    unsigned char* GetRow(std::int32_t row, std::int32_t plane);
    const unsigned char* GetRow(std::int32_t row, std::int32_t plane) const;
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetByteWidth() const { return ByteWidthOf(width_); }
    std::int32_t GetRows() const { return rows_; }
    std::int32_t GetPlanes() const { return planes_; }

    /// Whether the printer holds the image, so that it need only be recalled.
    bool IsStored() const { return stored_; }
    void SetStored(bool stored) { stored_ = stored; }
    /// Neither is owned.
    void SetCacheRecord(CacheEngineBase* engine, CacheRecord_Graphic* record);
    CacheEngineBase* GetCacheEngine() const { return cacheEngine_; }
    /// Null when there is none, or the engine has since dropped it.
    CacheRecord_Graphic* GetCacheRecord() const { return record_.lock().get(); }

protected:
    /// Takes dots, all four edges included, such as those on which `TransformGraphics` places the graphic: from its
    /// `GetX(RotationFlag::None)` and `GetY` to those plus the width and the rows less 1. Keeps them in the unit of the
    /// printer's commands, converted as if they were dots at the model's resolution, and validated.
    void SetBounds(const ORect& bounds);
    void SetBounds(int left, int top, int right, int bottom) { SetBounds({left, top, right, bottom}); }

private:
    static std::int32_t ByteWidthOf(std::int64_t width) { return static_cast<std::int32_t>((width + 7) / 8); }
    std::size_t RowBytes() const { return static_cast<std::size_t>(GetByteWidth()) * rows_ * planes_; }

    CacheEngineBase* cacheEngine_ = nullptr;
    std::weak_ptr<CacheRecord_Graphic> record_;
    bool stored_ = false;
    std::vector<unsigned char> bits_;  ///< Plane after plane, and a spare byte.
    std::int32_t width_ = 0;
    std::int32_t rows_ = 0;
    std::int32_t planes_ = 0;
    ORect bounds_;
};

}  // namespace vornask
