#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vornask/cache/cache_blocks.h"
#include "vornask/cache/cache_record.h"
#include "vornask/cache/prtcache.h"
#include "vornask/cache/prtcachegfx.h"
#include "vornask/core/array.h"
#include "vornask/core/dev_mode.h"
#include "vornask/core/memory_claim.h"
#include "vornask/core/prtstream.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield_image.h"

namespace vornask {

struct StoreLedger;

/// The flags of `CacheEngineBase::UseGraphic`. Any flag marks the graphic as one that is expected to stay in the
/// printer.
namespace GraphicUse {
enum : std::uint32_t {
    ByPage = 0,             ///< In use for the whole job on a static page, and else for this page.
    Static = 0x1,           ///< In use for the whole job.
    ThisPage = 0x80000000,  ///< In use for this page, whatever the other flags say.
};
}  // namespace GraphicUse

/// Decides which formats and graphics the printer keeps, and under which identifiers. A language module derives an
/// engine that writes its printer's commands, owns it, and attaches it with `prtdev::SetCacheEngine`.
///
///     engine.UseGraphic(stream, &image, GraphicUse::ByPage);
///     if (!image.IsStored()) engine.Store(stream, image);
///     engine.Recall(stream, image);
///
/// Between jobs the records live in the printer's settings store, which never claims more than the printer has: what a
/// job deletes is saved at once, the store's lock held from the deletion to the saving, and what it stores only when
/// the job has reached the spooler.
///
/// One job of a printer at a time uses its memory: a job claims it before it loads the store, without waiting, and
/// keeps it until the end of its document. A job that finds it claimed by another job of the printer, in this process
/// or another that shares the printer's settings folder, goes without the printer's memory: it logs one error, recalls
/// and evicts nothing that the store holds, gives every item a temporary record and saves no records. What its
/// application asks of the cache meanwhile is done on the store, as between jobs, and a flush, clearing or deletion
/// again once the job's bytes have gone, since its commands reach the printer only then.
///
/// While a job uses the memory, others may still change the store between jobs or from a job without the memory. The
/// job keeps what it loaded and the identifiers that it stored, deleted or evicted items under. At each start of page,
/// and whenever it saves, it takes in what others have saved meanwhile: their settings and locks, where it has not
/// changed them itself, and their records, where only they acted. An item under an identifier on which both acted, or
/// that a flush or clearing of the records reached, is kept without its digest: it is never recalled, and keeps its
/// identifier until it is evicted.
///
/// When the store cannot be locked, as when another process holds it too long, the engine goes without it until it next
/// loads: it logs one error a job, recalls and evicts nothing that the store holds, gives every item a temporary record
/// and saves nothing, so that no identifier that it uses can contradict the store.
///
/// A hook may be given a temporary record, when every identifier is in use or the format was allowed to be temporary.
class VORNASK_EXPORT CacheEngineBase {
public:
    CacheEngineBase();
    CacheEngineBase(const CacheEngineBase&) = delete;
    CacheEngineBase& operator=(const CacheEngineBase&) = delete;

    // ---- What a language module overrides --------------------------------------------------------------------------

