#pragma once
// The arithmetic of document lines, free of widgets and tables, exact in engine::Currency:
// pricing a goods item for a new line, recalculating a line after its quantity, discount or
// price changed, a value typed instead of a quantity, and a switch of the document's price mode.
// Prices are rounded to the company's price decimals, values and VAT to grosze, each once.
//
// With r the line's VAT rate: the price after discount p = R(P × (1 - d/100)) from the price
// before discount P in the document's mode; the value v = R(p × q); the other mode's value is
// R(v × (1 + r)) from net and R(v / (1 + r)) from gross; the line VAT R(v × r) from net and
// R(v × r / (1 + r)) from gross; the other mode's price after discount follows p the same way.

#include <QString>

#include <optional>

#include "engine/currency.h"
#include "sales/lines/document_line.h"

namespace catalogs::goods {
struct GoodsData;
struct PriceCatalog;
}  // namespace catalogs::goods

namespace sales {

inline const QString kTooLargeMessage =
    QStringLiteral("Za duża wartość - zmniejsz ilość lub cenę jednostkową.");
inline const QString kMarginDespiteOptionsMessage = QStringLiteral(
    "W opcjach firmy wyłączono stosowanie marży, ten towar miał jednak wcześniej wpisaną "
    "marżę\ri w związku z tym pobrana cena jest wyliczona na podstawie marży i ceny zakupu.");

// Quantity times price before discount may not go beyond this, either way.
inline const Currency kLargestLineAmount = Currency::fromWhole(10'000'000'000);
inline constexpr qint64 kLargestQuantity = 9'999'999;

// TooLarge: quantity times price is beyond kLargestLineAmount; the line was left as it was.
enum class Recalculation { Done, TooLarge };

// Which value a user typed instead of a quantity: the one in the document's mode, or the other.
enum class ValueSide { DocumentMode, OtherMode };

// A goods item priced for a new line, before quantity and discount.
struct PricedGoods {
    // The goods' data, the rate and both prices before discount; no identities yet.
    DocumentLine line;
    Currency purchasePrice;    // in the document's mode, for the low-price warning
    bool marginUsed = false;   // the price came from a margin
    bool rateReadable = true;  // false: the rate's text is no rate; nothing can be valued
};

class LinePricing {
  public:
    LinePricing(PriceMode mode, int priceDecimals) : mode_(mode), decimals_(priceDecimals) {}

    PriceMode mode() const { return mode_; }
    int priceDecimals() const { return decimals_; }

    // The current version of a goods item at price level 1 to 3. A level with a margin takes
    // purchase price plus margin, otherwise the stored selling price. On a bill the rate shows
    // "---"; with `billGross` base and purchase price are first grossed by the goods' own rate.
    // In gross mode price and purchase price are grossed by the line's rate.
    PricedGoods priceGoods(const catalogs::goods::GoodsData& goods,
                           const catalogs::goods::PriceCatalog& catalog, int priceLevel, bool bill,
                           bool billGross) const;

    // Prices after discount, values and VAT from the price before discount in the document's
    // mode, the discount and the quantity. The prices before discount stay as they are.
    Recalculation recalculate(DocumentLine& line) const;
    // The same after a new quantity or discount (the document's discount, a quantity typed
    // into quick entry); on TooLarge the line keeps its old quantity or discount.
    Recalculation withQuantity(DocumentLine& line, Currency quantity) const;
    Recalculation withDiscount(DocumentLine& line, Currency discount) const;

    // A price before discount typed in the document's mode; the other mode's follows by the
    // rate. Nothing is recalculated yet.
    void setPriceBeforeDiscount(DocumentLine& line, Currency price) const;

    // A value typed instead of the quantity: the quantity becomes value ÷ price after discount
    // (rounded to 4 decimals for the document's mode; for the other mode the value is first
    // taken into the document's mode and the quotient cut), and the line is recalculated, so
    // its value may differ from the typed one by the rounding. Nothing happens (std::nullopt)
    // while the price after discount is not above 0.
    std::optional<Recalculation> valueTyped(DocumentLine& line, ValueSide side,
                                            Currency value) const;

    // The line as this mode shows it after the document's mode was switched: the values follow
    // the price after discount of this mode; the prices are all kept, so switching back gives
    // the very same values again.
    void revalue(DocumentLine& line) const;

    // A stored line back in a line table, its rate, quantity and discount already set:
    // `cenaJed` is its price after discount in this mode and `netBeforeDiscount` its
    // `CenaPrzedRab`. Values follow the price after discount as in revalue().
    void restore(DocumentLine& line, Currency cenaJed, Currency netBeforeDiscount) const;

  private:
    // A price of this mode in the other mode, at the price decimals.
    Currency priceInOtherMode(Currency price, int rateCode) const;
    // Values and VAT from the price after discount of this mode.
    void valueFromPrice(DocumentLine& line) const;

    PriceMode mode_;
    int decimals_;
};

}  // namespace sales
