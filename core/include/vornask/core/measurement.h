#pragma once

#include <cstdint>

#include "vornask/core/export.h"
#include "vornask/core/math_utility.h"
#include "vornask/core/string.h"

namespace vornask {

inline constexpr std::int32_t kMicronsPerInch = 25400;

/// A length, held in whole microns. Conversions round to the nearest unless their name says otherwise.
class VORNASK_CORE_EXPORT Measurement {
public:
    constexpr Measurement() = default;
    static constexpr Measurement FromMicrons(std::int32_t microns) { return Measurement(microns); }
    static Measurement FromMillimeters(double mm) { return Measurement(MathUtility::Round(mm * 1000)); }
    static Measurement FromInches(double inches) { return Measurement(MathUtility::Round(inches * kMicronsPerInch)); }

    void SetDots(std::int32_t dots, std::int32_t dotsPerInch);
    /// Reads a decimal number and a unit: "mm", "cm" or "in". Without a unit the number counts millimetres when
    /// `metric` is set and inches otherwise. Text that is no number gives 0.
    void SetText(const OString& text, bool metric);

    constexpr std::int32_t Microns() const { return microns_; }
    std::int32_t Dots(std::int32_t dotsPerInch) const;
    /// Thousandths of an inch.
    std::int32_t MilsRoundedUp() const;
    /// The length as a multiple of `step`, in its unit and with its decimals: 6 inches in "0.1 mm" is "152.4 mm".
    OString Text(const OString& step) const;

    friend constexpr bool operator==(Measurement, Measurement) = default;

private:
    constexpr explicit Measurement(std::int32_t microns) : microns_(microns) {}

    std::int32_t microns_ = 0;
};

}  // namespace vornask
