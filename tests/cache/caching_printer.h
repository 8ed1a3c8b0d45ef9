#pragma once

// A language module with a cache engine, whose printer has a command a line: "store 1/G0 logo", "recall 1/G0 logo",
// "delete 1/G0", "sample 1/G0" and "defragment 1", where 1 is the location, G or F the type and 0 the identifier.

#include <string>
#include <utility>
#include <vector>

#include "vornask/cache/cache_engine.h"

#include "support/recording_device.h"

namespace vornask::test {

class LineEngine : public CacheEngineBase {
public:
    using Format = const CacheRecord_Format*;
    using Graphic = const CacheRecord_Graphic*;

    OString Format_Name(Format record) const override { return NameOf(record); }
    void Format_Create(prtstream& out) override { out << format; }
    void Format_Store(prtstream& out, Format record) override {
        out << "store " << NameOf(record) << ' ';
        record->Send(out);
        out << '\n';
    }
    void Format_Recall(prtstream& out, Format record) override { Line(out, "recall", record, " " + format); }
    void Format_Delete(prtstream& out, Format record) override { Line(out, "delete", record); }

    OString Graphic_Name(Graphic record) const override { return NameOf(record) + std::string(40, '.'); }
    void Graphic_Store(prtstream& out, Graphic record) override { Line(out, "store", record, Pixels()); }
    void Graphic_Recall(prtstream& out, Graphic record) override { Line(out, "recall", record, Pixels()); }
    void Graphic_Delete(prtstream& out, Graphic record) override { Line(out, "delete", record); }
    void Graphic_PrintSample(prtstream& out, Graphic record) override { Line(out, "sample", record); }

    void Defragment(prtstream& out, OTypedArray<std::int32_t>& locations) override {
        for (const std::int32_t location : locations) out << "defragment " << location << '\n';
    }

    std::string format;

private:
    static std::string NameOf(const CacheRecord* record) {
        return std::to_string(record->GetLocation()) + (record->GetType() == CacheType::Format ? "/F" : "/G") +
               std::to_string(record->GetID());
    }
    static void Line(prtstream& out, const char* verb, const CacheRecord* record, const std::string& rest = {}) {
        out << verb << ' ' << NameOf(record) << rest << '\n';
    }
    std::string Pixels() const {
        return " " + std::string(GetImage()->GetRow(0, 0), GetImage()->GetRow(0, 0) + GetImage()->GetByteWidth());
    }
};

struct CachingDevice : RecordingDevice {
    explicit CachingDevice(PrinterModel* model) : RecordingDevice(model) { SetCacheEngine(&engine); }
    LineEngine engine;
};

inline constexpr std::int32_t kCaching = Optimization::FormatCaching | Optimization::GraphicsCaching;
/// Three identifiers of each type, cached in location 1.
inline constexpr QDCacheSettings kSmallMemory = {1000, 0, 2, 0, 2, 1, 2};

struct CachingPrinter : BasicTestPrinter<CachingDevice> {
    explicit CachingPrinter(const PrinterInfo& printer = PrinterInfo(PrinterDescription{}),
                            const QDCacheSettings& settings = kSmallMemory)
        : BasicTestPrinter(printer) {
        Escape(EscapeCode::SetCacheSettings, settings);
    }

    void StartJob(std::int32_t optimization = kCaching) {
        device.InitDoc();
        device.SetOptimization(optimization);
        StartDoc();
    }

    void DrawFormat(const std::string& commands) {
        StartPage();
        engine.format = commands;
        engine.OutputFormat(stream);
        engine.Recall(stream, engine.GetCurrentFormat());
    }

    /// Draws an image of one row, whose bytes are the text.
    prtfield_image DrawGraphic(const std::string& pixels, std::uint32_t flags = GraphicUse::ByPage) {
        StartPage();
        prtfield_image image(nullptr);
        image.Allocate(static_cast<std::int32_t>(pixels.size()) * 8, 1, 1);
        std::copy(pixels.begin(), pixels.end(), image.GetRow(0, 0));
        engine.UseGraphic(stream, &image, flags);
        if (!image.IsStored()) engine.Store(stream, image);
        engine.Recall(stream, image);
        return image;
    }

    /// Prints a job of one page, and answers its commands.
    std::string PrintGraphics(const std::vector<std::string>& graphics) {
        Take();
        StartJob();
        for (const std::string& graphic : graphics) DrawGraphic(graphic);
        EndPage();
        EndDoc();
        return Take();
    }

    /// The commands since the last call.
    std::string Take() {
        stream.flush();
        return std::exchange(port.Received(), {});
    }

    std::vector<QDCacheInfoEntry> Entries() {
        std::string block(device.Escape(EscapeCode::GetCacheInfo, nullptr, nullptr), '\0');
        device.Escape(EscapeCode::GetCacheInfo, nullptr, block.data());
        const auto header = ByteView(block).ReadOrZero<QDCacheInfo>();
        std::vector<QDCacheInfoEntry> entries;
        for (std::size_t at = header.HeaderSize; at < header.TotalSize; at += header.EntrySize) {
            entries.push_back(ByteView(block).ReadOrZero<QDCacheInfoEntry>(at));
        }
        return entries;
    }

    LineEngine& engine = device.engine;
};

}  // namespace vornask::test
