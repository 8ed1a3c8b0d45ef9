#include "vornask/core/data_font.h"

#include "vornask/core/math_utility.h"

namespace vornask {
namespace {

/// Calls `use` with the linear or the 2D header, whichever the font has.
template <class Description, class Use>
auto WithBarCodeHeader(Description& description, Use use) {
    if (auto* linear = std::get_if<QDBarCodeData>(&description.record)) return use(*linear);
    return use(std::get<QD2DBarCodeData>(description.record));
}

DataFont::Type TypeOf(const DataFontDescription& description) {
    constexpr DataFont::Type kTypeOfAlternative[] = {DataFont::kNone, DataFont::kLinearBarCode, DataFont::kBarCode2D,
                                                     DataFont::kRFID, DataFont::kMagStripe,     DataFont::kUtility};
    return kTypeOfAlternative[description.record.index()];
}

}  // namespace

std::unique_ptr<DataFont> DataFont::Create(const DataFontDescription& description, std::int32_t resolution) {
    switch (TypeOf(description)) {
        case kLinearBarCode:
        case kBarCode2D: return std::make_unique<DataFont_BarCode>(description, resolution);
        case kRFID: return std::make_unique<DataFont_RFID>(description);
        case kMagStripe: return std::make_unique<DataFont_MagStripe>(description);
        default: return std::make_unique<DataFont>(description);
    }
}

DataFont::~DataFont() = default;

DataFont::Type DataFont::GetType() const { return TypeOf(description_); }

std::int32_t DataFont::GetScaledWidth(std::int32_t height) const {
    return MathUtility::MulDivS(height, description_.widthPercent, 100);
}

std::uint16_t DataFont_BarCode::get_symbology() const {
    return WithBarCodeHeader(description_, [](const auto& header) { return header.Symbology; });
}

std::uint16_t DataFont_BarCode::get_rotation() const {
    return WithBarCodeHeader(description_, [](const auto& header) { return header.Rotation; });
}

void DataFont_BarCode::set_width(std::int32_t width) {
    WithBarCodeHeader(description_, [=](auto& header) { header.Width = width; });
}

void DataFont_BarCode::set_height(std::int32_t height) {
    WithBarCodeHeader(description_, [=](auto& header) { header.Height = height; });
}

}  // namespace vornask