    virtual ~CacheEngineBase();
    /// Takes over the other engine's job. Its records replace this engine's, which describe the same printer.
    virtual void MoveContentsFrom(CacheEngineBase& other);
    /// Both ranges become 0 to 99. An override can go on to give its printer's defaults to `SetCacheSettings`.
    virtual void Reset(const PrinterModel* model);
    /// Selects the job's static format, or else recalls the page's format, if there is one.
    virtual void SelectFormat(prtstream& stream);
    virtual void SelectStaticFormat(prtstream& /*stream*/) {}
    virtual bool IsStaticPage() const;

protected:
    /// Fills the record with what `Format_Create` writes, none of which reaches the job.
    virtual void GenerateFormat(prtstream& stream, CacheRecord_Format* format);

public:
    virtual OString Format_Name(const CacheRecord_Format* /*format*/) const { return {}; }
    /// Writes the commands that make up the page's format.
    virtual void Format_Create(prtstream& /*stream*/) {}
    /// Stores those commands, which `CacheRecord_Format::Send` writes.
    virtual void Format_Store(prtstream& /*stream*/, const CacheRecord_Format* /*format*/) {}
    virtual void Format_Recall(prtstream& /*stream*/, const CacheRecord_Format* /*format*/) {}
    virtual void Format_Delete(prtstream& /*stream*/, const CacheRecord_Format* /*format*/) {}
    /// The base deletes each identifier of the range from the caching location.
    virtual void Format_DeleteAll(prtstream& stream);
    virtual void Format_PrintSample(prtstream& /*stream*/, const CacheRecord_Format* /*format*/) {}

    virtual OString Graphic_Name(const CacheRecord_Graphic* /*graphic*/) const { return {}; }
    /// These two find the pixels and the position in `GetImage`.
    virtual void Graphic_Store(prtstream& /*stream*/, const CacheRecord_Graphic* /*graphic*/) {}
    virtual void Graphic_Recall(prtstream& /*stream*/, const CacheRecord_Graphic* /*graphic*/) {}
    virtual void Graphic_Delete(prtstream& /*stream*/, const CacheRecord_Graphic* /*graphic*/) {}
    virtual void Graphic_DeleteAll(prtstream& stream);
    virtual void Graphic_PrintSample(prtstream& /*stream*/, const CacheRecord_Graphic* /*graphic*/) {}

protected:
    /// Follows a run of deletions, with each location that they were in.
    virtual void Defragment(prtstream& /*stream*/, OTypedArray<std::int32_t>& /*locations*/) {}

    /// The field that is being stored or recalled; null when the call named only a record.
    const prtfield_image* GetImage() const { return image_; }

public:
    // ---- Setting up ------------------------------------------------------------------------------------------------

    void Init(const PrinterModel* model) { Reset(model); }
    void SetDevice(prtdev* device) { device_ = device; }
    prtdev* GetDevice() const { return device_; }
    prtconfig* GetConfiguration() const;

    void GetCacheSettings(QDCacheSettings* settings) const;
    void SetCacheSettings(const QDCacheSettings* settings);
    std::int32_t GetCachingLocation() const { return cachingLocation_; }
    std::int32_t GetTemporaryLocation() const { return nonCachingLocation_; }

    /// Each page starts with the device's optimisations for the first two, and without the next two.
    bool IsFormatCachingAllowed() const { return formats_.CanCache(); }
    void AllowFormatCaching(bool allow) { formats_.CanCache(allow); }
    bool IsGraphicCachingAllowed() const { return graphics_.CanCache(); }
    void AllowGraphicCaching(bool allow) { graphics_.CanCache(allow); }
    bool IsTemporaryFormatAllowed() const { return allowTemporaryFormat_; }
    void AllowTemporaryFormat(bool allow) { allowTemporaryFormat_ = allow; }
    bool IsDirectGraphicAllowed() const { return allowDirectGraphics_; }
    void AllowDirectGraphics(bool allow) { allowDirectGraphics_ = allow; }
    /// While this is set, `StartPage` and `EndJob` do nothing.
    bool IsDelayClearData() const { return delayClearData_; }
    void DelayClearData(bool delay) { delayClearData_ = delay; }

    // ---- The steps of a job, which need the device -----------------------------------------------------------------

