// The steps of a job. Their order is fixed: sections, batches, serial numbers and the cache all rely on it.

#include <cstring>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/templates/processor.h"

#include "datafonts/data_font_output.h"
#include "foundation/scoped_value.h"

namespace vornask {

void prtdev::InitDoc() {
    LoadPassthroughSettings();
    if (is_passthrough()) return;

    // What is left of a failed job that never ended must not begin the next one.
    if (state_.job.output == Output::Failed) stream_->clear();
    state_.job.output = Output::Sound;

    codePageMapper_.RefreshEncodingSettings();
    if (!IsBidirectionalMonitoring()) EnableXPMLTagging(false);
    state_.job.inDocument = false;
    state_.document = {};
    copies_ = sequenceLength_ = 1;
    documentOrientation_ = orientation_;
    CalculateMediaTrackingOffset();

    get_cfg()->Validate(model_);
    ReloadDocumentManagers();
    aliasFonts_.Load(model_);
    ClearTOMQueue();
    ResetState();
    ResetLayerIndex();
    ResetRFIDJobSettings();
    state_.layers.overrides = {};
}

void prtdev::StartDocW() {
    Job& job = state_.job;
    if (job.inDocument) return;
    job.pageStarted = false;
    job.configurationPending = true;
    job.inDocument = true;
    BeginJobOutput();
    // The information that an application asked the size of describes the document before.
    jobInformation_.Empty();

    StartCounting();
    if (state_.processor) state_.processor->Reset();
    if (state_.records.counter || job.mediaHandlingSuppression != 0 || IsTemplateFile()) SaveConfiguration();
    FlushPassthroughBuffer();
    if (job.rawPassthrough) return;

    if (!std::exchange(job.optimizationSet, true)) job.optimization = 0;
    TemplateSection("Settings");
    ResetState();
    if (cache_) cache_->StartJob();
    stream_->SetJobMonitorTagging(Monitor_XpmlTaggingAllowed());
    if (get_cfg()->Has(ConfigOption::CancelBatch)) CancelBatch();
    Monitor_StartJob();
    StartDocW();
}

void prtdev::StartPage() {
    Job& job = state_.job;
    prtdev::StartDocW();
    if (job.rawPassthrough || state_.document.pageStartSuppression != 0 || job.pageStarted) return;
    job.pageStarted = true;

    SendPendingBatches();
    UpdateEffectivePageOrientation();
    FlushPassthroughBuffer();
    if (job.configurationPending) {
        Configuration();
        job.configurationPending = false;
    }
    if (cache_) cache_->StartPage();
    UpdateOptimizations();
    StartPage();
}

void prtdev::EndPage() {
    if (inModuleEndPage_ || is_passthrough()) return;
    if (std::exchange(state_.document.pageStartSuppression, 0) != 0) return;

    // A page that was never started has not sent off the one before it.
    SendPendingBatches();
    copies_ = mode_.copies;
    GetStoredSerialNumbers();
    ClearTOMQueue();
    PrintPrinterRFIDComandFileds();
    PrintDataFontCache();
    // The RFID fields that those runs named belong to this label too.
    PrintPrinterRFIDComandFileds();

    const bool formatPage = IsFormatPage();
    TemplateSection(formatPage ? "Format" : "Data");
    auto& counter = state_.records.counter;
    if (counter) counter->SetPageCopies(copies_, sequenceLength_);
    const bool sentInBatches = counter && counter->IsPending();
    if (!sentInBatches && (IsSimplexPrintingMode() || IsPrintingOnBackSide())) {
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
    const bool endsCacheJob = cache_ && job.inDocument && !job.rawPassthrough && !IsTemplateStored();
    job.inDocument = false;
    job.optimizationSet = false;

    if (!job.rawPassthrough) {
        EndLastPage();
        TemplateSection("Cleanup");
        if (IsInTextOnlyMode() && AddCRLFOnPassthrough()) PASSTHROUGH_Write("\r\n", 2);
        FlushPassthroughBuffer();
        if (endsCacheJob) cache_->EndJob();
        SuppressOutput(false);
        CallModuleEndDoc();
        // The module's trailer may come as passthrough too; no later flush belongs to this job.
        if (!job.rawPassthrough) FlushPassthroughBuffer();
    }
    stream_->flush();
    if (endsCacheJob && HasOutputFailed()) cache_->AbandonJob();
    if (cache_) cache_->EndDocument();
    if (job.output == Output::Failed) job.output = Output::FailedInLastJob;

    job.rawPassthrough = false;
    RestoreApplicationSettings();
    DropDocumentLeftovers(endsCacheJob);
    const std::string& saved = state_.records.savedConfiguration;
    std::memcpy(get_cfg(), saved.data(), saved.size());
    if (RotateBackSide180()) orientation_ = documentOrientation_;
    // The next document begins on a front, also when it opens without `InitDoc`.
    state_.document.onFrontSide = true;
    rfid_ = {};
    // The passwords of the document's tags end with it, also when the next one opens without `InitDoc`. Those that the
    // application gives before it opens are for the next.
    if (state_.rfidJob) ResetRFIDJobSettings();
    commandFields_.ClearRFIDDataFields();
    state_.records = {};
    stream_->ResetVariablePageLengthParameters();
}

/// What the document has left unsent or unused ends with it, in a raw job too, whose bytes alone reach the printer.
void prtdev::DropDocumentLeftovers(bool cacheJobEnded) {
    for (const auto& fields : state_.fields) fields->ClearAll();
    Passthrough& passthrough = state_.passthrough;
    passthrough.pending = {};
    passthrough.inSequence = false;
    passthrough.sequenceText.Empty();
    passthrough.lastTextOut = {};
    if (cache_ && !cacheJobEnded && !cache_->IsDelayClearData()) cache_->ClearGraphicsObjects();
    if (layer_) layer_->ClearSerializationParameters();
}

/// Gives back what the application had set before the document's text set its own: the copies, the sequence length,
/// the drawing switches and the layer, and takes the layers that text added out of the overrides.
void prtdev::RestoreApplicationSettings() {
    Document& document = state_.document;
    if (const auto& application = state_.records.applicationCopies) {
        mode_.copies = application->copies;
        document.unlimitedCopies = application->unlimited;
    }
    const ApplicationSettings application = std::exchange(document.application, {});
    if (const auto& sequence = application.sequence) {
        sequenceLength_ = sequence->length;
        document.unlimitedSequence = sequence->unlimited;
    }
    if (const auto& switches = application.switches) {
        document.drawingDisabled = switches->drawing;
        document.clippingDisabled = switches->clipping;
    }
    if (application.layer) state_.layers.index = *application.layer;
    for (const int side : {kFrontSide, kBackSide}) {
        OTypedArray<int>& overrides = state_.layers.overrides[side];
        for (const int layer : application.textLayers[side]) {
            if (const int at = overrides.Find(layer); at >= 0) overrides.RemoveAt(at);
        }
    }
}

void prtdev::SetCacheEngine(CacheEngineBase* engine) {
    if (cache_ && cache_ != engine) cache_->GiveUpMemory();
    cache_ = engine;
}

void prtdev::StartCounting() {
    auto& counter = state_.records.counter;
    if (!counter.emplace(this).IsCountingRequired()) counter.reset();
}

void prtdev::SendPendingBatches() {
    if (state_.records.counter) state_.records.counter->ProcessCopies();
}

/// Sends the page that waits to be counted, or else a sheet that has only its front.
void prtdev::EndLastPage() {
    if (auto& counter = state_.records.counter) {
        counter->SetFinal();
        counter->ProcessCopies();
    } else if (IsDoubleSidedPrintingMode() && IsPrintingOnBackSide()) {
        CallModuleEndPage();
    }
}

void prtdev::CallModuleEndPage() {
    const ScopedValue inModule(inModuleEndPage_, true);
    EndPage();
}

void prtdev::CallModuleEndDoc() {
    const ScopedValue inModule(inModuleEndDoc_, true);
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
