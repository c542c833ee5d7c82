#pragma once
// The purchase a warehouse receipt (PZ) keeps for its supplier's document: the receipt's save
// writes it inside its own transaction, from the fields of its "Na podstawie dokumentu zakupu"
// part and the amounts confirmed in the verification dialog. The purchase register then shows
// it read-only; it changes and goes only with its receipt.

#include <QDate>
#include <QString>

#include "engine/currency.h"
#include "purchases/purchase_record.h"

namespace engine {
class Table;
}

namespace purchases {

inline const QString kPzPaidGrossChangeMessage = QStringLiteral(
    "Za dokument zakupu, z którym powiązany jest edytowany dokument były już dokonywane\r"
    "płatności. Z tego powodu zapis będzie możliwy tylko wtedy, gdy kwota brutto dokumentu\r"
    "zakupu nie ulegnie zmianie.");

// What the receipt's editor holds for its purchase. A date left empty (invalid) is not written:
// a new purchase leaves it empty, an existing one keeps its own.
struct PzPurchase {
    QString numerDokumentu;   // "Na podst. dokumentu zakupu nr"
    QDate dataWyst;           // "Wystawionego"
    QDate dataWplywu;         // "Z datą wpływu"
    QDate dataPlat;           // "Płatne do"
    QString rodzajDokumentu;  // a letter of documentKinds()
    QString formaPlat;
    qint64 kontrahent = 0;
    qint64 kontrahentKod = 0;
    AmountValues amounts;  // as confirmed in the verification dialog
};

// Writes the receipt's purchase into the record `zakupy` is appending or editing (the caller
// posts it). The receipt `kodMagazynu` becomes its link. A new purchase (`newPurchase`, also
// when its empty record was posted beforehand to learn its Kod) is unpaid; an existing one keeps
// what has been paid and its reverse-charge kind.
void writePzPurchase(engine::Table& zakupy, const PzPurchase& pz, qint64 kodMagazynu,
                     bool newPurchase);

// The receipt's part of a stored purchase, as its editor shows it again.
PzPurchase pzPurchaseOf(const PurchaseData& stored);

// Whether the receipt's save must be refused (with kPzPaidGrossChangeMessage): payments were
// made on its purchase and the confirmed gross differs from the purchase's.
bool pzGrossChangeRefused(Currency paid, Currency storedGross, Currency confirmedGross);

}  // namespace purchases
