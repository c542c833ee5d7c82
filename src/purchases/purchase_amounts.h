#pragma once
// The amounts of a purchase as its editor works them out, apart from the widgets: six rate
// slots of net and VAT, the net not subject to VAT, the totals and the gross. Leaving a slot's
// net computes its VAT by the slot's rate; leaving any net or VAT recomputes the totals,
// proposes the gross as total net + total VAT and notes that the amounts changed. The note
// stays until the gross is left, so that the user confirms or corrects the gross before a save
// that follows a change. Every amount is kept as the editor shows it, in grosze.

#include <QList>
#include <QString>

#include <array>

#include "engine/currency.h"
#include "purchases/purchase_record.h"

namespace catalogs::goods {
class VatRates;
}

namespace purchases {

// How the fields of one slot may be typed in.
struct SlotState {
    bool netTyped = true;
    bool vatTyped = true;
    bool yellow = false;  // its fields that cannot be typed in are shown yellow

    bool operator==(const SlotState&) const = default;
};

// One rate of a warehouse receipt's VAT summary: its label ("23%", "ZW", "NP") and sums.
struct VatSummaryEntry {
    QString label;
    Currency net;
    Currency vat;
};

// VAT of `net` at a slot labelled `label`: none for a label beginning with "-", "N" or "Z" (and
// for one whose rate does not read), else net × the label's per cent, rounded to grosze.
Currency slotVat(const QString& label, Currency net);

class PurchaseAmounts {
  public:
    // A new purchase: slot i shows rate i of the company's rates (highest first, inactive ones
    // included); its VAT is not typed for a rate of 0 %, and a slot without a rate, or with
    // "NP", is "----" and takes nothing.
    static PurchaseAmounts forNewPurchase(const catalogs::goods::VatRates& rates);
    // A stored purchase, with the labels it was entered with ("ZW" and "0%" take no VAT, "----"
    // nothing, both shown yellow); the totals are computed anew and the gross stays as stored.
    static PurchaseAmounts forStored(const AmountValues& stored);
    // A warehouse receipt's VAT summary, up to six rates in order, "NP" going to the net not
    // subject to VAT; unused slots are "----". The gross is net + VAT.
    static PurchaseAmounts forSummary(const QList<VatSummaryEntry>& summary);

    // The events of the editor.
    void netLeft(int slot, Currency net);
    void vatLeft(int slot, Currency vat);
    void notSubjectLeft(Currency net);
    void grossLeft(Currency gross);

    const AmountValues& values() const { return values_; }
    const SlotState& slot(int i) const { return states_.at(static_cast<size_t>(i)); }
    Currency totalNet() const { return values_.totalNet(); }
    Currency totalVat() const { return values_.totalVat(); }
    // The amounts changed since the gross was last left: a save must first show the gross.
    bool grossToConfirm() const { return grossToConfirm_; }

  private:
    void recompute();
    void setSlot(int i, const QString& label, const SlotState& state);

    AmountValues values_;
    std::array<SlotState, kRateSlots> states_{};
    bool grossToConfirm_ = false;
};

}  // namespace purchases
