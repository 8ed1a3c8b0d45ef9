#include "vornask/core/pfm.h"

#include <algorithm>

#include "vornask/core/byte_view.h"
#include "vornask/core/math_utility.h"

namespace vornask {
namespace {

PFMHEADER HeaderOf(const PfmDescription& font) {
    std::int16_t maxWidth = std::max(font.maxWidth, font.averageWidth);
    for (const std::uint16_t width : font.widths) maxWidth = std::max(maxWidth, static_cast<std::int16_t>(width));
    const int points = MathUtility::MulDivS(font.height - font.internalLeading, kPointsPerInch, font.resolution);
    const bool proportional = !font.widths.empty();

    return {.Type = static_cast<std::uint16_t>(PfmType::Device | (font.scalable ? PfmType::Scalable : 0)),
            .Points = static_cast<std::int16_t>(points),
            .VertRes = font.resolution,
            .HorizRes = font.resolution,
            .Ascent = font.ascent,
            .InternalLeading = font.internalLeading,
            .ExternalLeading = font.externalLeading,
            .Italic = font.italic,
            .Weight = font.weight,
            .CharSet = font.charSet,
            .PixWidth = proportional ? std::int16_t{0} : font.averageWidth,
            .PixHeight = font.height,
            .PitchAndFamily = static_cast<std::uint8_t>(font.family | (proportional ? PfmPitch::Proportional : 0)),
            .AvgWidth = font.averageWidth,
            .MaxWidth = maxWidth,
            .FirstChar = font.firstChar,
            .LastChar = font.lastChar};
}

std::vector<std::uint16_t> WidthTableOf(const PfmDescription& font) {
    std::vector<std::uint16_t> table = font.widths;
    if (!table.empty()) {
        table.resize(std::max(font.lastChar - font.firstChar + 1, 0), font.averageWidth);
        table.push_back(0);
    }
    return table;
}

/// What stands behind the extension. Each addition answers its offset in the block.
class Appendix {
public:
    explicit Appendix(std::size_t start) : start_(start) {}

    std::uint32_t Add(std::string_view bytes) {
        const auto offset = static_cast<std::uint32_t>(start_ + bytes_.size());
        bytes_ += bytes;
        return offset;
    }
    std::uint32_t AddText(const std::string& text) { return Add({text.c_str(), text.size() + 1}); }
    std::uint32_t AddCommand(const std::string& command) {
        if (command.empty()) return kNoPfmCommand;
        const PfmCommandHeader header = {.Length = static_cast<std::uint16_t>(command.size())};
        return Add(std::string(BytesOf(header)) + command);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    std::size_t start_;
    std::string bytes_;
};

}  // namespace

std::string BuildPfm(const PfmDescription& font) {
    const std::vector<std::uint16_t> widths = WidthTableOf(font);
    Appendix appendix(sizeof(PFMHEADER) + BytesOfAll(widths).size() + sizeof(PFMEXTENSION));

    DRIVERINFO driverInfo = {.Size = sizeof(DRIVERINFO),
                             .Capabilities = font.simulations,
                             .YAdjust = font.yAdjust,
                             .Private = font.abilities,
                             .XShift = font.xShift,
                             .Panose = font.panose};
    // The display font comes first, because its offset has only 16 bits.
    if (!font.displayFont.empty()) {
        driverInfo.DisplayFontOffset = static_cast<std::uint16_t>(appendix.AddText(font.displayFont));
    }
    driverInfo.SelectOffset = appendix.AddCommand(font.select);
    driverInfo.UnselectOffset = appendix.AddCommand(font.unselect);

    PFMEXTENSION extension = {.Size = sizeof(PFMEXTENSION)};
    if (font.extendedMetrics) extension.ExtMetricsOffset = appendix.Add(BytesOf(*font.extendedMetrics));
    extension.DriverInfoOffset = appendix.Add(BytesOf(driverInfo));

    PFMHEADER header = HeaderOf(font);
    header.FaceOffset = appendix.AddText(font.face);
    return std::string(BytesOf(header)).append(BytesOfAll(widths)).append(BytesOf(extension)).append(appendix.Bytes());
}

}  // namespace vornask
