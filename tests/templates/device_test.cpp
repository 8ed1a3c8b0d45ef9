/*
 * Checks how a template processor works once it is attached to a device. The first test follows
 * its resets and its destruction through two whole documents, using one string that both the
 * processor and the device's step callback append to. The second parses barcodes directly and
 * watches the serialization parameters pass from the layer to a barcode.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vornask/templates/processor.h"

#include "support/recording_device.h"
#include "templates/tagged_text.h"

namespace vornask::test {
namespace {

class WatchedProcessor : public PrinterCodeTemplateProcessor {
public:
    explicit WatchedProcessor(std::string& events) : events_(events) {}
    ~WatchedProcessor() override { events_ += "destroyed"; }
    void ResetExt() override { events_ += "reset "; }

private:
    // The destructor still appends to this string, so it must outlive the device that owns the
    // processor.
    std::string& events_;
};

TEST(AttachedProcessor, IsResetOnceBeforeEachDocumentAndDestroyedWithTheDevice) {
    std::string events;
    {
        // The inner scope ends the printer's life before the events are compared.
        TestPrinter printer;
        printer.device.SetPctProcessor(std::make_unique<WatchedProcessor>(events));
        // The callback writes to the same string as the processor, which puts the language's
        // StartDoc in order with the resets.
        printer.device.onStep = [&](const std::string& step) {
            if (step == "StartDoc") events += "start ";
        };
        for (int document = 0; document < 2; ++document) {
            printer.StartDoc();
            printer.StartPage();
            printer.EndPage();
            printer.EndDoc();
        }
    }
    // Each document adds "reset " and then "start ", so the reset comes before the language's own
    // StartDoc; "destroyed" follows when the scope closes.
    EXPECT_EQ(events, "reset start reset start destroyed");
}

TEST(AttachedProcessor, GivesARebuiltBarcodeTheLayersSerializationParameters) {
    TestPrinter printer;
    printer.device.SetPctProcessor(std::make_unique<PrinterCodeTemplateProcessor>());
    PrinterCodeTemplateProcessor& processor = *printer.device.GetPctProcessor();
    processor.SetPrtDev(&printer.device);
    const QDSerializationParameters parameters{.HeaderSize = 4, .TotalSize = 4};
    printer.layer.SetSerializationParameters(&parameters);

    // The plain barcode is parsed first, while the layer still holds the parameters, so its null
    // shows that an unchanged barcode does not take them.
    BarcodeData2D plain(MakeRecord(QD2DBarCodeData{}, "123"), nullptr);
    BarcodeData2D tagged(MakeRecord(QD2DBarCodeData{}, Marked("@[TEMPLATE:Name(n);]")), nullptr);
    processor.Parse(&plain);
    processor.Parse(&tagged);
    EXPECT_FALSE(plain.GetSerializationParameters());
    EXPECT_TRUE(tagged.GetSerializationParameters());
    // The layer has given its parameters up to the rebuilt barcode, so a later one would not get
    // them again.
    EXPECT_FALSE(printer.layer.GetSerializationParameters());
}

}  // namespace
}  // namespace vornask::test
