// The commands that every device understands in the driver-command font.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "vornask/core/exception.h"
#include "vornask/device/driver_command.h"
#include "vornask/device/prtdev.h"

#include "device/strokes.h"

namespace vornask {
namespace {

bool Is(const OString& word, const char* keyword) { return word.CompareNoCase(keyword) == 0; }

/// A point of a command, in dots. The arithmetic is wide enough for any argument; only a record's field keeps the low
/// 16 bits of a value, as the commands always have.
struct Spot {
    std::int64_t x;
    std::int64_t y;
};

/// What a record's 16-bit field keeps of a value.
int Low16(std::int64_t value) { return static_cast<std::int16_t>(value); }

/// The arguments of a command that draws, in dots.
class Figure {
public:
    Figure(const prtdev& device, const DriverCommand& command) : device_(device), command_(command) {}

    /// The point of this argument and the next.
    Spot Point(int argument) const {
        return {Across(argument) - device_.GetPrintingOffsetX(), Down(argument + 1) - device_.GetPrintingOffsetY()};
    }
    std::int64_t Across(int argument) const { return command_.GetArgumentInDots(argument, device_.GetXResolution()); }
    std::int64_t Down(int argument) const { return command_.GetArgumentInDots(argument, device_.GetYResolution()); }
    std::uint32_t Color() const {
        return command_.HasArgument("WHITE")     ? kColorWhite
               : command_.HasArgument("INVERSE") ? kColorInverse
                                                 : kColorBlack;
    }

    /// Between the points of the first four arguments, as thick as the fifth.
    QDBoxData Box(std::int32_t radius) const {
        const Spot from = Point(1);
        const Spot to = Point(3);
        QDBoxData box =
            Rectangle(Low16(std::min(from.x, to.x)), Low16(std::min(from.y, to.y)), Low16(std::abs(from.x - to.x)),
                      Low16(std::abs(from.y - to.y)), Low16(Down(5)), Color());
        box.Radius = static_cast<std::uint16_t>(radius);
        return box;
    }

private:
    const prtdev& device_;
    const DriverCommand& command_;
};

void Set(prtdev& device, const DriverCommand& command) {
    const OString option = command.GetArgument(1);
    const bool on = command.GetArgument(2).ToLong() & 1;
    if (Is(option, "MIRROR") && device.GetModel()->CanMirror()) device.get_cfg()->Set(ConfigOption::Mirror, on);
    if (Is(option, "NEGATIVE") && device.GetModel()->CanNegative()) device.get_cfg()->Set(ConfigOption::Negative, on);
}

void Line(prtdev& device, const DriverCommand& command) {
    const Figure figure(device, command);
    const Spot from = figure.Point(1);
    const Spot to = figure.Point(3);
    const int thickness = Low16(figure.Down(5));
    if (from.x == to.x || from.y == to.y) {
        const bool vertical = from.x == to.x;
        const std::int64_t length = vertical ? std::abs(from.y - to.y) : std::abs(from.x - to.x);
        return device.Render(StraightLine(vertical, Low16(std::min(from.x, to.x)), Low16(std::min(from.y, to.y)),
                                          Low16(length), thickness, figure.Color()));
    }
    QDLineData line = StraightLine(false, Low16(from.x), Low16(from.y), 0, thickness, figure.Color());
    line.Diagonal = 1;
    line.X2 = static_cast<std::int16_t>(to.x);
    line.Y2 = static_cast<std::int16_t>(to.y);
    device.Render(line);
}

void Box(prtdev& device, const DriverCommand& command) {
    const auto radius = DriverCommand::ParseMeasurement(command.GetNamedArgument("RADIUS"), device.GetXResolution());
    device.Render(Figure(device, command).Box(radius));
}

void Ellipse(prtdev& device, const DriverCommand& command) {
    device.Render(Figure(device, command).Box(kEllipseRadius));
}

void Circle(prtdev& device, const DriverCommand& command) {
    const Figure figure(device, command);
    const Spot center = figure.Point(1);
    const std::int64_t radius = figure.Across(3);
    QDBoxData box = Rectangle(Low16(center.x - radius), Low16(center.y - radius), Low16(2 * radius), Low16(2 * radius),
                              Low16(figure.Down(4)), figure.Color());
    box.Radius = kEllipseRadius;
    device.Render(box);
}

void MagStripe(prtdev& device, const DriverCommand& command) {
    const std::int32_t track = command.GetArgument(1).ToLong();
    const OString data = command.GetArgument(2);
    if (track < 1 || track > 3 || data.IsEmpty()) return;
    const QDMagStripeData header = {.TrackNumber = static_cast<std::int16_t>(track)};
    MagneticStripeData stripe(MakeRecord(header, data.Narrow()), nullptr);
    device.Render(stripe);
}

void Crash(prtdev& /*device*/, const DriverCommand& command) {
    constexpr std::uint32_t kInternalError = 1359;
    const OString request = command.GetArgument(1, "NULL");
    if (Is(request, "STOP")) throw OException(kInternalError, "Internal STOP() issued.");
    if (!Is(request, "ASSERT") && !Is(request, "NULL") && !Is(request, "ZERO")) throw PrinterException(request);
}

struct Command {
    const char* name;
    void (*run)(prtdev&, const DriverCommand&);
};
constexpr Command kCommands[] = {{"SET", Set},       {"LINE", Line},           {"BOX", Box},    {"ELLIPSE", Ellipse},
                                 {"CIRCLE", Circle}, {"MAGSTRIPE", MagStripe}, {"CRASH", Crash}};

}  // namespace

void prtdev::ExecuteDriverCommand(const DriverCommand& command) {
    const OString name = command.GetArgument(0);
    for (const Command& known : kCommands) {
        if (Is(name, known.name)) return known.run(*this, command);
    }
}

void prtdev::DrawDriverCommandFont(const OString& text) {
    bool quoted = false;
    for (int start = 0, at = 0; at <= text.GetLength(); ++at) {
        if (text[at] == u'"') quoted = !quoted;
        if (at < text.GetLength() && (quoted || text[at] != u';')) continue;

        OString command = text.Mid(start, at - start);
        command.Trim();
        if (!command.IsEmpty()) ExecuteDriverCommand(DriverCommand(command));
        start = at + 1;
    }
}

}  // namespace vornask
