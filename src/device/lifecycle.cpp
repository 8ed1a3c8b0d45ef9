// The steps of a job. Their order is fixed: sections, batches, serial numbers and the cache all rely on it.

#include <cstring>
#include <utility>

#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/templates/processor.h"

namespace vornask {
namespace {

/// Keeps a flag raised for a scope, however that is left.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

void prtdev::InitDoc() {
    LoadPassthroughSettings();
    if (is_passthrough()) return;

    // What is left of a failed job that never ended must not begin the next one.
    if (state_.job.output == Output::Failed) stream_->clear();
    state_.job.output = Output::Sound;

    codePageMapper_.RefreshEncodingSettings();
    state_.job.monitorTagging = state_.job.monitorTagging && model_->GetPrinterInfo().IsBidirectionalEnabled();
    state_.job.inDocument = false;
    state_.document = {};
    copies_ = sequenceLength_ = 1;
    documentOrientation_ = orientation_;
    CalculateMediaTrackingOffset();

    get_cfg()->Validate(model_);
    ReloadDocumentManagers();
    ClearTOMQueue();
    ResetState();
    ResetLayerIndex();
    state_.layers.overrides = {};
}

void prtdev::StartDocW() {
    Job& job = state_.job;
    if (job.inDocument) return;
    job.pageStarted = false;
    job.configurationPending = true;
    job.inDocument = true;
    BeginJobOutput();

    if (state_.processor) state_.processor->Reset();
    if (job.mediaHandlingSuppression != 0 || IsTemplateFile()) SaveConfiguration();
    FlushPassthroughBuffer();
    if (job.rawPassthrough) return;

    if (!std::exchange(job.optimizationSet, true)) job.optimization = 0;
    TemplateSection("Settings");
    ResetState();
    stream_->SetJobMonitorTagging(job.monitorTagging && !IsTemplateFile());
    if (get_cfg()->Has(ConfigOption::CancelBatch)) CancelBatch();
    StartDocW();
}

void prtdev::StartPage() {
    Job& job = state_.job;
    prtdev::StartDocW();
    if (job.rawPassthrough || state_.document.pageStartSuppression != 0 || job.pageStarted) return;
    job.pageStarted = true;

    UpdateEffectivePageOrientation();
    FlushPassthroughBuffer();
    if (job.configurationPending) {
        Configuration();
        job.configurationPending = false;
    }
    UpdateOptimizations();
    StartPage();
}

void prtdev::EndPage() {
    if (inModuleEndPage_ || is_passthrough()) return;
    if (std::exchange(state_.document.pageStartSuppression, 0) != 0) return;

    copies_ = mode_.copies;
    ClearTOMQueue();

    const bool formatPage = IsFormatPage();
    TemplateSection(formatPage ? "Format" : "Data");
    if (IsSimplexPrintingMode() || IsPrintingOnBackSide()) {
        FlushPassthroughBuffer();
        CallModuleEndPage();
    }

    OptimizationPageProcessed();
    if (!formatPage) TogglePrintingSide();
    ++pagesProcessed_;
    state_.job.pageStarted = false;
}

void prtdev::EndDoc() {
    if (inModuleEndDoc_) return;
    Job& job = state_.job;
    job.inDocument = false;
    job.optimizationSet = false;

    const bool sheetUnfinished = IsDoubleSidedPrintingMode() && IsPrintingOnBackSide();
    if (sheetUnfinished) CallModuleEndPage();

    if (!job.rawPassthrough) {
        TemplateSection("Cleanup");
        if (IsInTextOnlyMode() && AddCRLFOnPassthrough()) PASSTHROUGH_Write("\r\n", 2);
        FlushPassthroughBuffer();
        SuppressOutput(false);
        CallModuleEndDoc();
    }
    stream_->flush();
    if (job.output == Output::Failed) job.output = Output::FailedInLastJob;

    if (!std::exchange(job.rawPassthrough, false)) {
        for (const auto& fields : state_.fields) fields->ClearAll();
    }
    const std::string& saved = state_.records.savedConfiguration;
    std::memcpy(get_cfg(), saved.data(), saved.size());
    if (RotateBackSide180()) orientation_ = documentOrientation_;
    state_.records = {};
    stream_->ResetVariablePageLengthParameters();
}

void prtdev::CallModuleEndPage() {
    const Raised inModule(inModuleEndPage_);
    EndPage();
}

void prtdev::CallModuleEndDoc() {
    const Raised inModule(inModuleEndDoc_);
    EndDoc();
}

void prtdev::SaveConfiguration() {
    const std::size_t size = GetPrtConfigDependencies().configurationSize;
    state_.records.savedConfiguration.assign(reinterpret_cast<const char*>(get_cfg()), size);
}

void prtdev::BeginJobOutput() {
    if (state_.job.output == Output::FailedInLastJob) state_.job.output = Output::Sound;
}

void prtdev::ReportOutputFailure() {
    state_.job.output = Output::Failed;
    if (const auto& log = stream_->GetEventLog(); log && log->IsLogEnabled(kLogErrors)) {
        log->LogErrorEvent("Writing to the printer failed. The rest of the job is not sent.");
    }
}

void prtdev::TogglePrintingSide() {
    if (IsDoubleSidedPrintingMode()) state_.document.onFrontSide = !state_.document.onFrontSide;
}

void prtdev::UpdateEffectivePageOrientation() {
    if (RotateBackSide180()) orientation_ = (documentOrientation_ + (IsPrintingOnFrontSide() ? 0 : 2)) % 4;
}

}  // namespace vornask
