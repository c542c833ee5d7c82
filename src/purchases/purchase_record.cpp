/*
 * Maps a PurchaseData onto the "zakupy" fields once: plain text, number and money fields, custom
 * pairs of reader and writer for dates and the six rate slots, and written-only fields for the
 * total net, the deduction month and the values every purchase holds alike. The same file holds
 * the fixed lists of document kinds, forms of payment and reverse-charge kinds, and the helpers
 * that derive the due date and the deduction month.
 */
#include "purchases/purchase_record.h"

#include <type_traits>

namespace purchases {

using engine::Table;
using shell::registers::Flag;
using shell::registers::RecordFields;

Currency AmountValues::totalNet() const {
    // The net not subject to VAT and the six nets are summed first and rounded once at the end.
    Currency sum = nettoNP;
    for (const Currency& n : netto)
        sum += n;
    return sum.roundedToGrosze();
}

Currency AmountValues::totalVat() const {
    Currency sum;
    for (const Currency& v : vat)
        sum += v;
    return sum.roundedToGrosze();
}

namespace {

using Fields = RecordFields<PurchaseData>;

// A date not filled in is stored as the engine's empty date (0) and read as no date.
void date(Fields& f, const char* name, QDate PurchaseData::*member) {
    // An engine date of 0 or less reads as an invalid QDate, and an invalid date is written as a
    // cleared field.
    const QString field = QLatin1String(name);
    f.custom(
        [=](Table& t, PurchaseData& d) {
            const engine::Field value = t.fieldByName(field);
            d.*member = value.asDateTime() > 0 ? value.asDate() : QDate();
        },
        [=](Table& t, const PurchaseData& d) {
            if ((d.*member).isValid())
                t.fieldByName(field).setDate(d.*member);
            else
                t.fieldByName(field).clear();
        });
}

// A field every purchase holds alike: written, never read into the record.
template <typename Value>
void fixed(Fields& f, const char* name, Value value) {
    // Reading does nothing. The setter is chosen by type, and `bool` is tested first because it
    // also counts as an integral type.
    const QString field = QLatin1String(name);
    f.custom([](Table&, PurchaseData&) {},
             [=](Table& t, const PurchaseData&) {
                 if constexpr (std::is_same_v<Value, bool>)
                     t.fieldByName(field).setBoolean(value);
                 else if constexpr (std::is_integral_v<Value>)
                     t.fieldByName(field).setInteger(value);
                 else
                     t.fieldByName(field).setString(value);
             });
}

void amounts(Fields& f) {
    for (int i = 0; i < kRateSlots; ++i) {
        // Field names count from 1: slot 0 maps to Stawka1, Netto1 and Vat1.
        const auto slot = static_cast<size_t>(i);
        const QString n = QString::number(i + 1);
        const QString stawka = QStringLiteral("Stawka") + n;
        const QString netto = QStringLiteral("Netto") + n;
        const QString vat = QStringLiteral("Vat") + n;
        f.custom(
            [=](Table& t, PurchaseData& d) {
                d.amounts.stawki[slot] = t.fieldByName(stawka).asString();
                d.amounts.netto[slot] = t.fieldByName(netto).asCurrency();
                d.amounts.vat[slot] = t.fieldByName(vat).asCurrency();
            },
            [=](Table& t, const PurchaseData& d) {
                t.fieldByName(stawka).setString(d.amounts.stawki[slot]);
                t.fieldByName(netto).setCurrency(d.amounts.netto[slot]);
                t.fieldByName(vat).setCurrency(d.amounts.vat[slot]);
            });
    }
    f.custom(
        [](Table& t, PurchaseData& d) {
            d.amounts.nettoNP = t.fieldByName(QStringLiteral("NettoNP")).asCurrency();
            d.amounts.brutto = t.fieldByName(QStringLiteral("Brutto")).asCurrency();
        },
        [](Table& t, const PurchaseData& d) {
            t.fieldByName(QStringLiteral("NettoNP")).setCurrency(d.amounts.nettoNP);
            // `Netto` is written as totalNet() and never read back; `Brutto` is stored as the form
            // confirmed it.
            t.fieldByName(QStringLiteral("Netto")).setCurrency(d.amounts.totalNet());
            t.fieldByName(QStringLiteral("Brutto")).setCurrency(d.amounts.brutto);
        });
}

Fields makeFields() {
    Fields f;
    // `Kod` is only read; its writer does nothing.
    f.custom(
        [](Table& t, PurchaseData& d) { d.kod = t.fieldByName(QStringLiteral("Kod")).asInteger(); },
        [](Table&, const PurchaseData&) {});
    date(f, "DataWyst", &PurchaseData::dataWyst);
    date(f, "DataWplywu", &PurchaseData::dataWplywu);
    date(f, "DataPlat", &PurchaseData::dataPlat);
    f.text(QStringLiteral("NumerDokumentu"), &PurchaseData::numerDokumentu)
        .text(QStringLiteral("RodzajDokumentu"), &PurchaseData::rodzajDokumentu)
        .text(QStringLiteral("FormaPlat"), &PurchaseData::formaPlat)
        .number(QStringLiteral("Kontrahent"), &PurchaseData::kontrahent)
        .number(QStringLiteral("KontrahentKod"), &PurchaseData::kontrahentKod)
        .number(QStringLiteral("Korekta"), &PurchaseData::korekta)
        .number(QStringLiteral("KodMagazynu"), &PurchaseData::kodMagazynu)
        .money(QStringLiteral("Zaplacono"), &PurchaseData::zaplacono)
        .text(QStringLiteral("Zaplacony"), &PurchaseData::zaplacony);
    amounts(f);
    f.custom(
        [](Table&, PurchaseData&) {},
        [](Table& t, const PurchaseData& d) {
            // The deduction month is derived from the receipt date on every write and is never
            // read back.
            t.fieldByName(QStringLiteral("MiesiacOdl")).setInteger(deductionMonth(d.dataWplywu));
        });
    fixed(f, "PrzyslugujeOdl", true);
    fixed(f, "WylacznieOpod", true);
    fixed(f, "SrodekTrwaly", false);
    fixed(f, "WpisDoRejestru", false);
    fixed(f, "WpisDoKsiegi", false);
    fixed(f, "PoleKsiegi", 0);
    fixed(f, "KsiegaNr", 0);
    fixed(f, "SymbolRejestru", QStringLiteral("K"));
    return f;
}

}  // namespace

const RecordFields<PurchaseData>& purchaseFields() {
    // The mapping is built on the first call and shared by every caller after it.
    static const Fields fields = makeFields();
    return fields;
}

const QList<DocumentKind>& documentKinds() {
    static const QList<DocumentKind> kinds{
        {QStringLiteral("F"), QStringLiteral("Faktura")},
        {QStringLiteral("P"), QStringLiteral("Paragon")},
        {QStringLiteral("S"), QStringLiteral("SAD")},
        {QStringLiteral("I"), QStringLiteral("Inny")},
        {QStringLiteral("K"), QStringLiteral("Faktura koryg.")},
        {QStringLiteral("R"), QStringLiteral("Rachunek")},
    };
    return kinds;
}

int documentKindIndex(const QString& letter) {
    const QList<DocumentKind>& kinds = documentKinds();
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds[i].letter == letter)
            return i;
    // 3 is the position of "Inny" in documentKinds().
    return 3;  // "Inny"
}

