// The escapes by which an application steers the job.

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "vornask/core/json_utility.h"
#include "vornask/device/driver_layer.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

constexpr std::uint32_t kUnlimited = 0xFFFFFFFF;

OString JobInformation(const prtdev& device) {
    // Only the extension is told, which says what kind of document it was and nothing of its subject.
    const OString& name = device.GetDocumentName();
    const int stop = name.ReverseFind(u'.');
    return JsonUtility::CreateDataPointString("Pages", std::to_string(device.GetTotalPagesProcessed()), true) +
           JsonUtility::CreateDataPointString("DocName", stop > 0 ? name.Mid(stop) : OString(), false);
}

/// Keeps what the application has set, the first time that a document's text sets its own; the end of the document
/// gives it back. What the application sets itself is its own from then on.
template <class Value>
void KeepApplicationValue(std::optional<Value>& kept, const EscapeCall& call,
                          const std::type_identity_t<Value>& value) {
    if (!call.fromText) {
        kept.reset();
    } else if (!kept) {
        kept = value;
    }
}

}  // namespace

// ---- The host -------------------------------------------------------------------------------------------------------

std::uint32_t Escapes::QueryFrameworkVersion(const EscapeCall& call) {
    constexpr std::uint32_t kFrameworkVersion = 4;
    MarkLabelApplication(call);
    return kFrameworkVersion;
}

std::uint32_t Escapes::MarkLabelApplication(const EscapeCall& call) {
    call.device.state_.host.labelApplication = true;
    return 1;
}

std::uint32_t Escapes::MarkActiveXHost(const EscapeCall& call) {
    MarkLabelApplication(call);
    call.device.state_.host.activeX = true;
    return 0;
}

// ---- Quantities and optimisations -----------------------------------------------------------------------------------

std::uint32_t Escapes::SetCopyCount(const EscapeCall& call) {
    if (const std::optional<std::int32_t> copies = call.in.Read<std::int16_t>()) {
        SetCopies({call.device, ByteView(BytesOf(*copies)), nullptr, call.fromText});
    }
    call.Answer(BytesOf(static_cast<std::uint16_t>(call.device.mode_.copies)));
    return 1;
}

std::uint32_t Escapes::SetCopies(const EscapeCall& call) {
    prtdev& device = call.device;
    if (const auto copies = call.in.Read<std::uint32_t>()) {
        // Copies that a document's text asks for are that document's; the application's come back at its end.
        KeepApplicationValue(device.state_.records.applicationCopies, call,
                             {device.mode_.copies, device.state_.document.unlimitedCopies});
        device.state_.document.unlimitedCopies = *copies == kUnlimited;
        device.mode_.copies = std::min(std::max<std::int32_t>(*copies, 1), device.model_->GetMaxExtendedCopies());
    }
    return 1;
}

std::uint32_t Escapes::SetSequenceLength(const EscapeCall& call) {
    prtdev& device = call.device;
    if (const auto length = call.in.Read<std::uint32_t>()) {
        prtdev::Document& document = device.state_.document;
        KeepApplicationValue(document.application.sequence, call, {device.sequenceLength_, document.unlimitedSequence});
        document.unlimitedSequence = *length == kUnlimited;
        device.SetSeqLen(*length == kUnlimited ? 1 : *length);
    }
    return 1;
}

std::uint32_t Escapes::SetOptimization(const EscapeCall& call) {
    MarkLabelApplication(call);
    if (const auto flags = call.in.Read<std::uint16_t>()) {
        call.device.SetOptimization(*flags);
        call.device.UpdateOptimizations();
    }
    return 1;
}

std::uint32_t Escapes::VerifyOptimizations(const EscapeCall& call) {
    if (!call.in) return 0;
    std::uint32_t flags = call.in.ReadOrZero<std::uint16_t>();
    if (flags & Optimization::FormatMode) flags &= ~Optimization::StaticPage;
    flags &= ~std::uint32_t{PostPrintActionCounter(&call.device).GetActionValue()};
    return call.device.VerifyOptimizations(static_cast<std::int32_t>(flags));
}

std::uint32_t Escapes::VerifyAllOptimizations(const EscapeCall& call) {
    return call.in ? call.device.VerifyOptimizationsAll(call.in.ReadOrZero<std::uint16_t>()) : 0;
}

