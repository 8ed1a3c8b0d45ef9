// The characters, the lengths and the bars that each symbology allows.

#include <algorithm>
#include <initializer_list>

#include "vornask/core/capabilities.h"
#include "vornask/core/math_utility.h"

#include "datafonts/barcode_encoder.h"
#include "datafonts/unnamed_symbologies.h"

namespace vornask {
namespace {

constexpr CharacterSet kEveryByte(0x00, 0xFF);
constexpr CharacterSet kAscii(0x00, 0x7F);
constexpr CharacterSet kDigits('0', '9');
constexpr CharacterSet kAlphanumeric = CharacterSet('A', 'Z').With("0123456789 ");
constexpr CharacterSet kCode39 = kAlphanumeric.With("$%*+-./");
constexpr CharacterSet kCodabar = kDigits.With("$+-./:");
constexpr CharacterSet kCode11 = kDigits.With("-");
constexpr CharacterSet kFourLetters('A', 'D');

constexpr std::size_t kUnlimited = SIZE_MAX;

struct Rule {
    std::uint16_t symbology;
    const CharacterSet* characters = &kEveryByte;
    bool capitalize = false;
    std::size_t minimum = 1;  ///< For UPC and EAN, without an add-on.
    std::size_t maximum = kUnlimited;
    std::uint16_t fixedRatio = 0;  ///< Of wide to narrow. A symbology that fixes it always has a check digit.
    std::int32_t barHeight = 0;    ///< Thousandths of an inch, where the symbology fixes it.
};

constexpr Rule kRules[] = {
    {Symbology::Code39FullASCII, &kAscii, false, 1, 60},
    {Symbology::Code39, &kCode39, true, 1, 123},
    {Symbology::Code93, &kAscii, false, 1, 60, 2},
    {Symbology::Code128, &kAscii, false, 1, 125, 2},
    {Symbology::Codabar, &kCodabar, false, 1, 123},
    {Symbology::DigitPairs, &kDigits, false, 1, 126},
    {Symbology::MSIPlessey, &kDigits, false, 1, 15},
    {Symbology::UPCA, &kDigits, false, 11, 11, 2},
    {Symbology::UPCE, &kDigits, false, 7, 7, 2},
    {Symbology::EAN13, &kDigits, false, 12, 12, 2},
    {Symbology::EAN8, &kDigits, false, 7, 7, 2},
    {Symbology::TwoDigits, &kDigits, false, 2, 2, 2},
    {Symbology::FiveDigits, &kDigits, false, 5, 5, 2},
    {Symbology::PostNet, &kDigits, false, 5, 11, 3, 125},
    {Symbology::AlphanumericPostal, &kAlphanumeric, true, 7, 12, 3, 150},
    {Symbology::Australia4State, &kAlphanumeric, true, 1, kUnlimited, 3, 150},
    {Symbology::SingleLetter, &kFourLetters, true, 1, 1},
    {Symbology::Code11, &kCode11},
    {Symbology::PlanetCode, &kDigits, false, 11, 11, 3, 125},
    {Symbology::FixedRatio, &kEveryByte, false, 1, kUnlimited, 2},
    {Symbology::USPS4State, &kDigits, false, 20, 31, 3, 182},
    {Symbology::CheckedDigits, &kDigits, false, 1, 126},
    // These take every byte, but no data is no symbol.
    {Symbology::DataMatrix},
    {Symbology::MaxiCode},
    {Symbology::QRCode},
    {Symbology::Aztec},
    {Symbology::MicroQRCode},
};
/// A symbology that the encoder does not know gets its data as it is, even none.
constexpr Rule kNoRule = {.minimum = 0};

/// An RSS, alone or in a composite, has its rule by its type.
constexpr Rule kItemNumberRSS = {Symbology::RSS, &kDigits, false, 13, 13};
constexpr Rule kExpandedRSS = {Symbology::RSS, &kEveryByte, false, 1, 74};
constexpr Rule kOtherRSS = {Symbology::RSS};
constexpr std::uint16_t kLastItemNumberType = 4;
constexpr std::uint16_t kLastExpandedType = 6;

const Rule& RuleOf(std::uint16_t symbology, const QD2DBarCodeData& twoD) {
    if (symbology == Symbology::RSS || symbology == Symbology::Composite) {
        const std::uint16_t type = twoD.Parameters.RSS.Type;
        return type <= kLastItemNumberType ? kItemNumberRSS : type <= kLastExpandedType ? kExpandedRSS : kOtherRSS;
    }
    const Rule* rule = std::ranges::find(kRules, symbology, &Rule::symbology);
    return rule == std::end(kRules) ? kNoRule : *rule;
}

/// The first of the rising `steps` that holds `length`, or the last.
std::size_t StepFor(std::size_t length, std::initializer_list<std::size_t> steps) {
    return *std::lower_bound(steps.begin(), steps.end() - 1, length);
}

/// A font that sets no length of an add-on leaves it to the data.
std::size_t AddOnLength(std::uint16_t setting, std::size_t extraDigits) {
    const std::initializer_list<std::size_t> lengths = {0, 2, 5};
    return std::ranges::count(lengths, setting) != 0 ? setting : StepFor(extraDigits, lengths);
}

}  // namespace

const CharacterSet& DataFontEncoder_BarCode::ValidCharacters() const {
    return symbology_ == Symbology::Code128 ? Code128Characters() : *RuleOf(symbology_, *twoD_).characters;
}

void DataFontEncoder_BarCode::FilterCharacters() {
    if (RuleOf(symbology_, *twoD_).capitalize) std::ranges::transform(data_, data_.begin(), ToUpperAscii<char>);
    if (symbology_ == Symbology::Codabar) TakeCodabarFraming();
    std::erase_if(data_, [&valid = ValidCharacters()](char byte) { return !IsInCharacterSet(byte, valid); });
}

void DataFontEncoder_BarCode::TakeCodabarFraming() {
    constexpr std::string_view kFraming = "abcdABCD";
    const std::size_t first = data_.find_first_of(kFraming);
    if (first == data_.npos) return;
    const auto lowerCase = [](char letter) { return static_cast<std::uint16_t>(ToUpperAscii(letter) - 'A' + 'a'); };
    linear_->StartCharacter = lowerCase(data_[first]);
    linear_->StopCharacter = lowerCase(data_[data_.find_last_of(kFraming)]);
}

int DataFontEncoder_BarCode::CountCharactersInRange(std::string_view text, std::uint8_t a, std::uint8_t b) {
    const CharacterSet range(std::min(a, b), std::max(a, b));
    int count = 0;
    for (; StartsWithFunction(text) || (!text.empty() && range.Has(text.front())); ++count) {
        text.remove_prefix(StartsWithFunction(text) ? 2 : 1);
    }
    return count;
}

void DataFontEncoder_BarCode::ValidateLength() {
    const Rule& rule = RuleOf(symbology_, *twoD_);
    std::size_t length = std::clamp(data_.size(), rule.minimum, rule.maximum);
    switch (symbology_) {
        case Symbology::Code128:
            if (data_.size() > length) CutCode128(length);
            length = std::max(data_.size(), rule.minimum);
            break;
        case Symbology::DigitPairs:
            data_.resize(std::min(data_.size(), rule.maximum));
            // The check digit completes the last pair.
            if (length % 2 != (linear_->CheckDigit ? 1 : 0)) ++length;
            break;
        case Symbology::UPCA:
        case Symbology::UPCE:
        case Symbology::EAN13:
        case Symbology::EAN8:
            supplementalLength_ = static_cast<std::uint16_t>(
                AddOnLength(linear_->SupplementalLength, data_.size() - std::min(length, data_.size())));
            length += supplementalLength_;
            break;
        case Symbology::PostNet: length = StepFor(length, {5, 9, 11}); break;
        case Symbology::USPS4State: length = StepFor(length, {20, 25, 29, 31}); break;
        case Symbology::PlanetCode:
            if (HasCapability(SymbologyCapability::DriverAddsFraming)) length = StepFor(data_.size(), {11, 13});
            break;
        default: break;
    }
    data_.resize(std::min(data_.size(), length));
    data_.insert(0, length - data_.size(), '0');
}

void DataFontEncoder_BarCode::SetBarDimensions(QDBarCodeData& header) const {
    const Rule& rule = RuleOf(symbology_, *twoD_);
    if (rule.barHeight != 0) header.Height = MathUtility::MulDivS(rule.barHeight, font_->GetResolution(), 1000);

    if (rule.fixedRatio != 0) {
        header.CheckDigit = 1;
        header.RatioWhole = rule.fixedRatio;
        header.RatioFraction = 0;
    } else if (header.RatioWhole == 0) {
        header.RatioWhole = 2;
        header.RatioFraction = 50;
    }
    const std::int32_t hundredths = header.RatioWhole * 100 + header.RatioFraction;
    header.NarrowSpace = header.NarrowBar;
    header.WideBar = static_cast<std::uint16_t>(MathUtility::MulDivS(header.NarrowBar, hundredths, 100));
    header.WideSpace = header.WideBar;
}

}  // namespace vornask
