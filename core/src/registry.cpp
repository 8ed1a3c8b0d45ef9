/*
 * Reads and writes named settings through a SettingsStore held by a shared pointer. A view puts a
 * prefix before each name, so the same name can have another value in each view. Reads fall back
 * to the caller's value or an empty one. PrinterRegistry adds the store's lock, its change marks
 * and the claim on a printer's memory.
 */
#include "vornask/core/registry.h"

#include <cerrno>

#include "vornask/core/printer_info.h"

#include "settings_store.h"

namespace vornask {
namespace {

template <class T>
std::optional<T> Lookup(const SettingsStore& store, const std::string& prefix, std::string_view name) {
    return prefix.empty() ? store.Get<T>(name) : store.Get<T>(prefix + std::string(name));
}

}  // namespace

OMutex::~OMutex() = default;

ORegistry::ORegistry() : store_(std::make_shared<SettingsStore>()) {}

// View 2 turns "Retries" into "View 2/Retries"; view 0 uses the bare name.
void ORegistry::SetView(int view) { viewPrefix_ = view == 0 ? "" : "View " + std::to_string(view) + "/"; }

std::uint32_t ORegistry::GetDWORD(std::string_view name, std::uint32_t fallback) const {
    return Lookup<std::uint32_t>(*store_, viewPrefix_, name).value_or(fallback);
}

OString ORegistry::GetString(std::string_view name, const OString& fallback) const {
    return Lookup<OString>(*store_, viewPrefix_, name).value_or(fallback);
}

OStringArray ORegistry::GetMultiString(std::string_view name) const {
    return Lookup<OStringArray>(*store_, viewPrefix_, name).value_or(OStringArray());
}

std::string ORegistry::GetBinary(std::string_view name) const {
    return Lookup<std::string>(*store_, viewPrefix_, name).value_or("");
}

// The store locks itself for each value that is set, and saves when its outermost lock ends.
// Holding GetMutex() around several calls therefore makes them one save.
void ORegistry::SetDWORD(std::string_view name, std::uint32_t value) {
    store_->Set(viewPrefix_ + std::string(name), value);
}

void ORegistry::SetString(std::string_view name, const OString& value) {
    store_->Set(viewPrefix_ + std::string(name), value);
}

void ORegistry::SetMultiString(std::string_view name, const OStringArray& values) {
    store_->Set(viewPrefix_ + std::string(name), values);
}

void ORegistry::SetBinary(std::string_view name, std::string_view bytes) {
    store_->Set(viewPrefix_ + std::string(name), std::string(bytes));
}

void PrinterRegistry::init(const PrinterInfo& printer) {
    *this = printer.GetRegistry();
    // This only sets a flag, which the store looks at when its outermost lock is taken; the lock
    // below makes it read now.
    ReadAgain();
    const OAutoLock pickUpChanges(GetMutex());
}

OMutex& PrinterRegistry::GetMutex() const { return *store_; }

std::optional<std::uint64_t> PrinterRegistry::GetChangeMark() const { return store_->Mark(); }

// The store keeps the address of `mark` until its outermost lock ends, so `mark` must live that
// long.
void PrinterRegistry::GetChangeMarkOnUnlock(std::optional<std::uint64_t>& mark) const { store_->SetOnUnlock(mark); }

void PrinterRegistry::ReadAgain() const { store_->ReadAgain(); }

MemoryClaim PrinterRegistry::ClaimMemory(const std::string& printer) const {
    // Under the store's lock, as the store's own files are opened.
    const OAutoLock lock(GetMutex());
    // Without the lock, this would fail with ENOENT, as for a store that has no file.
    const int descriptor = store_->OpenClaim();
    if (descriptor >= 0) {
        FileClaim file(descriptor);
        std::string key = "file " + file.FileIdentity();
        return MemoryClaim::Take(std::move(key), std::move(file));
    }
    // With no file to claim, the printer's name is the key. Other errors, such as EPERM from a
    // store that refused its files, end in a refusal.
    if (errno == ENOENT) return MemoryClaim::Take("printer " + printer, FileClaim());
    return MemoryClaim::Refuse(printer);
}

}  // namespace vornask
