// The record of one entry in the cached font list. The two directions mirror each other item by item.

#include "vornask/core/model_data_buffer.h"
#include "vornask/fonts/font_metrics.h"

namespace vornask {
namespace {

// Writes the raw bytes of each value from left to right, with no tag or length. FetchPlain
// therefore has to name the same fields, with the same types, in the same order.
template <class... Values>
void StorePlain(PrinterModelDataBuffer& buffer, const Values&... values) {
    (buffer.StoreData(BytesOf(values)), ...);
}

template <class Value>
void FetchPlain(PrinterModelDataBuffer& buffer, Value& value) {
    // Takes as many bytes as the type has, so changing the type of a stored field changes the
    // record's layout.
    const ByteView bytes(buffer.FetchData(sizeof value));
    // A bool holding a byte other than 0 or 1 is undefined behaviour, so the byte is read as a
    // number and compared.
    if constexpr (std::is_same_v<Value, bool>) {
        value = bytes.ReadOrZero<std::uint8_t>() != 0;
    } else {
        value = bytes.ReadOrZero<Value>();
    }
}

// The constraint leaves a single value to the overload above. The comma fold fetches from left to
// right, in the order of storing.
template <class... Values>
requires(sizeof...(Values) > 1) void FetchPlain(PrinterModelDataBuffer& buffer, Values&... values) {
    (FetchPlain(buffer, values), ...);
}

// The length goes first so that FetchTable knows how much to take. An empty table is just a 0.
void StoreTable(PrinterModelDataBuffer& buffer, std::string_view bytes) {
    buffer.StoreInt(static_cast<std::int32_t>(bytes.size()));
    buffer.StoreData(bytes);
}

/// A length of 0 or less has nothing after it.
std::string_view FetchTable(PrinterModelDataBuffer& buffer) {
    const std::int32_t length = buffer.FetchInt();
    return length > 0 ? buffer.FetchData(length) : std::string_view();
}

}  // namespace

void FontMetrics::CacheStore(PrinterModelDataBuffer& buffer) const {
    buffer.Store(faceName_);
    StorePlain(buffer, logPitchAndFamily_);
    buffer.Store(groupName_);
    buffer.Store(encodingClass_);
    StorePlain(buffer, magX_, magY_, xResolution_, yResolution_, scaledResolution_, deviceHorizontalScale_, header_);
    StoreTable(buffer, BytesOfAll(widths_));
    // Missing extended metrics are stored as an empty table, so that the tables after it keep
    // their place.
    StoreTable(buffer, extendedMetrics_ ? BytesOf(*extendedMetrics_) : std::string_view());
    // The raw block is enough, since CacheFetch derives driverInfo_ from it again through
    // SetDriverBlock.
    StoreTable(buffer, driverBlock_);
    StorePlain(buffer, dataFont_, aliasFont_, vertical_, simulatedScalable_, customFont_, faceID_);
    buffer.Store(select_);
    buffer.Store(unselect_);
    buffer.Store(displayFont_);
}

// Fills the entry as it goes, so after a false result it is only partly set and must be discarded.
bool FontMetrics::CacheFetch(PrinterModelDataBuffer& buffer) {
    faceName_ = buffer.Fetch();
    FetchPlain(buffer, logPitchAndFamily_);
    groupName_ = buffer.Fetch();
    encodingClass_ = buffer.Fetch();
    FetchPlain(buffer, magX_, magY_, xResolution_, yResolution_, scaledResolution_, deviceHorizontalScale_, header_);
    // The three tables are views, so the bytes behind them must stay in place until they are
    // copied below.
    const std::string_view widths = FetchTable(buffer);
    const std::string_view extended = FetchTable(buffer);
    const std::string_view driver = FetchTable(buffer);
    FetchPlain(buffer, dataFont_, aliasFont_, vertical_, simulatedScalable_, customFont_, faceID_);
    select_ = buffer.Fetch();
    unselect_ = buffer.Fetch();
    displayFont_ = buffer.Fetch();
    // Checked before the character count is used as a size, because a reversed range would
    // otherwise ask for a huge table.
    if (buffer.HasFailed() || faceName_.GetLength() > kMaxFaceNameLength || GetNumChars() < 1) return false;

    widths_.resize(IsProportional() ? GetNumChars() : 0);
    // A proportional font needs one width for each character and any other font none. A different
    // length is refused before the copy, which could otherwise run past widths_.
    if (widths.size() != BytesOfAll(widths_).size()) return false;
    widths.copy(reinterpret_cast<char*>(widths_.data()), widths.size());

    extendedMetrics_ = ByteView(extended).Read<EXTTEXTMETRIC>();
    SetDriverBlock(std::string(driver));
    // Comes after SetDriverBlock, which decodes the Size compared here. An empty block reads as
    // size 0 and passes.
    return (extended.empty() || extended.size() == sizeof(EXTTEXTMETRIC)) && driverInfo_.Size == std::ssize(driver);
}

}  // namespace vornask
