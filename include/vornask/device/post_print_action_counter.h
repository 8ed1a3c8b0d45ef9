#pragma once

#include <cstdint>

#include "vornask/core/capabilities.h"
#include "vornask/device/job_records.h"
#include "vornask/export.h"

namespace vornask {

class prtdev;

/// Counts labels for a printer that cannot count as far as its post-print action asks: across pages, or beyond its
/// largest interval. The module writes each page once for every batch, with the copies and the interval set so that the
/// printer cuts, peels or tears after the right labels.
///
/// A page waits until the next one starts or the document ends, because only then is it known to be the last.
class VORNASK_EXPORT PostPrintActionCounter {
public:
    /// Takes the device's configuration as it is now.
    explicit PostPrintActionCounter(prtdev* device);
    void SetDevice(prtdev* device) { device_ = device; }

    /// False when the application or the module handles the media itself.
    bool IsActive() const;
    bool IsCountingRequired() const;
    /// The `Optimization` flags that the device's present action rules out.
    std::uint16_t GetActionValue() const;

    /// Takes the page that has just ended. A format page prints no label, and does not wait.
    void SetPageCopies(std::uint32_t copies, std::uint32_t sequenceLength);
    bool IsPending() const { return pending_; }
    /// The page that waits is the document's last.
    void SetFinal() { final_ = true; }
    /// Sends the batches of the page that waits; on a double-sided job, once the sheet is whole.
    void ProcessCopies();
    /// False while the module writes a batch that another of the same page will follow.
    bool IsLastLabel() const { return lastLabel_; }

private:
    struct Batch {
        std::int32_t copies;
        std::int32_t interval;  ///< 0 for no action.
        bool endsPage;
        std::uint32_t sequenceLength = 1;
    };

    bool Can(std::uint16_t capabilities) const;
    std::int32_t LabelsPerAction() const;
    bool ActsAtEndOfPage() const;
    std::int32_t NextBatchSize(std::int32_t left, std::int32_t perAction) const;
    void CountCopies(std::int32_t perAction);
    void EmitBatches(const Batch& run);
    void SendBatch(const Batch& batch);

    prtdev* device_;
    QDPrinterConfiguration configuration_{};
    QDPostPrintActionData actions_{};
    std::int32_t largestInterval_;

    bool pending_ = false;
    bool final_ = false;
    bool lastLabel_ = true;
    std::int32_t copies_ = 1;
    std::uint32_t sequenceLength_ = 1;
    std::int32_t count_ = 0;  ///< Labels since the last action; always fewer than the interval.
};

}  // namespace vornask
