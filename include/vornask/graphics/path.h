#pragma once

#include <cstdint>
#include <utility>

#include "vornask/core/array.h"
#include "vornask/core/geometry.h"
#include "vornask/export.h"

namespace vornask {

namespace SubPathType {
enum : std::int32_t { Polygon, Bezier, Ellipse };
}

namespace SubPathFlag {
enum : std::uint32_t { StartsFigure = 0x1, EndsFigure = 0x2, ClosesFigure = 0x4 };
}

namespace FillMode {
enum : std::int32_t { Winding = 1, Alternate = 2 };
}

namespace PathOption {
enum : std::uint32_t { ClipPath = 0x1, ClipPathEmpty = 0x2 };
}

/// What outlines a path. It is null, and draws nothing, until it is given a colour or a thickness.
class Path_Pen {
public:
    bool IsNull() const { return null_; }
    void SetNull() { null_ = true; }
    std::uint32_t GetColor() const { return color_; }
    void SetColor(std::uint32_t color) {
        color_ = color;
        null_ = false;
    }
    int GetThickness() const { return thickness_; }
    void SetThickness(int thickness) {
        thickness_ = thickness;
        null_ = false;
    }

private:
    bool null_ = true;
    std::uint32_t color_ = 0;
    int thickness_ = 0;
};

/// What fills a path or an image. It is null, and fills nothing, until it is given a colour.
class Path_Brush {
public:
    bool IsNull() const { return null_; }
    void SetNull() { null_ = true; }
    std::uint32_t GetColor() const { return color_; }
    void SetColor(std::uint32_t color) {
        color_ = color;
        null_ = false;
    }

private:
    bool null_ = true;
    std::uint32_t color_ = 0;
};

/// One polygon, Bézier curve or ellipse of a path, with its own copy of the points.
class VORNASK_EXPORT SubPath {
public:
    SubPath() = default;
    SubPath(OPointArray points, int type, std::uint32_t flags)
        : type_(type), flags_(flags), points_(std::move(points)) {}

    void SetType(int type) { type_ = type; }
    void SetFlags(std::uint32_t flags) { flags_ = flags; }
    void SetPoints(const OPointArray& points) { points_ = points; }
    const OPoint* GetPoints() const { return points_.GetData(); }
    int GetCount() const { return points_.GetSize(); }

    bool is_polygon() const { return type_ == SubPathType::Polygon; }
    bool is_bezier() const { return type_ == SubPathType::Bezier; }
    bool is_ellipse() const { return type_ == SubPathType::Ellipse; }
    bool start_path() const { return (flags_ & SubPathFlag::StartsFigure) != 0; }
    bool end_path() const { return (flags_ & SubPathFlag::EndsFigure) != 0; }
    bool close_path() const { return (flags_ & SubPathFlag::ClosesFigure) != 0; }

    /// (1000000, 1000000, 0, 0), widened to each point: the right and bottom edges are never negative.
    ORect GetBounds() const;

private:
    int type_ = SubPathType::Polygon;
    std::uint32_t flags_ = 0;
    OPointArray points_;
};

/// A vector figure as GDI strokes, fills or clips by it. It owns its sub-paths.
class VORNASK_EXPORT Path {
public:
    Path() = default;
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;
    ~Path();

    const Path_Pen& GetPen() const { return pen_; }
    void SetPen(const Path_Pen& pen) { pen_ = pen; }
    void SetPen(std::uint32_t color, std::int32_t thickness);
    const Path_Brush& GetBrush() const { return brush_; }
    void SetBrush(const Path_Brush& brush) { brush_ = brush; }
    void SetBrush(std::uint32_t color) { brush_.SetColor(color); }

    void SetFillMode(std::int32_t mode) { fillMode_ = mode; }
    bool IsFillWinding() const { return fillMode_ == FillMode::Winding; }
    bool IsFillAlternate() const { return fillMode_ == FillMode::Alternate; }
    void SetRop(std::uint32_t rop) { rop_ = rop; }
    std::uint32_t GetRop() const { return rop_; }
    bool IsRopSet() const { return rop_ != kNoRop; }

    void SetOptions(std::uint32_t options) { options_ = options; }
    void SetClipPath() { options_ = PathOption::ClipPath; }
    /// Makes this the empty clip path, which ends clipping.
    void ResetClipPath() { options_ = PathOption::ClipPath | PathOption::ClipPathEmpty; }
    bool IsClipPath() const { return (options_ & PathOption::ClipPath) != 0; }
    bool IsClipPathEmpty() const { return (options_ & PathOption::ClipPathEmpty) != 0; }

    void AddSubPath(int type, std::uint32_t flags, const OPointArray& points);
    const OPointerArray<SubPath*>& GetSubPaths() const { return subPaths_; }
    /// As `SubPath::GetBounds`, over the points of all sub-paths.
    ORect GetBounds() const;

private:
    static constexpr std::uint32_t kNoRop = 0xFFFFFFFF;

    Path_Pen pen_;
    Path_Brush brush_;
    std::uint32_t rop_ = kNoRop;
    std::int32_t fillMode_ = FillMode::Winding;
    std::uint32_t options_ = 0;
    OPointerArray<SubPath*> subPaths_;
};

}  // namespace vornask
