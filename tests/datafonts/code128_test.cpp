/*
 * Tests Code 128 data from two sides: fixed cases spell out the expected bytes, and random texts
 * are drawn as a row of pixels and read back by ZXing. Font makes the encoder for a set of
 * options, and Readable shows its output with control bytes as numbers. For the scan, SymbolValues
 * turns the bytes into symbol values, Scan draws them, and the decoded bytes must equal the text
 * that went in. The last test covers data too long for one symbol.
 */
#include <random>

#include <ZXing/ReadBarcode.h>
#include <gmock/gmock.h>

#include "barcode_font.h"

namespace vornask::test {
namespace {

using namespace Code128Mode;

constexpr std::uint32_t kGS1 = Code128Option::UCCEAN;

BarCodeFont Font(std::uint32_t options) {
    return BarCodeFont({.record = QDBarCodeData{.Symbology = Symbology::Code128, .Code128Options = options}});
}

/// The data with its controls as their numbers in brackets.
std::string Readable(std::string_view data) {
    std::string text;
    for (const std::uint8_t byte : data) {
        text += byte < 0x80 ? std::string(1, static_cast<char>(byte)) : '[' + std::to_string(byte) + ']';
    }
    return text;
}

// A control byte is its symbol value plus 128, so 231, 232 and 233 start sets A, B and C, 227 goes
// to C, 226 shifts for one character, and 230 is FNC1. Two bytes depend on the set in force: 228
// goes to B but is FNC4 inside B, and 229 goes to A but is FNC4 inside A.
TEST(Code128, WritesOutEverySetAndFunction) {
    const struct {
        std::uint32_t options;
        const char *text, *expected;
    } cases[] = {
        {Automatic, "1234ABC", "[233]1234[228]ABC"},
        {AutomaticA, "1234ABC", "[233]1234[229]ABC"},
        {15, "123", "[233]12[228]3"},
        {Automatic, "1ab", "[232]1ab"},
        {Automatic, "AB12345CD", "[232]AB1[227]2345[228]CD"},
        {Automatic, "^112", "[233][230]12"},
        {Automatic, "^1A^112B^112345", "[232][230]A[230]12B[227][230]1234[228]5"},
        {Automatic, "\ta\tbc^2^3", "[231]\t[226]a\t[228]bc[225][224]"},
        {AutomaticA, "a\tA", "[232]a[226]\tA"},
        {Automatic, "a\xE9z", "[232]a[228]iz"},
        {Automatic, "\xE9\xE9\xE9\xE9\xE9^\xE9z\xE9xyz", "[232][228][228]iiiii[228]^i[228]zi[228][228]xyz"},
        {Automatic, "\xE9\xE9\xE9\xE9\xE9^z", "[232][228][228]iiiii[228][228]^z"},
        {Automatic, "\261234", "[232][228]1234"},
        {Automatic, "\26123456", "[232][228]12[227]3456"},
        {Automatic, "a\x80z", "[232]az"},
        {Automatic | kGS1, "0010614141123456789", "[233][230]00106141411234567897"},
        {Automatic | kGS1, "010950600013435", "[233][230]0109506000134352"},
        {FixedA, "Aa\t^4\xE9", "[231]A\t[229]"},
        {FixedB | kGS1, "Aa\t^4", "[232][230]Aa[228]"},
        {FixedC, "1x23^14^2", "[233]0123[230]04"},
        {Caret, "^C123^15^^", "[233]0123[230]05"},
        {Caret, "ab^SAcd^Sxy^S^4", "[232]ab[226]Acdy[226][229]"},
        {Caret, "^b12^C345^a^^1^", "[232]12[227]0345[229]^1"},
        {Caret, "^Aab", "[231]"},
        {Caret, "^Xab", "[232]ab"},
        {Caret, "\tA", "[231]\tA"},
        {Caret | kGS1, "^112", "[232][230]12"},
    };
    // Worth tracing when one fails: "AB12345CD" has an odd run of digits, so the 1 stays in B and
    // 2345 goes to C as two pairs. 0xE9 is FNC4 and its low seven bits, the letter i; a run of
    // five is opened by FNC4 twice instead, after which a single FNC4 marks a plain character.
    // "\261234" is the byte 0xB1 and the text 234, and its 1 must stay in B because FNC4 applies
    // to it.
    for (const auto& [options, text, expected] : cases) EXPECT_EQ(Readable(Font(options).Data(text)), expected);
}

/// The widths of the bars and spaces of each symbol value, from the standard.
constexpr int kPatterns[] = {
    212222, 222122, 222221, 121223, 121322, 131222, 122213, 122312, 132212, 221213, 221312, 231212, 112232, 122132,
    122231, 113222, 123122, 123221, 223211, 221132, 221231, 213212, 223112, 312131, 311222, 321122, 321221, 312212,
    322112, 322211, 212123, 212321, 232121, 111323, 131123, 131321, 112313, 132113, 132311, 211313, 231113, 231311,
    112133, 112331, 132131, 113123, 113321, 133121, 313121, 211331, 231131, 213113, 213311, 213131, 311123, 311321,
    331121, 312113, 312311, 332111, 314111, 221411, 431111, 111224, 111422, 121124, 121421, 141122, 141221, 112214,
    112412, 122114, 122411, 142112, 142211, 241211, 221114, 413111, 241112, 134111, 111242, 121142, 121241, 114212,
    124112, 124211, 411212, 421112, 421211, 212141, 214121, 412121, 111143, 111341, 131141, 114113, 114311, 411113,
    411311, 113141, 114131, 311141, 411131, 211412, 211214, 211232, 2331112};

/// The symbol values of the data, with its check value and its stop, as a printer makes them.
std::vector<int> SymbolValues(std::string_view data) {
    std::vector<int> values;
    bool inSetC = false;
    for (std::size_t at = 0; at < data.size(); ++at) {
        const std::uint8_t byte = data[at];
        if (byte >= 0x80) {
            values.push_back(byte - 0x80);
            // FNC1 may stand among pairs of digits without leaving set C. Of the other controls,
            // CodeC and StartC enter it and the rest mean another set.
            if (byte != Code128Byte::FNC1) inSetC = byte == Code128Byte::CodeC || byte == Code128Byte::StartC;
        } else {
            // In set C two digits make one value, "12" giving 12; at() throws if the second digit
            // is missing, so an odd run fails the test. Outside C, control characters lie 64 above
            // their code and printable ones 32 below.
            values.push_back(inSetC ? (byte - '0') * 10 + data.at(++at) - '0' : byte < ' ' ? byte + 64 : byte - ' ');
        }
    }
    // The start value counts once and each later value is multiplied by its place. Start C with
    // the pair 12 gives 105 + 1 * 12 = 117, and 117 mod 103 is the check value 14. 106 is the
    // stop.
    int sum = values.front();
    for (int place = 1; place < std::ssize(values); ++place) sum += place * values[place];
    values.insert(values.end(), {sum % 103, 106});
    return values;
}

std::string Scan(std::string_view data) {
    constexpr std::size_t kQuietZone = 30;
    // The white margin also sets the colors going: the first width after it is drawn black.
    std::vector<std::uint8_t> row(kQuietZone, 0xFF);
    for (const int value : SymbolValues(data)) {
        for (const char width : std::to_string(kPatterns[value])) {
            // Each width changes the color of the last pixel and is drawn two pixels per module. A
            // pattern has six widths and so ends in white, which lets the next one begin with a
            // bar; the stop has a seventh, a closing bar.
            row.insert(row.end(), 2 * (width - '0'), row.back() == 0 ? 0xFF : 0);
        }
    }
    row.insert(row.end(), kQuietZone, 0xFF);
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::Code128).setIsPure(true);
    const auto result =
        ZXing::ReadBarcode({row.data(), static_cast<int>(row.size()), 1, ZXing::ImageFormat::Lum}, hints);
    // The raw bytes are compared, not decoded text, since the input holds bytes above 0x7F.
    return {result.bytes().begin(), result.bytes().end()};
}

/// Runs of digits, capitals, small letters, control characters, Latin-1, and the bytes whose low bits are digits.
std::string MixedText(std::minstd_rand& random) {
    // Digits are listed twice to come up more often. The ranges leave out what would not scan as
    // itself: the caret, which can begin a function, and 0x80, which the encoder drops.
    constexpr std::array<int, 2> kRanges[] = {{'0', '9'},   {'0', '9'},   {' ', ']'},  {'_', 0x7F},
                                              {0x01, 0x1F}, {0x81, 0xFF}, {0xB0, 0xB9}};
    std::string text;
    for (auto runs = 1 + random() % 6; runs > 0; --runs) {
        const auto [first, last] = kRanges[random() % std::size(kRanges)];
        for (auto count = 1 + random() % 7; count > 0; --count) {
            text += static_cast<char>(first + random() % (last - first + 1));
        }
    }
    return text;
}

TEST(Code128, ScansAsWhatWasDrawn) {
    // With a fixed seed each run of the test sees the same texts, so a failure can be repeated.
    std::minstd_rand random(128);
    for (const std::uint32_t mode : {Automatic, AutomaticA}) {
        BarCodeFont font = Font(mode);
        for (int round = 0; round < 1500; ++round) {
            const std::string text = MixedText(random);
            // A random text can happen to contain a marker, which is passed on unencoded and could
            // not be scanned.
            if (DataFontEncoder_BarCode::IsTaggedData(text, font.font.GetEncoding())) continue;
            const std::string data = font.Data(text);
            ASSERT_EQ(Scan(data), text) << Readable(data);
        }
    }
}

TEST(Code128, IsCutAtNoFNC4WhoseCharacterIsLost) {
    // A scanner reads a symbol that ends in FNC4 as if it did not.
    const std::string capitals(124, 'A');
    const std::string accents(121, '\xE9');
    const std::string small(121, 'i');
    const std::pair<std::string, std::string> cases[] = {
        {capitals + "\xE9", "[232]" + capitals},
        {capitals.substr(1) + "\xE9\xE9\xE9\xE9\xE9", "[232]" + capitals.substr(1)},
        {accents + "ABC", "[232][228][228]" + small},
        {capitals + "^4B", "[232]" + capitals},
    };
    BarCodeFont font = Font(Automatic);
    for (const auto& [text, expected] : cases) EXPECT_EQ(Readable(font.Data(text)), expected);
}

}  // namespace
}  // namespace vornask::test
