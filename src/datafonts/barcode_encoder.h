#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vornask/core/data_font.h"
#include "vornask/core/driver_settings.h"

#include "datafonts/character_set.h"
#include "datafonts/data_font_encoder.h"

namespace vornask {

class PrinterModel;

/// Whether the text begins with one of "^1" to "^4".
constexpr bool StartsWithFunction(std::string_view text) {
    return text.size() >= 2 && text[0] == '^' && text[1] >= '1' && text[1] <= '4';
}

/// Makes the record of a run in a bar-code font. Characters that the symbology lacks are dropped, the data is cut or
/// padded to a length that it allows, and what the printer leaves to the driver is added.
///
/// Encoding changes the font's template (its size, its start and stop characters and more), and later runs see that.
class DataFontEncoder_BarCode : public DataFontEncoder {
public:
    using DataFontEncoder::DataFontEncoder;

    /// The font and the model are not owned, and must be set before anything is encoded.
    void SetDataFont(DataFont_BarCode* font);
    void SetPrinterModel(const PrinterModel* model) { model_ = model; }
    void SetPosition(std::int32_t x, std::int32_t y) {
        x_ = x;
        y_ = y;
    }
    /// Quarter turns.
    void SetRotation(std::int32_t rotation) { rotation_ = rotation; }
    void SetHeight(std::int32_t height) { height_ = height; }
    void SetWidth(std::int32_t width) { width_ = width; }

    /// Each encodes the text; an encoder does that once.
    std::shared_ptr<QDBarCodeData> GetBarCodeData();
    std::shared_ptr<QD2DBarCodeData> Get2DBarCodeData();

    // ---- The steps of encoding, which rewrite the data -------------------------------------------------------------

    void Encode();
    /// Whether the text, in that code page, holds a template or clock tag, which must pass unchanged.
    static bool IsTaggedData(std::string_view text, std::uint32_t codePage);
    /// Makes `text` the data; false when it is empty.
    bool PrepareData(std::string_view text, bool filter);
    void FilterCharacters();
    bool IsValidCharacter(std::uint8_t byte) const { return IsInCharacterSet(byte, ValidCharacters()); }
    static bool IsInCharacterSet(std::uint8_t byte, const CharacterSet& set) { return set.Has(byte); }
    /// How many characters at the start of the text lie between `a` and `b`. Each of "^1" to "^4" is one, and does.
    static int CountCharactersInRange(std::string_view text, std::uint8_t a, std::uint8_t b);
    void ValidateLength();

    void AddStartStopCharacters();
    void ExpandCode39FullASCII();
    void EncodeDataMatrixWideCharacters();
    void PrepareQRCodeData();
    /// Completes the envelope of a carrier message.
    void PrepareMaxiCodeData();

    // ---- Code 128, whose starts, switches and function characters become `Code128Byte`s ----------------------------

    bool HasLeadingFNC1() const { return (linear_->Code128Options & Code128Option::UCCEAN) != 0; }
    /// Gives "^1" to "^4" a byte each, and in the automatic modes spells the bytes above 0x7F with FNC4.
    void TranslateCode128Functions();
    void EncodeCode128SetA() { EncodeCode128Fixed(Code128Byte::CodeA); }
    void EncodeCode128SetB() { EncodeCode128Fixed(Code128Byte::CodeB); }
    void EncodeCode128SetC() { EncodeCode128Fixed(Code128Byte::CodeC); }
    void EncodeCode128Auto();
    /// The text chooses its sets itself, with "^A", "^B", "^C" and "^S".
    void EncodeCode128Caret();

    /// A set is named by the byte that switches to it. Answers the set of the first character that only one of A and B
    /// has, or `fallback`.
    static std::uint8_t PickCode128SetAB(std::string_view text, std::uint8_t fallback);
    /// The digits that the text begins with, where FNC1 counts as two. An odd count becomes 0, or one less when
    /// `truncate`.
    static std::size_t CountCode128Digits(std::string_view text, bool truncate);
    /// Moves a counted run from `source` to `destination`, and leaves set C if more follows. Answers the current set.
    std::uint8_t PackCode128Digits(std::string_view& source, std::string& destination, std::size_t count) const;
    static bool IsValidCode128Character(std::uint8_t byte, std::uint8_t set, bool shifted);

private:
    bool HasCapability(std::uint32_t capability) const { return (capabilities_ & capability) != 0; }
    void SettleTemplate();
    void CompleteData();
    void CompleteCode39();
    void CompleteUPC();
    void JoinComposite(std::string_view secondary, bool tagged);
    void Place(bool tagged);
    template <class Header>
    Header PlacedHeader(Header header) const;

    const CharacterSet& ValidCharacters() const;
    void TakeCodabarFraming();
    void SetBarDimensions(QDBarCodeData& header) const;

    std::uint32_t Code128SetMode() const { return linear_->Code128Options & Code128Option::ModeMask; }
    std::uint8_t DefaultCode128Set() const;
    const CharacterSet& Code128Characters() const;
    /// Cuts the data to `length` bytes, and drops the FNC4 that it may then end in: its character is cut off.
    void CutCode128(std::size_t length);
    void EncodeCode128();
    void AddGS1CheckDigits();
    std::string StartCode128(std::uint8_t set);
    void EncodeCode128Fixed(std::uint8_t set);

    DataFont_BarCode* font_ = nullptr;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t rotation_ = 0;
    std::int32_t height_ = 0;
    std::int32_t width_ = 0;
    const PrinterModel* model_ = nullptr;
    std::uint16_t symbology_ = 0;
    std::uint32_t capabilities_ = 0;
    DriverSettings settings_;
    std::uint16_t supplementalLength_ = 0;

    // The font's template. A spare one stands in for the kind that the font is not, whatever its symbology asks for.
    QDBarCodeData spareLinear_{};
    QD2DBarCodeData spareTwoD_{};
    QDBarCodeData* linear_ = &spareLinear_;
    QD2DBarCodeData* twoD_ = &spareTwoD_;
};

}  // namespace vornask
