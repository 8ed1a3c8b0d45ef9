/*
 * Holds a plain model of a bitmap, one number per pixel, and slow but simple operations on it that
 * the tests use to work out expected results. Draw builds nearly every picture by calling a
 * function for each pixel; Framed, Turned and Mirrored then derive the margins, turns and
 * reflections. Fill carries pictures into the planes of an SBITMAP, and Decode brings a file back
 * through netpbm.
 */
#pragma once

// The pixel-by-pixel model that the graphics are held against.

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "vornask/graphics/sbitmap.h"

#include "support/system.h"

namespace vornask::test {

/// Rows of colours, or of 1 for ink and 0 for paper.
using Picture = std::vector<std::vector<std::uint32_t>>;

// Calls pixelAt row by row from the top, left to right. Noise and Decode depend on that order,
// because they take the next random number or the next text value whatever the coordinates are.
template <class PixelAt>
Picture Draw(int width, int height, PixelAt pixelAt) {
    Picture picture(height, std::vector<std::uint32_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture[y][x] = pixelAt(x, y);
    }
    return picture;
}

// Needs at least one row.
inline int WidthOf(const Picture& picture) { return static_cast<int>(picture[0].size()); }
inline int HeightOf(const Picture& picture) { return static_cast<int>(picture.size()); }

/// Random ink that reaches all four corners.
inline Picture Noise(int width, int height, unsigned seed = 1) {
    // The same seed and size give the same picture, so a test can call this again instead of
    // keeping a copy. Inked corners leave no blank edge, so margins added by Framed are exactly
    // what a scan should find.
    std::mt19937 random(seed);
    return Draw(width, height, [&](int x, int y) {
        return ((x == 0 || x == width - 1) && (y == 0 || y == height - 1)) || random() % 2 != 0;
    });
}

// Adds blank margins, which must not be negative. One pixel with 9 left, 90 right, 1 above and 8
// below becomes 100 by 10.
inline Picture Framed(const Picture& picture, const Trims& margins) {
    Picture framed(margins.top + HeightOf(picture) + margins.bottom,
                   std::vector<std::uint32_t>(margins.left + WidthOf(picture) + margins.right));
    for (int y = 0; y < HeightOf(picture); ++y) {
        std::copy(picture[y].begin(), picture[y].end(), framed[margins.top + y].begin() + margins.left);
    }
    return framed;
}

/// By quarter turns anticlockwise.
inline Picture Turned(Picture picture, int turns) {
    for (; turns > 0; --turns) {
        const int width = WidthOf(picture);
        // The right column becomes the top row: a row of 1, 2, 3 turns into a column of 3, 2, 1
        // from the top.
        picture = Draw(HeightOf(picture), width, [&](int x, int y) { return picture[x][width - 1 - y]; });
    }
    return picture;
}

inline Picture Mirrored(Picture picture) {
    for (auto& row : picture) std::reverse(row.begin(), row.end());
    return picture;
}

// The highest bit is the leftmost pixel: x = 10 tests 0x20 in byte 1.
inline bool BitAt(const unsigned char* row, int x) { return (row[x / 8] & 0x80 >> x % 8) != 0; }

/// The spare bits of each row are inked, and must never show.
inline void Fill(SBITMAP& bitmap, const std::vector<Picture>& planes) {
    bitmap.SetDimensions(WidthOf(planes[0]), HeightOf(planes[0]), static_cast<int>(planes.size()));
    for (int plane = 0; plane < bitmap.GetPlanes(); ++plane) {
        for (int y = 0; y < bitmap.GetHeight(); ++y) {
            unsigned char* row = bitmap.Scanline(y, plane);
            // A source row holds ink as 0 and paper as 1, so clearing it inks everything, spare
            // bits included; the loop then sets the paper bits. Processed rows are the other way
            // round.
            std::fill_n(row, bitmap.GetByteWidth(), 0);
            for (int x = 0; x < bitmap.GetWidth(); ++x) {
                if (!planes[plane][y][x]) row[x / 8] |= static_cast<unsigned char>(0x80 >> x % 8);
            }
        }
    }
}

/// The colours that a netpbm program reads from a file.
inline Picture Decode(const std::string& program, const std::string& path) {
    // The pipe turns what the program writes into plain text PPM with levels up to 255: a magic
    // word, width, height and maximum, then three numbers per pixel. Empty text leaves the sizes 0
    // and gives a picture without rows, so check HeightOf before indexing.
    std::istringstream text(RunCommand(program + " -quiet " + path + " | ppmtoppm | pnmdepth -quiet -plain 255"));
    std::string magic;
    int width = 0, height = 0, levels = 0;
    text >> magic >> width >> height >> levels;
    return Draw(width, height, [&](int, int) {
        std::uint32_t red = 0, green = 0, blue = 0;
        text >> red >> green >> blue;
        return red << 16 | green << 8 | blue;
    });
}

inline Picture InkOf(const Picture& colors) {
    return Draw(WidthOf(colors), HeightOf(colors), [&](int x, int y) { return colors[y][x] == 0; });
}

}  // namespace vornask::test
