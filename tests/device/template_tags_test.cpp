/*
 * Checks what a device writes when its job is a template: headings that split the output into
 * sections, tags in place of values that stay open, and metadata taken from the template's
 * information block. MakeTemplate sends that block first and then switches the template
 * optimization on. The tests then read the stream, ask its spooler for tags, or ask the device for
 * a metadata key.
 */
#include <gtest/gtest.h>

#include "support/recording_device.h"

namespace vornask::test {
namespace {

void MakeTemplate(TestPrinter& printer, const std::string& information, std::uint32_t moreFlags = 0) {
    printer.Escape(EscapeCode::SetTemplateInformation, information);
    printer.device.SetOptimization(static_cast<std::int32_t>(Optimization::TemplateFile | moreFlags));
}

TEST(TemplateTags, SectionsFrameWhatTheModuleWrites) {
    TestPrinter printer;
    // Writes the names of these steps into the same stream as the headings, so that the expected
    // text shows which heading comes before which step. The first page falls under Format, the
    // second under Data.
    printer.device.onStep = [&](const std::string& step) {
        if (step == "StartDoc" || step.starts_with("End")) printer.stream << step << ';';
    };
    MakeTemplate(printer, TemplateInformationBlock(0), Optimization::FormatMode);
    for (int page = 0; page < 2; ++page) {
        printer.StartPage();
        printer.EndPage();
    }
    printer.EndDoc();
    EXPECT_EQ(printer.Output(),
              "\xA7[SECTION:Settings]\r\nStartDoc;\xA7[SECTION:Format]\r\nEndPage;"
              "\xA7[SECTION:Data]\r\nEndPage;\xA7[SECTION:Cleanup]\r\nEndDoc;");
}

TEST(TemplateTags, StandForTheValuesThatAreLeftOpen) {
    TestPrinter printer;
    // This reference is taken once, and what it answers follows each later change of the template.
    const SpoolerInterface& tags = *printer.stream.GetSpooler();
    printer.device.SetOptimization(Optimization::TemplateFile);
    EXPECT_EQ(tags.Tag_Copies("3"), "3");

    const auto information = TemplateInformationBlock(ValueTag::Copies | ValueTag::BatchCount | ValueTag::FormatName);
    MakeTemplate(printer, information);
    // Without serialization the batch count is the number of copies, so it gets the tag for
    // Copies. Once Serialized is set below, it gets a tag of its own. SerializedCount is not among
    // the open values and keeps its 3.
    EXPECT_EQ(tags.Tag_BatchCount("3"), "\xA7[VALUE:Copies]");
    EXPECT_EQ(tags.Tag_FormatName("F"), "\xA7[VALUE:FormatName]");
    EXPECT_EQ(tags.Tag_SerializedCount("3"), "3");
    MakeTemplate(printer, information, Optimization::Serialized);
    EXPECT_EQ(tags.Tag_BatchCount("3"), "\xA7[VALUE:BatchCount]");
}

TEST(TemplateTags, MetadataIsReadByKey) {
    // A semicolon inside quotes does not end an entry, and keys match in either case. A blank
    // before the equals sign makes a different key, hence `absent`. Entries without a name are
    // skipped, the entities are decoded, and the two UTF-8 bytes of the umlaut become the single
    // byte FC.
    const struct {
        const char *metadata, *expected;
    } cases[] = {{"a='x;key=y';KEY=2 ", "2"},
                 {"key = 2", "absent"},
                 {"=1;;key=", ""},
                 {"key=\"it's\"", "it's"},
                 {"key=&lt;a&amp;b&gt;", "<a&b>"},
                 {"key=Z\xC3\xBCrich", "Z\xFCrich"}};
    for (const auto& [metadata, expected] : cases) {
        TestPrinter printer;
        MakeTemplate(printer, TemplateInformationBlock(0, metadata));
        // The preset value tells a key that is missing, which leaves it alone, from a key whose
        // value is empty.
        OString value = "absent";
        printer.device.GetPCTMetadata("key", value);
        EXPECT_EQ(value, expected) << metadata;
    }
}

TEST(TemplateTags, MetadataOutsideTheRecordIsAbsent) {
    TestPrinter printer({.capabilities = {.OptimizationCapabilities = OptimizationCapability::CachesStoredTemplates}});
    std::string information = TemplateInformationBlock(0, "system='Oracle/XML'");
    MakeTemplate(printer, information);
    EXPECT_TRUE(printer.device.IsFormatCaching());
    // Raises the first byte of the offset, the lowest one on a little-endian machine. The metadata
    // then reaches one byte past the end of the record and must not be read.
    ++information[offsetof(QDTemplateInformation, MetadataOffset)];
    MakeTemplate(printer, information);
    EXPECT_FALSE(printer.device.IsTemplateStored());
}

}  // namespace
}  // namespace vornask::test
