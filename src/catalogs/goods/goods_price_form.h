#pragma once
// The prices of the goods editor apart from its widgets: the purchase price net and gross, and
// for each of the three levels a margin, a net and a gross price, all tied together by the VAT
// rate. Each event of the form (a field left, a margin chosen, the rate changed) recomputes
// what depends on it, exactly, rounded to the company's price decimals.
//
// A level with a margin takes its net price from the purchase price; its fields are then not
// typed in. The selling prices are kept as they will be stored, rounded to the price
// decimals, so that what the form shows is what the list shows after the save.

#include <array>
#include <optional>

#include "engine/currency.h"

namespace catalogs::goods {

using engine::Currency;

class GoodsPriceForm {
  public:
    struct Level {
        std::optional<Currency> marginPercent;  // none: the prices are typed
        Currency net;
        Currency gross;
    };

    explicit GoodsPriceForm(int priceDecimals);

    // An item as stored: its purchase price, the stored net prices and the margins of its
    // levels, and the percentage of its VAT rate (0 when it has none).
    void load(Currency purchaseNet, const std::array<Currency, 3>& storedNet,
              const std::array<std::optional<Currency>, 3>& marginPercents, Currency vatPercent);

    // The events. The purchase price is kept as typed (it is stored as entered); a level's
    // prices are kept rounded, and a level with a margin ignores prices typed for it.
    void purchaseNetLeft(Currency net);
    void purchaseGrossLeft(Currency gross);
    void marginChosen(int level, std::optional<Currency> percent);  // none: "--------"
    void netLeft(int level, Currency net);
    void grossLeft(int level, Currency gross);
    void rateChanged(Currency vatPercent);

    int priceDecimals() const { return decimals_; }
    Currency vatPercent() const { return vat_; }
    Currency purchaseNet() const { return purchaseNet_; }
    Currency purchaseGross() const { return purchaseGross_; }
    const Level& level(int level) const { return levels_.at(static_cast<size_t>(level)); }
    // The price fields of a level are typed only without a margin.
    bool typed(int level) const { return !this->level(level).marginPercent; }

  private:
    Currency grossOf(Currency net) const;
    Currency netOf(Currency gross) const;
    void priceByMargin(Level& l);

    int decimals_;
    Currency vat_;
    Currency purchaseNet_;
    Currency purchaseGross_;
    std::array<Level, 3> levels_;
};

}  // namespace catalogs::goods
