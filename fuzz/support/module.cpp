/*
 * Acts as a printer module that calls widely into the shared code for fields, templates and
 * caching, and writes the answers to the print stream. The constructor ties the cache engine and
 * the template processor to the device, and the drawing methods rely on both. Text, barcodes,
 * stripes, tags and images become fields on the current side, while lines and boxes are only
 * measured. `EndPage` then writes the template variables, outputs and selects a format, and leaves
 * the rest to the base class.
 */
#include "support/module.h"

#include <algorithm>
#include <memory>

#include "vornask/datafonts/format_code128.h"
#include "vornask/fields/field_data.h"
#include "vornask/fields/prtfield_barcode.h"
#include "vornask/fields/prtfield_box.h"
#include "vornask/fields/prtfield_line.h"
#include "vornask/fields/prtfield_magstripe.h"
#include "vornask/fields/prtfield_rfid.h"
#include "vornask/fields/prtfield_text.h"
#include "vornask/graphics/transform_graphics.h"
#include "vornask/templates/processor.h"

namespace vornask::fuzz {
namespace {

class Processor : public PrinterCodeTemplateProcessor {
public:
    // Gives the same answer in every phase, with declarations, definitions and output in one
    // string.
    OString ProcessPhaseExt(int /*phase*/) override {
        return DeclarePctVariables() + DeclareCounterVariables() + GeneratePctPromptDeclarations() +
               GeneratePctPromptDefinitions() + DefinePctVariables() + DefineCounterVariables() +
               DefineDateTimeVariables() + GenerateCounterVariableDeclarations() + OutputPctVariables() +
               GetDebugDataString();
    }
    void AssignVariable(PctVariable_Variable& variable) override { Name(variable); }
    void AssignVariable(PctVariable_TextTransform& variable) override { Name(variable); }
    void AssignVariable(PctVariable_Range& variable) override { Name(variable); }
    void AssignVariable(PctVariable_DateTime& variable) override { Name(variable); }
    void AssignVariable(PctVariable_Offset& variable) override { Name(variable); }
    void AssignVariable(PctVariable_Reference& variable) override { Name(variable); }
    void AssignVariable(PctVariable_Template& variable) override {
        CheckTemplateForReferenceSerialization(&variable);
        Name(variable);
    }

private:
    void Name(PctVariable& variable) {
        // Each variable takes the next prompt ID, so with an ID of 7 it is called "V7". The
        // display data is the same text.
        variable.SetDriverVariableName(OString("V") << GetNextPromptId());
        variable.SetDisplayData(variable.GetDriverVariableName());
    }
};

/// The data of a field as a module has it that works with pieces.
class PiecewiseData : public FieldData {
public:
    // These overrides lead the virtual calls to the `New...` versions, so `WriteData` can treat
    // both kinds of data alike through a `FieldData` pointer.
    const OString& GetData() const override { return NewGetData(); }
    const OString& GetPrintData() const override { return NewGetPrintData(); }
    void ParseData() override { NewParseData(); }
    bool IsPCTData() const override { return NewIsPCTData(); }
    bool IsRTCData() const override { return NewIsRTCData(); }

