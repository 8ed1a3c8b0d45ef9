/*
 * Checks how the print stream buffers text and when it passes it to the spooler. The fixture is
 * itself the spooler: the stream is bound to it in the constructor, and what arrives through Write
 * is appended to one string that the tests compare. Text stays in the buffer until a flush or
 * until much has gathered.
 */
#include "vornask/core/prtstream.h"

#include <string>

#include <gmock/gmock.h>

#include "vornask/core/dev_mode.h"

namespace vornask {
namespace {

class Stream : public testing::Test, public SpoolerInterface {
protected:
    Stream() { stream.Init(this); }

    void Write(const void* data, std::uint32_t length) override { sent.append(static_cast<const char*>(data), length); }
    int GetResolution() const override { return 0; }
    int GetXResolution() const override { return 0; }
    int GetYResolution() const override { return 0; }
    int GetPrintableWidth() const override { return 0; }
    int GetPrintableHeight() const override { return 0; }
    int GetPrintingOffsetX() const override { return 0; }
    int GetPrintingOffsetY() const override { return 0; }
    PrinterModel* GetModel() const override { return nullptr; }
    prtdev* GetDevice() const override { return nullptr; }
    OString Tag_FormatName(const OString& value) const override { return value; }
    OString Tag_Copies(const OString& value) const override { return value; }
    OString Tag_SerializedCount(const OString& value) const override { return value; }
    OString Tag_BatchCount(const OString& value) const override { return value; }
    void Phase(int) override {}

    prtstream stream;
    std::string sent;
};

TEST_F(Stream, SendsNothingBeforeAFlush) {
    stream << "dropped";
    stream.clear();
    // A std::uint8_t goes out as the number 7, the raw byte 0x80 unchanged, and endl as a line end
    // without a flush.
    stream << "^FO" << -12 << ',' << std::uint8_t{7} << OString::Raw("\x80") << endl;
    // Overtakes the buffered text, which stays behind until the flush.
    stream.WriteThrough("first", 5);
    EXPECT_EQ(sent, "first");
    stream.flush();
    stream.flush();
    EXPECT_EQ(sent, "first^FO-12,7\x80\r\n");
}

TEST_F(Stream, DoesNotHoldAWholeJob) {
    for (int i = 0; i < 1000; ++i) stream << std::string(1000, 'x');
    // Of the 1,000,000 characters fewer than 100,000 may still be held back here.
    EXPECT_GT(sent.size(), 900'000u);
    stream.flush();
    EXPECT_EQ(sent.size(), 1'000'000u);
}

TEST_F(Stream, KeepsCapturedBytesOutOfTheJob) {
    const std::string format(100'000, 'f');
    stream << "a";
    stream.BeginCapture();
    stream << format;
    // During a capture a flush sends nothing and leaves the captured bytes to be read.
    stream.flush();
    EXPECT_EQ(std::string_view(stream.GetCachedBuffer(), stream.GetCachedSize()), format);
    stream.EndCapture();
    stream << "b";
    stream.flush();
    EXPECT_EQ(sent, "ab");
}

TEST_F(Stream, APrinterCommandEndsItsLineOnce) {
    // A line end is added where there is none; an empty command sends nothing, not even that.
    for (const char* command : {"A", "B\n", ""}) prtconfig::SendPrinterCommand(stream, command);
    stream.flush();
    EXPECT_EQ(sent, "A\r\nB\n");
}

}  // namespace
}  // namespace vornask
