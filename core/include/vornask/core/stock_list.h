#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/export.h"
#include "vornask/core/stock.h"

namespace vornask {

class PrinterModel;

namespace StockType {
enum : std::uint32_t { Roll = 0x1, Sheet = 0x2, All = 0xFFFFFFFF };
}  // namespace StockType

/// A choice of a model's stocks, in the model's order. The stocks stay the model's.
class VORNASK_CORE_EXPORT StockList {
public:
    explicit StockList(const PrinterModel* model) : model_(model) {}

    /// Each replaces the choice made before.
    void Load(std::uint32_t types);
    void LoadStocksForSpecificFonts();

    /// Those of the choice that have both a width and a height.
    std::vector<const Stock*> GetValidStocks() const;

private:
    const PrinterModel* model_;
    std::vector<const Stock*> stocks_;
};

}  // namespace vornask
