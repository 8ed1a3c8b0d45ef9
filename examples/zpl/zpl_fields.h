#pragma once

#include <string>

#include <vornask/fields/prtfield_barcode.h>
#include <vornask/fields/prtfield_box.h>
#include <vornask/fields/prtfield_image.h>
#include <vornask/fields/prtfield_line.h>
#include <vornask/fields/prtfield_rfid.h>
#include <vornask/fields/prtfield_text.h>
#include <vornask/graphics/sbitmap.h>

namespace zpl {

/// The phases of a page, in their order.
enum : int {
    kStoreGraphics,  ///< Graphics that the printer does not have yet.
    kWriteFormat,    ///< All that is the same from label to label, to be stored.
    kWriteData,      ///< What this label adds to its format.
};

std::string Hex(unsigned char byte);

/// Horizontal and vertical lines only.
class LineField : public vornask::prtfield_line {
public:
    using prtfield_line::prtfield_line;
    void Phase(int phase) override;
};

/// Boxes with square corners only.
class BoxField : public vornask::prtfield_box {
public:
    using prtfield_box::prtfield_box;
    void Phase(int phase) override;
};

/// Plain text, or one TEMPLATE tag.
class TextField : public vornask::prtfield_text {
public:
    TextField(const vornask::TextData& text, vornask::FieldCollection* collection);
    void Phase(int phase) override;

private:
    vornask::OString value_;
    vornask::OString variable_;  ///< Empty for plain text.
};

/// Code 128, EAN-13, QR Code and MaxiCode.
class BarcodeField : public vornask::prtfield_barcode {
public:
    using prtfield_barcode::prtfield_barcode;
    void Phase(int phase) override;

private:
    void WriteLinear(vornask::prtstream& stream) const;
    void Write2D(vornask::prtstream& stream) const;
};

class TagField : public vornask::prtfield_RFID {
public:
    using prtfield_RFID::prtfield_RFID;
    void Phase(int phase) override;
};

class ImageField : public vornask::prtfield_image {
public:
    ImageField(vornask::SBITMAP& page, vornask::FieldCollection* collection);
    void Phase(int phase) override;
};

}  // namespace zpl
