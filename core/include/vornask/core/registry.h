#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/memory_claim.h"
#include "vornask/core/string.h"

namespace vornask {

class PrinterInfo;
class SettingsStore;

/// The lock of a settings store, held through `OAutoLock`. It keeps out other threads and other processes, and one
/// thread may take it again. Taking it picks up what others have saved; letting it go saves what was set meanwhile, in
/// one step.
class VORNASK_CORE_EXPORT OMutex {
public:
    virtual ~OMutex();
    /// Answers whether other processes are kept out too. A store waits for them a bounded time; when they still hold
    /// it, the lock keeps out only the other threads, nothing set under it is saved, and what another process saves
    /// meanwhile can contradict what was read.
    virtual bool Lock() = 0;
    /// Without `keepChanges`, what was set since the outermost `Lock` is forgotten.
    virtual void Unlock(bool keepChanges) noexcept = 0;
};

/// Holds a mutex for a scope. An exception that leaves the scope undoes its changes, so that half of them are never
/// saved.
class OAutoLock {
public:
    explicit OAutoLock(OMutex& mutex) : mutex_(mutex), keepsOthersOut_(mutex_.Lock()) {}
    ~OAutoLock() { mutex_.Unlock(std::uncaught_exceptions() == exceptions_); }
    OAutoLock(const OAutoLock&) = delete;
    OAutoLock& operator=(const OAutoLock&) = delete;

    /// What `OMutex::Lock` answered.
    bool KeepsOthersOut() const { return keepsOthersOut_; }

private:
    OMutex& mutex_;
    bool keepsOthersOut_;
    int exceptions_ = std::uncaught_exceptions();
};

/// A handle on a store of named values; its copies reach the same store. Names are UTF-8.
///
/// A read touches no file, and answers the default when the value is missing or of another type. A write is saved at
/// once, unless the store's mutex is held. A save that fails is logged, and made up for by the next one.
class VORNASK_CORE_EXPORT ORegistry {
public:
    /// Bound to an empty store of its own, in memory.
    ORegistry();
    explicit ORegistry(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

    /// Each view is a set of values of its own; a new handle has view 0.
    void SetView(int view);

    std::uint32_t GetDWORD(std::string_view name, std::uint32_t fallback = 0) const;
    std::int32_t GetInt(std::string_view name, std::int32_t fallback = 0) const { return GetDWORD(name, fallback); }
    bool GetBool(std::string_view name, bool fallback = false) const { return GetDWORD(name, fallback) != 0; }
    OString GetString(std::string_view name, const OString& fallback = {}) const;
    OStringArray GetMultiString(std::string_view name) const;
    std::string GetBinary(std::string_view name) const;

    void SetDWORD(std::string_view name, std::uint32_t value);
    void SetBool(std::string_view name, bool value) { SetDWORD(name, value); }
    void SetString(std::string_view name, const OString& value);
    void SetMultiString(std::string_view name, const OStringArray& values);
    void SetBinary(std::string_view name, std::string_view bytes);

protected:
    std::shared_ptr<SettingsStore> store_;

private:
    std::string viewPrefix_;
};

/// The settings store of one printer.
class VORNASK_CORE_EXPORT PrinterRegistry : public ORegistry {
public:
    using ORegistry::ORegistry;

    /// Binds the handle to the printer's store, and reads what its file holds.
    void init(const PrinterInfo& printer);
    OMutex& GetMutex() const;

    /// Under the mutex: a mark of what the store holds, which every save, in any process, replaces with one that the
    /// store has not had before. Nothing when the store cannot tell, as after a save by an older version.
    std::optional<std::uint64_t> GetChangeMark() const;
    /// Under the mutex: sets `mark` to the store's mark once the outermost lock is let go, so that it covers what was
    /// set meanwhile. `mark` must live until then.
    void GetChangeMarkOnUnlock(std::optional<std::uint64_t>& mark) const;
    /// The next outermost lock reads the store's file even when no save has changed its mark, as one that was changed
    /// by hand needs.
    void ReadAgain() const;
    /// Claims the printer's memory for a job, without waiting, and answers the claim with its outcome. `printer` names
    /// a printer whose store has no folder; such a printer is taken to be driven by this process alone.
    MemoryClaim ClaimMemory(const std::string& printer) const;
};

}  // namespace vornask
