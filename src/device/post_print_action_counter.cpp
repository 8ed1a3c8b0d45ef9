#include "vornask/device/post_print_action_counter.h"

#include <algorithm>

#include "vornask/device/prtdev.h"

#include "foundation/scoped_value.h"

namespace vornask {
namespace {

using namespace PostPrintCapability;

/// With either of these the printer needs no help to act after every label.
constexpr std::uint16_t kActsAfterEveryLabel = EveryLabel | RepeatsInBatch;

/// Null when the configuration asks for no action, or for one that does not exist.
const QDPostPrintActionData::Entry* FindAction(const QDPrinterConfiguration& configuration,
                                               const QDPostPrintActionData& actions) {
    const std::uint32_t type = configuration.PostPrintAction;
    const bool asked = (configuration.PostPrintFlags & kPostPrintActionOn) && type != 0;
    return asked && type < actions.Entries.size() ? &actions.Entries[type] : nullptr;
}

}  // namespace

PostPrintActionCounter::PostPrintActionCounter(prtdev* device)
    : device_(device), largestInterval_(device->GetModel()->GetCutIntervalMax()) {
    if (!IsActive()) return;
    device_->GetConfiguration(configuration_);
    device_->GetPostPrintActionData(&actions_);
}

bool PostPrintActionCounter::IsActive() const {
    return !(device_->state_.job.mediaHandlingSuppression & kSuppressPostPrintCounting) &&
           !device_->SuppressControlledMediaHandling();
}

bool PostPrintActionCounter::IsCountingRequired() const {
    if (!IsActive() || !FindAction(configuration_, actions_)) return false;
    if (device_->IsSerialized() && !Can(Serialized | RepeatsInBatch)) return false;
    const std::int32_t interval = configuration_.PostPrintInterval;
    return !Can(kActsAfterEveryLabel) || (interval != 0 && interval != 1);
}

std::uint16_t PostPrintActionCounter::GetActionValue() const {
    QDPrinterConfiguration configuration{};
    QDPostPrintActionData actions{};
    device_->GetConfiguration(configuration);
    device_->GetPostPrintActionData(&actions);

    const auto* action = FindAction(configuration, actions);
    if (!action || (configuration.PostPrintInterval == 1 && (action->Capabilities & kActsAfterEveryLabel))) return 0;
    return action->Value;
}

void PostPrintActionCounter::SetPageCopies(std::uint32_t copies, std::uint32_t sequenceLength) {
    copies_ = static_cast<std::int32_t>(copies);
    sequenceLength_ = sequenceLength;
    pending_ = !device_->IsFormatPage();
}

void PostPrintActionCounter::ProcessCopies() {
    const bool backToCome = !final_ && device_->IsDoubleSidedPrintingMode() && device_->IsPrintingOnBackSide();
    if (!pending_ || backToCome) return;
    // Lowered first, so that no label is sent twice when the module throws.
    pending_ = false;

    if (device_->IsSerialized()) {
        SendBatch({copies_, LabelsPerAction(), true, sequenceLength_});
    } else if (copies_ < 1) {
        // The module never sees this page, whose fields must not turn up on the next.
        device_->ClearFields();
    } else {
        CountCopies(LabelsPerAction());
    }
}

bool PostPrintActionCounter::Can(std::uint16_t capabilities) const {
    const auto* action = FindAction(configuration_, actions_);
    return action && (action->Capabilities & capabilities);
}

/// 0 when no action falls due by counting.
std::int32_t PostPrintActionCounter::LabelsPerAction() const {
    switch (configuration_.PostPrintInterval) {
        case PostPrintInterval::AfterJob:
            return final_ ? MathUtility::Saturate(std::int64_t{copies_} * sequenceLength_) : 0;
        case PostPrintInterval::AfterCopies: return copies_;
        default: return std::max(configuration_.PostPrintInterval, 0);
    }
}

/// Whether the page's last label is followed by the action even when no interval ends there.
bool PostPrintActionCounter::ActsAtEndOfPage() const {
    return final_ ||
           (configuration_.PostPrintInterval >= 0 && (configuration_.Values & ConfigurationValue::ActAtEndOfPage));
}

/// How many of the `left` copies the printer can take at once and still act in the right places.
std::int32_t PostPrintActionCounter::NextBatchSize(std::int32_t left, std::int32_t perAction) const {
    if (perAction == 0) return left;
    const std::int32_t untilAction = perAction - count_;

    if (Can(RepeatsInBatch) && count_ == 0 && left >= perAction) return left - left % perAction;
    if (Can(RepeatsInBatch | Serialized | EndOfBatch)) return std::min(left, untilAction);
    if (Can(SingleLabels)) return 1;

    // This printer acts after all labels of a batch or after none, so a label with an action goes alone.
    const std::int32_t withoutAction = std::min(untilAction - 1, final_ ? left - 1 : left);
    return std::max(withoutAction, 1);
}

void PostPrintActionCounter::CountCopies(std::int32_t perAction) {
    for (std::int32_t left = copies_; left > 0;) {
        const std::int32_t labels = NextBatchSize(left, perAction);
        left -= labels;
        const bool endsPage = left == 0;

        if (perAction != 0 && labels >= perAction - count_) {
            const std::int32_t interval = std::min(labels, perAction);
            count_ = 0;
            EmitBatches({labels, interval, endsPage});
        } else if (endsPage && ActsAtEndOfPage()) {
            count_ = 0;
            EmitBatches({labels, labels, endsPage});
        } else {
            if (perAction != 0) count_ += labels;
            SendBatch({labels, 0, endsPage});
        }
    }
}

/// Breaks a run whose interval is beyond the printer into labels without an action and single ones with it.
void PostPrintActionCounter::EmitBatches(const Batch& run) {
    if (run.interval <= largestInterval_) return SendBatch(run);
    // Each action follows a batch of one, after the labels before it; what a batch of none prints is the module's to
    // decide.
    for (std::int32_t left = run.copies; left > 0; left -= run.interval) {
        const std::int32_t labels = std::min(left, run.interval);
        SendBatch({labels - 1, 0, false});
        SendBatch({1, 1, run.endsPage && left == labels});
    }
}

void PostPrintActionCounter::SendBatch(const Batch& batch) {
    const ScopedValue lastLabel(lastLabel_, batch.endsPage);
    const ScopedValue copies(device_->copies_, batch.copies);
    const ScopedValue sequenceLength(device_->sequenceLength_, batch.sequenceLength);

    QDPrinterConfiguration configuration = configuration_;
    configuration.PostPrintInterval = batch.interval;
    device_->UpdateConfiguration(configuration);
    device_->CallModuleEndPage();
}

}  // namespace vornask
