#include "vornask/core/model_data_buffer.h"

#include "vornask/core/byte_view.h"
#include "vornask/core/printer_model.h"

namespace vornask {

PrinterModelDataBuffer::PrinterModelDataBuffer(const PrinterModel* model, const OString& name, Mode mode)
    : cache_(model->GetDataCache()), key_(name.ToUtf8()) {
    if (auto kept = mode == kRead ? cache_.GetData(key_) : std::nullopt) {
        bytes_ = std::move(*kept);
        loaded_ = true;
    }
}

void PrinterModelDataBuffer::StoreInt(std::int32_t value) { StoreData(BytesOf(value)); }

void PrinterModelDataBuffer::StoreCounted(std::string_view bytes) {
    StoreInt(static_cast<std::int32_t>(bytes.size()));
    StoreData(bytes);
}

// Either view of a string may hold what the other cannot, so both are kept.
void PrinterModelDataBuffer::Store(const OString& text) {
    StoreInt(static_cast<std::int32_t>(text.GetCodePage()));
    StoreCounted(text.Narrow());
    StoreCounted({reinterpret_cast<const char*>(text.Wide().data()), text.Wide().size() * sizeof(char16_t)});
}

void PrinterModelDataBuffer::Close() { cache_.SetData(key_, bytes_); }

std::int32_t PrinterModelDataBuffer::FetchInt() {
    return ByteView(FetchData(sizeof(std::int32_t))).ReadOrZero<std::int32_t>();
}

OString PrinterModelDataBuffer::Fetch() {
    const std::uint32_t codePage = FetchInt();
    OString text = OString::CreateUsingCodePage(FetchData(FetchInt()), codePage);

    const std::string_view wideBytes = FetchData(FetchInt());
    std::u16string wide(wideBytes.size() / sizeof(char16_t), u'\0');
    wideBytes.copy(reinterpret_cast<char*>(wide.data()), wide.size() * sizeof(char16_t));
    if (wide != text.Wide()) text = wide;
    return text;
}

std::string_view PrinterModelDataBuffer::FetchData(std::int64_t size) {
    failed_ = failed_ || size < 0 || !ByteView(bytes_).Holds(position_, size);
    if (failed_) return {};
    position_ += size;
    return std::string_view(bytes_).substr(position_ - size, size);
}

}  // namespace vornask
