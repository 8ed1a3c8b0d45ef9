#pragma once

#include <string>

#include <vornask/core/printer_description.h>

namespace zpl {

/// A 4 inch, 203 dpi printer that speaks ZPL. Its settings live in `settingsDirectory`, or in memory when that is
/// empty.
vornask::PrinterDescription DescribePrinter(const std::string& settingsDirectory);

}  // namespace zpl
