/*
 * Holds the model behind the amounts form. Three factories give each slot its label and SlotState
 * and fill the values, none of them setting the confirmation flag. Each edit event rounds to
 * grosze. Net, VAT and not-subject edits recompute the gross and set the flag. grossLeft stores
 * the gross as typed and clears the flag without recomputing anything.
 */
#include "purchases/purchase_amounts.h"

#include "catalogs/goods/price_catalog.h"
#include "common/amounts.h"
#include "common/conversion_error.h"
#include "common/text_utils.h"

namespace purchases {
namespace {

const QString kNotSubject = QStringLiteral("NP");

// A label that does not read as a rate counts as zero per cent, so its VAT comes out zero instead
// of an exception reaching the editor.
Currency percentOfLabel(const QString& label) {
    try {
        return common::vatRatePercent(label);
    } catch (const common::ConversionError&) {
        return Currency();
    }
}

// A stored label: "ZW" and "0%" take no VAT, a slot without a rate takes nothing.
SlotState stateOfStoredLabel(const QString& label) {
    // The fields are netTyped, vatTyped and yellow. Here nothing is typed and the slot is yellow,
    // while "ZW"/"0%" type only the net. Any other label types both and is not yellow.
    if (label == kNoRateLabel || common::trim(label).isEmpty())
        return {false, false, true};
    if (label == QStringLiteral("ZW") || label == QStringLiteral("0%"))
        return {true, false, true};
    return {};
}

}  // namespace

Currency slotVat(const QString& label, Currency net) {
    return net.timesPercent(percentOfLabel(label), Currency::kAmountDecimals);
}

void PurchaseAmounts::setSlot(int i, const QString& label, const SlotState& state) {
    const auto s = static_cast<size_t>(i);
    values_.stawki[s] = label;
    states_[s] = state;
}

PurchaseAmounts PurchaseAmounts::forNewPurchase(const catalogs::goods::VatRates& rates) {
    PurchaseAmounts a;
    const QList<catalogs::goods::VatRate>& all = rates.rates();
    for (int i = 0; i < kRateSlots; ++i) {
        // A slot is rated only if the company has a rate at that index that is not "NP". With
        // three rates, slots 3 to 5 become "----" and take nothing.
        const bool rated =
            i < all.size() && all[i].display.compare(kNotSubject, Qt::CaseInsensitive) != 0;
        if (!rated) {
            a.setSlot(i, kNoRateLabel, {false, false, false});
            continue;
        }
        // A 0% rate types only the net and is not shown yellow; any other rate types both.
        const bool zero = all[i].percent.isZero();
        a.setSlot(i, all[i].display, {true, !zero, zero});
    }
    return a;
}

PurchaseAmounts PurchaseAmounts::forStored(const AmountValues& stored) {
    PurchaseAmounts a;
    for (int i = 0; i < kRateSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        a.setSlot(i, stored.stawki[s], stateOfStoredLabel(stored.stawki[s]));
        // No recompute here, so the stored gross and a cleared flag are kept.
        a.values_.netto[s] = stored.netto[s].roundedToGrosze();
        a.values_.vat[s] = stored.vat[s].roundedToGrosze();
    }
    a.values_.nettoNP = stored.nettoNP.roundedToGrosze();
    a.values_.brutto = stored.brutto.roundedToGrosze();
    return a;
}

PurchaseAmounts PurchaseAmounts::forSummary(const QList<VatSummaryEntry>& summary) {
    PurchaseAmounts a;
    for (int i = 0; i < kRateSlots; ++i)
        a.setSlot(i, kNoRateLabel, {false, false, true});
    // `used` counts the slots filled. "NP" entries add up into nettoNP without taking a slot, and
    // rates past the sixth are dropped.
    int used = 0;
    for (const VatSummaryEntry& e : summary) {
        if (e.label.compare(kNotSubject, Qt::CaseInsensitive) == 0) {
            a.values_.nettoNP += e.net.roundedToGrosze();
            continue;
        }
        if (used == kRateSlots)
            continue;
        const auto s = static_cast<size_t>(used);
        a.setSlot(used, e.label, stateOfStoredLabel(e.label));
        a.values_.netto[s] = e.net.roundedToGrosze();
        a.values_.vat[s] = e.vat.roundedToGrosze();
        ++used;
    }
    // Sets the gross directly rather than through recompute, so a fresh summary asks for no
    // confirmation.
    a.values_.brutto = a.totalNet() + a.totalVat();
    return a;
}

void PurchaseAmounts::netLeft(int slot, Currency net) {
    const auto s = static_cast<size_t>(slot);
    // `at` checks the slot number; the lines after it may then index freely.
    values_.netto.at(s) = net.roundedToGrosze();
    // Any VAT typed earlier for this slot is replaced by the one computed from the label.
    values_.vat[s] = slotVat(values_.stawki[s], values_.netto[s]);
    recompute();
}

void PurchaseAmounts::vatLeft(int slot, Currency vat) {
    values_.vat.at(static_cast<size_t>(slot)) = vat.roundedToGrosze();
    recompute();
}

void PurchaseAmounts::notSubjectLeft(Currency net) {
    values_.nettoNP = net.roundedToGrosze();
    recompute();
}

void PurchaseAmounts::grossLeft(Currency gross) {
    values_.brutto = gross.roundedToGrosze();
    // The typed gross may differ from total net + total VAT; it is not recomputed here.
    grossToConfirm_ = false;
}

void PurchaseAmounts::recompute() {
    values_.brutto = totalNet() + totalVat();
    // The flag is set on every change, even one that leaves the gross unchanged.
    grossToConfirm_ = true;
}

}  // namespace purchases
