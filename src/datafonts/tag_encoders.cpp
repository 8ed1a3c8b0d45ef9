#include "datafonts/tag_encoders.h"

#include <algorithm>
#include <utility>

#include "vornask/core/record_block.h"
#include "vornask/core/rfid_encoder.h"
#include "vornask/foundation/tagged_data_parser.h"

namespace vornask {
namespace {

/// The `TrackFormat` that leaves the rules of the track to the driver.
constexpr std::int16_t kStandardTrack = 0;
constexpr std::size_t kTrack1Length = 76;
constexpr std::size_t kTrack2Length = 37;
constexpr std::size_t kTrack3Length = 104;

bool HasTag(const OString& text) {
    return TaggedDataParser::HasTemplateTag(text.Wide().c_str()) || TaggedDataParser::HasClockTag(text.Wide().c_str());
}

}  // namespace

std::shared_ptr<QDMagStripeData> DataFontEncoder_MagStripe::GetMagStripeData() {
    Encode();
    return MakeRecord(font_->GetTemplate(), std::exchange(data_, {}));
}

void DataFontEncoder_MagStripe::Encode() {
    const QDMagStripeData& header = font_->GetTemplate();
    const auto encoding = static_cast<std::uint16_t>(header.InputEncoding);
    const bool tagged = HasTag(OString::Raw(GetText()));
    data_ = tagged || encoding == InputEncoding::Text ? GetText() : "";
    if (tagged) return;

    if (encoding == InputEncoding::Hex) DecodeHex();
    if (header.TrackFormat == kStandardTrack) FilterTrack();
}

void DataFontEncoder_MagStripe::DecodeHex() {
    data_.clear();
    for (std::string_view pairs = GetText(); pairs.size() >= 2 && IsHexDigit(pairs[0]); pairs.remove_prefix(2)) {
        const int value = IsHexDigit(pairs[1]) ? HexValue(pairs[0]) * 16 + HexValue(pairs[1]) : HexValue(pairs[0]);
        if (value == 0) return;
        AppendChar(static_cast<char>(value));
    }
}

void DataFontEncoder_MagStripe::FilterTrack() {
    switch (font_->GetTemplate().TrackNumber) {
        case 1: return FilterTrack1();
        case 2: return FilterTrack2(kTrack2Length);
        case 3: return FilterTrack2(kTrack3Length);
        default: return;
    }
}

void DataFontEncoder_MagStripe::FilterTrack1() { Keep('\x14', '_', kTrack1Length); }

void DataFontEncoder_MagStripe::FilterTrack2(std::size_t maximum) { Keep('0', '>', maximum); }

void DataFontEncoder_MagStripe::Keep(char first, char last, std::size_t maximum) {
    std::erase_if(data_, [=](char byte) { return byte < first || byte > last; });
    data_.resize(std::min(data_.size(), maximum));
}

std::shared_ptr<QDRFIDData> DataFontEncoder_RFID::GetRFIDData() {
    Encode();
    return MakeRecord(font_->GetTemplate(), std::exchange(data_, {}));
}

OString DataFontEncoder_RFID::GetEncodedString() {
    Encode();
    return std::exchange(data_, {});
}

void DataFontEncoder_RFID::Encode() {
    const OString text = OString::Raw(GetText());
    if (HasTag(text)) {
        data_ = GetText();
    } else if (const OString layout = font_->GetFormatScheme(); layout.IsEmpty()) {
        data_ = RFIDEncoder::DataToHex(font_->GetInputEncoding(), text).Narrow();
    } else {
        data_ = RFIDEncoder::EncodeEPC(layout, text, font_->GetInputEncoding()).Narrow();
    }
}

}  // namespace vornask
