#include "vornask/core/event_log.h"

#include "vornask/platform/system.h"

namespace vornask {

std::shared_ptr<OEventLog> OEventLog::NewOEventLog(std::string_view name) {
    return name == kDriverEventLogName ? std::make_shared<OEventLog>(name) : nullptr;
}

OEventLog::~OEventLog() = default;

void OEventLog::LogErrorEvent(std::string_view text) const { ReportErrorEvent(source_, text); }

std::shared_ptr<PrinterEventLog> PrinterEventLog::NewPrinterEventLog() { return std::make_shared<PrinterEventLog>(); }

void PrinterEventLog::SetPrinterName(const OString& name) {
    source_ = std::string(kDriverEventLogName) + " (" + name.ToUtf8() + ")";
}

}  // namespace vornask
