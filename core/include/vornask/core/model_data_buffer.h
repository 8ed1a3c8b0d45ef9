#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/string.h"

namespace vornask {

class PrinterModel;
class PrinterModelDataCache;

/// A sequence of values that is kept under a name in the model's data cache. The model must outlive it.
class VORNASK_CORE_EXPORT PrinterModelDataBuffer {
public:
    enum Mode { kWrite, kRead };

    PrinterModelDataBuffer(const PrinterModel* model, const OString& name, Mode mode);

    void StoreInt(std::int32_t value);
    void Store(const OString& text);
    void StoreData(std::string_view bytes) { bytes_ += bytes; }
    /// Puts all that was stored into the cache. Without it nothing is kept.
    void Close();

    /// Whether the cache held the name when the buffer was opened for reading.
    bool IsLoaded() const { return loaded_; }
    bool IsEmpty() const { return bytes_.empty(); }
    /// A value that is not all there is fetched as 0 or empty, and the buffer has failed from then on.
    std::int32_t FetchInt();
    OString Fetch();
    /// The bytes are good while the buffer lives.
    std::string_view FetchData(std::int64_t size);
    bool HasFailed() const { return failed_; }

private:
    void StoreCounted(std::string_view bytes);

    PrinterModelDataCache& cache_;
    std::string key_;
    std::string bytes_;
    std::size_t position_ = 0;
    bool loaded_ = false;
    bool failed_ = false;
};

}  // namespace vornask
