#pragma once

#include <cstdint>

#include "vornask/core/geometry.h"
#include "vornask/core/printer_description.h"
#include "vornask/export.h"
#include "vornask/graphics/path_image.h"
#include "vornask/graphics/sbitmap.h"

namespace vornask {

class prtdev;

/// Turns one graphic for the printer, and works out where the printer's command must put it. All is done on
/// construction. The graphic is not owned and must outlive this object; lengths are in dots.
class VORNASK_EXPORT TransformGraphics {
public:
    /// The bitmap covers the page, and its trims say where the graphic lies. The caller has given it the page's
    /// orientation. `rotationFlags` are `RotationFlag`s.
    TransformGraphics(const prtdev& device, SBITMAP& bitmap, int rotationFlags);
    /// The image, which may be null, lies at its destination rectangle.
    TransformGraphics(const prtdev& device, Path_Image* image, int rotationFlags);

    /// Whether there is a graphic and it could be turned. If not, it has not been placed.
    bool IsValid() const { return valid_; }
    /// Where y grows upwards and x to the right, the flags choose the corner that a turned command starts from.
    /// `RotationFlag::None` names the corner with the least x and y in the printer's axes: with x to the right and y
    /// downwards the top left, where the first processed row begins.
    std::int32_t GetX(int rotationFlags) const;
    std::int32_t GetY(int rotationFlags) const;
    /// Of the turned graphic; -1 when there is none.
    std::int32_t GetGraphicWidth() const { return GetImageWidth(); }
    std::int32_t GetGraphicHeight() const { return GetImageHeight(); }
    /// The bytes of a row, by which the rows are copied: a bitmap's `GetProcessedByteWidth`. After
    /// `AlignX_ByteBoundary` the width may reach beyond them; those pixels are blank.
    std::int32_t GetGraphicByteWidth() const { return GetImageByteWidth(); }

protected:
    std::int32_t GetImageWidth() const;
    std::int32_t GetImageHeight() const;
    std::int32_t GetImageByteWidth() const;
    /// The graphic's left, top, right and bottom margins on the page; -1 when there is none.
    std::int32_t GetImageX1() const { return Margins().left; }
    std::int32_t GetImageY1() const { return Margins().top; }
    std::int32_t GetImageX2() const { return Margins().right; }
    std::int32_t GetImageY2() const { return Margins().bottom; }

    // The placements, by the printer's axes and the kind of stock.
    void TransformES();
    void TransformES_RollWithUnprintableMargins();
    void TransformEN();
    void TransformSW();
    void TransformWN();
    void TransformWN_SheetStock();
    void TransformWN_RollWithUnprintableMargins();
    void TransformNE();
    void TransformWS();
    void TransformWS_RollWithUnprintableMargins();

private:
    /// What the placement needs of the device, its model and its stock.
    struct Page {
        CoordinateSystem coordinateSystem = CoordinateSystem::ES;
        int orientation = 0;
        Tracking tracking = Tracking::Left;
        bool originFollowsMedia = false;
        bool sheet = false;
        bool rollWithMargins = false;
        OSize physicalSize;
        OPoint printingOffset;
        OPoint physicalOffset;
        OPoint userOffset;
        std::int64_t editableRight = 0;
        std::int64_t editableBottom = 0;
        // Across the print head.
        std::int64_t headWidth = 0;
        std::int64_t physicalWidth = 0;
        std::int64_t printableWidth = 0;
        std::int64_t unprintableWidth = 0;
    };

    struct Position {
        std::int64_t x = 0;
        std::int64_t y = 0;
    };

    struct Frame;

    void Init(const prtdev& device);
    void Transform(int rotationFlags);
    void Place();
    Trims Margins() const;
    Frame TurnedFrame() const;
    std::int64_t FromLeft() const;
    std::int64_t FromRight() const;
    std::int64_t TrackingStep(Tracking originSide) const;
    void CentreOnHead();

    SBITMAP* bitmap_ = nullptr;
    Path_Image* image_ = nullptr;
    Page page_;
    bool valid_ = false;
    Position position_;
};

}  // namespace vornask
