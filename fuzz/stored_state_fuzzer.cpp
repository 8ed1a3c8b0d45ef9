// The settings file, and jobs that start from whatever it holds: cache records, encodings and the user's settings.

#include "vornask/core/byte_view.h"
#include "vornask/core/sha256.h"

#include "settings_file.h"
#include "support/job.h"

namespace vornask::fuzz {
namespace {

// The entries under `Printer Command Fields/A` go with the field name "A", which `PrintFromStore`
// registers before it draws from this table.
constexpr const char* kNumbers[] = {
    "Cache:Last Automatic Flush",
    "Settings:Cache Size",
    "Settings:Caching Location",
    "Settings:Fonts/Code Page Select Logic",
    "Settings:Fonts/Encoding Validated Checksum",
    "Settings:Format Cache:: ID Max",
    "Settings:Format Cache:: ID Min",
    "Settings:Graphic Cache:: ID Max",
    "Settings:Graphic Cache:: ID Min",
    "Settings:Non-Caching Location",
    "Settings:Passthrough/Add CR//LF",
    "Settings:Passthrough/Enable TextOnly Mode",
    "Settings:Passthrough/Passthrough Escape Text",
    "Settings:Printer Command Fields/A/Action",
    "Settings:Printer Command Fields/A/Starting Block",
    "Settings:Printer Command Fields/A/Tag Type",
    "Settings:RFID/EPC Gen2/Permalock Mode",
    "Settings:RFID/Tag Type",
};
constexpr const char* kTexts[] = {
    "Settings:Data Fonts/Escape Character",
    "Settings:Passthrough/Ending Escape Sequence",
    "Settings:Passthrough/Starting Escape Sequence",
    "Settings:Printer Command Fields/A/Value",
    "Settings:Ribbon/Type",
};
// A draw from here can replace the list of field names, so "A" may be gone again by the time the
// job starts.
constexpr const char* kLists[] = {"Settings:Fonts/Encoding", "Settings:Printer Command Fields/Names"};

void ReadFile(Input& input) {
    const std::vector<char> text = Exact((input.Flag() ? "" : "Vornask settings 1\n") + input.Bytes());
    const auto settings = ParseSettings({text.data(), text.size()});
    // What is compared is the parsed settings and not the text, so the input may be laid out
    // differently from what `FormatSettings` writes.
    if (settings) Require(ParseSettings(FormatSettings(*settings)) == settings, "saved settings read back the same");
}

// Fills the registry first and makes the job afterwards, since the constructor of `Job` already
// creates the device. Settings written later would miss that moment.
void PrintFromStore(Input& input) {
    const PrinterInfo printer(ChoosePrinter(input));
    PrinterRegistry registry = printer.GetRegistry();
    // The count is drawn apart from the records, so it can be negative, or promise more records
    // than the data holds.
    for (const std::string pool : {"Cache:Format Cache", "Cache:Graphic Cache"}) {
        registry.SetDWORD(pool + ":: Count", input.Number());
        const std::string records = input.Bytes();
        registry.SetBinary(pool + ":: Data", records);
        // Digests that may belong to those records, as a save writes them, or may not.
        const std::string digestOfRecords(input.Flag() ? BytesOf(SHA256::Of(records)) : "");
        registry.SetBinary(pool + ":: Digests", digestOfRecords + input.Bytes());
    }
    registry.SetMultiString("Settings:Printer Command Fields/Names", {"A"});
    while (input.Flag()) registry.SetDWORD(input.OneOf(kNumbers), input.Number());
    while (input.Flag()) registry.SetString(input.OneOf(kTexts), input.Text());
    // Splitting at commas gives lists of differing lengths: "a,b" makes two entries.
    while (input.Flag()) {
        OStringArray list;
        list.Split(input.Text(), ",");
        registry.SetMultiString(input.OneOf(kLists), list);
    }

    // From here on the rest of the input plays the job. An encoding is looked up for Cyrillic text
    // and a barcode is sent before the random steps, so both happen whatever those steps turn out
    // to be.
    Job job(printer, input);
    job.Device().SetOptimization(input.Flag() ? 0 : test::kCaching);
    job.Device().GetCodePageMapper()->GetPrinterEncoding(u"Київ", "Resident");
    job.Escape(EscapeCode::DrawBarCode, test::EscapeBlock(QDBarCodeData{}, "1A") + '\0');
    job.Run();
}

}  // namespace

void Run(Input& input) {
    constexpr void (*kWaysIn[])(Input&) = {ReadFile, PrintFromStore};
    input.OneOf(kWaysIn)(input);
}

}  // namespace vornask::fuzz
