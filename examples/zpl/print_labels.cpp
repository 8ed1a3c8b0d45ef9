/*
 * Command line front end that prints the example shipping labels into a file. Parse turns the
 * arguments into Options and checks them, and Print prepares the folder and the output and hands
 * the job to the label code. Anything that stops the run is thrown as an exception and ends in
 * main as one line on the error stream and exit code 1.
 */
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <vornask/platform/spooler.h>
#include <vornask/platform/system.h>

#include "shipping_label.h"

namespace {

constexpr std::string_view kHelp =
    R"(usage: print-labels --out FILE [--labels N] [--data TEXT] [--orientation 0..3] [--state DIR]

Writes 4 x 6 inch shipping labels for a 203 dpi printer, in ZPL.

  --out FILE       the file that the job is written to
  --labels N       how many labels to print (default 1)
  --data TEXT      1 to 20 printable ASCII characters, printed as a Code 128 and as a QR code;
                   in the Code 128, ^1 to ^4 stand for the function characters
  --orientation N  quarter turns of the page (default 0)
  --state DIR      where to remember what the printer has stored, so that later jobs only recall it
                   (default: nowhere, and every job is complete in itself)
)";

struct Options {
    bool help = false;
    std::string out;
    zpl::Job job;
};

int Number(const std::string& option, std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: for 7x the conversion succeeds but ends before the x, and
    // the text is refused. An empty text and a number too large for int fail in the conversion
    // itself.
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) {
        throw std::runtime_error(option + " takes a number from " + std::to_string(least) + " to " +
                                 std::to_string(most));
    }
    return number;
}

std::string Data(const std::string& text) {
    // Bytes above 0x7F fail whether char is signed or not, being either negative or greater than
    // the tilde.
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (text.empty() || text.size() > 20 || !printable) {
        throw std::runtime_error("--data takes 1 to 20 printable ASCII characters");
    }
    return text;
}

Options Parse(char** arguments) {
    Options options;
    // The argument list ends with a null pointer, which stops the loop and also tells value that
    // nothing follows.
    for (; *arguments; ++arguments) {
        const std::string option = *arguments;
        const auto value = [&]() -> std::string {
            if (!arguments[1]) throw std::runtime_error(option + " needs a value");
            // Moves the loop's own pointer on, so that the value is not read as the next option.
            // It is taken as it is, even when it begins with dashes.
            return *++arguments;
        };
        if (option == "--help") {
            // Leaves at once, so --out is not needed and later arguments are not looked at.
            return {.help = true};
        } else if (option == "--out") {
            options.out = value();
        } else if (option == "--labels") {
            options.job.labels = Number(option, value(), 1, 1000000);
        } else if (option == "--data") {
            options.job.data = Data(value());
        } else if (option == "--orientation") {
            options.job.orientation = Number(option, value(), 0, 3);
        } else if (option == "--state") {
            options.job.stateDirectory = value();
        } else {
            throw std::runtime_error("unknown argument " + option + "; try --help");
        }
    }
    // Checked only after the loop, since the options may come in any order.
    if (options.out.empty()) throw std::runtime_error("--out FILE is needed; try --help");
    return options;
}

void Print(const Options& options) {
    const std::string& state = options.job.stateDirectory;
    if (!state.empty() && !vornask::File::CreateDirectories(state)) {
        throw std::runtime_error("cannot make " + state + ": " + std::strerror(errno));
    }
    vornask::PrinterPort port;
    if (!port.OpenFile(options.out))
        throw std::runtime_error("cannot open " + options.out + ": " + std::strerror(errno));

    // The library logs what goes wrong with the settings, and prints on.
    static std::string firstError;
    // The text is copied because the view may not outlast the call. The string is static, so the
    // lambda reaches it without a capture and it still exists if an event arrives after Print has
    // returned. Later events are dropped, as the first is likeliest to name the cause.
    vornask::SetEventSink([](std::string_view /*source*/, std::string_view text) {
        if (firstError.empty()) firstError = text;
    });
    // Closing counts as part of the writing: if it fails, the run fails too. After a failed print
    // it is not tried here.
    if (!zpl::PrintShippingLabels(options.job, port.GetHandle()) || !port.Close()) {
        throw std::runtime_error("cannot write " + options.out);
    }
    // Only a warning, since the labels have been written by now; the exit code stays 0.
    if (!firstError.empty()) std::cerr << "print-labels: warning: " << firstError << '\n';
}

}  // namespace

int main(int /*argc*/, char** argv) {
    try {
        const Options options = Parse(argv + 1);
        if (options.help) {
            std::cout << kHelp;
        } else {
            Print(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "print-labels: " << error.what() << '\n';
        return 1;
    }
}
