// Runs the worked functions of docs/writing-a-module.md, which the build takes from it, on pages turned every way.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "guide_headers.inc"  // The headers that the guide's table lists, and no others.

using namespace vornask;

#include "guide_functions.inc"

namespace {

// Check adds to this and main turns it into the exit status, so one failed check lets the later
// ones still run and print.
int failures = 0;

// The caller builds `what` even when the check holds, so a message that reads the first entry of a
// list has to guard against an empty list itself.
void Check(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("wrong: %s\n", what.c_str());
    ++failures;
}

/// What a text field prints: its position, its angle and its bytes with each marker once.
class TextField : public prtfield_text {
public:
    using prtfield_text::prtfield_text;
    // A page goes through several phases in Module::EndPage, and the text belongs to phase 0
    // alone. Without the early return the same line would be printed in each phase.
    void Phase(int phase) override {
        if (phase != 0) return;
        FieldData data;
        data.Set(this);
        *GetStream() << GetCodePageSelect() << GetFontSelect() << ' ' << GetX() << ',' << GetY() << ','
                     << GetRotationAngle() << ',' << GetWidth() << ' ' << data.GetData() << endl;
    }
};

// The device that the checks draw on. It hands what it is given to the guide's functions and keeps
// the results in public lists, which the checks read afterwards. Only text, and images drawn while
// a cache engine is set, become fields of the page.
class Module : public prtdev {
public:
    using prtdev::prtdev;
    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    // The object destroys itself here, so a Module has to come from `new`, as in Job, and is not
    // to be touched after its release.
    void Release() override { delete this; }
    void Draw(TextData& text) override {
        // The position is adjusted before the field is built from it. The run and the bounds are
        // then read before the field is moved into the page, since `field` is empty after that.
        AdjustPos(text, 0, 0);
        auto field = std::make_unique<TextField>(text, GetCurrentSideFieldCollection());
        runs.push_back({InCommandUnits(*this, *field), field->GetBounds()});
        AddFieldToCurrentSide(std::move(field));
    }
    // The mask wraps a negative difference into 0 to 3: an orientation of 0 with a natural one of
    // 1 gives -1, and -1 & 3 is 3 quarter turns.
    int Turns() const { return (GetOrientation() - GetModel()->GetNaturalOrientation()) & 3; }
    void DrawLine(const QDLineData& line) override {
        // The line is kept as it arrived before the copy is moved. CheckCommandUnits reads the
        // sizes in `received`, while CheckStrokes reads the moved copies.
        received.lines.push_back(line);
        QDLineData moved = line;
        OntoDrawnDots(moved, Turns(), GetModel()->GetLineThicknessAnchor());
        lines.push_back(moved);
    }
    // Works as DrawLine does, but the overload for boxes takes no thickness anchor. Both lists
    // grow together, so an index means the same box in `boxes` and in `received.boxes`.
    void DrawBox(const QDBoxData& box) override {
        received.boxes.push_back(box);
        QDBoxData moved = box;
        OntoDrawnDots(moved, Turns());
        boxes.push_back(moved);
    }
    void Draw(SBITMAP& bitmap) override {
        // With a cache engine the image has to wait as a field, because storing and recalling
        // happen in separate phases of EndPage. Without one its bounds and first byte are noted at
        // once and nothing is added to the page.
        if (GetCacheEngine()) {
            AddFieldToCurrentSide(std::make_unique<StoredImageField>(bitmap, GetCurrentSideFieldCollection()));
            return;
        }
        const ImageField image(bitmap, GetCurrentSideFieldCollection());
        // An image without rows has no first byte to read, so 0 stands in for it.
        images.push_back({image.GetBounds(), image.GetRows() == 0 ? 0 : *image.GetRow(0, 0)});
    }
    void Draw(BarcodeData2D& barcode) override {
        const prtfield_barcode field(barcode, GetCurrentSideFieldCollection());
        FieldData data;
        data.Set(&field);
        // Both the barcode's description and its data are copied, so the checks can read them
        // after the drawing call has ended.
        codes.push_back({*barcode.GetBarcode(), data.GetData().Narrow()});
    }
    void EndPage() override {
        // Images are stored before the phase that prints text and recalled after it. The fields
        // are cleared last, so that a second page, as in MemoryCommands, doesn't print those of
        // the first again.
        Phase(kStoreGraphics, kFrontSide);
        Phase(0, kFrontSide);
        Phase(kRecallGraphics, kFrontSide);
        ClearFields();
    }

