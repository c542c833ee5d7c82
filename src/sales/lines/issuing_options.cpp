/*
 * Reads and writes the invoice issuing options through the company's settings store. The five
 * plain flags go through one table of member pointers, so load and save cover exactly the same
 * keys with the same subgroups. The same-symbol warning, the low-price percentage and the two
 * price modes are handled apart, because each reads a missing or unexpected value in its own way.
 * The invoice price mode lives with the company's entry settings, the bill price mode with the
 * bill's.
 */
#include "sales/lines/issuing_options.h"

#include <algorithm>

#include "data/settings_store.h"

namespace sales {
namespace {

const QString kInvoice = QStringLiteral("Faktura");
const QString kTexts = QStringLiteral("Napisy");
const QString kValues = QStringLiteral("Wartości");
const QString kIssuing = QStringLiteral("Wystawianie");
const QString kLowPrice = QStringLiteral("Niska cena");
const QString kNetPrices = QStringLiteral("Ceny netto");
const QString kNo = QStringLiteral("Nie");

// Where the price modes are kept: the invoices' with the company's entry settings.
const QString kCompanies = QStringLiteral("Firmy");
const QString kEntry = QStringLiteral("Wprowadzanie");
const QString kBill = QStringLiteral("Rachunek");

// One flag key: the member it fills, its value when never written, its subgroup under the invoice
// group, and its name.
struct Flag {
    bool IssuingOptions::*member;
    bool absent;  // the value of a key never written
    // A reference to one of the subgroup constants above, so the table must never point it at a
    // temporary.
    const QString& subgroup;
    QString name;
};

// kLowPrice is copied into the last flag's name when this table is built, so it must stay defined
// above it.
const Flag kFlags[]{
    {&IssuingOptions::nameChangeAllowed, true, kTexts, QStringLiteral("Zmiana towaru")},
    {&IssuingOptions::priceEntryAllowed, true, kTexts, QStringLiteral("Zmiana ceny")},
    {&IssuingOptions::valueEntryAllowed, false, kTexts, QStringLiteral("Zmiana wartości")},
    {&IssuingOptions::warnLowPrice, false, kTexts, kLowPrice},
    {&IssuingOptions::beepOnQuickEntry, true, kIssuing, QStringLiteral("Beep")},
};
const QString kSameSymbol = QStringLiteral("Jest pozycja");

}  // namespace

IssuingOptions IssuingOptions::load(data::SettingsStore& store) {
    IssuingOptions o;
    for (const Flag& f : kFlags)
        o.*f.member = store.readFlagSetting(f.absent, kInvoice, f.subgroup, f.name);
    // Checked unless it was switched off.
    o.warnSameSymbol = store.readSetting(kInvoice, kIssuing, kSameSymbol) != kNo;
    // The dialog's field takes no other percentage; a missing one is the lowest.
    o.lowPricePercent = static_cast<int>(std::clamp<qint64>(
        store.readNumberSetting(kInvoice, kValues, kLowPrice), kLowPriceFloor, kLowPriceCeiling));
    const QString invoiceNet = store.readSetting(kCompanies, kEntry, kNetPrices);
    // Only the exact text "Nie" means gross; a missing or any other value leaves invoices net.
    o.invoicePriceMode = invoiceNet == kNo ? PriceMode::Gross : PriceMode::Net;
    // Until the options were first saved, bills take gross prices.
    const bool billNet =
        store.readSetting(kBill, kIssuing, kNetPrices) != kNo && !invoiceNet.isEmpty();
    // Bills are net only when their own key is not "Nie" and the invoice key exists: with no
    // invoice key yet, bills are gross whatever their key holds.
    o.billPriceMode = billNet ? PriceMode::Net : PriceMode::Gross;
    return o;
}

// Writing stops at the first key that fails, so the keys after it are left unwritten and false is
// returned.
bool IssuingOptions::save(data::SettingsStore& store) const {
    for (const Flag& f : kFlags)
        if (!store.writeFlagSetting(kInvoice, f.subgroup, f.name, this->*f.member))
            return false;
    return store.writeFlagSetting(kInvoice, kIssuing, kSameSymbol, warnSameSymbol) &&
           store.writeNumberSetting(kInvoice, kValues, kLowPrice, lowPricePercent) &&
           store.writeFlagSetting(kCompanies, kEntry, kNetPrices,
                                  invoicePriceMode == PriceMode::Net) &&
           store.writeFlagSetting(kBill, kIssuing, kNetPrices, billPriceMode == PriceMode::Net);
}

}  // namespace sales