    // One formatter goes through all the pieces, so what it keeps from one piece carries over to
    // the next. The pieces come from `AddSubString`, so the data has to be parsed first.
    void WritePieces(prtstream& out, int labels) {
        FormatCode128 formatter;
        formatter.CodeB(">:");
        formatter.CodeC(">;");
        for (const auto& piece : subStrings_) {
            out << piece->GetPrompt() << piece->GetNonSerializablePart() << piece->GetSerializablePart();
            if (IsBarCode()) piece->EncodeCode128(formatter, labels);
        }
    }

protected:
    void AddSubString(OString text) override {
        // The piece is on the heap, so this reference holds even if the list of pointers grows.
        FieldSubString& piece = *subStrings_.emplace_back(std::make_unique<FieldSubString>());
        piece.SetData(text);
        piece.SetType(IsBarCode() ? FieldDataType::BarCode : FieldDataType::Text);
        // Replaces the type set just above: a serialized piece is no longer marked as barcode or
        // text.
        if (IsSerialized()) piece.SetType(FieldDataType::Serialized);
        piece.SetIncrement(GetIncrement());
        piece.SetSerializationParameters(GetSerializationParameters());
        // Comes last, when the data, type, increment and parameters are in place.
        piece.Init();
    }
};

template <class Field>
void WriteData(prtdev& device, const Field& field) {
    prtstream& out = *device.GetPrtStream();
    FieldData whole;
    PiecewiseData pieces;
    // Runs the same field through both ways of parsing. The cast gives the two pointers one type,
    // which the braced list needs.
    for (FieldData* data : {&whole, static_cast<FieldData*>(&pieces)}) {
        data->Set(&field);
        int position = 0;
        // The position starts at 0 for each kind of data and passes from the first call to the
        // second, as a chain of `<<` is evaluated from left to right.
        out << data->GetTemplateFieldName(&position) << data->GetTemplateSampleData(&position);
        data->ParseData();
        out << data->GetData() << data->GetNonSerializablePart() << data->GetSerializablePart()
            << data->HasExternalSource();
    }
    pieces.WritePieces(out, static_cast<int>(device.GetSeqLen()));

    // A copy, because the placeholders are replaced in the text itself and the field's data should
    // stay as it is.
    OString text = whole.GetPrintData();
    device.GetPctProcessor()->ReplaceVariablePlaceholderValues(text, PctVarType::String);
    out << PrinterCodeTemplateProcessor::StripFormattingCodes(text);
}

// Asks for every measure whatever the symbology is, so the composite and RSS getters also meet
// barcodes of other kinds.
void WriteBarcode(prtdev& device, const prtfield_barcode& field) {
    prtstream& out = *device.GetPrtStream();
    out << field.GetWidthInPixels() << field.GetHeightInPixels() << field.GetHeightInMillimeters()
        << field.Code128_IsUCCEAN() << field.Code128_GetAI() << field.DataMatrix_IsECC200PrefixMacro56()
        << field.RSS_GetRowHeight() << field.RSS_GetRowSegments() << field.RSS_GetStackedRowsSpaceHeight()
        << field.Composite_GetRowHeight() << field.Composite_GetRowSegments() << field.Composite_GetPrimaryWidth()
        << field.Composite_GetPrimaryHeight() << field.Composite_GetSecondaryWidth()
        << field.Composite_GetSecondaryHeight() << field.Composite_GetSecondaryRows()
        << field.Composite_GetSecondaryRowHeight() << field.Composite_GetSeparatorHeight()
        << field.Composite_GetStackedRowsSpaceHeight();
    WriteData(device, field);
}

}  // namespace

// Whether both ID ranges hold at most 200 IDs: from 1 to 200 passes, as 200 < 201, and from 1 to
// 201 does not. The sum is made in 64 bits, since a minimum near the top of 32 bits would wrap to
// a small number. A maximum below the minimum passes too.
bool Module::Engine::HasFewIDs() const {
    constexpr std::uint32_t kFew = 200;
    QDCacheSettings settings{};
    GetCacheSettings(&settings);
    const auto few = [](std::uint32_t min, std::uint32_t max) {
        return std::min<std::uint32_t>(max, prtcache::kHighestID) < std::uint64_t{min} + kFew;
    };
    return few(settings.FormatIDMin, settings.FormatIDMax) && few(settings.GraphicIDMin, settings.GraphicIDMax);
}

// Nothing is deleted if either range is wide, even when the formats' own range is small.
void Module::Engine::Format_DeleteAll(prtstream& stream) {
    if (HasFewIDs()) LineEngine::Format_DeleteAll(stream);
}

void Module::Engine::Graphic_DeleteAll(prtstream& stream) {
    if (HasFewIDs()) LineEngine::Graphic_DeleteAll(stream);
}

Module::Module(PrinterModel* model) : CuttingDevice(model) {
    // The device keeps working with this member, which is ready here because members are built
    // before the constructor's body runs.
    SetCacheEngine(&engine_);
    SetPctProcessor(std::make_unique<Processor>());
    GetPctProcessor()->SetPrtDev(this);
}

void Module::EndPage() {
    prtstream& out = *GetPrtStream();
    InitializeVariablePageLengthParameters();
    out << GetPctProcessor()->ProcessPhase(0) << Tag_Copies("1") << IsTemplateStored();

    // The right edge of the content is the whole format, so two pages that both reach to 800 give
    // the same text, however much they differ otherwise.
    engine_.format = std::to_string(GetPageContentBounds().right);
    engine_.OutputFormat(out);
    engine_.SelectFormat(out);
    CuttingDevice::EndPage();
}

template <class Field, class Drawn>
Field& Module::Add(const Drawn& drawn) {
    auto field = std::make_unique<Field>(drawn, GetCurrentSideFieldCollection());
    // Taken before the move, which changes the owner but not the address of the field. The
    // reference is good for as long as the side keeps the field.
    Field& added = *field;
    AddFieldToCurrentSide(std::move(field));
    added.GetBounds();
    return added;
}

// A thick figure comes in a thousand strokes, which are not kept.
void Module::DrawLine(const QDLineData& line) {
    const prtfield_line field(line, GetCurrentSideFieldCollection());
    field.GetBounds();
    field.GetBoundsDiagonal();
}

void Module::DrawBox(const QDBoxData& box) { prtfield_box(box, GetCurrentSideFieldCollection()).GetBounds(); }

void Module::Draw(SBITMAP& bitmap) {
    const TransformGraphics placed(*this, bitmap, RotationFlag::None);
    // Without a processed row there would be nothing to copy below.
    if (!placed.IsValid() || bitmap.GetProcessedHeight() == 0) return;

    auto image = std::make_unique<prtfield_image>(GetCurrentSideFieldCollection());
    image->Allocate(bitmap.GetProcessedWidth(), 1, 1);
    // Only the first row is kept, so bitmaps that differ further down are the same graphic to the
    // cache.
    std::copy_n(bitmap.ProcessedScanline(0, 0), image->GetByteWidth(), image->GetRow(0, 0));

    prtstream& out = *GetPrtStream();
    engine_.UseGraphic(out, image.get(), bitmap.GetUserValue());
    // A graphic that the cache already holds is recalled without being stored again. The image is
    // handed to the side last, because the engine still needs it up to the recall.
    if (!image->IsStored()) engine_.Store(out, *image);
    engine_.Recall(out, *image);
    AddFieldToCurrentSide(std::move(image));
}

void Module::Draw(TextData& text) {
    AdjustPos(text, 0, 0);
    // Text that the template does not print ends here, before a field is added or anything is
    // written. The barcodes below ignore this result and are drawn in any case.
    if (IsTemplateFile() && GetPctProcessor()->Parse(&text) == PctParseResult::NotPrinted) return;
    WriteData(*this, Add<prtfield_text>(text));
}

void Module::Draw(MagneticStripeData& stripe) { *GetPrtStream() << Add<prtfield_magstripe>(stripe).GetData(); }

void Module::Draw(RFIDData& tag) {
    const prtfield_RFID& field = Add<prtfield_RFID>(tag);
    *GetPrtStream() << field.GetStartingBlock() << field.IsFirstRFIDField() << field.GetRFIDSettings().GetRetries();
    WriteData(*this, field);
}

void Module::Draw(BarcodeData2D& barcode) {
    if (IsTemplateFile()) GetPctProcessor()->Parse(&barcode);
    // The data is fetched before the field is made from the barcode, and after the template has
    // parsed it.
    GetData(barcode.GetBarcode().get());
    WriteBarcode(*this, Add<prtfield_barcode>(barcode));
}

void Module::Draw(BarcodeData1D& barcode) {
    if (IsTemplateFile()) GetPctProcessor()->Parse(&barcode);
    GetData(barcode.GetBarcode().get());
    WriteBarcode(*this, Add<prtfield_barcode>(barcode));
}

}  // namespace vornask::fuzz
