// The steps of a job, and all else that the engine asks of the device.

#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

/// The threshold of the cleaning that leaves nothing in use.
constexpr int kEverything = -3;

}  // namespace

void CacheEngineBase::StartJob() {
    reportedThisJob_ = false;
    redo_.clear();
    const PrinterRegistry registry = device_->GetRegistry();
    // Before the loading, so that no job that uses the memory saves between the two.
    if (!claim_.IsHeld())
        claim_ = registry.ClaimMemory(device_->GetModel()->GetPrinterInfo().GetDescription().name.Narrow());
    withoutMemory_ = !claim_.IsHeld();
    Load(registry);
    if (withoutMemory_) GoWithoutMemory();
    InitList();
    // These were all that could outlive the loading, so no record of the last job is current any more.
    unplaced_.clear();
    inJob_ = true;
    TakeCachingPermission();
}

void CacheEngineBase::StartPage() {
    if (delayClearData_) return;
    LookForOtherJobs();
    prtstream& stream = *device_->GetPrtStream();
    const int page = device_->page_type();
    if (device_->IsPrintingOnFrontSide() && page != PageType::Data) {
        Clean(stream, page == PageType::AfterStatic ? CacheRecord::kOnCurrentPage : CacheRecord::kOnStaticPage);
    }
    TakeCachingPermission();
    allowTemporaryFormat_ = allowDirectGraphics_ = false;
}

void CacheEngineBase::EndJob() {
    if (delayClearData_) return;
    prtstream& stream = *device_->GetPrtStream();
    Clean(stream, kEverything);

    // The commands go out before the records that rely on them are saved.
    stream.flush();
    if (device_->HasOutputFailed() || device_->IsInTextOnlyMode()) ForgetNewRecords();
    inJob_ = false;
    SaveToPrinterSettings();
    graphicsObjects_.clear();
}

void CacheEngineBase::AbandonJob() {
    if (ForgetNewRecords()) SaveToPrinterSettings();
}

void CacheEngineBase::EndDocument() {
    RedoOnStore();
    GiveUpMemory();
}

void CacheEngineBase::GiveUpMemory() {
    claim_.Release();
    withoutMemory_ = false;
}

bool CacheEngineBase::ForgetNewRecords() {
    InitList();
    const std::vector<CacheRecord*> before = std::exchange(records_, {});
    for (CacheRecord* record : before) {
        if (record->IsNew()) Forget(record);
    }
    InitList();
    return records_.size() != before.size();
}

void CacheEngineBase::ResetDCW() { Clean(*device_->GetPrtStream(), CacheRecord::kOnStaticPage); }

void CacheEngineBase::TakeCachingPermission() {
    formats_.CanCache(device_->IsFormatCaching());
    graphics_.CanCache(device_->IsGraphicsCaching());
}

bool CacheEngineBase::IsStaticPage() const { return device_ && device_->IsCurrentPageStatic(); }

prtconfig* CacheEngineBase::GetConfiguration() const { return device_->get_cfg(); }

PrinterRegistry CacheEngineBase::GetPrinterSettings() const { return device_->GetRegistry(); }

OString CacheEngineBase::Name(const CacheRecord* record) const {
    if (const auto* format = dynamic_cast<const CacheRecord_Format*>(record)) {
        return device_ ? device_->Tag_FormatName(Format_Name(format)) : Format_Name(format);
    }
    const auto* graphic = dynamic_cast<const CacheRecord_Graphic*>(record);
    return graphic ? Graphic_Name(graphic) : OString();
}

}  // namespace vornask
