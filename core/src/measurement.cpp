#include "vornask/core/measurement.h"

#include <charconv>
#include <string_view>

namespace vornask {
namespace {

struct Unit {
    std::string_view name;
    double microns;
};
constexpr Unit kMillimeter = {"mm", 1000};
constexpr Unit kInch = {"in", kMicronsPerInch};
constexpr Unit kUnits[] = {kMillimeter, {"cm", 10000}, kInch};

Unit UnitIn(std::string_view text, Unit fallback) {
    for (const Unit& unit : kUnits) {
        if (text.find(unit.name) != std::string_view::npos) return unit;
    }
    return fallback;
}

double LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return number;
}

int DecimalsIn(std::string_view text) {
    const auto point = std::find(text.begin(), text.end(), '.');
    return point == text.end() ? 0 : static_cast<int>(std::find_if_not(point + 1, text.end(), IsDigit) - point - 1);
}

}  // namespace

void Measurement::SetDots(std::int32_t dots, std::int32_t dotsPerInch) {
    microns_ = dotsPerInch == 0 ? 0 : MathUtility::Round(static_cast<double>(dots) * kMicronsPerInch / dotsPerInch);
}

void Measurement::SetText(const OString& text, bool metric) {
    const Unit unit = UnitIn(text.Narrow(), metric ? kMillimeter : kInch);
    microns_ = MathUtility::Round(LeadingNumber(text.Narrow()) * unit.microns);
}

std::int32_t Measurement::Dots(std::int32_t dotsPerInch) const {
    return MathUtility::Round(static_cast<double>(microns_) * dotsPerInch / kMicronsPerInch);
}

std::int32_t Measurement::MilsRoundedUp() const {
    return MathUtility::Round(std::ceil(static_cast<double>(microns_) * 1000 / kMicronsPerInch));
}

OString Measurement::Text(const OString& step) const {
    constexpr int kMostDecimals = 6;
    const Unit unit = UnitIn(step.Narrow(), kMillimeter);
    const double size = LeadingNumber(step.Narrow());
    const double exact = microns_ / unit.microns;
    const double stepped = size > 0 ? std::round(exact / size) * size : exact;
    const double value = stepped == 0 ? 0 : stepped;  // Rounding can leave a zero with a sign.

    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed,
                                       std::min(DecimalsIn(step.Narrow()), kMostDecimals));
    return std::string(digits, written.ptr).append(" ").append(unit.name);
}

}  // namespace vornask
