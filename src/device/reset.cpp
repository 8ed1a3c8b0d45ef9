#include <utility>

#include "vornask/device/prtdev.h"
#include "vornask/templates/processor.h"

namespace vornask {

void prtdev::Reset() {
    ReplaceSpoolerWriter();
    for (const auto& fields : state_.fields) fields->SetEngine(this);
    state_.job.configurationPending = true;
}

void prtdev::ResetDCW(prtdev* target, prtdev* source) {
    // What the source has collected comes before all that the target will write.
    source->stream_->flush();
    target->stream_->SetJobMonitorTagging(source->stream_->IsJobMonitorTagging());

    target->codePageMapper_ = source->codePageMapper_;
    target->codePageMapper_.SetModel(target->model_);
    target->UpdateMediaProperties();
    target->ReloadCardCoverageSettings();
    ReloadDocumentManagers();

    target->_ResetDC_Begin(*source);
    target->_ResetDC_End(*source);

    // The target comes last, so that it is the one to keep a stream that both use.
    source->Reset();
    target->Reset();
}

void prtdev::_ResetDC_Begin(prtdev& source) { std::swap(state_, source.state_); }

void prtdev::ReloadDocumentManagers() {}

}  // namespace vornask