std::uint32_t Escapes::RestartDocument(const EscapeCall& call) {
    prtdev& device = call.device;
    prtdev::Job& job = device.state_.job;
    device.BeginJobOutput();
    device.SendPendingBatches();
    device.SetOptimization(0);
    device.SetSeqLen(1);
    // The job goes on with its tags' passwords, and with what the text of the document that ends has set, until the
    // next document ends. The sequence length to give back then is the restart's.
    const std::optional<RFIDPrintJobSettings> rfidJob = device.state_.rfidJob;
    prtdev::ApplicationSettings application = std::exchange(device.state_.document.application, {});
    if (application.sequence) application.sequence->length = 1;
    device.prtdev::EndDoc();
    device.state_.rfidJob = rfidJob;
    device.state_.document.application = std::move(application);

    // The job goes on, and so does its failure.
    if (device.HasOutputFailed()) job.output = prtdev::Output::Failed;
    device.prtdev::StartDocW();
    job.configurationPending = false;
    return 1;
}

// ---- Switches -------------------------------------------------------------------------------------------------------

std::uint32_t Escapes::SuppressPageStart(const EscapeCall& call) {
    if (const auto value = call.in.Read<std::uint32_t>()) call.device.state_.document.pageStartSuppression = *value;
    return 1;
}

std::uint32_t Escapes::DisableDrawing(const EscapeCall& call) {
    const auto flags = call.in.ReadOrZero<std::uint32_t>();
    prtdev::Document& document = call.device.state_.document;
    KeepApplicationValue(document.application.switches, call, {document.drawingDisabled, document.clippingDisabled});
    document.drawingDisabled = flags & Disable::Drawing;
    document.clippingDisabled = flags & Disable::Clipping;
    return 1;
}

std::uint32_t Escapes::SetEncoding(const EscapeCall& call) {
    if (const auto flags = call.in.Read<std::uint32_t>()) call.device.state_.host.encoding = *flags;
    return 0;
}

std::uint32_t Escapes::SuppressMediaHandling(const EscapeCall& call) {
    if (const auto flags = call.in.Read<std::uint32_t>()) call.device.state_.job.mediaHandlingSuppression = *flags;
    return 0;
}

std::uint32_t Escapes::SetMonitorOptions(const EscapeCall& call) {
    if (const auto options = call.in.Read<QDMonitorOptions>()) {
        call.device.EnableXPMLTagging(!(options->Flags & kMonitorTaggingOff));
    }
    return 1;
}

std::uint32_t Escapes::EnableMonitorTagging(const EscapeCall& call) {
    if (!call.in) return 0;
    call.device.EnableXPMLTagging(call.in.ReadOrZero<std::uint8_t>() != 0);
    return 1;
}

std::uint32_t Escapes::SetLayerIndex(const EscapeCall& call) {
    prtdev& device = call.device;
    if (const auto layer = call.in.Read<std::int32_t>()) {
        prtdev::ApplicationSettings& application = device.state_.document.application;
        KeepApplicationValue(application.layer, call, device.GetLayerIndex());
        if (call.fromText) application.textLayers[device.CurrentSide()].push_back(*layer);
        device.SetLayerIndex(*layer);
    }
    return 0;
}

std::uint32_t Escapes::SetDeviceContext(const EscapeCall& call) {
    if (const auto dc = call.in.Read<HDC>()) call.device.layer_->SetDC(*dc);
    return 0;
}

// ---- Records --------------------------------------------------------------------------------------------------------

std::uint32_t Escapes::SetTemplateInformation(const EscapeCall& call) {
    if (call.in) call.device.state_.records.templateInfo = CloneRecord<QDTemplateInformation>(call.in);
    return 0;
}

std::uint32_t Escapes::SetTextParameters(const EscapeCall& call) {
    if (call.in) call.device.state_.records.textParameters = CloneRecord<QDTextParameters>(call.in);
    return 0;
}

std::uint32_t Escapes::SetSerializationParameters(const EscapeCall& call) {
    if (call.in) call.device.layer_->SetSerializationParameters(call.in.data());
    return 1;
}

std::uint32_t Escapes::UpdateConfiguration(const EscapeCall& call) {
    if (const auto configuration = call.in.Read<QDPrinterConfiguration>())
        call.device.UpdateConfiguration(*configuration);
    return 0;
}

std::uint32_t Escapes::GetJobInformation(const EscapeCall& call) {
    OString& text = call.device.jobInformation_;
    if (text.IsEmpty()) text = JobInformation(call.device);
    const std::uint32_t size = call.Answer({text.c_str(), text.Narrow().size() + 1});
    if (call.out) {
        text.Empty();
        call.device.pagesProcessed_ = 0;
    }
    return size;
}

std::uint32_t Escapes::RunDiagnosticLoop(const EscapeCall& call) {
    return prtdev::RunDiagnosticLoopFromBlock(call.device.layer_, call.in.data());
}

}  // namespace vornask
