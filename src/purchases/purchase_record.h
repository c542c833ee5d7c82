#pragma once
// A purchase as "zakupy" keeps it, mapped once onto its fields; the lists a purchase is entered
// with (kinds of document, forms of payment, reverse-charge and import kinds); and the dates
// that follow from others (the month of deduction, the due date of a transfer of 7 or 14 days).

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "engine/currency.h"
#include "shell/registers/record_fields.h"

namespace purchases {

using engine::Currency;

inline constexpr int kRateSlots = 6;
// The label of a slot without a rate.
inline const QString kNoRateLabel = QStringLiteral("----");

// The amounts of a purchase: net and VAT in six rate slots, each labelled with the rate it had
// when the purchase was entered, the net not subject to VAT, and the gross as confirmed.
struct AmountValues {
    std::array<QString, kRateSlots> stawki{kNoRateLabel, kNoRateLabel, kNoRateLabel,
                                           kNoRateLabel, kNoRateLabel, kNoRateLabel};
    std::array<Currency, kRateSlots> netto{};
    std::array<Currency, kRateSlots> vat{};
    Currency nettoNP;
    Currency brutto;

    // The six nets and the net not subject to VAT, rounded to grosze.
    Currency totalNet() const;
    // The six VATs, rounded to grosze.
    Currency totalVat() const;

    bool operator==(const AmountValues&) const = default;
};

struct PurchaseData {
    qint64 kod = 0;  // read only: the engine numbers new purchases
    QDate dataWyst;
    QDate dataWplywu;
    QDate dataPlat;
    QString numerDokumentu;
    QString rodzajDokumentu = QStringLiteral("F");
    QString formaPlat;
    qint64 kontrahent = 0;
    qint64 kontrahentKod = 0;
    int korekta = 0;
    AmountValues amounts;
    qint64 kodMagazynu = 0;
    Currency zaplacono;
    QString zaplacony = QStringLiteral("NIE");
};

// How a purchase is stored in "zakupy". Writing also stores what every purchase holds alike
// (deductible VAT for taxed sales only, register "K", no fixed asset, no book entry), the
// month of deduction from the receipt date, and `Netto` as the total net.
const shell::registers::RecordFields<PurchaseData>& purchaseFields();

// ---------------------------------------------------------------- kinds of document

struct DocumentKind {
    QString letter;
    QString caption;
};
// In the order of the editor's "Rodzaj" group; "F" (the first) for a new purchase.
const QList<DocumentKind>& documentKinds();
// The position of a stored letter among the kinds; "Inny" for any letter not listed.
int documentKindIndex(const QString& letter);

// ---------------------------------------------------------------- forms of payment

// "Gotówka", "Przelew", "Przelew 7 dni", "Przelew 14 dni", "Czek", "Pobranie",
// "Karta kredytowa", "Kompensata", "Inna".
const QStringList& paymentForms();
inline constexpr int kTransfer7Days = 2;
inline constexpr int kTransfer14Days = 3;
// The due date that choosing form `formIndex` sets for a document issued on `issued`: 7 or 14
// days on for the two transfers with a term; nothing for the other forms or without a date.
std::optional<QDate> dueDateOfForm(int formIndex, const QDate& issued);

// ---------------------------------------------------------------- reverse charge and import

// The options of "Odwrotne obciążenie, import towarów i usług", stored as 1 to 6 (0: none).
const QStringList& reverseChargeKinds();

// The month (1 to 12) in which the VAT of a purchase received on `received` is deducted; 0
// without a date.
int deductionMonth(const QDate& received);

}  // namespace purchases
