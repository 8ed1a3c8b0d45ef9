#pragma once

// The encoders of stripes and RFID tags. Text that holds a template or clock tag passes both unchanged. Neither owns
// its font.

#include <cstddef>
#include <memory>
#include <string_view>

#include "vornask/core/data_font.h"

#include "datafonts/data_font_encoder.h"

namespace vornask {

class DataFontEncoder_MagStripe : public DataFontEncoder {
public:
    DataFontEncoder_MagStripe(const DataFont_MagStripe* font, std::string_view text)
        : DataFontEncoder(text), font_(font) {}

    std::shared_ptr<QDMagStripeData> GetMagStripeData();

    void Encode();
    /// A pair is worth as much of it as is hexadecimal, and one that is worth 0 ends the data.
    void DecodeHex();
    /// Drops the characters that the font's track lacks, and cuts the rest to its length.
    void FilterTrack();
    void FilterTrack1();
    /// The filter of tracks 2 and 3.
    void FilterTrack2(std::size_t maximum);

private:
    void Keep(char first, char last, std::size_t maximum);

    const DataFont_MagStripe* font_;
};

class DataFontEncoder_RFID : public DataFontEncoder {
public:
    DataFontEncoder_RFID(const DataFont_RFID* font, std::string_view text) : DataFontEncoder(text), font_(font) {}

    /// The data is what `RFIDEncoder` makes of the text: an EPC when the font has a scheme.
    std::shared_ptr<QDRFIDData> GetRFIDData();
    OString GetEncodedString();

    void Encode();

private:
    const DataFont_RFID* font_;
};

}  // namespace vornask