    std::vector<std::pair<RunInUnits, ORect>> runs;  ///< And the field's bounds.
    std::vector<QDLineData> lines;                   ///< Moved onto the drawn dots.
    std::vector<QDBoxData> boxes;
    // The strokes as the device got them, at the same indexes as `lines` and `boxes` above.
    struct {
        std::vector<QDLineData> lines;
        std::vector<QDBoxData> boxes;
    } received;
    std::vector<std::pair<ORect, unsigned char>> images;  ///< The bounds and the first byte.
    std::vector<std::pair<QD2DBarCodeData, std::string>> codes;
};

/// A font whose 'ü' is wider than its other characters, on a printer that takes UTF-8.
PrinterDescription Printer(ThicknessAnchor thickness) {
    // One width for each character from 32 to 255, in the units in which the font is 1000 high. At
    // a cell of 40 dots a width of 500 comes to 500 * 40 / 1000 = 20 dots, and the 900 of the 'ü'
    // to 36.
    std::vector<std::uint16_t> widths(224, 500);
    widths[0xFC - 32] = 900;
    return {.name = "Guide",
            .lineThicknessAnchor = thickness,
            .boxThicknessAnchor = thickness,
            .fonts = {.prefix = "LP",
                      .groups = {{.name = "Resident", .pfmNames = {"sans.pfm"}, .encodingClass = "Resident"}},
                      .pfms = {{"sans.pfm", BuildPfm({.face = "Sans",
                                                      .scalable = true,
                                                      .height = 1000,
                                                      .ascent = 800,
                                                      .averageWidth = 500,
                                                      .widths = widths,
                                                      .select = "SANS"})}},
                      .encodings = {{.name = "UTF-8", .classes = {"Resident"}, .select = "UTF8:"}}}};
}

/// A job on a page turned `turns` quarter turns, set up as the guide says.
struct Job {
    Job(int turns, ThicknessAnchor thickness, bool listFonts = true) : Job(Printer(thickness), turns, listFonts) {}
    // Builds the whole chain from settings to open document. The model has to be in the layer
    // before the device is made from it, and the stream and the cache engine are in place before
    // init. A `memory` has to outlive the job, which keeps only the pointer.
    Job(const PrinterDescription& printer, int turns, bool listFonts = true, std::int16_t resolution = 203,
        CacheEngineBase* memory = nullptr) {
        // The driver's own settings lie directly behind the DEVMODEW, and dmDriverExtra tells
        // their size. The two structures therefore share one block, with the public one first.
        struct {
            DEVMODEW mode;
            prtconfig configuration;
        } block = {{.dmSize = sizeof(DEVMODEW),
                    .dmDriverExtra = sizeof(prtconfig),
                    .dmOrientation = turns % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE,
                    .dmCopies = 1,
                    .dmPrintQuality = resolution,
                    .dmYResolution = resolution}};
        // Landscape gives the odd quarter turn and HalfTurn adds two: 3 turns are landscape with
        // HalfTurn set, 2 are portrait with it set.
        block.configuration.Set(ConfigOption::HalfTurn, turns >= 2);
        layer.SetDevMode(&block.mode);
        layer.SetModel(new PrinterModel(printer));
        // The layer takes the device over, and `device` only keeps a way to reach it.
        layer.SetDevice(device = new Module(layer.GetModel()));
        device->SetPrtStream(&stream);
        device->SetCacheEngine(memory);
        device->init(&layer, port.GetHandle());
        if (listFonts) layer.EnumerateFontMetrics();
        device->InitDoc();
    }

    std::string Output() {
        // What the stream still buffers has not reached the port, so it is flushed before the port
        // is asked.
        stream.flush();
        return port.Received();
    }

