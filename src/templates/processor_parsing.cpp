// Parsing a field: reading its text, taking its tags, and storing what is left.

#include <algorithm>
#include <string_view>

#include "vornask/core/record_block.h"
#include "vornask/foundation/markers.h"
#include "vornask/templates/processor.h"

namespace vornask {
namespace {

template <class Record>
TextData SerializedLike(const BarcodeData<Record>* barcode) {
    TextData run;
    if (!barcode) return run;
    run.SetSerializationParameters(barcode->GetSerializationParameters());
    if (const auto& record = barcode->GetBarcode()) {
        run.SetFormatMode(record->FormatMode != 0);
        run.SetSerialized(record->Serialized != 0);
        run.SetSerialStep(record->SerializeBy);
    }
    return run;
}

/// Clears the record's sequence fields, for all its holders, and answers a copy of it with other data.
template <class Record>
std::shared_ptr<Record> Rebuild(Record& record, OString text, std::uint32_t codePage) {
    record.FormatMode = 0;
    record.Serialized = 0;
    record.SerializeBy = 0;
    text.SetCodePage(codePage);
    auto rebuilt = MakeRecord(record, text.Narrow(), record.HeaderSize);
    // The header may be longer than the one we know.
    std::copy_n(reinterpret_cast<const char*>(&record + 1), rebuilt->HeaderSize - sizeof(Record),
                reinterpret_cast<char*>(rebuilt.get() + 1));
    return rebuilt;
}

}  // namespace

int PrinterCodeTemplateProcessor::Parse(TextData* run) {
    if (disabled_ || !run) return PctParseResult::Unchanged;
    OString text = OString::CreateUsingCodePage(run->GetString(), job_.codePage);
    FixMistranslatedCommandCharacters(text);
    Debug("Parsing Text Field: ", text);

    int result = ParseFieldText(text, *run);
    if (result == PctParseResult::Rewritten) {
        UpdatePrinterFieldObject(run, text);
        if (text.IsEmpty()) result = PctParseResult::NotPrinted;
    } else {
        Debug("\t^* Item is not a field type, ignoring. *");
    }

    if (run->GetWidth() == 0 && run->GetX() == 0 && run->GetY() == 0) {
        Debug("\t^* Suppressing field output due to no valid text attributes. *");
        result = PctParseResult::NotPrinted;
    }
    return result;
}

template <class Record>
int PrinterCodeTemplateProcessor::ParseBarcode(BarcodeData<Record>* barcode, const char* debugHeading) {
    if (disabled_ || !barcode || !barcode->GetBarcode()) return PctParseResult::Unchanged;
    OString text = OString::CreateUsingCodePage(RecordData(*barcode->GetBarcode()), job_.codePage);
    Debug(debugHeading, text);

    const int result = ParseFieldText(text, CreateTextData(barcode));
    if (result == PctParseResult::Rewritten) UpdatePrinterFieldObject(barcode, text);
    return result;
}

int PrinterCodeTemplateProcessor::Parse(BarcodeData1D* barcode) {
    return ParseBarcode(barcode, "Parsing BarcodeData1D Field: ");
}

int PrinterCodeTemplateProcessor::Parse(BarcodeData2D* barcode) {
    return ParseBarcode(barcode, "Parsing BarcodeData2D Field: ");
}

int PrinterCodeTemplateProcessor::ParseFieldText(OString& text, const TextData& run) {
    // Every tag opens with a pilcrow, and most texts hold none: those are left as they are without building a cursor.
    int result = PctParseResult::Unchanged;
    if (text.Wide().find(kWidePilcrow) != std::u16string::npos) {
        PctDynamicData_FieldData cursor(text, run);
        result = Parse_FieldData(text, cursor);
    }
    if (run.IsSerialized()) Debug("\t ^* Field is serialized");
    return result;
}

int PrinterCodeTemplateProcessor::Parse_FieldData(OString& text, PctDynamicData_FieldData& cursor) {
    bool rewritten = false;
    while (cursor.FindFirstTag() != PctKind::None) {
        if (HandleTag(cursor)) rewritten = true;
    }
    if (!rewritten) return PctParseResult::Unchanged;

    text = cursor.GetFieldText();
    ProcessFilteredData(text);
    text.SetCodePage(job_.codePage);
    return PctParseResult::Rewritten;
}

void PrinterCodeTemplateProcessor::FixMistranslatedCommandCharacters(OString& text) {
    constexpr std::u16string_view kMistranslated = u"\xC2\xB6[";
    if (text.Wide().find(kMistranslated) != std::u16string::npos)
        text.Replace(kMistranslated, kMistranslated.substr(1));
}

TextData PrinterCodeTemplateProcessor::CreateTextData(const BarcodeData1D* barcode) { return SerializedLike(barcode); }

TextData PrinterCodeTemplateProcessor::CreateTextData(const BarcodeData2D* barcode) { return SerializedLike(barcode); }

void PrinterCodeTemplateProcessor::UpdatePrinterFieldObject(TextData* run, const OString& text) {
    if (!run) return;
    run->SetString(text.c_str());
    run->SetFormatMode(false);
    run->SetSerialized(false);
    run->SetSerialStep(0);
}

void PrinterCodeTemplateProcessor::UpdatePrinterFieldObject(BarcodeData1D* barcode, const OString& text) {
    if (!barcode || !barcode->GetBarcode()) return;
    *barcode = {Rebuild(*barcode->GetBarcode(), text, job_.codePage), TakeSerializationParameters()};
}

void PrinterCodeTemplateProcessor::UpdatePrinterFieldObject(BarcodeData2D* barcode, const OString& text) {
    if (!barcode || !barcode->GetBarcode()) return;
    *barcode = {Rebuild(*barcode->GetBarcode(), text, job_.codePage), TakeSerializationParameters()};
}

}  // namespace vornask
