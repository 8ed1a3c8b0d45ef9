// What the driver adds to the data: check digits, start and stop characters, prefixes and envelopes.

#include <algorithm>
#include <utility>

#include "vornask/core/check_digits.h"
#include "vornask/core/printer_model.h"

#include "datafonts/barcode_encoder.h"
#include "datafonts/carrier_message.h"
#include "datafonts/unnamed_symbologies.h"

namespace vornask {
namespace {

/// Code 39 spells the bytes from `first` to `last` as `shift` and the letters from `letter` on.
constexpr struct {
    char first, last, shift, letter;
} kFullAsciiPairs[] = {
    {0x00, 0x00, '%', 'U'}, {0x01, 0x1A, '$', 'A'}, {0x1B, 0x1F, '%', 'A'}, {'!', ',', '/', 'A'},
    {'/', '/', '/', 'O'},   {':', ':', '/', 'Z'},   {';', '?', '%', 'F'},   {'@', '@', '%', 'V'},
    {'[', '_', '%', 'K'},   {'`', '`', '%', 'W'},   {'a', 'z', '+', 'A'},   {'{', 0x7F, '%', 'P'},
};

constexpr std::ptrdiff_t kCarrierMessageSeparators = 13;

}  // namespace

void DataFontEncoder_BarCode::CompleteData() {
    const bool completes = HasCapability(SymbologyCapability::DriverCompletesData);
    switch (symbology_) {
        case Symbology::Code39FullASCII:
            if (completes) ExpandCode39FullASCII();
            return CompleteCode39();
        case Symbology::Code39: return CompleteCode39();
        case Symbology::Code128: return EncodeCode128();
        case Symbology::Codabar:
            if (completes) AddStartStopCharacters();
            return;
        case Symbology::DigitPairs:
        case Symbology::CheckedDigits:
            if (completes && linear_->CheckDigit) AppendChar(CheckDigit_UCC_MOD10(data_));
            return;
        case Symbology::MSIPlessey:
            if (completes) AppendChar(CheckDigit_MSI_MOD10(data_));
            return;
        case Symbology::UPCA:
        case Symbology::UPCE:
        case Symbology::EAN13:
        case Symbology::EAN8: return CompleteUPC();
        case Symbology::DataMatrix: return EncodeDataMatrixWideCharacters();
        case Symbology::MaxiCode: return PrepareMaxiCodeData();
        case Symbology::QRCode:
        case Symbology::MicroQRCode: return PrepareQRCodeData();
        default: return;
    }
}

void DataFontEncoder_BarCode::ExpandCode39FullASCII() {
    for (const char byte : std::exchange(data_, {})) {
        const auto* pair = std::ranges::find_if(
            kFullAsciiPairs, [=](const auto& range) { return byte >= range.first && byte <= range.last; });
        if (pair == std::end(kFullAsciiPairs)) {
            AppendChar(byte);
        } else {
            AppendChar(pair->shift);
            AppendChar(static_cast<char>(pair->letter + byte - pair->first));
        }
    }
}

void DataFontEncoder_BarCode::CompleteCode39() {
    if (linear_->CheckDigit && HasCapability(SymbologyCapability::DriverAddsMod43)) AppendChar(CheckDigit_MOD43(data_));
    linear_->StartCharacter = linear_->StopCharacter = '*';
    if (HasCapability(SymbologyCapability::DriverAddsFraming)) AddStartStopCharacters();
}

void DataFontEncoder_BarCode::AddStartStopCharacters() {
    // A font that names none must not end the data before it begins.
    if (const char start = static_cast<char>(linear_->StartCharacter)) data_.insert(0, 1, start);
    if (const char stop = static_cast<char>(linear_->StopCharacter)) AppendChar(stop);
}

void DataFontEncoder_BarCode::CompleteUPC() {
    const bool compressed = symbology_ == Symbology::UPCE;
    if (compressed) data_.front() = '0';
    if (!HasCapability(SymbologyCapability::DriverCompletesData)) return;

    // The check digit stands behind the add-on, but is that of the main number alone.
    const std::string number = data_.substr(0, data_.size() - supplementalLength_);
    AppendChar(CheckDigit_UCC_MOD10(compressed ? UPCE_Expand(number) : number));
}

void DataFontEncoder_BarCode::EncodeDataMatrixWideCharacters() {
    // In a font's template, this field has a flag for the prefix in its high byte and the digit in its low one.
    const auto& matrix = twoD_->Parameters.DataMatrix;
    if (matrix.ECC == kDataMatrixECC200 && matrix.AutoFormatID >> 8 != 0) {
        data_.insert(0, {'^', static_cast<char>(matrix.AutoFormatID + '0')});
    }
}

void DataFontEncoder_BarCode::PrepareQRCodeData() {
    const auto& code = twoD_->Parameters.QRCode;
    std::string prefix = model_->QRFontSupportsFunc1() && code.FNC1 ? "^1" : "";
    const char mode = static_cast<char>(code.ManualMode);
    if (mode == 'A' || mode == 'B' || mode == 'K' || mode == 'N') prefix += {'^', mode};
    if (mode == 'B') {
        for (std::size_t place = 1000; place != 0; place /= 10) {
            prefix += static_cast<char>('0' + data_.size() / place % 10);
        }
    }
    data_.insert(0, prefix);
}

void DataFontEncoder_BarCode::PrepareMaxiCodeData() {
    using namespace CarrierMessage;
    const std::uint16_t mode = twoD_->Parameters.MaxiCode.Mode;
    if (mode != kNumericPostalMode && mode != kAlphanumericPostalMode) return;

    if (data_.find(kGroupSeparator) == data_.npos) std::ranges::replace(data_, ';', kGroupSeparator);
    if (!data_.starts_with(kOpening)) data_.insert(0, std::string(kHeaderBeforeYear) + "96");
    if (data_.ends_with(kTrailer)) data_.resize(data_.size() - kTrailer.size());

    const std::string_view fields = std::string_view(data_).substr(std::min(kHeaderLength, data_.size()));
    const std::ptrdiff_t missing = kCarrierMessageSeparators - std::ranges::count(fields, kGroupSeparator);
    if (missing > 0) data_.append(missing, kGroupSeparator);
    data_ += kTrailer;
}

}  // namespace vornask