    // Members are destroyed from the last to the first, so the layer goes while the stream and the
    // port that its device writes to still exist. Keep this order.
    PrinterPort port;
    prtstream stream;
    DriverLayer_Win32 layer;
    Module* device = nullptr;  ///< The layer's.
};

/// The printer's dot of a page dot, by the guide's table.
OPoint OnPrinter(OPoint dot, int turns, int width, int height) {
    // Dots count from 0, so an axis that runs backwards takes the last dot, width - 1 or height -
    // 1, less the position. On a page 800 dots wide, (40, 60) turned once becomes (60, 759).
    // `width` and `height` are the page's own, and `turns` has to be 0 to 3, as it indexes the
    // table.
    const OPoint turned[] = {
        dot, {dot.y, width - 1 - dot.x}, {width - 1 - dot.x, height - 1 - dot.y}, {height - 1 - dot.y, dot.x}};
    return turned[turns];
}

// Turning can swap which corner comes first, so the edges are sorted again. On a page 800 wide,
// (40, 60, 49, 62) turned once gives the corners (60, 759) and (62, 750), and so the rectangle
// (60, 750, 62, 759). All four edges are dots inside the rectangle.
ORect OnPrinter(const ORect& dots, int turns, const prtdev& device) {
    const int width = device.GetPrintableWidth();
    const int height = device.GetPrintableHeight();
    const OPoint a = OnPrinter({dots.left, dots.top}, turns, width, height);
    const OPoint b = OnPrinter({dots.right, dots.bottom}, turns, width, height);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The dots that a stroke covers, at a top-left anchor, by the guide's table of thickness anchors.
ORect Covered(const QDLineData& line, ThicknessAnchor thickness) {
    // A centred stroke has half its thickness, rounded down, before its position: 4 thick at Y 60
    // covers 58 to 61, and 3 thick covers 59 to 61. The inside and outside anchors are alike for a
    // line, which has no inner side.
    const int before = thickness == ThicknessAnchor::Center ? line.Thickness / 2 : 0;
    if (line.Vertical) return {line.X - before, line.Y, line.X - before + line.Thickness - 1, line.Y + line.Length - 1};
    return {line.X, line.Y - before, line.X + line.Length - 1, line.Y - before + line.Thickness - 1};
}

// `before` and `after` are the dots by which the stroke reaches beyond the box's own edges. For a
// box at 40, 60 of 30 by 20 dots and 4 thick, a centred stroke reaches 2 before and 1 after,
// covering (38, 58, 70, 80). An outside one reaches 3 each way, and an inside one stays within
// (40, 60, 69, 79).
ORect Covered(const QDBoxData& box, ThicknessAnchor thickness) {
    const int t = box.Thickness;
    const int before = thickness == ThicknessAnchor::Center ? t / 2 : thickness == ThicknessAnchor::Outside ? t - 1 : 0;
    const int after = thickness == ThicknessAnchor::Center    ? t - 1 - t / 2
                      : thickness == ThicknessAnchor::Outside ? t - 1
                                                              : 0;
    return {box.X - before, box.Y - before, box.X + box.Width - 1 + after, box.Y + box.Height - 1 + after};
}

std::string Text(const ORect& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + ")";
}

void CheckTextRun() {
    const std::u16string text = u"Z\u00fcrich \u00b6 5";  // A pilcrow that opens no tag is printed once.
    // A \x escape takes in every hexadecimal digit that follows it. These end properly because an
    // 'r' and a space are no such digits.
    const std::string bytes = "Z\xC3\xBCrich \xC2\xB6 5";
    Job unlisted(0, ThicknessAnchor::Inside, false);
    Check(!DrawTextRun(unlisted.layer, *unlisted.device, u"LP Sans", 40, 40, 60, 0, text), "a font before the list");
    for (int turns = 0; turns < 4; ++turns) {
        Job job(turns, ThicknessAnchor::Inside);
        // The output is compared as a whole further down, so a refused run must also leave nothing
        // on the page.
        Check(!DrawTextRun(job.layer, *job.device, u"LP Serif", 40, 40, 60, 0, text), "a font that is not listed");
        Check(DrawTextRun(job.layer, *job.device, u"LP Sans", 40, 40, 60, 0, text), "the listed font");
        job.device->prtdev::EndPage();
        job.device->prtdev::EndDoc();
        // Nine characters of 20 dots and the 'ü' of 36, at a cell of 40 dots.
        const OPoint at = OnPrinter({40, 60}, turns, job.device->GetPrintableWidth(), job.device->GetPrintableHeight());
        // The line that TextField writes: code page and font selection, position, angle, width and
        // bytes. The angle is in tenths of a degree, so three turns print 2700.
        const std::string expected = "UTF8:SANS " + std::to_string(at.x) + ',' + std::to_string(at.y) + ',' +
                                     std::to_string(900 * turns) + ",216 " + bytes + "\r\n";
        Check(job.Output() == expected, "text at " + std::to_string(turns) + " turns: " + job.Output());
    }
}

// Draws the same strokes on a page turned each way and asks that they cover the same dots of the
// page. The upright page gives the rectangles that the turned ones are compared with, so what is
// tested is agreement between turns, separately for each anchor.
void CheckStrokes() {
    for (const ThicknessAnchor anchor : {ThicknessAnchor::Center, ThicknessAnchor::Inside, ThicknessAnchor::Outside}) {
        std::vector<ORect> upright;
        for (int turns = 0; turns < 4; ++turns) {
            Job job(turns, anchor);
            for (std::uint16_t thickness = 1; thickness <= 4; ++thickness) {
                job.device->Render(QDLineData{.X = 40, .Y = 60, .Length = 30, .Thickness = thickness});
                job.device->Render(QDLineData{.X = 40, .Y = 60, .Length = 30, .Thickness = thickness, .Vertical = 1});
                job.device->Render(QDBoxData{.X = 40, .Y = 60, .Width = 30, .Height = 20, .Thickness = thickness});
            }
            // Lines come first, then boxes, which gives meaning to the number in a failure: 0 to 7
            // are the lines, a horizontal and a vertical one for each thickness, and 8 to 11 are
            // the boxes from 1 to 4 thick.
            std::vector<ORect> covered;
            for (const QDLineData& line : job.device->lines) covered.push_back(Covered(line, anchor));
            for (const QDBoxData& box : job.device->boxes) covered.push_back(Covered(box, anchor));
            if (turns == 0) upright = covered;
            // The loop stops at the shorter list, so a missing stroke can't lead to a read past
            // the end. The count below reports it instead.
            for (std::size_t stroke = 0; stroke < covered.size() && stroke < upright.size(); ++stroke) {
                const ORect expected = OnPrinter(upright[stroke], turns, *job.device);
                Check(covered[stroke] == expected, "stroke " + std::to_string(stroke) + " at " + std::to_string(turns) +
                                                       " turns: " + Text(covered[stroke]) + " for " + Text(expected));
            }
            Check(covered.size() == 12, "a stroke for each line and box");

            // A box drawn 0 thick comes as one drawn 1 thick and a dot smaller, and lies a dot before on a turned page.
            job.device->Render(QDBoxData{.X = 40, .Y = 60, .Width = 30, .Height = 20, .Thickness = 0});
            const QDBoxData& thin = job.device->received.boxes.back();
            const ORect drawn = OnPrinter({40, 60, 69, 79}, turns, *job.device);
            // The printer's x runs against a page axis at 2 and 3 turns and its y at 1 and 2,
            // where OnPrinter subtracts. Only those edges lie a dot earlier.
            const int before[] = {turns == 2 || turns == 3, turns == 1 || turns == 2};
            const ORect expected = {drawn.left - before[0], drawn.top - before[1], drawn.right - before[0],
                                    drawn.bottom - before[1]};
            // A stroke 1 thick reaches 0 dots beyond the box with every anchor, so one expected
            // rectangle serves all three.
            Check(thin.Thickness == 1 && Covered(job.device->boxes.back(), anchor) == expected,
                  "the box 0 thick at " + std::to_string(turns) +
                      " turns: " + Text(Covered(job.device->boxes.back(), anchor)) + " for " + Text(expected));
        }
    }
}

// Looks a face up as an application would, with all else in the request left at zero. The result
// may be null, which the callers test before they use it.
const FontMetrics* Find(Job& job, std::u16string_view face) {
    LOGFONTW request = {};
    SetFieldText(request.lfFaceName, face);
    return job.layer.GetFontManager()->FindBestSubstitution(request);
}

void CheckFonts() {
    PrinterDescription printer;
    DescribeFonts(printer);
    // The temporary job lives until the end of this statement, and the pointer that Find returns
    // is reduced to a yes or no before that. It must not be kept beyond the statement.
    Check(Find(*std::make_unique<Job>(printer, 0), u"LP-Code 128"), "the Code 128 font");
    DescribeTwoDimensionalCodes(printer);
    Job job(printer, 0);
    Check(Find(job, u"LP Sans") && Find(job, u"LP-Data Matrix"), "the resident font and the Data Matrix");
    const FontMetrics* qr = Find(job, u"LP-QR Code");
    // A missing font leads to a null `font`, so the check below fails with a message and nothing
    // is drawn through a null pointer.
    DataFont* font = qr ? job.layer.GetFontManager()->GetDataFont(qr) : nullptr;
    Check(font && job.device->DrawDataFont(font, 40, 60, 0, 0, 0, u"Z\u00fcrich"), "the QR code");
    job.device->prtdev::EndPage();
    const auto& codes = job.device->codes;
    // The size is tested first, so that an empty list fails the check before its first entry is
    // read.
    Check(codes.size() == 1 && codes[0].first.Parameters.QRCode.ECLevel == 'Q' && codes[0].second == "Z\xC3\xBCrich",
          "a QR code of UTF-8 data at level Q");
}

void CheckImage() {
    for (int turns = 0; turns < 4; ++turns) {
        Job job(turns, ThicknessAnchor::Inside);
        const ORect ink = {40, 60, 49, 62};  // 10 dots wide and 3 high.
        DrawInk(*job.device, ink);
        const ORect expected = OnPrinter(ink, turns, *job.device);
        const auto& images = job.device->images;
        // The leftmost dot is the highest bit. Upright or upside down, the first row is 10 dots
        // wide and fills its first byte, 0xFF. On its side the ink is 3 dots wide and sets only
        // the top three bits, 0xE0.
        Check(images.size() == 1 && images[0].first == expected && images[0].second == (turns % 2 == 0 ? 0xFF : 0xE0),
              "the ink at " + std::to_string(turns) + " turns" +
                  (images.empty() ? std::string() : ": " + Text(images[0].first) + " for " + Text(expected)));
    }
}

/// A 406 dpi printer whose commands count in 203rds of an inch.
PrinterDescription Fine() {
    // The model has 406 / 203 = 2 dots to each unit, which is the halving that the checks below
    // expect.
    PrinterDescription printer = Printer(ThicknessAnchor::Inside);
    printer.xResolution = printer.yResolution = 406;
    printer.mapResolution = 203;
    DescribeTwoDimensionalCodes(printer);
    return printer;
}

// Dividing each edge rounds down to the unit that holds its dot: (81, 121, 100, 126) becomes (40,
// 60, 50, 63). This holds for coordinates from 0 up, since division rounds negative ones the other
// way.
ORect Halved(const ORect& dots) { return {dots.left / 2, dots.top / 2, dots.right / 2, dots.bottom / 2}; }

/// Draws a run, a QR code, a line, a box and ink from the page's (81, 121), as the section on a `mapResolution` says.
Module& DrawEachKind(Job& job) {
    // The device belongs to the job, so the reference returned is good only while the job lives.
    Module& device = *job.device;
    // The position is odd on both axes, so halving it has to round: 81 falls into unit 40 and 121
    // into unit 60.
    Check(DrawTextRun(job.layer, device, u"LP Sans", 40, 81, 121, 0, u"Z"), "the run");
    const FontMetrics* qr = Find(job, u"LP-QR Code");
    DataFont* font = qr ? job.layer.GetFontManager()->GetDataFont(qr) : nullptr;
    Check(font && device.DrawDataFont(font, 81, 121, 0, 0, 0, u"Z"), "the QR code");
    device.Render(QDLineData{.X = 81, .Y = 121, .Length = 600, .Thickness = 8});
    device.Render(QDBoxData{.X = 80, .Y = 120, .Width = 600, .Height = 300, .Thickness = 8});  // Dots 76 to 683.
    DrawInk(device, {81, 121, 100, 126});
    device.prtdev::EndPage();
    return device;
}

void CheckCommandUnits() {
    for (int turns = 0; turns < 4; ++turns) {
        Job job(Fine(), turns, true, 406);
        const Module& device = DrawEachKind(job);
        const std::string at = " at " + std::to_string(turns) + " turns";
        // The position is turned in dots and halved only afterwards. Halving first would lose the
        // odd dot before the turn and could end in the neighbouring unit.
        const OPoint run = OnPrinter({81, 121}, turns, device.GetPrintableWidth(), device.GetPrintableHeight());
        Check(device.runs.size() == 1 && device.runs[0].first.x == run.x / 2 && device.runs[0].first.y == run.y / 2 &&
                  device.runs[0].first.height == 20,
              "the run in units" + at);

        if (turns == 0) {
            Check(device.codes.size() == 1 && device.codes[0].first.X == 40 && device.codes[0].first.Y == 60,
                  "the QR code in units");
        }

        const auto& line = device.received.lines;
        // 600 dots make 300 units and 8 dots make 4, whichever way the page is turned.
        Check(line.size() == 1 && line[0].Length == 300 && line[0].Thickness == 4, "the line's size in units" + at);

        // Turned in dots, one dot before on an axis against the page's, and then each edge to the unit that holds it.
        const ORect drawn = OnPrinter(ORect{76, 116, 683, 423}, turns, device);
        const int before[] = {turns == 2 || turns == 3, turns == 1 || turns == 2};
        const ORect units =
            Halved({drawn.left - before[0], drawn.top - before[1], drawn.right - before[0], drawn.bottom - before[1]});
        const auto& box = device.received.boxes;
        // The edges are the first and the last unit covered, so the size is one more than the
        // distance between them.
        Check(box.size() == 1 && box[0].X == units.left && box[0].Y == units.top && box[0].Width == units.Width() + 1 &&
                  box[0].Height == units.Height() + 1 && box[0].Thickness == 4,
              "the box in units" + at + (box.empty() ? std::string() : ": " + std::to_string(box[0].Height)));
        // On a printable width of 2436 dots, the edges 76 and 683 turn to 2359 and 1752, move to
        // 2358 and 1751, and fall into units 1179 and 875. That makes 305 units, one more than the
        // 304 of the upright page, because the box now begins on an odd dot.
        if (turns == 1) Check(box.size() == 1 && box[0].Y == 875 && box[0].Height == 305, "the box of the example");

        const auto& images = device.images;
        // Unlike the box, the image is not moved by a dot on a turned page.
        Check(images.size() == 1 && images[0].first == Halved(OnPrinter(ORect{81, 121, 100, 126}, turns, device)),
              "the image's bounds in units" + at);
    }

    Job job(Fine(), 0, true, 203);  // The DEVMODE's resolution is not the model's.
    const Module& device = DrawEachKind(job);
    Check(device.codes.size() == 1 && device.codes[0].first.X == 81 && device.codes[0].first.Y == 121,
          "the QR code from the job's dots");
    Check(device.received.lines.size() == 1 && device.received.lines[0].Length == 600, "the line from the job's dots");
    // The run's command position and its field's bounds are in different units here: the same 81
    // stays 81 in the one and is halved to 40 in the other.
    Check(device.runs.size() == 1 && device.runs[0].first.x == 81 && device.runs[0].second.left == 40,
          "the run from the job's dots, its bounds from the model's");
    Check(device.images.size() == 1 && device.images[0].first == Halved({81, 121, 100, 126}),
          "the image's bounds from the model's dots");
}

/// The commands of the printer's memory, each with the word after it, that a job writes for a page with the ink of
/// `first` and one with that of `second`, after the application's optimisations and cache settings.
std::string MemoryCommands(const char* printer, std::uint16_t optimisations, const QDCacheSettings& settings,
                           const ORect& first, const ORect& second) {
    // Declared before the job, which points to it, and so destroyed after it.
    PrinterMemory memory;
    PrinterDescription description = Printer(ThicknessAnchor::Inside);
    description.name = printer;
    Job job(description, 0, false, 203, &memory);
    // The application's choices are sent before the first image, so that they hold for both pages.
    job.device->Escape(EscapeCode::SetCacheSettings, &settings, nullptr);
    job.device->Escape(EscapeCode::SetOptimization, &optimisations, nullptr);
    for (const ORect& ink : {first, second}) {
        DrawInk(*job.device, ink);
        job.device->prtdev::EndPage();
    }
    job.device->prtdev::EndDoc();

    std::string commands;
    std::istringstream lines(job.Output());
    // Takes the first two words of each line and drops the rest, with the carriage return. A last
    // line without a line end would make getline fail and be left out.
    for (std::string command, word, rest; lines >> command >> word && std::getline(lines, rest);) {
        commands += command + ' ' + word + "; ";
    }
    return commands;
}

void CheckPrinterMemory() {
    const QDCacheSettings settings = {
        .CacheSize = 1000, .FormatIDMax = 99, .GraphicIDMax = 99, .CachingLocation = 1, .NonCachingLocation = 2};
    const ORect small = {40, 60, 49, 62};  // 2 bytes by 3 rows.
    QDCacheSettings tight = settings;
    // The small image's 6 bytes fit into 10, while the second image of the last case, 100 dots by
    // 10, takes 13 bytes in each of its 10 rows.
    tight.CacheSize = 10;
    const std::uint16_t caching = Optimization::GraphicsCaching;
    // In the expected commands G1 is the caching location and G2 the other one. A cached image is
    // stored once and recalled on both pages. One that isn't is deleted after its page, or after
    // the last page in format mode and with static graphics. With GraphicIDMin above GraphicIDMax
    // there is no identifier to give, and the image is written directly each time.
    const struct {
        const char* kind;
        std::string commands;
        std::string expected;
    } cases[] = {
        {"cached", MemoryCommands("Cached", caching, settings, small, small), "STORE G1.0; RECALL G1.0; RECALL G1.0; "},
        {"not cached", MemoryCommands("Not cached", 0, settings, small, small),
         "STORE G2.0; RECALL G2.0; DELETE G2.0; STORE G2.0; RECALL G2.0; DELETE G2.0; "},
        {"not cached, in format mode", MemoryCommands("Format mode", Optimization::FormatMode, settings, small, small),
         "STORE G2.0; RECALL G2.0; STORE G2.1; RECALL G2.1; DELETE G2.0; DELETE G2.1; "},
        {"not cached, on a static page", MemoryCommands("Static", Optimization::StaticGraphics, settings, small, small),
         "STORE G2.0; RECALL G2.0; STORE G2.1; RECALL G2.1; DELETE G2.0; DELETE G2.1; "},
        {"without a free identifier",
         MemoryCommands("Full", caching, {.CacheSize = 1000, .GraphicIDMin = 1, .GraphicIDMax = 0}, small, small),
         "GRAPHIC 40; GRAPHIC 40; "},
        {"larger than the cache", MemoryCommands("Small", caching, tight, small, {0, 0, 99, 9}),
         "STORE G1.0; RECALL G1.0; DELETE G1.0; STORE G1.0; RECALL G1.0; "},
    };
    // The inner parentheses make a std::string first, since `kind` and the literal are both plain
    // pointers and can't be added.
    for (const auto& [kind, commands, expected] : cases) Check(commands == expected, kind + (": " + commands));
}

}  // namespace

int main() {
    CheckTextRun();
    CheckStrokes();
    CheckFonts();
    CheckImage();
    CheckCommandUnits();
    CheckPrinterMemory();
    return failures == 0 ? 0 : 1;
}
