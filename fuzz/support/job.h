#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/input.h"
#include "support/module.h"

namespace vornask::fuzz {

/// A sound printer, with the axes, anchors, limits and stock that the input chooses.
PrinterDescription ChoosePrinter(Input& input);

/// The code of an escape that the device handles.
std::uint32_t ChooseEscape(Input& input);
/// Whether the escape can name a file or ask for a wait, so that a block for it must go through `Job::Escape`.
bool NeedsTaming(std::uint32_t code);

/// Plays the application and GDI to a `Module`, as the input says.
class Job {
public:
    Job(const PrinterInfo& printer, Input& input);

    Module& Device() { return printer_->device; }
    /// Sends a block in text, or else straight to the device if it is whole.
    void Escape(std::uint32_t code, std::string block);
    /// Sends escapes, page events and graphics until the input is used up, and ends the document.
    void Run();
    /// Ends the page and the document.
    void Finish();

private:
    using Printer = test::BasicTestPrinter<Module>;

    std::unique_ptr<Printer> NewDevice();
    void Step();
    void SecureEscape();
    void DrawGraphic();
    void DrawFigure();
    void DrawSerialNumber();
    void Draw2DCode();
    void ChangeCacheRecord();
    void ResetDC();

    PrinterInfo info_;
    Input& input_;
    std::unique_ptr<Printer> printer_;
};

}  // namespace vornask::fuzz
