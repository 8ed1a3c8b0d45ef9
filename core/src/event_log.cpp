#include "vornask/core/event_log.h"

#include "vornask/platform/system.h"

namespace vornask {
namespace {

constexpr unsigned char kDelete = 0x7F;
/// UTF-8 writes the C1 controls, U+0080 to U+009F, as this byte and one of 0x80 to 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kLastC1Trail = 0x9F;

void AppendEscaped(std::string& text, unsigned char byte) {
    text += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

}  // namespace

std::string LoggedName(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool c1 =
            byte == kC1Lead && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= kLastC1Trail;
        if (c1) {
            AppendEscaped(text, byte);
            AppendEscaped(text, static_cast<unsigned char>(name[++i]));
        } else if (byte < ' ' || byte == kDelete) {
            AppendEscaped(text, byte);
        } else {
            text += name[i];
        }
    }
    return text;
}

std::shared_ptr<OEventLog> OEventLog::NewOEventLog(std::string_view name) {
    return name == kDriverEventLogName ? std::make_shared<OEventLog>(name) : nullptr;
}

OEventLog::~OEventLog() = default;

void OEventLog::LogErrorEvent(std::string_view text) const { ReportErrorEvent(source_, text); }

std::shared_ptr<PrinterEventLog> PrinterEventLog::NewPrinterEventLog() { return std::make_shared<PrinterEventLog>(); }

void PrinterEventLog::SetPrinterName(const OString& name) {
    source_ = std::string(kDriverEventLogName) + " (" + LoggedName(name.ToUtf8()) + ")";
}

}  // namespace vornask
