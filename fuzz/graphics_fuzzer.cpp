// Bitmaps and images of small sizes, with any trims, rectangles and positions, through to PCX and BMP.

#include <algorithm>
#include <utility>

#include "vornask/graphics/image_pcx.h"
#include "vornask/graphics/image_stretch_32e.h"
#include "vornask/graphics/rle_utility.h"
#include "vornask/graphics/scanlines.h"
#include "vornask/graphics/transform_graphics.h"

#include "support/job.h"

namespace vornask::fuzz {
namespace {

// Wide enough for several words of 64 pixels, and for a run beyond what one PCX count holds.
constexpr int kMostWidth = 600;
constexpr int kMostHeight = 70;
constexpr int kMostSteps = 12;

// The corners come in no order, so a rectangle can be empty, inside out or far from the image. The
// braces make the four draws run from left to right.
ORect ChooseRect(Input& input) { return {input.Number(), input.Number(), input.Number(), input.Number()}; }

/// Anywhere, and at most a little larger than an image: a crop is as large as its rectangle.
ORect ChooseCrop(Input& input) {
    using MathUtility::Saturate;
    // The corner can be INT32_MAX, where adding a width of up to 600 in plain int would overflow,
    // so the sums below are made in 64 bits. A width or height of -1 puts the far edge before the
    // corner.
    const OPoint corner{input.Number(), input.Number()};
    return {corner.x, corner.y, Saturate(std::int64_t{corner.x} + input.Between(-1, kMostWidth)),
            Saturate(std::int64_t{corner.y} + input.Between(-1, kMostHeight))};
}

// Takes a bitmap by name as well as the temporary pointer `&image`, hence the forwarding
// reference. The job serves only to supply a device, and the same flags go to the constructor and
// to both getters.
template <class Graphic>
void Place(Graphic&& graphic, Input& input) {
    Job job(PrinterInfo(ChoosePrinter(input)), input);
    const int flags = input.Between(0, 7);
    const TransformGraphics placed(job.Device(), graphic, flags);
    placed.GetX(flags);
    placed.GetY(flags);
}

template <class Graphic>
void Turn(Graphic& graphic, Input& input) {
    graphic.Transform(input.UpTo(CoordinateSystem::WS), input.Between(0, 7), {input.Number(), input.Number()});
}

// Reads a column straight from the bitmap, or a row from a copy of its first scanline. The
// starting positions are any numbers, while `count` is what `out` is sized for.
void ReadScanline(const SBITMAP& bitmap, Input& input) {
    const int count = input.Between(0, kMostWidth);
    // One bit for each pixel, rounded up to whole bytes: 9 pixels need (9 + 7) / 8 = 2 bytes, and
    // 0 pixels leave the buffer empty.
    std::vector<unsigned char> out((count + 7) / 8);
    if (input.Flag()) {
        const auto column = input.Flag() ? CreateScanline_Top : CreateScanline_Bottom;
        column(bitmap, out.data(), input.Number(), input.Number(), count, input.Between(-1, 4), input.Flag());
    } else if (const unsigned char* first = bitmap.Scanline(0, 0)) {
        // The copy ends where the row ends. Inside the bitmap, a read past the row could land
        // unnoticed in the next one.
        const std::vector source(first, first + bitmap.GetByteWidth());
        const auto row = input.Flag() ? CreateScanline_Left : CreateScanline_Right;
        row(source.data(), out.data(), input.Number(), count, bitmap.GetWidth(), input.Flag());
    }
    RLE_Utility::CountNonRepeatingBytes(out.data(), static_cast<int>(out.size()));
}

void EncodePCX(SBITMAP& bitmap, Input& input) {
    ImagePCX pcx;
    if (!pcx.Convert(bitmap)) return;
    Require(ImagePCX().CalculateTotalEncodedSize(bitmap) == pcx.GetSize(), "a PCX image has the size foretold");

    // The casts keep the low 16 bits, so -1 becomes 65535, and the first line may lie behind the
    // last.
    const auto first = static_cast<std::uint16_t>(input.Number());
    const auto last = static_cast<std::uint16_t>(input.Number());
    // This has to follow the comparison above, because the size foretold there is worked out from
    // the bitmap alone and takes no account of a forced width.
    if (input.Flag()) pcx.ForceEvenWidth();
    prtstream stream;
    stream.BeginCapture();
    pcx.output_segment(stream, first, last);
    // A segment that writes less than a header is compared as if it had written a whole one, so
    // `GetSegmentSize` is held to answer no less than that.
    const std::size_t size = std::max(stream.GetCachedSize(), sizeof(PcxHeader));
    Require(std::cmp_equal(size, pcx.GetSegmentSize(first, last)), "a segment has the size foretold");
}

/// A position far out would make a huge bitmap, which is honest work.
void Pad(SBITMAP& bitmap, Input& input) {
    // Only the upper side is capped: 5000 becomes 600 for x, but a negative number such as
    // INT32_MIN goes through as it is.
    bitmap.PadToCoordinateOrigin(std::min(input.Number(), kMostWidth), std::min(input.Number(), kMostHeight));
}

void UseBitmap(Input& input) {
    SBITMAP bitmap;
    bitmap.SetDimensions(input.Between(-1, kMostWidth), input.Between(-1, kMostHeight), input.Between(0, 5));
    while (input.Flag()) {
        // Row 70 lies past the end of even the highest bitmap, so null has to be expected here.
        // The copy takes the shorter of the drawn bytes and the row, and a short string leaves the
        // rest of the row as it was.
        unsigned char* row = bitmap.Scanline(input.Between(0, kMostHeight), input.Between(0, 3));
        if (row) input.Bytes().copy(reinterpret_cast<char*>(row), bitmap.GetByteWidth());
    }
    bitmap.SetOrientation(input.Between(0, 3));
    bitmap.SetMirrored(input.Flag());

    // All steps work on the same bitmap, so trims, turns and padding pile up, and `Process` may
    // come late or not at all. Without the check for empty input, a spent input would repeat case
    // 0 until the limit.
    for (int step = 0; step < kMostSteps && !input.IsEmpty(); ++step) {
        switch (input.Between(0, 10)) {
            case 0: bitmap.ScanSize(ChooseRect(input), input.Between(-1, 4)); break;
            case 1: bitmap.ScanRow(input.Number(), ChooseRect(input), input.Between(-1, 4)); break;
            case 2: bitmap.ScanColumn(input.Number(), ChooseRect(input), input.Between(-1, 4)); break;
            case 3: bitmap.SetTrims({input.Number(), input.Number(), input.Number(), input.Number()}); break;
            case 4: ReadScanline(bitmap, input); break;
            case 5: bitmap.Process(); break;
            case 6: Turn(bitmap, input); break;
            case 7: Place(bitmap, input); break;
            case 8: bitmap.AlignX_ByteBoundary(input.Number()); break;
            case 9: Pad(bitmap, input); break;
            default: EncodePCX(bitmap, input); break;
        }
    }
}

void WriteBMP(const Path_Image& image) {
    OBuffer<unsigned char> file;
    if (image.Output(file)) Require(file.GetSize() == image.GetSize(), "a BMP file has the size foretold");
}

// Builds a GDI surface over `pixels` and hands it to the stretcher and the image. Both the surface
// and its pixels have to outlive the loop, since case 6 copies from them again.
void UseImage(Input& input) {
    SURFOBJ surface = {.sizlBitmap = {input.Between(0, kMostHeight), input.Between(0, kMostHeight)},
                       .iBitmapFormat = static_cast<std::uint32_t>(input.Between(0, BMF_8RLE))};
    const auto [width, height] = surface.sizlBitmap;
    // Rows are padded to 4 bytes: a width of 5 at 24 bits gives (120 + 31) / 32 * 4 = 16 bytes.
    const int stride = (width * BitsPerPixelOfFormat(surface.iBitmapFormat) + 31) / 32 * 4;
    std::vector<char> pixels(stride * height);
    input.Bytes().copy(pixels.data(), pixels.size());

    // A bottom-up surface starts at its last row and steps backwards: with a stride of 16 and 3
    // rows, `pvScan0` is at offset 32 and `lDelta` is -16. An empty buffer has no last row to
    // point at, so it is made top-down.
    const bool topDown = input.Flag() || pixels.empty();
    surface.cjBits = static_cast<std::uint32_t>(pixels.size());
    surface.pvBits = pixels.data();
    surface.pvScan0 = topDown ? pixels.data() : &pixels[pixels.size() - stride];
    surface.lDelta = topDown ? stride : -stride;
    surface.fjBitmap = topDown ? BMF_TOPDOWN : 0;

    ImageStretch_32E stretch;
    stretch.SetSourceBitmap(&surface, nullptr);
    stretch.StretchRow({std::min(input.Number(), kMostWidth), input.Number()}, input.Number());

    Path_Image image;
    image.SetBitmap(&surface);
    // Up to 300 entries, which is more than the 256 that 8 bits can index, and one drawn value
    // fills them all.
    const std::vector<std::uint32_t> colors(input.Between(0, 300), input.Any<std::uint32_t>());
    image.SetPalette(colors.data(), static_cast<int>(colors.size()), input.Flag());
    image.SetOrientation(input.Number());

    for (int step = 0; step < kMostSteps && !input.IsEmpty(); ++step) {
        // Made anew for each step, because a crop, a conversion or a copied bitmap can change the
        // byte width that `CopyScanline` needs.
        std::vector<unsigned char> row(image.GetByteWidth());
        switch (input.Between(0, 8)) {
            case 0: WriteBMP(image); break;
            case 1: image.Crop(ChooseCrop(input)); break;
            case 2: image = image.ConvertToGrayScale(); break;
            case 3:
                image.SetPixel(input.Number(), input.Number(), image.GetPixel(input.Number(), input.Number()));
                break;
            case 4: image.CopyScanline(input.Number(), row.data(), input.Between(0, 3)); break;
            case 5: image.SetDestRect(ChooseRect(input)); break;
            case 6: image.CopyBitmap(&surface); break;
            case 7: Turn(image, input); break;
            default: Place(&image, input); break;
        }
    }
}

}  // namespace

void Run(Input& input) {
    // The way in is drawn before anything else, so a change to the order of this table changes
    // what a stored input does.
    constexpr void (*kWaysIn[])(Input&) = {UseBitmap, UseImage};
    input.OneOf(kWaysIn)(input);
}

}  // namespace vornask::fuzz