    void StartJob();
    void StartPage();
    void EndPage() {}
    void EndJob();
    /// For a job that did not reach the printer: forgets what it stored, in the settings store too.
    void AbandonJob();
    /// At the end of the document, once its bytes have gone, also when its end of job was skipped or it was abandoned:
    /// does again in the store what a job without the printer's memory flushed, cleared or deleted there, and gives up
    /// the job's claim on that memory.
    void EndDocument();
    /// Gives up the claim on the printer's memory, as when the engine is detached from its device.
    void GiveUpMemory();
    /// Whether the running job goes without the printer's memory, since another job holds it or the printer's settings
    /// folder is refused.
    bool IsWithoutMemory() const { return withoutMemory_; }
    /// Releases what the static page and the current page use.
    void ResetDCW();

    // ---- Writing a page --------------------------------------------------------------------------------------------

    /// Makes the page's format the current one, and stores it unless the printer has it.
    void OutputFormat(prtstream& stream);
    /// Links the image to a record, making room for a new one, and tells it whether the printer has it.
    void UseGraphic(prtstream& stream, prtfield_image* image, std::uint32_t flags);
    /// Null when there is none, or it has been dropped.
    CacheRecord_Format* GetStaticFormat() const { return staticFormat_.lock().get(); }
    CacheRecord_Format* GetCurrentFormat() const { return currentFormat_.lock().get(); }
    CacheRecord_Graphic* GetCurrentGraphic() const { return currentGraphic_.lock().get(); }

    /// Each calls the hook for the record's type, and does nothing for null.
    void Store(prtstream& stream, CacheRecord* record);
    void Recall(prtstream& stream, CacheRecord* record);
    void PrintSample(prtstream& stream, const CacheRecord* record);
    /// Also destroys the record, unless the engine is without the store and the record came from there.
    void Delete(prtstream& stream, CacheRecord* record, bool defragmentNow);
    OString Name(const CacheRecord* record) const;
    /// The same for the record of an image, which the hook then finds in `GetImage`. Storing marks the image as stored.
    void Store(prtstream& stream, prtfield_image& image);
    void Recall(prtstream& stream, const prtfield_image& image);

    /// The lowest free identifier of a `CacheType`, or `CacheRecord::kNoID`.
    std::int32_t FindID(int type) const;

    /// Keeps a graphic until the end of the job.
    void AddGraphicsObject(std::unique_ptr<prtcachegfx> graphic) { graphicsObjects_.push_back(std::move(graphic)); }
    /// The first with that identifier, or null.
    prtcachegfx* FindGraphicsObject(std::uint32_t id) const;
    /// Deletes the kept graphics, as `EndJob` does, for a job that ends without it.
    void ClearGraphicsObjects() { graphicsObjects_.clear(); }

    // ---- Between jobs ----------------------------------------------------------------------------------------------

    /// Replaces the records, and the settings that the store has. Nothing may be cached until a job or a page starts.
    void Load(const PrinterRegistry& registry);
    /// During a job, leaves out what that job has stored.
    void Save(PrinterRegistry& registry);
    /// Flushes when the request's schedule says so.
    void AutoFlush(prtstream& stream, const QDAutoFlushData& request);
    /// Deletes all cached items from the printer. Without the store it does nothing; in a job without the printer's
    /// memory it flushes the store's records.
    void Flush(prtstream& stream);
    /// For a job without the printer's memory: does what the application asks of the cache on the store's settings and
    /// records, as between jobs: loaded before, and saved after when `request` answers true. The job's own records stay
    /// empty. The commands go into the job.
    void OnStore(const std::function<bool()>& request);
    /// Locks or unlocks a record for the application. The job's saves keep that over what another saves meanwhile.
    void SetLocked(CacheRecord& record, bool locked);
    /// These two only forget records, and tell the printer nothing.
    void Clear();
    void ClearLocation(std::int32_t location);

    /// Lists the formats and then the graphics for the next two operations. It always answers false.
    bool InitList();
    /// Writes a `QDCacheInfo` and its entries unless `buffer` is null, and answers their size.
    int GetCacheInfo(void* buffer) const;
    CacheRecord* FindRecordByUniqueID(std::uint32_t uniqueID) const;

private:
    class DeletionHold;

