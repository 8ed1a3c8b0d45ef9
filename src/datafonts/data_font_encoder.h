#pragma once

#include <string>
#include <string_view>

namespace vornask {

/// Turns the text of one run in a data font into the data of a record. An encoder reports no errors: what cannot be
/// encoded is dropped.
class DataFontEncoder {
public:
    explicit DataFontEncoder(std::string_view text) : text_(text) {}
    DataFontEncoder(const DataFontEncoder&) = delete;
    DataFontEncoder& operator=(const DataFontEncoder&) = delete;
    virtual ~DataFontEncoder() = default;

    const std::string& GetText() const { return text_; }
    void AppendChar(char byte) { data_ += byte; }

protected:
    /// The data as far as it is encoded. Building a record empties it.
    std::string data_;

private:
    std::string text_;
};

}  // namespace vornask
