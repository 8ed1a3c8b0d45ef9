// Serial numbers that an ActiveX host keeps in files, each of which holds the number after the last label printed.

#include <algorithm>
#include <string>
#include <utility>

#include "vornask/core/file.h"
#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

constexpr std::size_t kLongestSerialNumber = 1024;

/// Empty for a file that cannot be read.
std::string ReadSerialNumber(const OString& fileName) {
    std::string text(kLongestSerialNumber, '\0');
    text.resize(OFile(fileName, OFile::kRead).Read(text.data(), text.size()));
    return text;
}

/// Adds to the digits that end the text. Below zero they become "0"; beyond their width they wrap, or else grow.
std::string Advanced(std::string text, std::int64_t delta, bool numbersGrow) {
    std::size_t at = text.size();
    for (; delta != 0 && at > 0 && IsDigit(text[at - 1]); --at) {
        const auto sum = static_cast<int>(text[at - 1] - '0' + delta % 10);
        const int carry = sum > 9 ? 1 : sum < 0 ? -1 : 0;
        text[at - 1] = static_cast<char>('0' + sum - carry * 10);
        delta = delta / 10 + carry;
    }
    if (delta < 0) return text.substr(0, at) + '0';
    if (delta > 0 && numbersGrow) text.insert(at, std::to_string(delta));
    return text;
}

}  // namespace

const char* prtdev::GetData_ActiveX(const char* data, std::int32_t increment) {
    auto& numbers = state_.records.serialNumbers;
    if (increment == 0 || numbers.empty() || !numbers.back().enabled) return data;

    StoredSerialNumber& number = numbers.back();
    const std::string stored = ReadSerialNumber(number.fileName);
    number.increment = increment;
    number.value = stored.empty() ? data : stored;
    return number.value->c_str();
}

void prtdev::GetStoredSerialNumbers() {
    if (state_.records.serialNumbers.empty()) return;
    const auto numbers = std::exchange(state_.records.serialNumbers, {});

    const auto largest = [&](std::int32_t StoredSerialNumber::*quantity) {
        std::int32_t most = 0;
        for (const StoredSerialNumber& number : numbers) most = std::max(most, number.*quantity);
        return most != 0 ? most : mode_.copies;
    };
    copies_ = largest(&StoredSerialNumber::copies);
    sequenceLength_ = largest(&StoredSerialNumber::sequenceLength);

    const bool numbersGrow = model_->GetQDM()->SerializationCapabilities & SerializationCapability::NumbersGrow;
    for (const StoredSerialNumber& number : numbers) {
        if (!number.value) continue;
        const std::string next = Advanced(*number.value, std::int64_t{number.increment} * sequenceLength_, numbersGrow);
        if (OFile::Replace(number.fileName, next)) continue;
        if (const auto log = GetEventLog(); log && log->IsLogEnabled(kLogErrors)) {
            log->LogErrorEvent("The serial number could not be saved in " + LoggedName(number.fileName.ToUtf8()) + ".");
        }
    }
}

}  // namespace vornask
