#pragma once
// The invoice options that shape how document lines are written (tab "Wystawianie" of the
// invoice options): what the user may change in a line, when a price is warned about, the
// sound of quick entry, and the price mode of new invoices and of bills. Read from the
// company's settings store with the defaults of a company that never saved them; the invoice
// options dialog writes the same keys. The members name the dialog's controls they stand for.

#include "sales/lines/document_line.h"

namespace data {
class SettingsStore;
}

namespace sales {

struct IssuingOptions {
    // The smallest and largest percentage of the purchase price below which a selling price is
    // warned about.
    static constexpr int kLowPriceFloor = 100;
    static constexpr int kLowPriceCeiling = 200;

    bool nameChangeAllowed = true;                // CheckWpisNazwy
    bool priceEntryAllowed = true;                // CheckWpisCeny
    bool valueEntryAllowed = false;               // CheckWpisWartosci
    bool warnLowPrice = false;                    // CheckNiskaCena
    int lowPricePercent = 100;                    // NiskaCena
    bool warnSameSymbol = true;                   // CheckJest
    bool beepOnQuickEntry = true;                 // CheckBeep
    PriceMode invoicePriceMode = PriceMode::Net;  // RadioNetto / RadioBrutto
    // Prices put on a bill (RadioNettoR / RadioBruttoR); a bill itself is always net.
    PriceMode billPriceMode = PriceMode::Gross;

    bool operator==(const IssuingOptions&) const = default;

    static IssuingOptions load(data::SettingsStore& store);
    // Every value in the caller's transaction; false when one could not be written.
    bool save(data::SettingsStore& store) const;
};

}  // namespace sales
