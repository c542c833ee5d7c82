#pragma once
// The documents a payment settles, as the payment reads them from a sales or purchase list:
// one record of `faktury` or `zakupy` with what is still due on it, which of them may be paid at
// all, the title a payment of one document carries, and the fingerprint that tells whether a
// selection of documents changed between showing it and paying for it.

#include <QDate>
#include <QList>
#include <QString>

#include "engine/currency.h"

namespace engine {
class Table;
}

namespace payments {

using engine::Currency;

struct PayableDocument {
    qint64 kod = 0;
    QString kind;    // RodzajDok or RodzajDokumentu
    QString number;  // Numer or NumerDokumentu
    QDate issued;
    QDate due;
    Currency gross;
    Currency paid;  // stored as a positive amount, refunds included
    qint64 counterparty = 0;
    qint64 counterpartyVersion = 0;

    // A correction that gives money back.
    bool refund() const { return gross.isNegative(); }
    // What is still to pay (or to give back): |gross| - paid.
    Currency outstanding() const;
};

// Sales documents of these kinds are paid; pro formas and orders never.
bool payableSalesKind(const QString& kind);

// The document of the current record of a `faktury` (sales) or `zakupy` (purchase) cursor.
PayableDocument documentOf(engine::Table& table, bool purchase);

// Every document of the cursor's view that may be paid, in the view's order. The cursor is back
// on its record afterwards and its list does not follow the walk.
QList<PayableDocument> payableDocumentsIn(engine::Table& view, bool purchase);

// What identifies a selection as shown: each document's code, gross and paid amount.
struct DocumentState {
    qint64 kod = 0;
    Currency gross;
    Currency paid;
    bool operator==(const DocumentState&) const = default;
};
using Fingerprint = QList<DocumentState>;
Fingerprint fingerprintOf(const QList<PayableDocument>& documents);

// The title of a payment for one document: its full name and number ("Faktura VAT " or
// "Faktura " by the year of issue, as the numbering names invoices).
QString paymentTitle(const PayableDocument& document, bool purchase);

// The number as the lists of documents to pay show it: without a leading "nr ".
QString listedNumber(const QString& number);

// `KodFaktury` of a payment line of the document.
qint64 paymentLineKey(qint64 kod, bool purchase);

}  // namespace payments
