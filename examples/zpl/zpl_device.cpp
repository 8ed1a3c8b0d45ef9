/*
 * Turns what is drawn on a page into fields and, when the page ends, writes them as one ZPL label.
 * The drawing calls here only queue a field on the current side. Output waits for EndPage, which
 * runs the phases in turn and goes through the cache engine in memory_ for the part that labels
 * share.
 */
#include "zpl_device.h"

#include <vornask/templates/processor.h>

#include "zpl_fields.h"

namespace zpl {

using namespace vornask;

namespace {

/// Turns each TEMPLATE tag into a numbered field of the stored format.
class Variables : public PrinterCodeTemplateProcessor {
public:
    using PrinterCodeTemplateProcessor::AssignVariable;
    void AssignVariable(PctVariable_Template& variable) override {
        // TextField writes this text twice, in the format and again before the label's data, and
        // the printer pairs the two by their number.
        variable.SetAlterDisplayData(OString("^FN") << GetNextPromptId());
    }
};

}  // namespace

Device::Device(PrinterModel* model) : prtdev(model) {
    SetCacheEngine(&memory_);
    SetPctProcessor(std::make_unique<Variables>());
}

// The engine goes before the base does.
Device::~Device() { SetCacheEngine(nullptr); }

void Device::DrawLine(const QDLineData& line) { Add<LineField>(line); }

void Device::DrawBox(const QDBoxData& box) { Add<BoxField>(box); }

void Device::Draw(SBITMAP& bitmap) { Add<ImageField>(bitmap); }

void Device::Draw(TextData& text) {
    AdjustPos(text, 0, 0);
    Add<TextField>(text);
}

void Device::Draw(RFIDData& tag) { Add<TagField>(tag); }

void Device::Draw(BarcodeData2D& barcode) { Add<BarcodeField>(barcode); }

void Device::Draw(BarcodeData1D& barcode) { Add<BarcodeField>(barcode); }

void Device::EndPage() {
    prtstream& stream = *GetPrtStream();
    Phase(kStoreGraphics, kFrontSide);
    // No call here names kWriteFormat: Format_Create runs that phase for the engine, after the
    // graphics that the format recalls have been dealt with.
    memory_.OutputFormat(stream);

    stream << "^XA";
    memory_.SelectFormat(stream);
    Phase(kWriteData, kFrontSide);
    Phase(kPhasePrinterCommands, kFrontSide);
    stream << "^PQ" << GetCopies() << "^XZ" << endl;
    memory_.EndLabel(stream);
    ClearFields();
}

}  // namespace zpl
