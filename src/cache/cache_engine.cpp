// What the engine does while a page is written: it finds a format or a graphic in the printer, or admits it.

#include "vornask/cache/cache_engine.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "cache/store_ledger.h"
#include "foundation/scoped_value.h"

namespace vornask {
namespace {

/// Keeps what is written to a stream apart for a scope, however that is left.
class Capture {
public:
    explicit Capture(prtstream& stream) : stream_(stream) { stream_.BeginCapture(); }
    ~Capture() { stream_.EndCapture(); }
    // A copy would end the same capture twice.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    prtstream& stream_;
};

template <class T>
void MoveToEnd(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

}  // namespace

CacheEngineBase::CacheEngineBase() : ledger_(std::make_unique<StoreLedger>()) {
    formats_.SetEngine(this);
    graphics_.SetEngine(this);
}

// Defined here, where StoreLedger is a complete type, as its deletion through the unique_ptr
// requires.
CacheEngineBase::~CacheEngineBase() = default;

void CacheEngineBase::Reset(const PrinterModel* model) {
    formats_.Reset(model);
    graphics_.Reset(model);
}

void CacheEngineBase::MoveContentsFrom(CacheEngineBase& other) {
    // Moving from itself would clear the very contents that are to be kept.
    if (&other == this) return;
    for (const std::int32_t location : other.fragments_) _AddFragmentedLocation(location);
    // These lists are appended to what this engine holds, while the settings further down are
    // overwritten.
    MoveToEnd(unplaced_, other.unplaced_);
    MoveToEnd(graphicsObjects_, other.graphicsObjects_);

    Clear();
    // The list holds bare pointers to records that the other engine is about to give up.
    other.records_.clear();
    formats_.StealCachedContentsFrom(other.formats_);
    graphics_.StealCachedContentsFrom(other.graphics_);
    staticFormat_ = std::move(other.staticFormat_);
    currentFormat_ = std::move(other.currentFormat_);
    currentGraphic_ = std::move(other.currentGraphic_);

    cacheSize_ = other.cacheSize_;
    cachingLocation_ = other.cachingLocation_;
    nonCachingLocation_ = other.nonCachingLocation_;
    // The other engine is left outside a job and with nothing outstanding, so it does not act on
    // state that now belongs here.
    inJob_ = std::exchange(other.inJob_, false);
    storeOutdated_ = std::exchange(other.storeOutdated_, false);
    withoutStore_ = other.withoutStore_;
    // Never copied, so that no two engines hold one claim.
    claim_ = std::exchange(other.claim_, {});
    withoutMemory_ = std::exchange(other.withoutMemory_, false);
    redo_ = std::exchange(other.redo_, {});
    reportedThisJob_ = other.reportedThisJob_;
    allowTemporaryFormat_ = other.allowTemporaryFormat_;
    allowDirectGraphics_ = other.allowDirectGraphics_;
    // Swapped and not moved, so that both engines still have a ledger; NoteCommandFor uses it
    // without a check.
    std::swap(ledger_, other.ledger_);
    // Built last, when the pools have their new contents.
    records_ = Prioritize();
}

std::int32_t CacheEngineBase::FindID(int type) const {
    if (type == CacheType::Format) return formats_.FindID();
    return type == CacheType::Graphic ? graphics_.FindID() : CacheRecord::kNoID;
}

CacheRecord* CacheEngineBase::FindCached(const CacheRecord& content) {
    const prtcache& pool = PoolOf(content.GetType());
    // Without caching permission or memory nothing is looked up, and the caller treats the content
    // as new.
    CacheRecord* cached = pool.CanCache() && UsesMemory() ? pool.FindMatch(content) : nullptr;
    // The hit is counted here, so call this only for a real use of the content.
    if (cached) cached->IncrementHits();
    return cached;
}

void CacheEngineBase::Admit(std::unique_ptr<CacheRecord> record, bool isStatic) {
    prtcache& pool = PoolOf(record->GetType());
    record->SetNew(true);
    // A record made while caching is not permitted is marked as not kept, whatever isStatic says.
    record->SetHits(pool.CanCache() ? 1 : CacheRecord::kNotKept);
    record->SetCached(pool.CanCache() && isStatic);

    if (!UsesMemory()) {
        record->SetTemporary();
        record->SetLocation(nonCachingLocation_);
    } else {
        pool.Add(record.get());
    }
    // Ownership parts here: a temporary record stays in unplaced_, which the next StartJob clears,
    // and for any other this pointer lets go, as the pool has had it since Add. Callers that still
    // need the record must take a reference or a watch before they hand it over.
    if (record->IsTemporary()) {
        unplaced_.push_back(std::move(record));
    } else {
        NoteCommandFor(*record.release());
    }
}

// ---- Formats -------------------------------------------------------------------------------------------------------

void CacheEngineBase::OutputFormat(prtstream& stream) {
    // The format is always generated first, since only its bytes can show whether the printer has
    // it already. The capture keeps them out of the normal output until then.
    auto format = std::make_unique<CacheRecord_Format>();
    GenerateFormat(stream, format.get());
    if (!_IsFormatCached(*format)) _CacheFormat(stream, std::move(format));
}

void CacheEngineBase::GenerateFormat(prtstream& stream, CacheRecord_Format* format) {
    const Capture capture(stream);
    Format_Create(stream);
    // Copied while the capture is still open, because the destructor ends it. The size set next is
    // the storage that the stream reckons, which is not the byte count.
    format->SetData(stream.GetCachedBuffer(), static_cast<int>(stream.GetCachedSize()));
    format->SetSize(stream.GetCapturedStorageSize());
}

bool CacheEngineBase::_IsFormatCached(const CacheRecord_Format& format) {
    // The cast holds because FindCached searches only the pool of the content's own type.
    auto* cached = static_cast<CacheRecord_Format*>(FindCached(format));
    if (cached) UseFormat(*cached);
    return cached != nullptr;
}

void CacheEngineBase::_CacheFormat(prtstream& stream, std::unique_ptr<CacheRecord_Format> format) {
    // Taken before the pointer is moved away; the record itself stays where it is on the heap.
    CacheRecord_Format& record = *format;
    const bool temporary = allowTemporaryFormat_ && !formats_.CanCache();
    if (temporary) {
        // A temporary format claims no room, so nothing is requested for it either.
        record.SetSize(0);
    } else {
        Request(stream, CacheType::Format, record.GetSize());
    }
    Admit(std::move(format), IsStaticPage());
    if (temporary) record.SetTemporary();
    UseFormat(record);

    try {
        Format_Store(stream, &record);
    } catch (...) {
        // The record was admitted before its commands were written. Left in place after a failure,
        // it would match later pages and be recalled though it was never fully stored.
        Forget(&record);
        throw;
    }
}

void CacheEngineBase::UseFormat(CacheRecord_Format& format) {
    const bool isStatic = IsStaticPage();
    format.SetAge(isStatic ? CacheRecord::kOnStaticPage : CacheRecord::kOnCurrentPage);
    currentFormat_ = CacheRecord::Watch(&format);
    // On a static page the format becomes both current and static, and SelectFormat then prefers
    // it on the pages that follow.
    if (isStatic) staticFormat_ = currentFormat_;
}

void CacheEngineBase::SelectFormat(prtstream& stream) {
    if (GetStaticFormat()) {
        SelectStaticFormat(stream);
    } else {
        Recall(stream, GetCurrentFormat());
    }
}

// ---- Graphics ------------------------------------------------------------------------------------------------------

void CacheEngineBase::UseGraphic(prtstream& stream, prtfield_image* image, std::uint32_t flags) {
    // Any use other than ByPage counts as static even on an ordinary page. With ThisPage the
    // graphic is thus marked as cached but gets only the age of the current page.
    const bool isStatic = flags != GraphicUse::ByPage || IsStaticPage();
    const bool forWholeJob = isStatic && !(flags & GraphicUse::ThisPage);
    const int age = forWholeJob ? CacheRecord::kOnStaticPage : CacheRecord::kOnCurrentPage;

    auto graphic = std::make_unique<CacheRecord_Graphic>();
    graphic->Analyze(image);
    const bool stored = _IsGraphicCached(*graphic);
    if (stored) {
        // A match takes over the marking of this use, even where an earlier use had set the other.
        GetCurrentGraphic()->SetCached(isStatic);
    } else {
        Request(stream, CacheType::Graphic, graphic->GetSize());
        // Watched before the move, after which `graphic` is empty; the code below finds the record
        // through this watch.
        currentGraphic_ = CacheRecord::Watch(graphic.get());
        Admit(std::move(graphic), isStatic);
    }

    CacheRecord_Graphic* record = GetCurrentGraphic();
    // The lower age wins, so a later use cannot raise the age that an earlier one gave.
    record->SetAge(std::min(record->GetAge(), age));
    image->SetCacheRecord(this, record);
    // True only for a match. A newly admitted graphic has yet to be sent, and Store marks the
    // image afterwards.
    image->SetStored(stored);
}

bool CacheEngineBase::_IsGraphicCached(const CacheRecord_Graphic& graphic) {
    auto* cached = static_cast<CacheRecord_Graphic*>(FindCached(graphic));
    if (cached) currentGraphic_ = CacheRecord::Watch(cached);
    return cached != nullptr;
}

void CacheEngineBase::Store(prtstream& stream, prtfield_image& image) {
    // The hooks receive only the record, so image_ tells them which image is meant during the
    // call.
    const ScopedValue shown(image_, &image);
    Store(stream, image.GetCacheRecord());
    // An image without a record passes through the hook with nothing sent, and stays marked as not
    // stored.
    image.SetStored(image.GetCacheRecord() != nullptr);
}

void CacheEngineBase::Recall(prtstream& stream, const prtfield_image& image) {
    const ScopedValue shown(image_, &image);
    Recall(stream, image.GetCacheRecord());
}

// The list keeps ownership, and EndJob empties it, so the result must not be kept beyond the job.
// Null means that no object has the ID.
prtcachegfx* CacheEngineBase::FindGraphicsObject(std::uint32_t id) const {
    for (const auto& graphic : graphicsObjects_) {
        if (graphic->GetCacheID() == id) return graphic.get();
    }
    return nullptr;
}

// ---- The hook for a record's type ----------------------------------------------------------------------------------

void CacheEngineBase::Store(prtstream& stream, CacheRecord* record) {
    // A null record fails both casts, so Store, Recall and PrintSample do nothing with it.
    if (const auto* format = dynamic_cast<const CacheRecord_Format*>(record)) Format_Store(stream, format);
    if (const auto* graphic = dynamic_cast<const CacheRecord_Graphic*>(record)) Graphic_Store(stream, graphic);
}

void CacheEngineBase::Recall(prtstream& stream, CacheRecord* record) {
    if (const auto* format = dynamic_cast<const CacheRecord_Format*>(record)) Format_Recall(stream, format);
    if (const auto* graphic = dynamic_cast<const CacheRecord_Graphic*>(record)) Graphic_Recall(stream, graphic);
}

void CacheEngineBase::PrintSample(prtstream& stream, const CacheRecord* record) {
    if (const auto* format = dynamic_cast<const CacheRecord_Format*>(record)) Format_PrintSample(stream, format);
    if (const auto* graphic = dynamic_cast<const CacheRecord_Graphic*>(record)) Graphic_PrintSample(stream, graphic);
}

void CacheEngineBase::DeleteFromPrinter(prtstream& stream, const CacheRecord* record) {
    // Dereferenced at once, so unlike in the hooks above the record must not be null.
    NoteCommandFor(*record);
    if (const auto* format = dynamic_cast<const CacheRecord_Format*>(record)) Format_Delete(stream, format);
    if (const auto* graphic = dynamic_cast<const CacheRecord_Graphic*>(record)) Graphic_Delete(stream, graphic);
}

// Called from Admit before the item is stored and from DeleteFromPrinter before it is deleted, so
// the ID is noted ahead of either command.
void CacheEngineBase::NoteCommandFor(const CacheRecord& record) {
    // Also outside the range in force, which may have changed since the item was stored.
    if (!record.IsTemporary()) ledger_->Of(record.GetType()).NoteOurs(record.GetID());
}

}  // namespace vornask
