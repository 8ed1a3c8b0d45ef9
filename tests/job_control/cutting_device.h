/*
 * Simulates a printer with a cutter, so that tests can see which batches reach a language module
 * and with what interval. CuttingPrinter builds the description, sets the interval and runs pages
 * through the escapes; CuttingDevice records each batch in EndPage and writes it to the output.
 * The functions at the end build the block of an escape and the text form in which a document
 * carries it.
 */
#pragma once

// A language module for a printer with a cutter, and requests as a document's text holds them.

#include <string>
#include <vector>

#include "support/recording_device.h"

namespace vornask::test {

struct Batch {
    std::uint32_t copies;
    std::int32_t interval;

    friend bool operator==(const Batch&, const Batch&) = default;
    friend void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.copies << '/' << batch.interval; }
};

inline constexpr std::uint32_t kCut = 2;

/// Writes each page as its printer commands and then "copies/interval;".
class CuttingDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;

    // Carries the record over when a reset replaces the device, so batches sent earlier stay
    // visible. The source must itself be a CuttingDevice.
    void _ResetDC_End(prtdev& source) override { std::swap(batches, static_cast<CuttingDevice&>(source).batches); }
    void GetConfiguration(QDPrinterConfiguration& configuration) override {
        prtdev::GetConfiguration(configuration);
        configuration.PostPrintFlags = kPostPrintActionOn;
        configuration.PostPrintAction = action;
        configuration.PostPrintInterval = Interval();
    }
    void UpdateConfiguration(const QDPrinterConfiguration& configuration) override {
        prtdev::UpdateConfiguration(configuration);
        SetInterval(configuration.PostPrintInterval);
    }
    void EndPage() override {
        RecordingDevice::EndPage();
        // Comes after the base call, so a step handler that throws there leaves no entry for the
        // batch.
        batches.push_back({GetBatchTotal(), Interval()});
        for (const int side : {kFrontSide, kBackSide}) Phase(kPhasePrinterCommands, side);
        *GetPrtStream() << GetBatchTotal() << '/' << Interval() << ';';
        // Both sides are written by now; fields that stayed would be printed again with the next
        // page.
        ClearFields();
    }

    /// The interval is part of the job configuration, as in a real module.
    std::int32_t Interval() const { return ByteView(BytesOf(*get_cfg())).ReadOrZero<std::int32_t>(); }
    void SetInterval(std::int32_t interval) {
        BytesOf(interval).copy(reinterpret_cast<char*>(get_cfg()->ModuleData), sizeof interval);
    }

    std::uint32_t action = kCut;
    std::vector<Batch> batches;
};

struct CuttingPrinter : BasicTestPrinter<CuttingDevice> {
    CuttingPrinter(std::uint16_t capabilities, std::int32_t interval, std::int32_t largestInterval = 9999,
                   const JobSettings& job = {})
        : BasicTestPrinter(Describe(capabilities, largestInterval), job) {
        // Must wait for the constructor's body, as the interval lives in the configuration of the
        // device that the base holds.
        device.SetInterval(interval);
    }

    void Page(std::uint32_t copies, const char* content = nullptr) {
        // An earlier page may still be waiting at this point and keeps its own count: Page(4)
        // followed by Page(1) gives four labels and one.
        Escape(EscapeCode::SetCopies, copies);
        StartPage();
        if (content) device.DrawPrinterCommandFont(content);
        EndPage();
    }

    static PrinterDescription Describe(std::uint16_t capabilities, std::int32_t largestInterval) {
        PrinterDescription description = {.cutIntervalMax = largestInterval};
        // The sole entry, so a test that sets another action gets a printer without any capability
        // for it.
        description.capabilities.PostPrintActions.Entries[kCut] = {capabilities, Optimization::StaticGraphics};
        return description;
    }
};

/// The block of an escape that carries raw bytes.
inline std::string Counted(std::string_view bytes) {
    // A 16-bit size goes in front, low byte first: "data" becomes six bytes, beginning with 4 and
    // 0. The bytes must number fewer than 65536.
    return std::string(BytesOf(static_cast<std::uint16_t>(bytes.size()))).append(bytes);
}

/// Sends an escape the way that a document's text does.
inline bool SendAsText(prtdev& device, std::uint32_t code, std::string_view block, int x = 0, int y = 0) {
    // Split into two literals because the digits after \x7F would otherwise be read as part of the
    // same hex escape.
    std::u16string text =
        u" \x7F"
        u"0000";
    // As unsigned char, bytes from 0x80 up give no negative index. Code 15010 is 0x3AA2 and goes
    // out low byte first as "A23a": the high digit of a byte in capitals, the low one in small
    // letters, so the reader has to accept both.
    for (const unsigned char byte : std::string(BytesOf(static_cast<std::uint16_t>(code))) + std::string(block)) {
        text += u"0123456789ABCDEF"[byte >> 4];
        text += u"0123456789abcdef"[byte & 0xF];
    }
    return device.TextOutEscape(text.data(), static_cast<int>(text.size()), x, y);
}

}  // namespace vornask::test
