#include "support/recording_device.h"

namespace vornask::test {
namespace {

const PrinterDescription kMonitored = {.bidirectional = true, .xResolution = 300, .yResolution = 300};

std::string WriteAll(TestPrinter& printer) {
    prtdev& device = printer.device;
    device.GetRegistry().SetBool("UserSettings:Clock/Set Each Job", true);
    printer.StartDoc();
    device.Monitor_StartPage(5);
    device.SmartCard_XPML_Begin("O'Hare & <Co>", "contact", 2);
    device.SmartCard_XPML_End();
    device.RFIDLog_XPML_Begin();
    device.RFIDLog_XPML_Set("TID", 8);
    device.RFIDLog_XPML_Write("EPC", 12);
    device.RFIDLog_XPML_End();
    device.Monitor_EndPage();
    device.Monitor_EndJob();
    return printer.Output();
}

TEST(JobMonitor, EachCommandIsFramedAndNoValueCanEndIt) {
    TestPrinter printer(kMonitored);
    EXPECT_EQ(WriteAll(printer),
              "<xpml><clock action='set' time='now'/></xpml>"
              "<xpml><page quantity='5' pitch='152.4 mm'></xpml>"
              "<xpml><smart_card reader='O&apos;Hare &amp; &lt;Co&gt;' type='contact' copies='2'></xpml>"
              "<xpml></smart_card></xpml>"
              "<xpml><rfid_log action='start'/></xpml>"
              "<xpml><rfid_log action='set' type='TID' size='8'/></xpml>"
              "<xpml><rfid_log action='write' type='EPC' size='12'/></xpml>"
              "<xpml><rfid_log action='end'/></xpml>"
              "<xpml></page></xpml>"
              "<xpml><end/></xpml>");
}

TEST(JobMonitor, ThePitchRunsAlongTheMediaAndTheClockIsSetOnlyOnRequest) {
    TestPrinter printer(kMonitored, {.orientation = 1});
    printer.StartDoc();
    printer.device.Monitor_StartPage(1);
    EXPECT_EQ(printer.Output(), "<xpml><page quantity='1' pitch='152.4 mm'></xpml>");
}

TEST(JobMonitor, IsSilentWithoutAMonitorInATemplateOrWhenTurnedOff) {
    TestPrinter unmonitored;
    EXPECT_EQ(WriteAll(unmonitored), "");

    TestPrinter inTemplate(kMonitored);
    inTemplate.Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0));
    inTemplate.Escape(EscapeCode::SetOptimization, std::uint16_t{Optimization::TemplateFile});
    EXPECT_EQ(WriteAll(inTemplate), "\xA7[SECTION:Settings]\r\n");

    TestPrinter turnedOff(kMonitored);
    turnedOff.Escape(EscapeCode::SetMonitorOptions, QDMonitorOptions{.Flags = 1});
    EXPECT_EQ(WriteAll(turnedOff), "");
    turnedOff.Escape(EscapeCode::EnableMonitorTagging, std::uint8_t{2});
    EXPECT_TRUE(turnedOff.device.Monitor_XpmlTaggingAllowed());
}

}  // namespace
}  // namespace vornask::test
