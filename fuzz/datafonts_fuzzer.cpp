// Text in the data fonts, on its way through the encoders, and the formatters that a module runs over their data.

#include <algorithm>

#include "vornask/core/exception.h"
#include "vornask/core/rfid_encoder.h"
#include "vornask/datafonts/format_code128.h"
#include "vornask/datafonts/format_maxicode.h"
#include "vornask/fields/prtfield_barcode.h"

#include "datafonts/rfid_lists.h"
#include "support/job.h"

namespace vornask::fuzz {
namespace {

/// One of the schemes that the library lists, or else any text.
std::string ChooseLayout(Input& input) {
    static const std::string list = ListRFIDTagFormats(UINT32_MAX);
    const auto formats = ByteView(list).ReadOrZero<QDRFIDTagFormats>();
    // The upper end is one past the last entry and stands for free text. With 3 entries, 0 to 2
    // pick a listed scheme and 3 takes bytes from the input.
    const int index = input.Between(0, formats.Header.EntryCount);
    // Layout is an offset in bytes from the start of the list, and the text there is read up to
    // its terminating null.
    return index < formats.Header.EntryCount ? &list[formats.Entries[index].Layout] : input.Bytes();
}

DataFontDescription ChooseFont(Input& input) {
    constexpr std::uint32_t kCodePages[] = {CP_ACP, kRawCodePage, kUtf8CodePage, 932};
    DataFontDescription font = {
        .encoding = input.OneOf(kCodePages), .multiline = input.Flag(), .functionCharacters = input.Flag()};
    // Drawn before the kind of font is known, so it uses up input even for the kinds that have no
    // symbology.
    const auto symbology = static_cast<std::uint16_t>(input.Between(0, Symbology::HanXin));
    switch (input.Between(0, 4)) {
        case 0: {
            // The whole record is filled from the input first. The assignments below then replace
            // single fields, so they have to come after it.
            auto& header = font.record.emplace<QDBarCodeData>(input.Fill<QDBarCodeData>());
            header.Symbology = symbology;
            header.Code128Options = input.Any<std::uint16_t>();
            header.CheckDigit = input.Flag();
            header.SupplementalLength = static_cast<std::uint16_t>(input.Between(0, 5));
            break;
        }
        case 1: font.record.emplace<QD2DBarCodeData>(input.Fill<QD2DBarCodeData>()).Symbology = symbology; break;
        case 2:
            SetFieldText(font.record.emplace<QDRFIDData>(input.Fill<QDRFIDData>()).FormatScheme, ChooseLayout(input));
            break;
        case 3:
            font.record.emplace<QDMagStripeData>(input.Fill<QDMagStripeData>()).TrackNumber =
                static_cast<std::int16_t>(input.Between(0, 4));
            break;
        default: font.record = input.Flag() ? UtilityKind::DriverCommand : UtilityKind::PrinterCommand; break;
    }
    return font;
}

void DrawRuns(Input& input) {
    constexpr int kMostRuns = 4;
    const PrinterInfo printer(ChoosePrinter(input));
    PrinterRegistry(printer.GetRegistry()).SetBool("Settings:Data Fonts/Fix Bar Fonts In Office", input.Flag());
    const auto font = DataFont::Create(ChooseFont(input), printer.GetDescription().xResolution);

    // The device gets only a raw pointer to the font. Declared after the font, the job is
    // destroyed before it.
    Job job(printer, input);
    for (int run = input.Between(1, kMostRuns); run > 0; --run) {
        job.Device().DrawDataFont(font.get(), input.Number(), input.Number(), input.Between(0, 3), input.Number(),
                                  input.Number(), input.Text().c_str());
    }
    // The runs are drawn outside the try block, so an exception from drawing is not swallowed
    // here, nor is one of another type from Finish.
    try {
        job.Finish();
    } catch (const OException&) {
        // The CRASH command asks for this.
    }
}

void EncodeEPC(Input& input) {
    const std::string hex = RFIDEncoder::EncodeEPC(ChooseLayout(input), input.Text(), input.Between(0, 3)).Narrow();
    // An empty result passes as well, because the search finds nothing in it.
    Require(hex.find_first_not_of("0123456789ABCDEF") == std::string::npos, "an EPC is capital hexadecimal digits");
}

void FormatCode128Data(Input& input) {
    OString text = OString::Raw(input.Bytes());
    FormatCode128 formatter(text);
    formatter.CodeA(">9");
    formatter.CodeB(input.Flag() ? ">:" : "");
    formatter.CodeC(input.Flag() ? ">;" : "");
    formatter.FNC1(">8");
    // Either way of formatting feeds the same next step, SwitchToCodesetB. The calls that remove
    // characters get the unformatted text instead, and the flags vary which of them run before the
    // last one.
    OString formatted = input.Flag() ? formatter.Format() : formatter.Encode(text);
    formatter.SwitchToCodesetB(formatted, input.Flag());
    if (input.Flag()) FormatCode128::RemoveLeadingFNC1(text);
    if (input.Flag()) FormatCode128::RemoveStartCharAndFNC1(text);
    FormatCode128::RemoveCodesetCharacters(text);
}

void Format2DData(Input& input) {
    const std::string data = input.Bytes();
    FormatMaxiCode(OString::Raw(data), input.Between(0, 6)).Format(input.Text());

    // QRCodeManual is given no length for its text, so a terminating null is added. The bytes for
    // DataMatrix_ConvertAutoFormatId go without one, because their count is passed along.
    const std::vector<char> text = Exact(data + '\0');
    // The size may be 0, so that the limit passed to QRCodeManual is tried with no room at all.
    std::vector<char> out(input.Between(0, 255));
    prtfield_barcode::QRCodeManual(text.data(), out.data(), static_cast<std::int32_t>(out.size()), ',');
    const std::vector<unsigned char> bytes(data.begin(), data.end());
    prtfield_barcode::DataMatrix_ConvertAutoFormatId(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void Run(Input& input) {
    // Each input takes one way in, chosen before anything else is read. A new entry changes what
    // existing inputs lead to.
    constexpr void (*kWaysIn[])(Input&) = {DrawRuns, EncodeEPC, FormatCode128Data, Format2DData};
    input.OneOf(kWaysIn)(input);
}

}  // namespace vornask::fuzz
