/*
 * Reads the documents a payment may settle from sales or purchase records, picking field names by
 * the purchase flag. payableDocumentsIn walks a whole view through documentOf and puts the cursor
 * back where it was. fingerprintOf reduces a list to code, gross and paid, so it can be compared
 * again just before saving. The rest builds the texts and keys a payment writes.
 */
#include "sales/payments/payable_documents.h"

#include "engine/table.h"
#include "purchases/purchase_rules.h"
#include "shell/company/calculations.h"

namespace payments {

namespace {

QString field(engine::Table& t, const char* name) {
    return t.fieldByName(QLatin1String(name)).asString();
}

}  // namespace

Currency PayableDocument::outstanding() const {
    return shell::company::balanceOf(gross, paid).remaining;
}

bool payableSalesKind(const QString& kind) {
    // Only these four kinds are payable; any other value, the empty one included, is not.
    return kind == u"F" || kind == u"R" || kind == u"K" || kind == u"P";
}

PayableDocument documentOf(engine::Table& t, bool purchase) {
    PayableDocument d;
    d.kod = t.fieldByName(QStringLiteral("Kod")).asInteger();
    // Purchase records use the longer field names, sales records the shorter ones.
    d.kind = purchase ? field(t, "RodzajDokumentu") : field(t, "RodzajDok");
    d.number = purchase ? field(t, "NumerDokumentu") : field(t, "Numer");
    d.issued = t.fieldByName(QStringLiteral("DataWyst")).asDate();
    d.due = t.fieldByName(QStringLiteral("DataPlat")).asDate();
    d.gross = t.fieldByName(QStringLiteral("Brutto")).asCurrency();
    d.paid = t.fieldByName(QStringLiteral("Zaplacono")).asCurrency();
    d.counterparty =
        t.fieldByName(purchase ? QStringLiteral("Kontrahent") : QStringLiteral("Nabywca"))
            .asInteger();
    d.counterpartyVersion =
        t.fieldByName(purchase ? QStringLiteral("KontrahentKod") : QStringLiteral("NabywcaKod"))
            .asInteger();
    return d;
}

QList<PayableDocument> payableDocumentsIn(engine::Table& view, bool purchase) {
    QList<PayableDocument> out;
    const engine::Bookmark at = view.bookmark();
    view.disableControls();
    try {
        // The isEmpty test ends the loop at once on an empty view. Every purchase record is taken;
        // sales records only of a payable kind.
        for (view.first(); !view.isEmpty() && !view.eof(); view.next()) {
            if (purchase || payableSalesKind(field(view, "RodzajDok")))
                out << documentOf(view, purchase);
        }
    } catch (...) {
        view.gotoBookmark(at);
        view.enableControls();
        throw;
    }
    view.gotoBookmark(at);
    view.enableControls();
    return out;
}

Fingerprint fingerprintOf(const QList<PayableDocument>& documents) {
    Fingerprint f;
    // Keeps the documents' order, so the same documents in another order give a different
    // fingerprint.
    for (const PayableDocument& d : documents)
        f << DocumentState{d.kod, d.gross, d.paid};
    return f;
}

QString paymentTitle(const PayableDocument& d, bool purchase) {
    const engine::DateTime issued = engine::toDateTime(d.issued);
    // Every sales document, and a purchase of kind "F", takes its full name from salesFullNumer
    // with the date of issue; other purchase kinds take a fixed prefix.
    if (!purchase || d.kind == u"F")
        return shell::company::salesFullNumer(d.kind, d.number, issued);
    static const QList<std::pair<QString, QString>> titles{
        {QStringLiteral("R"), QStringLiteral("Rachunek nr ")},
        {QStringLiteral("K"), QStringLiteral("Faktura korygująca nr ")},
        {QStringLiteral("S"), QStringLiteral("SAD nr ")},
        {QStringLiteral("P"), QStringLiteral("Paragon nr ")},
    };
    // Example: kind "K" with number "12/2" gives "Faktura korygująca nr 12/2"; an unlisted kind
    // gives "Dokument nr 12/2".
    for (const auto& [kind, title] : titles)
        if (d.kind == kind)
            return title + d.number;
    return QStringLiteral("Dokument nr ") + d.number;
}

QString listedNumber(const QString& number) {
    // Ignores case: "NR 5" gives "5", while "nr5" stays as it is.
    if (number.startsWith(QStringLiteral("nr "), Qt::CaseInsensitive))
        return number.mid(3);
    return number;
}

qint64 paymentLineKey(qint64 kod, bool purchase) {
    // A sales line is keyed by the document's own code, a purchase line by
    // purchases::paymentKeyOf.
    return purchase ? purchases::paymentKeyOf(kod) : kod;
}

}  // namespace payments
