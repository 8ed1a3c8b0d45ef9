#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

inline constexpr std::string_view kDriverEventLogName = "Vornask Printer Driver V3";
/// The bit of a level mask that stands for errors.
inline constexpr std::uint32_t kLogErrors = 0x80000000;

/// The name as an event shows it: each control character, of C0, DEL or the C1 controls of UTF-8, becomes \x and two
/// hexadecimal digits a byte, so that a name from outside cannot end the event's line and forge another.
VORNASK_CORE_EXPORT std::string LoggedName(std::string_view name);

/// A named log. Its events go to the platform's event sink.
class VORNASK_CORE_EXPORT OEventLog {
public:
    /// Empty when the system has no log of that name.
    static std::shared_ptr<OEventLog> NewOEventLog(std::string_view name);

    explicit OEventLog(std::string_view source) : source_(source) {}
    virtual ~OEventLog();

    bool IsLogEnabled(std::uint32_t mask) const { return (mask & kLogErrors) != 0; }
    /// Takes UTF-8. It allocates nothing, so it can still report that memory has run out.
    void LogErrorEvent(std::string_view text) const;

protected:
    std::string source_;
};

/// The driver's log, whose events name the printer that they concern.
class VORNASK_CORE_EXPORT PrinterEventLog : public OEventLog {
public:
    static std::shared_ptr<PrinterEventLog> NewPrinterEventLog();

    PrinterEventLog() : OEventLog(kDriverEventLogName) {}
    void SetPrinterName(const OString& name);
};

}  // namespace vornask
