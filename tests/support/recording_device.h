#pragma once

// A language module that remembers what reaches it, and the printer that it runs on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/platform/spooler.h"

namespace vornask::test {

class RecordingDevice : public prtdev {
public:
    using prtdev::prtdev;

    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    void Release() override { delete this; }

    /// Each step is added to `steps`, and then given to `onStep`, where a test can write to the stream.
    void ResetState() override { Step("ResetState"); }
    void StartDocW() override { Step("StartDoc"); }
    void Configuration() override { Step("Configuration"); }
    void StartPage() override { Step("StartPage"); }
    void EndPage() override { Step("EndPage"); }
    void EndDoc() override { Step("EndDoc"); }
    void CancelBatch() override { Step("CancelBatch"); }

    using prtdev::Draw;
    void DrawLine(const QDLineData& line) override { lines.push_back(line); }
    void DrawBox(const QDBoxData& box) override { boxes.push_back(box); }
    void Draw(TextData& text) override { texts.push_back(text); }
    void Draw(MagneticStripeData& stripe) override { stripes.push_back(stripe); }
    void Draw(RFIDData& tag) override { tags.push_back(tag); }
    void Draw(BarcodeData2D& barcode) override { codes2D.push_back(barcode); }
    void Draw(BarcodeData1D& barcode) override { barcodes.push_back(barcode); }

    std::vector<std::string> steps;
    std::function<void(const std::string& step)> onStep;
    std::vector<QDLineData> lines;
    std::vector<QDBoxData> boxes;
    std::vector<TextData> texts;
    std::vector<MagneticStripeData> stripes;
    std::vector<RFIDData> tags;
    std::vector<BarcodeData2D> codes2D;
    std::vector<BarcodeData1D> barcodes;

protected:
    void Step(const std::string& name);
};

/// What the user chose for a job.
struct JobSettings {
    int orientation = 0;  ///< Quarter turns.
    std::int16_t copies = 1;
    std::int16_t color = DMCOLOR_MONOCHROME;
    std::int16_t duplex = DMDUP_SIMPLEX;
    std::int16_t resolution = 0;  ///< 0 for the model's.
    std::int16_t paperSize = 0;
    std::int16_t paperWidth = 0;  ///< With the length, in tenths of a millimetre.
    std::int16_t paperLength = 0;
    prtconfig configuration{};
};

/// Gives a layer its model and its DEVMODE.
void SetUpLayer(DriverLayer_Win32& layer, const PrinterInfo& printer, const JobSettings& job);

/// A device of type `Device`, enabled and ready for a document, that prints into memory.
template <class Device>
struct BasicTestPrinter {
    explicit BasicTestPrinter(const PrinterDescription& description = {}, const JobSettings& job = {})
        : BasicTestPrinter(PrinterInfo(description), job) {}

    /// For a printer whose settings were made beforehand, or that two devices share.
    explicit BasicTestPrinter(const PrinterInfo& printer, const JobSettings& job = {}) : device(Make(printer, job)) {
        device.SetPrtStream(&stream);
        device.init(&layer, port.GetHandle());
        device.InitDoc();
        if constexpr (requires { device.steps; }) device.steps.clear();
    }

    // The steps of a job, as GDI calls them.
    void StartDoc() { device.prtdev::StartDocW(); }
    void StartPage() { device.prtdev::StartPage(); }
    void EndPage() { device.prtdev::EndPage(); }
    void EndDoc() { device.prtdev::EndDoc(); }

    /// Sends a plain value, or a block of bytes, as the input of an escape.
    template <class Input>
    std::uint32_t Escape(std::uint32_t code, const Input& input, void* output = nullptr) {
        if constexpr (std::is_same_v<Input, std::string>) {
            return device.Escape(code, input.c_str(), output);
        } else {
            return device.Escape(code, &input, output);
        }
    }

    /// All that the job has written so far.
    const std::string& Output() {
        stream.flush();
        return port.Received();
    }

    PrinterPort port;
    prtstream stream;
    DriverLayer_Win32 layer;
    Device& device;

private:
    Device& Make(const PrinterInfo& printer, const JobSettings& job) {
        SetUpLayer(layer, printer, job);
        auto* made = new Device(layer.GetModel());
        layer.SetDevice(made);
        return *made;
    }
};

using TestPrinter = BasicTestPrinter<RecordingDevice>;

/// The block of a drawing escape: the header, with its size set, and the data.
template <class Header>
std::string EscapeBlock(Header header, std::string_view data) {
    header.HeaderSize = sizeof header;
    return std::string(BytesOf(header)).append(data);
}

/// The block that makes a job a template, once `Optimization::TemplateFile` is set.
std::string TemplateInformationBlock(std::uint8_t valueTags, std::string_view metadata = {});

}  // namespace vornask::test
