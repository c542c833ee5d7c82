/*
 * Implements LinePricing for the one mode fixed at construction. New lines are priced from the
 * goods' data and the price catalog. Every later change (quantity, discount, typed value, restore)
 * ends in valueFromPrice, which derives the values and VAT from the price after discount in that
 * mode. Changes that can go beyond kLargestLineAmount are made on a copy and committed only when
 * recalculate() returns Done.
 */
#include "sales/lines/line_pricing.h"

#include <algorithm>

#include "catalogs/goods/goods_rules.h"
#include "catalogs/goods/price_catalog.h"
#include "common/amounts.h"
#include "common/conversion_error.h"
#include "common/text_utils.h"
#include "engine/error.h"

namespace sales {
namespace {

// Quantities derived from a typed value keep 4 decimals.
constexpr int kQuantityDecimals = 4;
const QString kBillRate = QStringLiteral("---");

// The stored code of a rate text; none when the text is no rate.
std::optional<int> codeOf(const QString& rateText) {
    // vatRateCode throws ConversionError on a text that is no rate; that becomes an empty optional
    // instead of leaving priceGoods.
    try {
        return common::vatRateCode(rateText);
    } catch (const common::ConversionError&) {
        return std::nullopt;
    }
}

bool beyondLimit(Currency quantity, Currency price) {
    try {
        // Example: a quantity of 2,000,000 at a price of 6,000 gives 12,000,000,000, beyond the
        // limit. Both signs are tested, so a negative quantity is limited alike.
        const Currency amount = quantity.times(price, Currency::kDecimals);
        return amount > kLargestLineAmount || amount < -kLargestLineAmount;
    } catch (const engine::Error&) {
        // Beyond any amount the program can hold.
        return true;
    }
}

}  // namespace

PricedGoods LinePricing::priceGoods(const catalogs::goods::GoodsData& goods,
                                    const catalogs::goods::PriceCatalog& catalog, int priceLevel,
                                    bool bill, bool billGross) const {
    PricedGoods out;
    DocumentLine& line = out.line;
    line.symbol = goods.symbol;
    line.name = goods.nazwa;
    line.unit = goods.jm;
    line.service = goods.usluga;
    // The goods' own PKWiU wins; a blank one falls back to the one tied to the goods' VAT rate.
    line.pkwiu =
        common::isBlank(goods.swwku) ? catalog.rates.pkwiuOf(goods.stawkaVat) : goods.swwku;

    const QString goodsRate = catalog.rates.displayOf(goods.stawkaVat);
    const std::optional<int> goodsCode = codeOf(goodsRate);
    // On a bill the line shows "---" and its code, yet the goods' own code is still kept for
    // grossing a gross bill below.
    line.rateText = bill ? kBillRate : goodsRate;
    line.rateCode = bill ? common::vatRateCode(kBillRate) : goodsCode.value_or(0);
    // Readable when the goods' rate has a code, or on a net bill, which never needs the goods'
    // rate; a gross bill with an unreadable goods rate cannot be valued.
    out.rateReadable = goodsCode.has_value() || (bill && !billGross);

    // Levels outside 1 to 3 are clamped: 0 takes level 1 and 5 takes level 3.
    const size_t level = static_cast<size_t>(std::clamp(priceLevel, 1, 3) - 1);
    Currency base = goods.cenySprzedazy[level];
    Currency purchase = goods.cenaZakupu;
    // A margin of 0 means the level's stored selling price is used.
    if (const qint64 margin = goods.marze[level]; margin != 0) {
        out.marginUsed = true;
        // A margin whose value does not read gives no price rather than a wrong one; one that
        // no longer exists counts as 0 %, as in the goods list.
        const catalogs::goods::Margin* m = catalog.margins.find(margin);
        base = m && !m->readable
                   ? Currency()
                   : purchase.plusPercent(catalog.margins.percentOf(margin), decimals_);
    }
    // A bill has no VAT of its own, but its prices may include the goods' VAT.
    if (bill && billGross && goodsCode) {
        // Both prices are grossed at the price decimals by the goods' own code.
        base = base.grossFromNet(*goodsCode, decimals_);
        purchase = purchase.grossFromNet(*goodsCode, decimals_);
    }
    line.priceBeforeDiscount.net = base;
    // The gross price comes from the net base by the line's rate code, which is the bill's code on
    // a bill.
    line.priceBeforeDiscount.gross = base.grossFromNet(line.rateCode, decimals_);
    out.purchasePrice =
        mode_ == PriceMode::Gross ? purchase.grossFromNet(line.rateCode, decimals_) : purchase;
    return out;
}

Recalculation LinePricing::recalculate(DocumentLine& line) const {
    const Currency price = line.priceBeforeDiscount.in(mode_);
    // The limit is tested on the price before discount, so a discount does not let a larger
    // quantity through.
    if (beyondLimit(line.quantity, price))
        return Recalculation::TooLarge;
    const Currency after = price.discounted(line.discount, decimals_);
    line.priceAfterDiscount.in(mode_) = after;
    // The other mode's price after discount follows the rounded one by the rate, not the other
    // price before discount.
    line.priceAfterDiscount.in(otherMode(mode_)) = priceInOtherMode(after, line.rateCode);
    valueFromPrice(line);
    return Recalculation::Done;
}

Recalculation LinePricing::withQuantity(DocumentLine& line, Currency quantity) const {
    // A copy, so a TooLarge result leaves the quantity, prices and values as they were.
    DocumentLine changed = line;
    changed.quantity = quantity;
    const Recalculation r = recalculate(changed);
    if (r == Recalculation::Done)
        line = changed;
    return r;
}

Recalculation LinePricing::withDiscount(DocumentLine& line, Currency discount) const {
    DocumentLine changed = line;
    changed.discount = discount;
    const Recalculation r = recalculate(changed);
    if (r == Recalculation::Done)
        line = changed;
    return r;
}

void LinePricing::setPriceBeforeDiscount(DocumentLine& line, Currency price) const {
    // Rounded first, so the stored price and the other mode's price derived from it rest on the
    // same figure.
    const Currency rounded = price.rounded(decimals_);
    line.priceBeforeDiscount.in(mode_) = rounded;
    line.priceBeforeDiscount.in(otherMode(mode_)) = priceInOtherMode(rounded, line.rateCode);
}

std::optional<Recalculation> LinePricing::valueTyped(DocumentLine& line, ValueSide side,
                                                     Currency value) const {
    // The price after discount is computed afresh from the price before discount and the discount,
    // not read from the line.
    const Currency price = line.priceBeforeDiscount.in(mode_).discounted(line.discount, decimals_);
    if (price <= Currency())
        return std::nullopt;
    // Example: 100.00 typed at a price after discount of 3.00 gives a quantity of 33.3333, and the
    // value is then recomputed from that quantity.
    if (side == ValueSide::DocumentMode)
        return withQuantity(line, value.dividedBy(price, kQuantityDecimals));
    // A value of the other mode is first brought into the document's mode by the rate, then
    // divided with the quotient cut rather than rounded.
    const Currency inDocumentMode = mode_ == PriceMode::Net ? value.netFromGross(line.rateCode)
                                                            : value.grossFromNet(line.rateCode);
    return withQuantity(line, inDocumentMode.dividedByCut(price, kQuantityDecimals));
}

void LinePricing::revalue(DocumentLine& line) const {
    valueFromPrice(line);
}

void LinePricing::restore(DocumentLine& line, Currency cenaJed, Currency netBeforeDiscount) const {
    // The stored price after discount is taken as it is, not recomputed from the discount.
    line.priceAfterDiscount.in(mode_) = cenaJed;
    line.priceAfterDiscount.in(otherMode(mode_)) = priceInOtherMode(cenaJed, line.rateCode);
    line.priceBeforeDiscount.net = netBeforeDiscount;
    // The gross price before discount is rebuilt from the stored net one by the line's rate.
    line.priceBeforeDiscount.gross = netBeforeDiscount.grossFromNet(line.rateCode, decimals_);
    valueFromPrice(line);
}

Currency LinePricing::priceInOtherMode(Currency price, int rateCode) const {
    return mode_ == PriceMode::Net ? price.grossFromNet(rateCode, decimals_)
                                   : price.netFromGross(rateCode, decimals_);
}

void LinePricing::valueFromPrice(DocumentLine& line) const {
    // Price after discount times quantity, rounded to Currency::kAmountDecimals; e.g. 3.00 ×
    // 33.3333 is 99.9999 before rounding.
    const Currency value =
        line.priceAfterDiscount.in(mode_).times(line.quantity, Currency::kAmountDecimals);
    line.value.in(mode_) = value;
    // In net mode the VAT is taken on the net value; in gross mode it is the part contained in the
    // gross value, and the other value follows by the rate.
    if (mode_ == PriceMode::Net) {
        line.value.gross = value.grossFromNet(line.rateCode);
        line.vat = value.vatOfNet(line.rateCode);
    } else {
        line.value.net = value.netFromGross(line.rateCode);
        line.vat = value.vatInGross(line.rateCode);
    }
}

}  // namespace sales