const QStringList& paymentForms() {
    static const QStringList forms{
        QStringLiteral("Gotówka"),
        QStringLiteral("Przelew"),
        QStringLiteral("Przelew 7 dni"),
        QStringLiteral("Przelew 14 dni"),
        QStringLiteral("Czek"),
        QStringLiteral("Pobranie"),
        QStringLiteral("Karta kredytowa"),
        QStringLiteral("Kompensata"),
        QStringLiteral("Inna"),
    };
    return forms;
}

std::optional<QDate> dueDateOfForm(int formIndex, const QDate& issued) {
    if (!issued.isValid())
        return std::nullopt;
    // For example, index 2 with an issue date of 1 May gives 8 May, and index 3 gives 15 May.
    if (formIndex == kTransfer7Days)
        return issued.addDays(7);
    if (formIndex == kTransfer14Days)
        return issued.addDays(14);
    return std::nullopt;
}

const QStringList& reverseChargeKinds() {
    static const QStringList kinds{
        QStringLiteral("Wewnątrzwspólnotowe nabycie towarów"),
        QStringLiteral("Import towarów - art. 33a ustawy"),
        QStringLiteral("Import uslug z wyłączeniem art. 28b"),
        QStringLiteral("Import uslug - art. 28b"),
        QStringLiteral(
            "Dostawa towarów, dla których podatnikiem jest nabywca - art. 17 ust. 1 pkt 5"),
        QStringLiteral("Dostawa tow. oraz świad. uslug, dla których pod. jest nabywca - art. 17 "
                       "ust. 1 pkt 7 lub 8"),
    };
    return kinds;
}

int deductionMonth(const QDate& received) {
    // For example, a receipt on 15 February gives 2.
    return received.isValid() ? received.month() : 0;
}

}  // namespace purchases
