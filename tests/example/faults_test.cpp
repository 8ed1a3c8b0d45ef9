// A whole job in which the first call fails, then the second, until it gets through. The sanitizers watch for leaks.

#include "vornask/platform/faults.h"

#include <filesystem>
#include <new>

#include <gmock/gmock.h>

#include "vornask/platform/spooler.h"

#include "example/failing_new.h"
#include "shipping_label.h"
#include "support/system.h"

namespace vornask::test {
namespace {

class Faults : public testing::Test {
protected:
    Faults() {
        PrinterPort first;
        PrinterPort second;
        Print(first);
        Print(second);
        storing_ = first.Received();
        recalling_ = second.Received();
        ForgetState();
    }

    bool Print(PrinterPort& port) { return zpl::PrintShippingLabels(job_, port.GetHandle()); }
    void ForgetState() { std::filesystem::remove_all(job_.stateDirectory); }

    /// Success means that all was sent, and the next job recalls nothing that the printer never got.
    void CheckAftermath(bool succeeded, const std::string& received) {
        if (succeeded) {
            ASSERT_EQ(received, storing_);
        }
        if (ReadFile(job_.stateDirectory + "/ZPL Printer.settings").find("Cache:: Data=") != std::string::npos) {
            ASSERT_EQ(received, storing_);
        }
        ForgetState();
    }

    TempDir folder_;
    LoggedErrors errors_;
    zpl::Job job_ = {.labels = 2, .stateDirectory = folder_ / "state"};
    std::string storing_;
    std::string recalling_;
};

TEST_F(Faults, NoAllocationThatFailsLosesOutputSilently) {
    // The log's own texts must not be what runs out of memory.
    const EventSink sink = SetEventSink([](std::string_view, std::string_view) {});
    bool failed = true;
    for (long allowed = 0; failed; ++allowed) {
        PrinterPort port;
        bool succeeded = false;
        try {
            const FailingAllocation fault(allowed);
            succeeded = Print(port);
            failed = fault.HasFailed();
        } catch (const std::bad_alloc&) {
        }
        ASSERT_TRUE(failed || succeeded);
        ASSERT_NO_FATAL_FAILURE(CheckAftermath(succeeded, port.Received())) << "allocation " << allowed;
    }
    SetEventSink(sink);
}

TEST_F(Faults, NoWriteThatFailsLosesOutputSilentlyOrDamagesTheState) {
    bool failed = true;
    for (int allowed = 0; failed; ++allowed) {
        SCOPED_TRACE(allowed);
        errors_.texts.clear();
        PrinterPort port;
        bool succeeded = false;
        int calls = 0;
        {
            // Every write comes short, so that a failure also meets one that is half done.
            const ScopedFaults faults([&](SystemCall, std::size_t) {
                return calls++ == allowed ? std::nullopt : std::optional<std::size_t>(300);
            });
            succeeded = Print(port);
        }
        failed = calls > allowed;
        EXPECT_EQ(errors_.texts.size(), failed ? 1u : 0u);
        EXPECT_EQ(succeeded, port.Received() == storing_);

        errors_.texts.clear();
        PrinterPort next;
        EXPECT_TRUE(Print(next));
        EXPECT_THAT(errors_.texts, testing::IsEmpty());
        EXPECT_TRUE(next.Received() == storing_ || (succeeded && next.Received() == recalling_));
        ForgetState();
    }
}

}  // namespace
}  // namespace vornask::test
