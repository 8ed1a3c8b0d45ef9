/*
 * Plays one print job against a `Module`, with its choices drawn from a single input.
 * `ChoosePrinter` describes the printer, the constructor of `Job` makes a device for it, and `Run`
 * takes steps until the input or the step limit is used up, then ends the page and the document.
 * Escapes with a block made from the input go through `Job::Escape`, which tames the block and
 * sends it as text or directly. The steps share the current device, so each one meets the state
 * that the earlier ones left, until `ResetDC` puts a new device in its place.
 */
#include "support/job.h"

#include <algorithm>
#include <vector>

#include "vornask/device/query_records.h"
#include "vornask/platform/faults.h"

#include "device/escapes/escapes.h"

namespace vornask::fuzz {
namespace {

// Each copy can be a batch, and each step a page of them.
constexpr int kMostCopies = 12;
constexpr int kMostSteps = 100;

/// Nothing can be read or made there.
constexpr char kNoFile[] = "/dev/null/serial";

/// Keeps a whole block from naming a file, from waiting, and from asking for endless work.
void Tame(std::uint32_t code, std::string& block) {
    // The request is read into a record, changed and written back, which drops whatever followed
    // it in the block.
    if (code == EscapeCode::RunDiagnosticLoop) {
        auto request = ByteView(block).ReadOrZero<QDDiagnosticRequest>();
        // The remainder leaves fewer than three repetitions, so 7 becomes 1, and a wait gets none.
        request.Repetitions = request.Mode == DiagnosticMode::Wait ? 0 : request.Repetitions % 3;
        block = BytesOf(request);
    } else if (code == EscapeCode::RegisterSerialNumber) {
        auto header = SizedHeader<QDSerialNumberRegistration>(ByteView(block));
        header.Copies = std::min(header.Copies, kMostCopies);
        // The text behind the header is built anew as an empty string and then the file name with
        // its terminator, so a name from the input is lost.
        block = test::EscapeBlock(header, {"", 1}).append(kNoFile, sizeof kNoFile);
    }
}

/// Most escapes answer the size of their output when they are given none.
std::size_t OutputSize(prtdev& device, std::uint32_t code, const void* input) {
    // These codes get a fixed size here instead of being asked.
    switch (code) {
        case EscapeCode::SetCopyCount:
        case EscapeCode::GetOrientationCode: return sizeof(std::uint16_t);
        case EscapeCode::MapRFIDTagType: return sizeof(std::uint32_t);
        case EscapeCode::FindNearestStock: return sizeof(QDStockRequest);
        // Asking is a full call with the real input, so an escape without output has done its work
        // by then. The answer is read as signed because a failure such as -1 would otherwise ask
        // for a buffer of 4 GB; here it becomes 0.
        default: return std::max(static_cast<std::int32_t>(device.Escape(code, input, nullptr)), 0);
    }
}

/// Any bytes, or else what most blocks are and chance seldom makes: a sized header of plausible words, and a text.
std::string ChooseBlock(Input& input) {
    if (input.Flag()) return input.Bytes();
    // At least two words, so that there is one to change besides the size.
    std::vector<std::uint16_t> header(input.Between(2, sizeof(QDRFIDData) / sizeof(std::uint16_t)));
    // The first word holds the size of the header in bytes: 10 words give 20. The loop below
    // starts at word 1 and leaves it alone.
    header[0] = static_cast<std::uint16_t>(BytesOfAll(header).size());
    while (input.Flag()) {
        const std::size_t word = input.Between(1, static_cast<int>(header.size()) - 1);
        const std::int32_t value = input.Number();
        header[word] = static_cast<std::uint16_t>(value);
        // Fills a 32-bit field across two words, the low half first: 70000 is stored as 4464 and
        // then 1. Behind the last word there is no room, and the high half is dropped.
        if (word + 1 < header.size() && input.Flag()) header[word + 1] = static_cast<std::uint16_t>(value >> 16);
    }
    return std::string(BytesOfAll(header)) + input.Bytes() + '\0';
}

// Without the flag the stock keeps its defaults and no lengths are drawn, because the lambda takes
// input only when it is called.
Stock ChooseStock(Input& input) {
    const auto length = [&] { return Measurement::FromMillimeters(input.Between(0, 3)); };
    if (!input.Flag()) return {};
    return {.margins = {length(), length(), length(), length()},
            .unprintableWidth = length(),
            .originX = length(),
            .originY = length(),
            .sheet = input.Flag(),
            .variableLength = input.Flag(),
            .variableTopMargin = length(),
            .fonts = {{"Mono"}}};
}

}  // namespace

PrinterDescription ChoosePrinter(Input& input) {
    // The members of a braced list are evaluated in their order, so a draw added or moved here
    // shifts the meaning of all input behind it.
    PrinterDescription printer = {
        .bidirectional = input.Flag(),
        .kind = input.UpTo(PrinterKind::InkjetCard),
        .mapResolution = input.Flag() ? 254 : 0,
        .coordinateSystem = input.UpTo(CoordinateSystem::WS),
        .canFlip180 = true,
        .canMirror = true,
        .canNegative = true,
        .stocks = {ChooseStock(input)},
        .tracking = input.UpTo(Tracking::Center),
        .originFollowsMedia = input.Flag(),
        .stockLookup = true,
        .cutIntervalMax = 3,
        .maxExtendedCopies = kMostCopies,
        .textAnchor = input.UpTo(Anchor::BaselineRight),
        .maxLineThickness = input.Flag() ? 99 : 0,
        .maxBoxThickness = input.Flag() ? 99 : 0,
        .canFillBox = input.Flag(),
        .fonts = {.encodings = {{.name = "1252", .classes = {"Resident", "TrueType"}, .select = "<27>"},
                                {.name = "Cyrillic", .classes = {"Resident"}, .mapping = "1251"},
                                {.name = "932", .classes = {"Resident"}},
                                {.name = "UTF-8", .classes = {"TrueType"}},
                                {.name = "Digits", .classes = {"OCR"}, .table = u" 0123456789"}},
                  .stockSpecific = true}};
    // One draw serves all three anchors, so they do not vary independently.
    printer.barcodeAnchor = printer.lineAnchor = printer.boxAnchor = input.UpTo(Anchor::BottomRight);
    printer.barcodeRelative = printer.textRelative = input.Flag();
    printer.lineThicknessAnchor = printer.boxThicknessAnchor = input.UpTo(ThicknessAnchor::Outside);

    QDCapabilitiesData& capabilities = printer.capabilities;
    capabilities.LineCapabilities = capabilities.BoxCapabilities = input.Any<std::uint8_t>();
    capabilities.OptimizationCapabilities = input.Any<std::uint8_t>();
    capabilities.SerializationCapabilities = input.Flag();
    capabilities.Symbologies.fill({.Supported = 1, .Capabilities = input.Any<std::uint8_t>()});
    capabilities.PostPrintActions.Entries[test::kCut].Capabilities = input.Any<std::uint8_t>();
    return printer;
}

std::uint32_t ChooseEscape(Input& input) {
    // Built on the first call by asking `FindEscape` about each code up to `SetDeviceContext`, and
    // only indexed after that. Codes from this list meet the need of `Job::Escape` for a row that
    // exists.
    static const std::vector<std::uint32_t> codes = [] {
        std::vector<std::uint32_t> handled;
        for (std::uint32_t code = 0; code <= EscapeCode::SetDeviceContext; ++code) {
            if (FindEscape(code)) handled.push_back(code);
        }
        return handled;
    }();
    return input.OneOf(codes);
}

// Has to name the same codes as `Tame`: a code added only there would not be reported here.
bool NeedsTaming(std::uint32_t code) {
    return code == EscapeCode::RunDiagnosticLoop || code == EscapeCode::RegisterSerialNumber;
}

// `NewDevice` reads `info_` and `input_`, so `printer_` has to stay behind them in the class,
// where the order of declaration sets the order of initialization. The input is held by reference
// and must outlive the job.
Job::Job(const PrinterInfo& printer, Input& input) : info_(printer), input_(input), printer_(NewDevice()) {}

std::unique_ptr<Job::Printer> Job::NewDevice() {
    // Copies of -1 and 0 are drawn too, besides the counts that make sense.
    test::JobSettings settings = {.orientation = input_.Between(0, 3),
                                  .copies = static_cast<std::int16_t>(input_.Between(-1, kMostCopies)),
                                  .color = input_.Flag() ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME,
                                  .duplex = static_cast<std::int16_t>(input_.Between(DMDUP_SIMPLEX, DMDUP_HORIZONTAL))};
    settings.configuration.Options = input_.Any<std::uint8_t>();
    auto printer = std::make_unique<Printer>(info_, settings);
    printer->device.SetInterval(input_.Between(PostPrintInterval::AfterCopies, kMostCopies));
    return printer;
}

// The code must be one that `FindEscape` knows, since its result is dereferenced unchecked.
void Job::Escape(std::uint32_t code, std::string block) {
    const EscapeRow& row = *FindEscape(code);
    // An escape without a check of its own counts as whole. The exact copy lives only until the
    // end of this statement, so the view of it must not be kept.
    const bool whole = !row.isWhole || row.isWhole(ByteView(Exact(block).data(), block.size()));
    if (whole) Tame(code, block);
    // A direct call passes a bare pointer without a length, so the device could not tell that a
    // block is cut short. Such a block goes as text only.
    if (!whole || input_.Flag()) {
        test::SendAsText(Device(), code, block, input_.Number(), input_.Number());
        return;
    }

    // Neither block is aligned.
    const std::vector<char> in = Exact(' ' + block);
    // The blank in front moves the block to an odd address. An empty block is passed as null,
    // because `in` then holds only that blank and has no element 1.
    const char* input = block.empty() ? nullptr : &in[1];
    std::vector<char> out(1 + OutputSize(Device(), code, input));
    if (input_.Flag()) Device().Escape(code, input, out.data() + 1);
}

void Job::SecureEscape() {
    constexpr std::uint32_t kCodes[] = {EscapeCode::GetStockDefaultFonts, EscapeCode::GetStockFonts,
                                        EscapeCode::GetColorMatchingPalette};
    // The size is drawn without regard to what the code needs, so the buffer can be too small or
    // empty.
    std::vector<char> out(input_.Between(0, 2000));
    Device().SecureEscape(input_.OneOf(kCodes), 0, nullptr, static_cast<std::uint32_t>(out.size()), out.data());
}

void Job::DrawGraphic() {
    SBITMAP bitmap;
    // Eight widths, from 8 to 64 pixels, and eight values for the first byte make so few pictures
    // that the same one soon comes again, which gives the cache something to find.
    bitmap.SetDimensions(8 * input_.Between(1, 8), 1, 1);
    *bitmap.Scanline(0, 0) = static_cast<unsigned char>(input_.Between(0, 7));
    bitmap.SetUserValue(input_.Flag() ? GraphicUse::Static : GraphicUse::ByPage);
    Device().Render(bitmap);
}

void Job::DrawFigure() {
    const auto n = [&] { return input_.Number(); };
    if (input_.Flag()) {
        Device().DeviceLine(n(), n(), n(), n(), n());
    } else {
        Device().DeviceBox(n(), n(), n(), n(), n(), n());
    }
}

// The registration goes through `Escape` and not straight to the device, so that its file name is
// replaced and its copies are capped. It comes before the barcode, whose `SerializeBy` asks for
// counting.
void Job::DrawSerialNumber() {
    const QDSerialNumberRegistration registration = {
        .HasFile = 1, .SequenceLength = input_.Number(), .Copies = input_.Number()};
    Escape(EscapeCode::MarkActiveXHost, {});
    Escape(EscapeCode::RegisterSerialNumber, test::EscapeBlock(registration, {"\0", 2}));
    Escape(EscapeCode::DrawBarCode,
           test::EscapeBlock(QDBarCodeData{.SerializeBy = input_.Number()}, input_.Bytes() + '\0'));
}

void Job::Draw2DCode() {
    const QD2DBarCodeData header = {.Symbology = static_cast<std::uint16_t>(input_.Between(0, Symbology::HanXin)),
                                    .Width = input_.Number(),
                                    .Height = input_.Number(),
                                    .NarrowBar = static_cast<std::uint16_t>(input_.Number()),
                                    .Parameters = input_.Fill<QD2DParameters>()};
    Escape(EscapeCode::Draw2DBarCode, test::EscapeBlock(header, input_.Bytes() + '\0'));
}

/// A record is named by a checksum, which has to be asked for.
void Job::ChangeCacheRecord() {
    // The first call, without a buffer, answers the size, and the second fills it.
    std::string info(Device().Escape(EscapeCode::GetCacheInfo, nullptr, nullptr), '\0');
    Device().Escape(EscapeCode::GetCacheInfo, nullptr, info.data());
    // The entry may lie behind the last record. `ReadOrZero` then gives an empty entry, and the
    // request goes out with an ID of 0.
    const std::size_t at = sizeof(QDCacheInfo) + input_.Between(0, 5) * sizeof(QDCacheInfoEntry);
    const QDCacheRecordOperation request = {ByteView(info).ReadOrZero<QDCacheInfoEntry>(at).UniqueID,
                                            static_cast<std::uint32_t>(input_.Between(0, CacheRecordAction::Unlock))};
    Device().Escape(EscapeCode::CacheRecordOperation, &request, nullptr);
}

void Job::ResetDC() {
    // The old device has to live through `ResetDCW`, which takes it as the source. The move then
    // destroys it, so a reference from an earlier `Device()` must not be used after this.
    auto target = NewDevice();
    target->device.ResetDCW(&target->device, &Device());
    printer_ = std::move(target);
}

void Job::Step() {
    // The 13 cases named take 0 to 12, which leaves 17 of the 30 values to a random escape.
    switch (input_.Between(0, 29)) {
        case 0: return printer_->EndPage();
        case 1: return printer_->StartPage();
        case 2: return printer_->StartDoc();
        case 3: return printer_->EndDoc();
        case 4: return Device().InitDoc();
        case 5: return ResetDC();
        case 6: return DrawGraphic();
        case 7: return SecureEscape();
        case 8: return ChangeCacheRecord();
        case 9: return DrawFigure();
        case 10: return DrawSerialNumber();
        case 11: return Draw2DCode();
        case 12: {
            // The faults last to the end of this block, so the flush in the return statement still
            // runs under them.
            const ScopedFaults spoolerIsDown([](SystemCall, std::size_t) { return std::nullopt; });
            return printer_->stream.flush();
        }
        default: {
            // Drawn in a statement of its own, so that the code is taken from the input before the
            // block.
            const std::uint32_t code = ChooseEscape(input_);
            return Escape(code, ChooseBlock(input_));
        }
    }
}

void Job::Run() {
    for (int step = 0; step < kMostSteps && !input_.IsEmpty(); ++step) Step();
    Finish();
}

// Runs after any last step, so the page may already have been ended by then.
void Job::Finish() {
    printer_->EndPage();
    printer_->EndDoc();
}

}  // namespace vornask::fuzz
