/*
 * Keeps a path as a pen and a list of sub-paths, each built from its points, and finds its bounds
 * by uniting the points into a box per sub-path and those boxes into one.
 */
#include "vornask/graphics/path.h"

#include <memory>

namespace vornask {
namespace {

// GetBounds returns this inverted rectangle unchanged when there are no points, so left (1000000)
// beyond right (0) marks an empty path.
constexpr ORect kBoundsOfNothing{1000000, 1000000, 0, 0};

}  // namespace

ORect SubPath::GetBounds() const {
    ORect bounds = kBoundsOfNothing;
    for (const OPoint& point : points_) bounds = bounds.Union({point.x, point.y, point.x, point.y});
    return bounds;
}

Path::~Path() { subPaths_.RemoveAll(); }

void Path::SetPen(std::uint32_t color, std::int32_t thickness) {
    pen_.SetColor(color);
    pen_.SetThickness(thickness);
}

void Path::AddSubPath(int type, std::uint32_t flags, const OPointArray& points) {
    subPaths_.Push(std::make_unique<SubPath>(points, type, flags));
}

ORect Path::GetBounds() const {
    ORect bounds = kBoundsOfNothing;
    for (const SubPath* subPath : subPaths_) bounds = bounds.Union(subPath->GetBounds());
    return bounds;
}

}  // namespace vornask
