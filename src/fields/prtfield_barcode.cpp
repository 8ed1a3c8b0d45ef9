/*
 * Holds a bar code's record together with its own copy of the data, and derives the sizes that
 * drawing needs from the record, the field's rotation and the printer model. Lengths pass through
 * ToPixels with the resolution of the axis on which the symbol's width or height lies. The
 * composite getters take their sizes from the record if it is long enough to contain them, and
 * otherwise compute them from the field's height, the row height and the narrow bar.
 */
#include "vornask/fields/prtfield_barcode.h"

#include <algorithm>

#include "vornask/core/math_utility.h"
#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

using MathUtility::MulDivS;
using MathUtility::Saturate;

constexpr int kTenthMillimetersPerInch = 254;
// Four millimeters, the room reserved for the line of readable text.
constexpr int kReadableLineTenthMillimeters = 40;

/// The types of an RSS symbol, and of the linear part of a composite, that have sizes of their own.
namespace RSSType {
enum : std::uint16_t { Stacked = 3, StackedOmnidirectional = 5, Expanded = 6, Code128WithPDF417 = 21 };
}  // namespace RSSType

constexpr int kDefaultRowHeight = 102;
// A row height with this value in the record asks for the default height.
constexpr int kDefaultRowHeightMark = 32767;

/// The segments in a row of an expanded symbol; the default stands in for a number that is out of range.
int RowSegments(int type, int segments, int fewest) {
    // With a fewest of 2, a count of 1 or 22 becomes 4 while 20 is kept. Types other than expanded
    // have no segments and give 0.
    constexpr int kMost = 20;
    constexpr int kDefault = 4;
    if (type != RSSType::Expanded) return 0;
    return segments >= fewest && segments <= kMost ? segments : kDefault;
}

/// The record's data, to its terminator or, where its length counts NULs within it, further.
template <class Record>
std::string DataOf(const BarcodeData<Record>& barcode) {
    const Record* record = barcode.GetBarcode().get();
    if (!record) return {};
    const std::string_view terminated = RecordData(*record);
    // DataLength includes the terminator, hence the 1 taken off; a length of 0 leaves the
    // terminator to decide. For the bytes A, B, NUL, C, NUL and a length of 5, the text ends after
    // 2 but 4 bytes are kept.
    const std::size_t counted = record->DataLength > 0 ? record->DataLength - 1U : 0;
    return {terminated.data(), std::max(terminated.size(), counted)};
}

}  // namespace

prtfield_barcode::prtfield_barcode(const BarcodeData1D& barcode, FieldCollection* collection)
    : prtfield(collection), linear_(barcode), is2D_(false), data_(DataOf(barcode)) {}

prtfield_barcode::prtfield_barcode(const BarcodeData2D& barcode, FieldCollection* collection)
    : prtfield(collection), twoD_(barcode), is2D_(true), data_(DataOf(barcode)) {}

ORect prtfield_barcode::GetBounds() const {
    const PrinterModel& model = *GetModel();
    ORect bounds = prtfield::GetBounds(GetX(), GetY(), GetWidth(), GetHeight(), GetRotation(),
                                       model.GetBarcodePositionAnchor(), model.IsBarcodeRelative());
    if (!HRVisible()) return bounds;

    // At 508 dots per inch this is 40 * 508 / 254 = 80 dots, which the next step converts to the
    // unit of the bounds.
    const int dots = MulDivS(kReadableLineTenthMillimeters, HeightResolution(), kTenthMillimetersPerInch);
    const std::int64_t line = model.MapResolution(dots, HeightResolution());
    // The readable line lies below the unrotated symbol, so each quarter turn moves it to another
    // side. The sums are made in 64 bits and saturated, so a far-off position cannot wrap round.
    switch (GetRotation()) {
        case 0: bounds.bottom = Saturate(bounds.bottom + line); break;
        case 1: bounds.right = Saturate(bounds.right + line); break;
        case 2: bounds.top = Saturate(bounds.top - line); break;
        case 3: bounds.left = Saturate(bounds.left - line); break;
        default: break;
    }
    // Needed a second time, since taking the line off the top or the left can go below 0.
    ValidateBounds(bounds);
    return bounds;
}

// An odd number of quarter turns lays the symbol's width along the vertical axis of the printer,
// so the two resolutions change places here and in HeightResolution.
int prtfield_barcode::WidthResolution() const {
    return GetRotation() % 2 == 0 ? GetModel()->GetXResolution() : GetModel()->GetYResolution();
}

int prtfield_barcode::HeightResolution() const {
    return GetRotation() % 2 == 0 ? GetModel()->GetYResolution() : GetModel()->GetXResolution();
}

