// What a document's text can hold: escape requests, driver commands, tags, and characters of any code page.

#include "vornask/core/exception.h"
#include "vornask/foundation/clip_string.h"
#include "vornask/templates/processor.h"

#include "support/job.h"

namespace vornask::fuzz {
namespace {

// Chance alone seldom spells a whole tag or command, so these are put together from their words.
constexpr const char16_t* kTags[] = {u"TEMPLATE",           u"Clock",         u"OffsetField",
                                     u"ReferenceField",     u"DateTimeField", u"RangeField",
                                     u"TextTransformField", u"VirtualField",  u"PrinterResponseData",
                                     u"OutputOptionsField"};
constexpr const char16_t* kAttributes[] = {
    u"Name",           u"Data",    u"VarTitle",   u"SourceVar",  u"DestVar", u"FieldId",      u"SourceId",
    u"Format",         u"Prompt",  u"NoPrint",    u"Minimum",    u"Maximum", u"UseMinimum",   u"UseMaximum",
    u"MinimumPadChar", u"Offsets", u"OffsetDate", u"OffsetTime", u"OpType",  u"LocalizeDays", u"LocalizeMonths"};
constexpr const char16_t* kCommands[] = {u"LINE", u"BOX", u"ELLIPSE", u"CIRCLE", u"MAGSTRIPE", u"SET", u"CRASH"};
// Shared by tag attributes and driver commands through ChooseValue, so a command's word can also
// turn up inside a tag, and the other way round.
constexpr const char16_t* kValues[] = {u"a", u"b", u"true", u"WHITE", u"MIRROR", u"RADIUS=9", u"1,2,3"};

std::u16string ChooseValue(Input& input) {
    if (input.Flag()) return input.Text();
    return input.Flag() ? (OString() << input.Number()).Wide() : input.OneOf(kValues);
}

// Builds free text followed by zero or more tags, such as 0x7F, then
// [Clock:Name("a");Data("true");]. Tags and attributes are picked independently, so an attribute
// may land in a tag that has no use for it.
std::u16string ChooseFieldText(Input& input) {
    std::u16string text = input.Text();
    while (input.Flag()) {
        // The [ also ends the hex escape, since it is no hex digit. Run may choose an encoding
        // without PilcrowEscaped, so a tag opened with 0xB6 can arrive while only DelEscaped, or
        // neither, is set.
        text.append(input.Flag() ? u"\x7F[" : u"\xB6[").append(input.OneOf(kTags)).append(u":");
        // Each tag gets at least one attribute, because the flag is asked only after the first.
        do {
            text.append(input.OneOf(kAttributes)).append(u"(\"").append(ChooseValue(input)).append(u"\");");
        } while (input.Flag());
        text.append(u"]").append(input.Flag() ? input.Text() : u"");
    }
    return text;
}

void SendRequest(prtdev& device, Input& input) {
    const std::uint32_t code = ChooseEscape(input);
    // Nothing is sent for such a code, and no text is taken from the input for it.
    if (NeedsTaming(code)) return;

    // The code is written here, so that it is the one that was chosen. The digits of the block are any characters.
    char header[16];
    // Writes ten characters and a terminator, which fit the 16 bytes. The low byte of the code
    // comes first: 0x1234 ends the header with 3412.
    std::snprintf(header, sizeof header, " %c0000%02X%02X", kDel, code & 0xFF, code >> 8 & 0xFF);
    std::u16string text = OString::Raw(header).Wide() + input.Text();
    // Cuts the request short, perhaps inside its header: a limit of 4 leaves the space, kDel and
    // two zeros. The minimum keeps resize from lengthening a text that is already shorter.
    if (input.Flag()) text.resize(std::min<std::size_t>(text.size(), input.Between(0, sizeof header)));
    device.TextOutEscape(Exact(text).data(), static_cast<int>(text.size()), input.Number(), input.Number());
}

void SendCommands(prtdev& device, Input& input) {
    std::u16string command = input.Flag() ? input.Text() : input.OneOf(kCommands);
    for (int count = input.Between(0, 6); count > 0; --count) command.append(u" ").append(ChooseValue(input));
    // Only OException is absorbed; any other exception leaves SendCommands.
    try {
        device.DrawDriverCommandFont(command);
    } catch (const OException&) {
        // The CRASH command asks for this.
    }
}

void DrawText(prtdev& device, Input& input) {
    constexpr const char* kClasses[] = {"Resident", "TrueType", "OCR", "Unknown"};
    // The terminator is part of the vector, so the number of characters is text.size() - 1.
    const std::vector<char16_t> text = Exact(ChooseFieldText(input) + u'\0');
    CodePageMapper& mapper = *device.GetCodePageMapper();
    const CodePage* codePage =
        mapper.MapToPrinterCodePage(mapper.GetPrinterEncoding(text.data(), input.OneOf(kClasses)));
    // Translate is given no buffer size, so the worst case is reserved here: three characters need
    // three times kMostBytesPerCharacter, plus one byte for the terminator. Empty text still gets
    // that one byte.
    std::vector<char> bytes((text.size() - 1) * CodePage::kMostBytesPerCharacter + 1);
    const auto translated = CodePageMapper::Translate(codePage, text.data(), bytes.data(), MarkerCharacters());

    TextData run;
    // The bytes and the translated characters are locals that outlive the Render call, so the
    // pointers given to the run stay valid while it is drawn.
    run.SetString(bytes.data());
    run.SetPostCodePageSpecialCharacters(translated.specialCharacters.c_str());
    // The code page may be null here, and then counts as number 0.
    run.SetCodePage(codePage ? codePage->GetNumber() : 0);
    run.SetX(input.Number());
    run.SetY(input.Number());
    run.SetWidth(input.Number());
    run.SetRotationAngle(input.Number());
    // Has to follow SetRotationAngle, since it copies the rotation that the run holds at this
    // moment.
    run.SetOriginalRotation(run.GetRotation());
    if (input.Flag()) run.SetOriginalBounds({input.Number(), input.Number(), input.Number(), input.Number()});
    device.GetPctProcessor()->SetCodePage(input.Flag() ? run.GetCodePage() : kRawCodePage);
    // Braced initialisers are evaluated from left to right, so the input is read in the order of
    // the fields.
    const QDTextOutModifier modifier = {
        .FormatMode = input.Flag(), .Serialized = input.Flag(), .SerializeBy = input.Number()};
    device.Escape(EscapeCode::QueueTextOutModifier, &modifier, nullptr);
    device.Render(run);

    // GDI may follow a run with its underline.
    if (input.Flag()) device.DeviceLine(input.Number(), input.Number(), input.Number(), input.Number(), kColorBlack);
}

void DrawBarCode(Job& job, Input& input) {
    // Filled before the kind of bar code is chosen, so a 2D code uses up the same input as a 1D
    // one.
    const QDBarCodeData header = {.Symbology = Symbology::Code128,
                                  .FormatMode = input.Flag(),
                                  .Serialized = input.Flag(),
                                  .SerializeBy = input.Number()};
    const QD2DBarCodeData header2D = {.Symbology = Symbology::DataMatrix,
                                      .Parameters = {.DataMatrix = {.ECC = kDataMatrixECC200}}};
    OString data = OString::Raw();
    data = ChooseFieldText(input);
    if (input.Flag()) {
        job.Escape(EscapeCode::Draw2DBarCode, test::EscapeBlock(header2D, data.Narrow() + '\0'));
    } else {
        job.Escape(EscapeCode::DrawBarCode, test::EscapeBlock(header, data.Narrow() + '\0'));
    }
}

void Clip(Input& input) {
    const std::u16string text = input.Text();
    ClipString run;
    // Gives every character the same width value: three characters and a value of 10 make {10, 10,
    // 10}.
    run.SetString(text.c_str(), std::vector(text.size(), input.Any<std::uint16_t>()).data(), input.Number());
    run.SetPosition(input.Number(), input.Number(), input.Number());
    run.Clip({input.Number(), input.Number(), input.Number(), input.Number()});
    // The results of these last three calls are dropped; they are made only to run that code on
    // the clipped string.
    run.IsTextOutOfYThreshold(input.Number());
    run.GetClippedPosition();
    run.GetClippedStringWidth();
}

}  // namespace

// Sets up one job from the input, applies up to kMostTexts steps to its device, and finishes the
// job. Everything is drawn from the input in sequence, so moving or adding a draw changes what an
// existing input means.
void Run(Input& input) {
    constexpr int kMostTexts = 20;
    constexpr std::uint32_t kEncodings[] = {FrameworkEncoding::DelEscaped | FrameworkEncoding::PilcrowEscaped,
                                            FrameworkEncoding::DelEscaped, 0};
    Job job(PrinterInfo(ChoosePrinter(input)), input);
    prtdev& device = job.Device();
    // Random low eight bits, with TemplateFile added whenever the flag is false.
    device.SetOptimization(input.Any<std::uint8_t>() | (input.Flag() ? 0u : Optimization::TemplateFile));
    device.Escape(EscapeCode::SetEncoding, &input.OneOf(kEncodings), nullptr);
    device.SetSeqLen(input.Number());
    device.GetPctProcessor()->SetDebugMode(input.Flag());
    job.Escape(EscapeCode::SetTemplateInformation, test::TemplateInformationBlock(ValueTag::Copies, input.Bytes()));

    // Emptiness is checked only between steps, so a step may run out of input midway.
    for (int count = 0; count < kMostTexts && !input.IsEmpty(); ++count) {
        // Both 0 and 7 reach the default, which gives DrawText two of the eight values.
        switch (input.Between(0, 7)) {
            case 1: SendRequest(device, input); break;
            case 2: SendCommands(device, input); break;
            case 3: DrawBarCode(job, input); break;
            case 4: Clip(input); break;
            case 5: device.GetCodePageMapper()->SetPrintSystemEncoding(input.Text()); break;
            // The qualified name calls the base class's EndPage directly, bypassing any override
            // in the device's own class.
            case 6: device.prtdev::EndPage(); break;
            default: DrawText(device, input); break;
        }
    }
    job.Finish();
}

}  // namespace vornask::fuzz
