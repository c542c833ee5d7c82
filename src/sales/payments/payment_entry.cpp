/*
 * Runs the payment window modally. It prepares the window, prepares it again for one document
 * where needed, shows it only when there is something to pay, and reports the payment code on
 * acceptance.
 */
#include "sales/payments/payment_entry.h"

#include "sales/payments/payment_window.h"

namespace payments {

std::optional<qint64> payDocuments(shell::company::CompanyData& company, engine::Table& view,
                                   bool several, bool purchaseMode, const QString& formHint,
                                   QWidget* parent) {
    TZaplata window(company, parent);
    int count = window.PreparePayment(view, several, purchaseMode, formHint);
    // A request for several documents that finds exactly one is prepared again as a payment of the
    // current document.
    if (several && count == 1)
        count = window.PreparePayment(view, false, purchaseMode, formHint);
    if (count == 0 || window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.paymentCode();
}

PaymentWindow paymentWindowFor(shell::company::CompanyData& company, bool purchaseMode,
                               QWidget* parent) {
    // The company is captured by reference, so it must outlive the returned function; purchaseMode
    // and parent are copied.
    return [&company, purchaseMode, parent](engine::Table& view, bool several,
                                            const QString& formHint) {
        return payDocuments(company, view, several, purchaseMode, formHint, parent);
    };
}

}  // namespace payments
