// The way from the text of a run to its record.

#include "datafonts/barcode_encoder.h"

#include <utility>

#include "vornask/core/control_characters.h"
#include "vornask/core/geometry.h"
#include "vornask/core/math_utility.h"
#include "vornask/core/printer_model.h"
#include "vornask/core/quendral_utility.h"
#include "vornask/core/record_block.h"
#include "vornask/foundation/markers.h"

#include "datafonts/unnamed_symbologies.h"
#include "foundation/utf8_markers.h"

namespace vornask {
namespace {

constexpr char kCompositeSeparator = '|';

enum : std::uint16_t { kAztecTypeOpen = 0, kAztecCompact = 1, kAztecFullRange = 2 };
constexpr std::uint16_t kMostCompactAztecLayers = 3;
constexpr std::uint16_t kMostAztecLayers = 32;

}  // namespace

void DataFontEncoder_BarCode::SetDataFont(DataFont_BarCode* font) {
    font_ = font;
    symbology_ = font->get_symbology();
    linear_ = font->GetLinearTemplate() ? font->GetLinearTemplate() : &spareLinear_;
    twoD_ = font->Get2DTemplate() ? font->Get2DTemplate() : &spareTwoD_;
}

std::shared_ptr<QDBarCodeData> DataFontEncoder_BarCode::GetBarCodeData() {
    Encode();
    QDBarCodeData header = PlacedHeader(*linear_);
    header.SupplementalLength = supplementalLength_;
    SetBarDimensions(header);
    return MakeRecord(header, std::exchange(data_, {}));
}

std::shared_ptr<QD2DBarCodeData> DataFontEncoder_BarCode::Get2DBarCodeData() {
    Encode();
    QD2DBarCodeData header = PlacedHeader(*twoD_);
    if (symbology_ == Symbology::DataMatrix) {
        auto& matrix = header.Parameters.DataMatrix;
        matrix.AutoFormatID = matrix.Columns = matrix.Rows = 0;
    } else if (symbology_ == Symbology::RSS || symbology_ == Symbology::Composite) {
        header.Parameters.RSS.RowHeight = static_cast<std::uint16_t>(height_);
    }
    return MakeRecord(header, std::exchange(data_, {}));
}

template <class Header>
Header DataFontEncoder_BarCode::PlacedHeader(Header header) const {
    header.X = x_;
    header.Y = y_;
    header.Rotation = static_cast<std::uint16_t>(header.Rotation << 8 | (rotation_ & 3));
    return header;
}

void DataFontEncoder_BarCode::Encode() {
    capabilities_ = QuendralUtility::GetSymbologyData(model_->GetQDM(), symbology_).Capabilities;
    const bool tagged = IsTaggedData(GetText(), font_->GetEncoding());
    SettleTemplate();

    std::string_view primary = GetText();
    std::string_view secondary;
    const bool composite = symbology_ == Symbology::Composite;
    if (const std::size_t at = primary.find(kCompositeSeparator); composite && !tagged && at != primary.npos) {
        secondary = primary.substr(at + 1);
        primary = at == 0 ? "0" : primary.substr(0, at);
    }
    if (!PrepareData(primary, !tagged)) return;

    if (!tagged) CompleteData();
    if (composite) JoinComposite(secondary, tagged);
    Place(tagged);
}

bool DataFontEncoder_BarCode::IsTaggedData(std::string_view text, std::uint32_t codePage) {
    for (std::size_t at = 0; (at = text.find('[', at + 1)) != text.npos;) {
        const std::size_t marker = at - 1;
        const bool markerByte = text[marker] == kDel || text[marker] == kPilcrow;
        if (markerByte && !IsInsideCharacter(text, marker, codePage)) return true;
    }
    return false;
}

/// Fills in the settings of the font that follow from its others.
void DataFontEncoder_BarCode::SettleTemplate() {
    if (symbology_ == Symbology::DigitPairs || symbology_ == Symbology::CheckedDigits) {
        if (linear_->CheckDigit) linear_->CheckDigitVisible = 1;
    } else if (symbology_ == Symbology::Aztec) {
        auto& aztec = twoD_->Parameters.Aztec;
        if (aztec.Type == kAztecTypeOpen && aztec.Layers >= 1 && aztec.Layers <= kMostAztecLayers) {
            aztec.Type = aztec.Layers <= kMostCompactAztecLayers ? kAztecCompact : kAztecFullRange;
        }
    }
}

bool DataFontEncoder_BarCode::PrepareData(std::string_view text, bool filter) {
    // Only function characters need the settings, and reading them costs more than all the rest.
    const bool functions = font_->UsesFunctionCharacters();
    if (functions) settings_.Load(model_->GetRegistry());
    data_ = ControlCharacters::InterpretFunctionCharacters(text, settings_.GetEscapeCharacter(), functions);
    if (text.empty()) return false;

    if (filter) {
        if (symbology_ == Symbology::Code128) TranslateCode128Functions();
        FilterCharacters();
        ValidateLength();
    }
    return true;
}

void DataFontEncoder_BarCode::JoinComposite(std::string_view secondary, bool tagged) {
    auto& composite = twoD_->Parameters.Composite;
    composite.PrimaryLen = tagged ? 0 : static_cast<std::uint16_t>(data_.size());
    composite.SecondaryLen = static_cast<std::uint16_t>(secondary.size());
    data_ += secondary;
}

/// Sizes the symbol, and moves from the corner where its text began to the top left of what it covers.
void DataFontEncoder_BarCode::Place(bool tagged) {
    std::int32_t width = font_->IsHighDensity() ? 1 : width_;
    if (font_->IsMultiline() || tagged) width = font_->GetScaledWidth(height_);
    font_->set_width(width);
    font_->set_height(height_);

    const OPoint back = rotation_ == 1   ? OPoint{0, width}
                        : rotation_ == 2 ? OPoint{width, height_}
                        : rotation_ == 3 ? OPoint{height_, 0}
                                         : OPoint{};
    x_ = MathUtility::Saturate(std::int64_t{x_} - back.x);
    y_ = MathUtility::Saturate(std::int64_t{y_} - back.y);
}

}  // namespace vornask
