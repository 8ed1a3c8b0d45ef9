#include <optional>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/device/spooler_interface_gdi.h"
#include "vornask/templates/processor.h"

#include "datafonts/data_font_output.h"

namespace vornask {

void prtdev::Reset() {
    ReplaceSpoolerWriter();
    AdoptJobState();
    if (state_.processor) state_.processor->Reset();
    state_.job.configurationPending = true;
    ResetRFIDJobSettings();
}

void prtdev::ResetDCW(prtdev* target, prtdev* source) {
    // The fonts of these runs may be destroyed with the source, as the RFID fields that are waiting will be.
    source->PrintDataFontCache();
    source->PrintPrinterRFIDComandFileds();
    // What the source has collected comes before all that the target will write. It leaves through the source's own
    // writer, which knows whether the job has failed, also when the target has bound the same stream since.
    source->stream_->Init(source->writer_.get());
    source->stream_->flush();
    target->stream_->SetJobMonitorTagging(source->stream_->IsJobMonitorTagging());

    if (target->cache_ && source->cache_) target->cache_->MoveContentsFrom(*source->cache_);
    target->codePageMapper_ = source->codePageMapper_;
    target->codePageMapper_.SetModel(target->model_);
    target->UpdateMediaProperties();
    target->ReloadCardCoverageSettings();
    ReloadDocumentManagers();
    // Within the document the target will not load its fonts by itself.
    if (target != this) target->ReloadDocumentManagers();

    target->_ResetDC_Begin(*source);
    target->_ResetDC_End(*source);

    // The target comes last, so that it is the one to keep a stream that both use. The job goes on with the passwords
    // of its tags, which a reset between jobs forgets.
    source->Reset();
    const std::optional<RFIDPrintJobSettings> rfidJob = target->state_.rfidJob;
    target->Reset();
    target->state_.rfidJob = rfidJob;
}

void prtdev::_ResetDC_Begin(prtdev& source) {
    std::swap(state_, source.state_);
    AdoptJobState();
    source.AdoptJobState();

    // The quantities that the application set by escape hold on, unless the new DEVMODE asks for other copies. Those
    // are the application's too, and end what the document's text has asked for.
    sequenceLength_ = source.sequenceLength_;
    if (layer_->GetDevMode()->dmCopies == source.layer_->GetDevMode()->dmCopies) {
        mode_.copies = source.mode_.copies;
    } else if (const auto application = std::exchange(state_.records.applicationCopies, std::nullopt)) {
        state_.document.unlimitedCopies = application->unlimited;
    }
    CalculateMediaTrackingOffset();
}

/// Points all that the job has brought along at this device.
void prtdev::AdoptJobState() {
    for (const auto& fields : state_.fields) {
        fields->SetEngine(this);
        fields->UpdateCacheEngine(cache_);
    }
    if (cache_) cache_->SetDevice(this);
    if (state_.records.counter) state_.records.counter->SetDevice(this);
    if (state_.processor) state_.processor->SetPrtDev(this);
}

void prtdev::ReloadDocumentManagers() {
    optionalFonts_.Load(model_);
    downloadedFonts_.Load(model_);
    commandFields_.Load(model_);
    rfid_ = {};
}

}  // namespace vornask