// A map resolution of 0 means that lengths are already in dots. Otherwise 500 units at 1000 per
// inch become 150 dots on a 300 dpi axis.
int prtfield_barcode::ToPixels(int length, int resolution) const {
    const int mapResolution = GetModel()->GetMapResolution();
    return mapResolution == 0 ? length : MulDivS(length, resolution, mapResolution);
}

int prtfield_barcode::GetWidthInPixels() const { return ToPixels(GetWidth(), WidthResolution()); }

int prtfield_barcode::GetHeightInPixels() const { return ToPixels(GetHeight(), HeightResolution()); }

int prtfield_barcode::GetHeightInMillimeters() const {
    // The factor 10 turns tenths into whole millimeters: 300 dots at 300 dpi are 300 * 254 / 3000,
    // which gives 25.
    return MulDivS(GetHeightInPixels(), kTenthMillimetersPerInch, 10 * HeightResolution());
}

int prtfield_barcode::RSS_GetRowHeight() const {
    return RSS().RowHeight == kDefaultRowHeightMark ? kDefaultRowHeight : RSS().RowHeight;
}

int prtfield_barcode::RSS_GetRowSegments() const {
    constexpr int kFewest = 2;
    return RowSegments(RSS().Type, RSS().RowSegments, kFewest);
}

// The space between stacked rows is capped at the height of one row.
int prtfield_barcode::RSS_GetStackedRowsSpaceHeight() const {
    return std::min<int>(TwoD().StackedRowsSpace, RSS_GetRowHeight());
}

// StructSize tells how much of the structure the caller filled in. A record that ends before
// PrimaryWidth has none of the explicit sizes, and the getters below must not read them then.
bool prtfield_barcode::HasCompositeSizes() const {
    return Composite().StructSize > offsetof(QD2DParameters, Composite.PrimaryWidth);
}

int prtfield_barcode::Composite_GetRowHeight() const {
    if (!IsTwoDComposite()) return 0;
    // A row cannot be taller than the whole symbol, so such a height is replaced by the default.
    return Composite().RowHeight > GetHeightInPixels() ? kDefaultRowHeight : Composite().RowHeight;
}

int prtfield_barcode::Composite_GetRowSegments() const {
    constexpr int kFewest = 4;
    return RowSegments(Composite().Type, Composite().RowSegments, kFewest);
}

int prtfield_barcode::Composite_GetPrimaryWidth() const {
    if (!IsTwoDComposite()) return 0;
    return HasCompositeSizes() ? Composite().PrimaryWidth : GetWidthInPixels();
}

int prtfield_barcode::Composite_GetPrimaryHeight() const {
    return HasCompositeSizes() ? Composite().PrimaryHeight : Composite_GetRowHeight();
}

int prtfield_barcode::Composite_GetSecondaryWidth() const {
    if (!IsTwoDComposite()) return 0;
    return HasCompositeSizes() ? Composite().SecondaryWidth : GetWidthInPixels();
}

int prtfield_barcode::Composite_GetSecondaryHeight() const {
    if (!IsTwoDComposite()) return 0;
    if (HasCompositeSizes()) return Composite().SecondaryHeight;
    // What the linear part and the separator leave over: a height of 200 with a row height of 60
    // and a separator of 2 gives 138. The 64-bit start keeps the subtraction from overflowing.
    return Saturate(std::int64_t{GetHeightInPixels()} - Composite_GetRowHeight() - Composite_GetSeparatorHeight());
}

int prtfield_barcode::Composite_GetSecondaryRows() const { return HasCompositeSizes() ? Composite().SecondaryRows : 0; }

int prtfield_barcode::Composite_GetSecondaryRowHeight() const {
    if (HasCompositeSizes()) return Composite().SecondaryRowHeight;
    // A row is three modules high for PDF417 and two for the other types, so a narrow bar of 4
    // gives 12 or 8.
    const int modules = Composite().Type == RSSType::Code128WithPDF417 ? 3 : 2;
    return modules * TwoD(Symbology::Composite).NarrowBar;
}

int prtfield_barcode::Composite_GetSeparatorHeight() const {
    const bool stacked = Composite().Type == RSSType::Stacked || Composite().Type == RSSType::StackedOmnidirectional;
    // Stacked linear parts get three modules of separator and the others one, unless the record
    // states a number.
    const int usualModules = stacked ? 3 : 1;
    const std::int64_t modules = HasCompositeSizes() ? Composite().SeparatorModules : usualModules;
    return Saturate(modules * TwoD(Symbology::Composite).NarrowBar);
}

int prtfield_barcode::Composite_GetStackedRowsSpaceHeight() const {
    return HasCompositeSizes() ? TwoD().StackedRowsSpace : 3 * Composite_GetSeparatorHeight();
}

}  // namespace vornask
