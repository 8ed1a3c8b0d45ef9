#include "vornask/core/printer_info.h"

#include <algorithm>

#include "settings_file.h"
#include "settings_store.h"

namespace vornask {
namespace {

std::shared_ptr<SettingsStore> OpenStore(const PrinterDescription& printer) {
    if (printer.settingsDirectory.empty()) return std::make_shared<SettingsStore>();
    return std::make_shared<SettingsStore>(printer.settingsDirectory, SettingsFileName(printer.name));
}

/// A printer may have thousands of fonts, which `PrinterModel::GetPFM` finds by halving.
PrinterDescription WithSortedPfms(PrinterDescription printer) {
    std::stable_sort(
        printer.fonts.pfms.begin(), printer.fonts.pfms.end(),
        [](const PfmResource& one, const PfmResource& other) { return one.name.CompareNoCase(other.name) < 0; });
    return printer;
}

}  // namespace

std::optional<std::string> PrinterModelDataCache::GetData(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->second);
}

void PrinterModelDataCache::SetData(std::string_view key, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    entries_.insert_or_assign(std::string(key), std::string(bytes));
}

void PrinterModelDataCache::Flush() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

PrinterInfo::Printer::Printer(PrinterDescription described)
    : description(WithSortedPfms(std::move(described))), registry(OpenStore(description)) {}

PrinterInfo::PrinterInfo(PrinterDescription description)
    : printer_(std::make_shared<Printer>(std::move(description))) {}

}  // namespace vornask
