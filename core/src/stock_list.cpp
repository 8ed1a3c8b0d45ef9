/*
 * Selects stocks from the printer model's description; the list holds pointers into that
 * description and so must not outlive it.
 */
#include "vornask/core/stock_list.h"

#include "vornask/core/printer_model.h"

namespace vornask {

void StockList::Load(std::uint32_t types) {
    stocks_.clear();
    for (const Stock& stock : model_->GetDescription().stocks) {
        if (types & (stock.sheet ? StockType::Sheet : StockType::Roll)) stocks_.push_back(&stock);
    }
}

void StockList::LoadStocksForSpecificFonts() {
    // Starts again from all stocks, so whatever an earlier Load selected is replaced and not
    // narrowed.
    Load(StockType::All);
    std::erase_if(stocks_, [](const Stock* stock) { return stock->fonts.empty(); });
}

std::vector<const Stock*> StockList::GetValidStocks() const {
    std::vector<const Stock*> valid = stocks_;
    std::erase_if(valid,
                  [](const Stock* stock) { return stock->width.Microns() <= 0 || stock->height.Microns() <= 0; });
    return valid;
}

}  // namespace vornask
