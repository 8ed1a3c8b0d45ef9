/*
 * Checks how a Path gathers the bounds of its sub-paths, and which drawing and clip state it
 * starts with.
 */
#include "vornask/graphics/path.h"

namespace vornask::test {
namespace {

OPointArray Points(OPoint from, OPoint to) {
    OPointArray points;
    points.Push(from);
    points.Push(to);
    return points;
}

TEST(Path, BoundsCoverItsSubPathsAndNeverEndBelowZero) {
    Path path;
    // Left and top start high and right and bottom at 0, so a minimum and a maximum can be taken
    // from the first sub-path on. The polygon ends at -1, -2, yet the right and bottom of the path
    // stay 0.
    EXPECT_EQ(path.GetBounds(), (ORect{1000000, 1000000, 0, 0}));
    path.AddSubPath(SubPathType::Polygon, 0, Points({-5, -5}, {-1, -2}));
    EXPECT_EQ(path.GetBounds(), (ORect{-5, -5, 0, 0}));
    path.AddSubPath(SubPathType::Ellipse, SubPathFlag::ClosesFigure, Points({30, 4}, {10, 40}));
    EXPECT_EQ(path.GetBounds(), (ORect{-5, -5, 30, 40}));

    const SubPath& ellipse = *path.GetSubPaths()[1];
    EXPECT_TRUE(ellipse.is_ellipse() && ellipse.close_path() && !ellipse.start_path());
    // The points came as (30, 4) and (10, 40); the bounds of a sub-path sort each axis.
    EXPECT_EQ(ellipse.GetBounds(), (ORect{10, 4, 30, 40}));
}

TEST(Path, DrawsNothingUntilToldAndResetsToAnEmptyClip) {
    Path path;
    EXPECT_TRUE(path.GetPen().IsNull() && path.GetBrush().IsNull() && path.IsFillWinding());
    EXPECT_FALSE(path.IsRopSet() || path.IsClipPath());
    path.SetPen(0xFF, 3);
    EXPECT_FALSE(path.GetPen().IsNull());
    path.ResetClipPath();
    // Reset leaves the path marked as a clip path, but an empty one; SetClipPath then clears the
    // empty state.
    EXPECT_TRUE(path.IsClipPath() && path.IsClipPathEmpty());
    path.SetClipPath();
    EXPECT_FALSE(path.IsClipPathEmpty());
}

}  // namespace
}  // namespace vornask::test
