/*
 * Joins a bar-code font to a printer model so that a test can turn text into a record in one call.
 * Each call builds a new encoder around the same font and model, so changes made to either, by a
 * test or by an earlier call, reach the next one.
 */
#pragma once

#include <memory>
#include <string>

#include "vornask/core/printer_model.h"
#include "vornask/core/record_block.h"

#include "datafonts/barcode_encoder.h"

namespace vornask::test {

/// A bar-code font on a 300 dpi printer that has the given capabilities for its symbology.
struct BarCodeFont {
    // The model is described by the symbology read from the font, so font must stay declared
    // before model: members are initialized in that order.
    explicit BarCodeFont(const DataFontDescription& description, std::uint32_t capabilities = 0)
        : font(description, 300), model(Describe(font.get_symbology(), capabilities)) {}

    /// The record of a run of 80 by 50 dots at (500, 400).
    std::shared_ptr<QDBarCodeData> Linear(std::string_view text, int rotation = 0) {
        return Encoder(text, rotation)->GetBarCodeData();
    }
    std::shared_ptr<QD2DBarCodeData> TwoD(std::string_view text) { return Encoder(text, 0)->Get2DBarCodeData(); }
    std::string Data(std::string_view text) {
        // A font without a linear template is taken to be a 2D one.
        return font.GetLinearTemplate() ? RecordData(*Linear(text)) : RecordData(*TwoD(text));
    }

    DataFont_BarCode font;
    PrinterModel model;

private:
    static PrinterDescription Describe(std::uint16_t symbology, std::uint32_t capabilities) {
        PrinterDescription description = {.qrFontFunc1 = true};
        // at() throws for a symbology number outside the table.
        description.capabilities.Symbologies.at(symbology).Capabilities = capabilities;
        return description;
    }

    std::unique_ptr<DataFontEncoder_BarCode> Encoder(std::string_view text, int rotation) {
        auto encoder = std::make_unique<DataFontEncoder_BarCode>(text);
        // The encoder gets the addresses of both members, so it must not outlive this object.
        encoder->SetDataFont(&font);
        encoder->SetPrinterModel(&model);
        encoder->SetPosition(500, 400);
        encoder->SetRotation(rotation);
        encoder->SetHeight(50);
        encoder->SetWidth(80);
        return encoder;
    }
};

}  // namespace vornask::test