    prtcache& PoolOf(int type) { return type == CacheType::Graphic ? static_cast<prtcache&>(graphics_) : formats_; }
    void TakeCachingPermission();
    PrinterRegistry GetPrinterSettings() const;
    void SaveToPrinterSettings();
    void GoWithoutStore();
    void GoWithoutMemory();
    /// Neither the store's lock nor the printer's memory is missing.
    bool UsesMemory() const { return !withoutStore_ && !withoutMemory_; }
    void RedoOnStore();
    /// Under the store's lock.
    void TakeOthersChanges(const PrinterRegistry& registry);
    void DoubtRecords(int type, const std::vector<std::int32_t>& ids, bool everywhere);
    void TakeInLocks(int type);
    void LookForOtherJobs();
    void NoteCommandFor(const CacheRecord& record);
    bool ForgetNewRecords();

    CacheRecord* FindCached(const CacheRecord& content);
    bool _IsFormatCached(const CacheRecord_Format& format);
    void _CacheFormat(prtstream& stream, std::unique_ptr<CacheRecord_Format> format);
    void UseFormat(CacheRecord_Format& format);
    bool _IsGraphicCached(const CacheRecord_Graphic& graphic);
    void Admit(std::unique_ptr<CacheRecord> record, bool isStatic);

    /// The records, with those most worth keeping first.
    std::vector<CacheRecord*> Prioritize();
    /// Evicts until there is an identifier and then room, as far as it may. False when no identifier came free.
    bool Request(prtstream& stream, int type, std::uint32_t size);
    void Clean(prtstream& stream, int threshold);
    /// Deletes the record, and says so, unless it is locked or in use, or the hold does not allow it.
    bool Kill(prtstream& stream, CacheRecord* record, DeletionHold& hold);
    void DeleteFromPrinter(prtstream& stream, const CacheRecord* record);
    void DeleteRange(prtstream& stream, CacheRecord& scratch);
    void Forget(CacheRecord* record);
    void FinishDeleting(prtstream& stream);
    void NoteDeletions();
    void _AddFragmentedLocation(std::int32_t location);
    void _Defragment(prtstream& stream);

    prtcache_graphic graphics_;
    prtcache_format formats_;
    std::vector<std::unique_ptr<CacheRecord>> unplaced_;  ///< In use, but in no pool for want of an identifier.
    std::vector<CacheRecord*> records_;                   ///< Emptied before any record is destroyed.
    std::weak_ptr<CacheRecord_Format> staticFormat_;
    std::weak_ptr<CacheRecord_Format> currentFormat_;
    std::weak_ptr<CacheRecord_Graphic> currentGraphic_;
    const prtfield_image* image_ = nullptr;
    std::vector<std::unique_ptr<prtcachegfx>> graphicsObjects_;
    OTypedArray<std::int32_t> fragments_;
    std::unique_ptr<StoreLedger> ledger_;
    MemoryClaim claim_;
    /// What an application flushed, cleared or deleted in the store for a job without the printer's memory: an
    /// identifier of a type, or everything.
    struct StoreChange {
        bool everything = false;
        int type = 0;
        std::int32_t id = 0;
    };
    std::vector<StoreChange> redo_;

    std::uint32_t cacheSize_ = 0;
    std::uint64_t memoryUsed_ = 0;
    std::int32_t cachingLocation_ = 0;
    std::int32_t nonCachingLocation_ = 0;

    prtdev* device_ = nullptr;
    bool inJob_ = false;
    bool storeOutdated_ = false;  ///< The settings store still has a record that was dropped.
    bool withoutStore_ = false;
    bool withoutMemory_ = false;
    bool onStore_ = false;  ///< In `OnStore`.
    bool reportedThisJob_ = false;
    bool allowTemporaryFormat_ = false;
    bool allowDirectGraphics_ = false;
    bool delayClearData_ = false;
};

}  // namespace vornask
