#pragma once

#include <string>

#include <vornask/platform/gdi_types.h>

namespace zpl {

struct Job {
    int labels = 1;
    std::string data = "VORNASK-0123456789";
    int orientation = 0;  ///< Quarter turns.
    std::string stateDirectory;
};

/// Plays the application and GDI: sets up a device on the printer handle, and draws the job's labels on it. Answers
/// whether all of the job was written.
bool PrintShippingLabels(const Job& job, vornask::HANDLE printer);

}  // namespace zpl
