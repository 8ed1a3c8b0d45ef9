// The commands that a job carries for the print monitor.

#include <utility>

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

template <class... Pieces>
void WriteCommand(const prtdev& device, const Pieces&... pieces) {
    if (!device.Monitor_XpmlTaggingAllowed()) return;
    prtstream& stream = *device.GetPrtStream();
    stream.XPML_xpml(true);
    (stream << ... << pieces);
    stream.XPML_xpml(false);
}

/// The text as the value of an attribute, in which it can end neither that nor the command.
OString Escaped(OString text) {
    constexpr std::pair<const char*, const char*> kEntities[] = {
        {"&", "&amp;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}};
    for (const auto& [character, entity] : kEntities) text.Replace(character, entity);
    return text;
}

}  // namespace

void prtdev::Monitor_StartJob() {
    if (registry_.GetBool("UserSettings:Clock/Set Each Job")) WriteCommand(*this, "<clock action='set' time='now'/>");
}

void prtdev::Monitor_StartPage(std::int32_t quantity) {
    Measurement pitch;
    pitch.SetDots(is_portrait() ? GetPrintableHeight() : GetPrintableWidth(), GetYResolution());
    WriteCommand(*this, "<page quantity='", quantity, "' pitch='", pitch.Text("0.1 mm"), "'>");
}

void prtdev::Monitor_EndPage() { WriteCommand(*this, "</page>"); }

void prtdev::Monitor_EndJob() { WriteCommand(*this, "<end/>"); }

void prtdev::SmartCard_XPML_Begin(const OString& reader, const OString& type, int copies) {
    WriteCommand(*this, "<smart_card reader='", Escaped(reader), "' type='", Escaped(type), "' copies='", copies, "'>");
}

void prtdev::SmartCard_XPML_End() { WriteCommand(*this, "</smart_card>"); }

void prtdev::RFIDLog_XPML_Begin() { WriteCommand(*this, "<rfid_log action='start'/>"); }

void prtdev::RFIDLog_XPML_Set(const OString& type, int size) {
    WriteCommand(*this, "<rfid_log action='set' type='", Escaped(type), "' size='", size, "'/>");
}

void prtdev::RFIDLog_XPML_Write(const OString& type, int size) {
    WriteCommand(*this, "<rfid_log action='write' type='", Escaped(type), "' size='", size, "'/>");
}

void prtdev::RFIDLog_XPML_End() { WriteCommand(*this, "<rfid_log action='end'/>"); }

}  // namespace vornask
