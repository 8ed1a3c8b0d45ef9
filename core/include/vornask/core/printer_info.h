#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/printer_description.h"
#include "vornask/core/registry.h"

namespace vornask {

/// Results that are slow to build, kept by key for all models of a printer. Any thread may use it.
class VORNASK_CORE_EXPORT PrinterModelDataCache {
public:
    std::optional<std::string> GetData(std::string_view key) const;
    void SetData(std::string_view key, std::string_view bytes);
    void Flush();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> entries_;
};

/// A handle on one installed printer. Its copies, and every model made from them, share the printer's description,
/// settings store and data cache.
class VORNASK_CORE_EXPORT PrinterInfo {
public:
    /// Opens the printer's settings store.
    explicit PrinterInfo(PrinterDescription description);

    const PrinterDescription& GetDescription() const { return printer_->description; }
    const PrinterRegistry& GetRegistry() const { return printer_->registry; }
    PrinterModelDataCache& GetDataCache() const { return printer_->dataCache; }
    bool IsBidirectionalEnabled() const { return printer_->description.bidirectional; }

private:
    struct Printer {
        explicit Printer(PrinterDescription described);

        const PrinterDescription description;
        const PrinterRegistry registry;
        PrinterModelDataCache dataCache;
    };

    std::shared_ptr<Printer> printer_;
};

}  // namespace vornask
