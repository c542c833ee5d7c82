/*
 * Reads and writes the purchase options in the settings store under the group "Zakupy", split into
 * the "Płatności", "Napisy" and "Wystawianie" sections. Positions are read back clamped to their
 * list and flags fall back to fixed defaults.
 */
#include "purchases/purchase_options.h"

#include "data/settings_store.h"
#include "purchases/purchase_record.h"

namespace purchases {
namespace {

const QString kGroup = QStringLiteral("Zakupy");
const QString kPayments = QStringLiteral("Płatności");
const QString kCaptions = QStringLiteral("Napisy");
const QString kIssuing = QStringLiteral("Wystawianie");
const QString kForma = QStringLiteral("Forma");
const QString kSposob = QStringLiteral("Sposób");
const QString kWystawKW = QStringLiteral("Wystaw KW");
const QString kZawszeKW = QStringLiteral("Zawsze KW");
const QString kDrukuj = QStringLiteral("Drukuj dokument zapłaty");

// Any stored number outside [0, count) becomes 0; for example 9 with a count of 8 reads as the
// first form, and so does -1.
int positionOf(data::SettingsStore& store, const QString& name, int count) {
    const qint64 n = store.readNumberSetting(kGroup, kPayments, name);
    return n >= 0 && n < count ? static_cast<int>(n) : 0;
}

}  // namespace

PurchaseOptions PurchaseOptions::load(engine::Table& opcjef) {
    data::SettingsStore store(opcjef);
    return load(store);
}

PurchaseOptions PurchaseOptions::load(data::SettingsStore& store) {
    PurchaseOptions o;
    o.forma = positionOf(store, kForma, kProposedForms);
    // 4 is the number of PaymentWay values, so the cast always gives one of them.
    o.sposob = static_cast<PaymentWay>(positionOf(store, kSposob, 4));
    o.wystawKW = store.readFlagSetting(false, kGroup, kCaptions, kWystawKW);
    o.zawszeKW = store.readFlagSetting(false, kGroup, kCaptions, kZawszeKW);
    // Printing the payment document defaults to on, while both payment-window flags default to
    // off.
    o.drukujDokumentZaplaty = store.readFlagSetting(true, kGroup, kIssuing, kDrukuj);
    return o;
}

bool PurchaseOptions::save(data::SettingsStore& store) const {
    // The && stops at the first write that fails, so the settings after it are not attempted.
    return store.writeNumberSetting(kGroup, kPayments, kForma, forma) &&
           store.writeNumberSetting(kGroup, kPayments, kSposob, static_cast<int>(sposob)) &&
           store.writeFlagSetting(kGroup, kCaptions, kWystawKW, wystawKW) &&
           store.writeFlagSetting(kGroup, kCaptions, kZawszeKW, zawszeKW) &&
           store.writeFlagSetting(kGroup, kIssuing, kDrukuj, drukujDokumentZaplaty);
}

QString PurchaseOptions::proposedForm() const {
    // A position outside the list falls back to the first form.
    return paymentForms().value(forma, paymentForms().first());
}

bool PurchaseOptions::offersPayment(bool mayPay, const QString& formaPlat) const {
    // The comparison is made on upper-cased text, so "gotówka" and "Gotówka" both count as cash.
    return wystawKW && mayPay && (zawszeKW || formaPlat.toUpper() == QStringLiteral("GOTÓWKA"));
}

}  // namespace purchases
