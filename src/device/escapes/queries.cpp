// The escapes by which an application asks about the printer and the job.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vornask/core/stock_list.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/query_records.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

/// As much of the record as it says it has.
template <class Record>
std::uint32_t AnswerRecord(const EscapeCall& call, const Record& record) {
    if constexpr (requires { record.TotalSize; }) {
        return call.Answer(BytesOf(record).substr(0, record.TotalSize));
    } else {
        return call.Answer(BytesOf(record).substr(0, record.Size));
    }
}

QDOlderRFIDCapabilities OlderLayout(const QDRFIDCapabilities& capabilities) {
    QDOlderRFIDCapabilities older = {.EntryOffset = capabilities.EntryOffset,
                                     .Capabilities = capabilities.Capabilities};
    older.EntryCount = std::min<std::uint16_t>(capabilities.EntryCount, older.Entries.size());
    for (std::size_t index = 0; index < older.EntryCount; ++index) {
        older.Entries[index] =
            ByteView(BytesOf(capabilities.Entries[index])).ReadOrZero<QDOlderRFIDCapabilities::Entry>();
    }
    return older;
}

QDStockSize InMils(const StockSize& size) {
    return {static_cast<std::uint32_t>(size.width.MilsRoundedUp()),
            static_cast<std::uint32_t>(size.height.MilsRoundedUp())};
}

std::int64_t Distance(const Stock& stock, const QDStockSize& wanted) {
    const QDStockSize size = InMils({stock.width, stock.height});
    return std::abs(std::int64_t{wanted.Width} - size.Width) + std::abs(std::int64_t{wanted.Height} - size.Height);
}

}  // namespace

std::vector<const Stock*> ValidStocks(const PrinterModel& model) {
    StockList list(&model);
    list.Load(StockType::All);
    return list.GetValidStocks();
}

std::uint32_t Escapes::GetCapabilities(const EscapeCall& call) {
    QDCapabilitiesData capabilities = *call.device.model_->GetQDM();
    // A module that takes paths wants lines and boxes as paths too.
    if (call.device.DeviceDrawPaths()) capabilities.LineCapabilities = capabilities.BoxCapabilities = 0;
    return AnswerRecord(call, capabilities);
}

std::uint32_t Escapes::GetDriverInfo(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.model_->GetDriverInfo());
}

std::uint32_t Escapes::GetManufacturerInfo(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.model_->GetManufacturerInfo());
}

std::uint32_t Escapes::GetClockCapabilities(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.model_->GetClockCapabilities());
}

std::uint32_t Escapes::GetTemplateCapabilities(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.model_->GetTemplateCapabilities());
}

std::uint32_t Escapes::GetMagStripeCapabilities(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.model_->GetMagStripeCapabilities());
}

std::uint32_t Escapes::GetRFIDCapabilities(const EscapeCall& call) {
    prtdev& device = call.device;
    QDRFIDCapabilities& capabilities = *device.model_->GetRFIDCapabilities();
    if (call.out) device.ApplyPermalockMode(reinterpret_cast<std::uint16_t*>(&capabilities));
    const bool olderHost = device.IsPellatrix() && !device.IsHostVersionAtLeast("7.72");
    return olderHost ? AnswerRecord(call, OlderLayout(capabilities)) : AnswerRecord(call, capabilities);
}

std::uint32_t Escapes::GetMediaProperties(const EscapeCall& call) {
    return AnswerRecord(call, *call.device.GetMediaProperties());
}

std::uint32_t Escapes::GetEmptyRecord(const EscapeCall& call) {
    struct EmptyRecord {
        std::uint16_t Size = sizeof(EmptyRecord);
        std::uint8_t Reserved[10]{};
    };
    return AnswerRecord(call, EmptyRecord{});
}

std::uint32_t Escapes::GetDrawLineWhiteOnBlack(const EscapeCall& call) {
    return call.device.model_->GetDrawLineWhiteOnBlack();
}

std::uint32_t Escapes::TestPageUsesPrinterFonts(const EscapeCall& call) {
    return call.device.model_->IsTestPageUseTextWithPrinterFontSet();
}

std::uint32_t Escapes::GetConfiguration(const EscapeCall& call) {
    QDPrinterConfiguration configuration{};
    if (call.out) call.device.GetConfiguration(configuration);
    return call.Answer(BytesOf(configuration));
}

std::uint32_t Escapes::GetOrientationCode(const EscapeCall& call) {
    constexpr int kUnmirrored = 10;
    constexpr int kMirrored = 20;
    constexpr int kHalfTurn = 2;
    const prtconfig& configuration = *call.device.get_cfg();
    const auto code = static_cast<std::uint16_t>(call.device.layer_->GetDevMode()->dmOrientation +
                                                 (configuration.Has(ConfigOption::Mirror) ? kMirrored : kUnmirrored) +
                                                 (configuration.Has(ConfigOption::HalfTurn) ? kHalfTurn : 0));
    call.Answer(BytesOf(code));
    return code;
}

std::uint32_t Escapes::GetDriverData(const EscapeCall& call) {
    const ByteView data = call.device.layer_->GetDriverData();
    return call.Answer({data.data(), data.size()});
}

std::uint32_t Escapes::MapRFIDTagType(const EscapeCall& call) {
    auto tagType = ByteView::Unsized(call.out).Read<std::uint32_t>();
    const std::uint32_t configured = call.device.registry_.GetDWORD("Settings:RFID/Tag Type");
    return tagType && call.device.model_->MapRFIDTagType(configured, *tagType) ? call.Answer(BytesOf(*tagType)) : 0;
}

std::uint32_t Escapes::GetStockSizes(const EscapeCall& call) {
    const PrinterModel& model = *call.device.model_;
    std::vector<QDStockSize> sizes;
    for (const Stock* stock : ValidStocks(model)) {
        sizes.push_back(InMils(stock->GetPhysicalPrecisionSize2D(model.PreciseStockDimensionHandling())));
    }
    return call.Answer(BytesOfAll(sizes));
}

std::uint32_t Escapes::FindNearestStock(const EscapeCall& call) {
    const PrinterModel& model = *call.device.model_;
    if (!model.SupportsStockLookup() || !call.in || !call.out) return 0;
    auto request = call.in.ReadOrZero<QDStockRequest>();

    const std::vector<const Stock*> stocks = ValidStocks(model);
    const auto nearest = std::min_element(stocks.begin(), stocks.end(), [&](const Stock* one, const Stock* other) {
        return Distance(*one, request.Size) < Distance(*other, request.Size);
    });
    OString name;
    if (nearest == stocks.end() || !model.GetStockName(**nearest, request.Selector, name)) return 0;

    SetFieldText(request.Name, name.Wide());
    call.Answer(BytesOf(request));
    return 1;
}

std::uint32_t Escapes::GetXDimensionList(const EscapeCall& call) {
    return call.Answer(BytesOfAll(call.device.model_->GetXDimensionList()));
}

std::uint32_t Escapes::GetRatioList(const EscapeCall& call) {
    return call.Answer(BytesOfAll(call.device.model_->GetRatioList()));
}

}  // namespace vornask
