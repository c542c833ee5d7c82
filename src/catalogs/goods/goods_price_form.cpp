/*
 * Keeps the goods editor's prices consistent with the VAT rate and the margins. load takes its
 * values from the company's shared goods-price calculation. Every later event updates the form's
 * own state through grossOf, netOf and priceByMargin, using decimals_. A change of purchase price
 * reprices only the levels that have a margin, while typed levels keep their prices.
 */
#include "catalogs/goods/goods_price_form.h"

#include "common/formats.h"
#include "shell/company/calculations.h"

namespace catalogs::goods {

GoodsPriceForm::GoodsPriceForm(int priceDecimals)
    : decimals_(common::validPriceDecimals(priceDecimals)) {}

Currency GoodsPriceForm::grossOf(Currency net) const {
    return net.plusPercent(vat_, decimals_);
}

Currency GoodsPriceForm::netOf(Currency gross) const {
    return gross.lessIncludedPercent(vat_, decimals_);
}

void GoodsPriceForm::priceByMargin(Level& l) {
    // A typed level keeps its prices.
    if (!l.marginPercent)
        return;
    l.net = purchaseNet_.plusPercent(*l.marginPercent, decimals_);
    l.gross = grossOf(l.net);
}

void GoodsPriceForm::load(Currency purchaseNet, const std::array<Currency, 3>& storedNet,
                          const std::array<std::optional<Currency>, 3>& marginPercents,
                          Currency vatPercent) {
    // The editor shows what the list shows for the item.
    shell::company::GoodsPriceInput in;
    in.purchasePrice = purchaseNet;
    in.storedNetPrices = storedNet;
    in.marginPercents = marginPercents;
    in.vatPercent = vatPercent;
    in.priceDecimals = decimals_;
    const shell::company::GoodsPrices prices = shell::company::goodsPrices(in);
    vat_ = vatPercent;
    purchaseNet_ = purchaseNet;
    // The purchase gross comes from the shared calculation, not from grossOf, so it matches the
    // list.
    purchaseGross_ = prices.purchaseGross;
    for (size_t i = 0; i < levels_.size(); ++i)
        levels_[i] = {marginPercents[i], prices.netPrices[i], prices.grossPrices[i]};
}

void GoodsPriceForm::purchaseNetLeft(Currency net) {
    // Kept as typed: the purchase price is stored as entered.
    purchaseNet_ = net;
    purchaseGross_ = grossOf(net);
    for (Level& l : levels_)
        priceByMargin(l);
}

void GoodsPriceForm::purchaseGrossLeft(Currency gross) {
    purchaseGross_ = gross;
    purchaseNet_ = netOf(gross);
    for (Level& l : levels_)
        priceByMargin(l);
}

void GoodsPriceForm::marginChosen(int level, std::optional<Currency> percent) {
    Level& l = levels_.at(static_cast<size_t>(level));
    l.marginPercent = percent;
    priceByMargin(l);
}

void GoodsPriceForm::netLeft(int level, Currency net) {
    Level& l = levels_.at(static_cast<size_t>(level));
    if (l.marginPercent)
        return;
    // Rounded here so the level holds what will be stored, and the gross follows from the rounded
    // net.
    l.net = net.rounded(decimals_);
    l.gross = grossOf(l.net);
}

void GoodsPriceForm::grossLeft(int level, Currency gross) {
    Level& l = levels_.at(static_cast<size_t>(level));
    if (l.marginPercent)
        return;
    l.gross = gross.rounded(decimals_);
    // The net is derived from the gross as typed, not from the rounded one.
    l.net = netOf(gross);
}

void GoodsPriceForm::rateChanged(Currency vatPercent) {
    // Only gross values move with the rate; the purchase net and each level's net, including
    // margin-derived ones, stay unchanged.
    vat_ = vatPercent;
    purchaseGross_ = grossOf(purchaseNet_);
    for (Level& l : levels_)
        l.gross = grossOf(l.net);
}

}  // namespace catalogs::goods
