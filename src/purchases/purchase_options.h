#pragma once
// The options of purchase documents (settings group "Zakupy"): the form of payment proposed for
// a new purchase (also for the purchase a warehouse receipt writes), the way of payment the
// options dialog proposes, and whether the payment window follows the save of a new purchase
// and its payment document is printed. Read when a company opens and after the dialog's "OK".

#include <QString>

namespace data {
class SettingsStore;
}
namespace engine {
class Table;
}

namespace purchases {

// The ways of payment the dialog offers ("Sposób"), in order.
enum class PaymentWay { CashKW = 0, Bank = 1, OutsideRecords = 2, Transfer = 3 };

struct PurchaseOptions {
    // "Płatności" / "Forma": a position among the first eight forms of payment.
    int forma = 0;
    // "Płatności" / "Sposób".
    PaymentWay sposob = PaymentWay::CashKW;
    // "Napisy" / "Wystaw KW": offer the payment window after a new purchase is saved.
    bool wystawKW = false;
    // "Napisy" / "Zawsze KW": for every form of payment, not only for cash.
    bool zawszeKW = false;
    // "Wystawianie" / "Drukuj dokument zapłaty".
    bool drukujDokumentZaplaty = true;

    bool operator==(const PurchaseOptions&) const = default;

    // An absent, non-numeric or unknown position reads as the first.
    static PurchaseOptions load(data::SettingsStore& store);
    static PurchaseOptions load(engine::Table& opcjef);
    // All five in the caller's transaction; false when one could not be written.
    bool save(data::SettingsStore& store) const;

    // The form of payment proposed for a new purchase.
    QString proposedForm() const;
    // Whether the payment window follows the save of a new purchase with form `formaPlat` for
    // a user who may (`mayPay`) pay purchases.
    bool offersPayment(bool mayPay, const QString& formaPlat) const;
};

// The forms of payment the options propose from (the editor's list without "Inna").
inline constexpr int kProposedForms = 8;

}  // namespace purchases
