#pragma once

#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

/// The parts of the carrier message of a MaxiCode, for a printer command that wants them one by one.
class VORNASK_EXPORT FormatMaxiCode {
public:
    /// A message without a header gets that of the year "00". Fields that it lacks are empty, or zeros where they have
    /// a least length.
    FormatMaxiCode(const OString& message, int mode);

    OString GetHeader() const { return header_; }
    OString GetYear() const { return year_; }
    /// As found, up to 9 characters.
    OString GetPostalCode() const { return postalCode_; }
    /// Each has 3 or 4 characters.
    OString GetCountryCode() const { return countryCode_; }
    OString GetClassOfService() const { return classOfService_; }
    OString GetSecondaryMessage() const { return secondaryMessage_; }

    /// 9 digits: a ZIP code and its extension.
    OString GetPostalCode_Mode2() const;
    OString GetPostalCode_Mode2_Zip5() const;
    OString GetPostalCode_Mode2_Plus4() const;
    /// 6 characters.
    OString GetPostalCode_Mode3() const;

    /// Fills in %h (header), %y (year), %p (postal code in the form of the mode), %cc (country), %cs (class of
    /// service), %sm (secondary message) and %m (mode); in mode 2 also %z (postal code), %z5 and %z4 (its two parts).
    /// What is filled in is not searched for codes.
    OString Format(const OString& pattern) const;

private:
    int mode_;
    OString header_;
    OString year_;
    OString postalCode_;
    OString countryCode_;
    OString classOfService_;
    OString secondaryMessage_;
};

}  // namespace vornask
