#pragma once

#include <cstdint>

#include "vornask/core/export.h"
#include "vornask/core/label_records.h"
#include "vornask/core/string.h"

/// The contents of a tag, in capital hexadecimal digits. Data that cannot be encoded as it is gives an empty text, and
/// never a tag that names something else.
namespace vornask::RFIDEncoder {

/// Takes `InputEncoding::Text`, and whole bytes in `InputEncoding::Hex`.
VORNASK_CORE_EXPORT OString DataToHex(std::int32_t inputEncoding, const OString& data);

/// The EPC of the GS1 Tag Data Standard for values such as "3;0614141;812345;6789", in whole 16-bit words. In
/// `InputEncoding::Hex`, data without a semicolon is an EPC already.
///
/// The layout, such as "8:30;3;3:P;44:P1;44:P2;38", lists the fields by their width in bits. A field holds the next
/// value as a number, unless its width is followed by
/// - ":" and a hexadecimal number, which it always holds;
/// - ":P", the partition, which follows from the length of the company prefix;
/// - ":P1" or ":P2", the company prefix and the reference, which share that width as the partition says;
/// - "#A" or "#E(name)", one of the standard's codings of text.
VORNASK_CORE_EXPORT OString EncodeEPC(const OString& layout, const OString& data, std::int32_t inputEncoding);

}  // namespace vornask::RFIDEncoder
