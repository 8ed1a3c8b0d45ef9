#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/core/event_log.h"
#include "vornask/core/export.h"
#include "vornask/core/spooler_interface.h"
#include "vornask/core/string.h"

namespace vornask {

/// The length of a label on continuous media, and how far its content is moved, in the unit of the printer's commands.
struct VariablePageLength {
    bool enabled = false;
    std::int32_t length = 0;
    std::int32_t offset = 0;
};

/// The bytes of a job. They are collected, and go to the spooler on `flush` or when 64 KB have come together.
class VORNASK_CORE_EXPORT prtstream {
public:
    prtstream() = default;
    prtstream(const prtstream&) = delete;
    prtstream& operator=(const prtstream&) = delete;
    virtual ~prtstream();

    /// Binds the stream to a spooler that it does not own, or to none. What was collected stays.
    void Init(SpoolerInterface* spooler) { spooler_ = spooler; }
    SpoolerInterface* GetSpooler() const { return spooler_; }
    prtdev* get_prtdev() const { return spooler_ ? spooler_->GetDevice() : nullptr; }
    int GetPageHeight() const { return spooler_ ? spooler_->GetPrintableHeight() : 0; }
    void SetEventLog(std::shared_ptr<OEventLog> log) { eventLog_ = std::move(log); }
    const std::shared_ptr<OEventLog>& GetEventLog() const { return eventLog_; }

    void write(const void* data, std::size_t size);
    /// Without a spooler the bytes stay.
    void flush();
    /// Drops what has not gone to the spooler yet.
    void clear();
    /// Hands bytes straight to the spooler, ahead of those that were collected.
    virtual void WriteThrough(const void* data, std::uint32_t size);

    prtstream& operator<<(std::string_view bytes) {
        write(bytes.data(), bytes.size());
        return *this;
    }
    prtstream& operator<<(const char* bytes) { return *this << std::string_view(bytes ? bytes : ""); }
    prtstream& operator<<(const std::string& bytes) { return *this << std::string_view(bytes); }
    prtstream& operator<<(const OString& text) { return *this << text.Narrow(); }
    prtstream& operator<<(char byte) { return *this << std::string_view(&byte, 1); }
    prtstream& operator<<(prtstream& (*manipulator)(prtstream&)) { return manipulator(*this); }
    /// Writes the number in decimal.
    template <std::integral Number>
    prtstream& operator<<(Number number) {
        char digits[24];
        return *this << std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), +number).ptr);
    }

    /// What is written from `BeginCapture` to `EndCapture` is kept apart and does not reach the job.
    virtual void BeginCapture() { captured_.emplace(); }
    /// The room that the captured bytes take in the printer's memory.
    virtual std::uint32_t GetCapturedStorageSize() const { return static_cast<std::uint32_t>(GetCachedSize()); }
    virtual void EndCapture() { captured_.reset(); }
    const char* GetCachedBuffer() const { return captured_ ? captured_->data() : nullptr; }
    std::size_t GetCachedSize() const { return captured_ ? captured_->size() : 0; }

    /// Opens (true) or closes (false) a command for the print monitor, which takes it out of the job.
    void XPML_xpml(bool open) { *this << (open ? "<xpml>" : "</xpml>"); }

    // What the device tells the language module through the stream.
    void SetJobMonitorTagging(bool on) { jobMonitorTagging_ = on; }
    bool IsJobMonitorTagging() const { return jobMonitorTagging_; }
    void SetFrontSide(bool front) { frontSide_ = front; }
    bool IsFrontSide() const { return frontSide_; }
    void SetVariablePageLength(const VariablePageLength& page) { variablePage_ = page; }
    const VariablePageLength& GetVariablePageLength() const { return variablePage_; }
    void ResetVariablePageLengthParameters() { variablePage_ = {}; }

private:
    SpoolerInterface* spooler_ = nullptr;
    std::shared_ptr<OEventLog> eventLog_;
    std::string collected_;
    std::optional<std::string> captured_;
    bool jobMonitorTagging_ = false;
    bool frontSide_ = true;
    VariablePageLength variablePage_;
};

/// Ends a line with CR LF, and does not flush.
inline prtstream& endl(prtstream& stream) { return stream << "\r\n"; }

}  // namespace vornask
