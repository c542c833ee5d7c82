/*
 * Maps a sales document's header to and from its faktury record and holds small rules that the
 * sales editor shares. headerFields reads everything an edit needs but writes only what an edit
 * may change. newDocumentFields writes the numbering, links and payment state that a new document
 * starts with. The remarks are packed into one Uwagi text, and the stored price level packs a
 * level and a net or gross mode into one number. The title and question helpers word the editor's
 * captions by document kind.
 */
#include "sales/editor/sales_document.h"

namespace sales {

using shell::registers::Flag;
using shell::registers::RecordFields;
using H = SalesHeader;

namespace {

// The form feed separates the remark parts, so a part that contains one is read back as two.
const QChar kFormFeed(12);

// The field name and member pointer are captured by value, so each call yields an independent
// reader and writer for one date field.
RecordFields<H>::Reader dateReader(const QString& field, QDate H::*member) {
    return [=](engine::Table& t, H& h) { h.*member = t.fieldByName(field).asDate(); };
}
RecordFields<H>::Writer dateWriter(const QString& field, QDate H::*member) {
    return [=](engine::Table& t, const H& h) { t.fieldByName(field).setDate(h.*member); };
}

// Registers the date pair as a custom entry and returns f, so more entries can be chained.
RecordFields<H>& date(RecordFields<H>& f, const char* field, QDate H::*member) {
    const QString name = QString::fromLatin1(field);
    return f.custom(dateReader(name, member), dateWriter(name, member));
}

}  // namespace

const RecordFields<H>& headerFields() {
    // Built once, on first use, and shared by every caller.
    static const auto fields = [] {
        RecordFields<H> f;
        // Kod is read only: its writer is empty, so writing a header never touches the record's
        // key.
        f.custom([](engine::Table& t,
                    H& h) { h.kod = t.fieldByName(QStringLiteral("Kod")).asInteger(); },
                 [](engine::Table&, const H&) {});
        date(f, "DataWyst", &H::dataWyst);
        date(f, "DataSprzed", &H::dataSprzed);
        date(f, "DataPlat", &H::dataPlat);
        // Platnik and PlatnikKod use the same members as Nabywca and NabywcaKod, so the payer
        // written is always the buyer.
        f.text(QStringLiteral("Numer"), &H::numer)
            .text(QStringLiteral("RodzajDok"), &H::rodzajDok)
            .number(QStringLiteral("PlatDni"), &H::platDni)
            .text(QStringLiteral("FormaPlat"), &H::formaPlat)
            .number(QStringLiteral("Nabywca"), &H::nabywca)
            .number(QStringLiteral("NabywcaKod"), &H::nabywcaKod)
            .number(QStringLiteral("Platnik"), &H::nabywca)
            .number(QStringLiteral("PlatnikKod"), &H::nabywcaKod)
            .number(QStringLiteral("Odbiorca"), &H::odbiorca)
            .number(QStringLiteral("OdbiorcaKod"), &H::odbiorcaKod)
            .money(QStringLiteral("Rabat"), &H::rabat)
            .flag(QStringLiteral("JestParagon"), &H::jestParagon, Flag::Boolean)
            .flag(QStringLiteral("DrukujDatePlat"), &H::drukujDatePlat, Flag::Boolean)
            .flag(QStringLiteral("DrukujMiesiac"), &H::drukujMiesiac, Flag::Boolean)
            .flag(QStringLiteral("Obca"), &H::obca, Flag::Boolean)
            .text(QStringLiteral("Zamowienie"), &H::zamowienie)
            .custom(
                [](engine::Table& t, H& h) {
                    // Reverse charge is kept in Miasto as "T"; any other value, empty included,
                    // reads as false.
                    h.reverseCharge = t.fieldByName(QStringLiteral("Miasto")).asString() == u"T";
                },
                [](engine::Table& t, const H& h) {
                    // Written back as "T" or "N", so a value other than those two is replaced.
                    t.fieldByName(QStringLiteral("Miasto"))
                        .setString(h.reverseCharge ? QStringLiteral("T") : QStringLiteral("N"));
                })
            .money(QStringLiteral("Netto"), &H::netto)
            .money(QStringLiteral("Brutto"), &H::brutto)
            .text(QStringLiteral("Odebral"), &H::odebral)
            .number(QStringLiteral("PoziomCen"), &H::poziomCen)
            .text(QStringLiteral("Uwagi"), &H::uwagi)
            .number(QStringLiteral("Magazyn"), &H::magazyn)
            .flag(QStringLiteral("WZ"), &H::wz, Flag::Boolean)
            .number(QStringLiteral("DokMag"), &H::dokMag)
            // Read for the edit-lock states and the links; written by newDocumentFields().
            .custom(
                [](engine::Table& t, H& h) {
                    const auto n = [&](const char* field) {
                        return t.fieldByName(QString::fromLatin1(field)).asInteger();
                    };
                    h.numerKolejny = n("NumerKolejny");
                    h.rejVat = n("RejVAT");
                    h.ksiega = n("Ksiega");
                    h.korektaDo = n("KorektaDo");
                    h.kodKorekty = n("KodKorekty");
                    h.kodZamowienia = n("KodZamowienia");
                    h.kodRealizacji = n("KodRealizacji");
                    // The empty writer below means an edit leaves the paid state, the amount paid
                    // and the issuer exactly as stored.
                    h.zaplacona = t.fieldByName(QStringLiteral("Zaplacona")).asString();
                    h.zaplacono = t.fieldByName(QStringLiteral("Zaplacono")).asCurrency();
                    h.wystawil = t.fieldByName(QStringLiteral("Wystawil")).asString();
                    h.wystawilSyg = t.fieldByName(QStringLiteral("WystawilSyg")).asString();
                },
                [](engine::Table&, const H&) {});
        return f;
    }();
    return fields;
}

// Only writes, its reader empty. It takes the sequence number, KorektaDo and KodZamowienia from
// the header and clears RejVAT, Ksiega, KodKorekty and KodRealizacji. It sets register symbol A,
// issuer and issuer mark from the header, nothing paid, and Drukowana "NIE".
const RecordFields<H>& newDocumentFields() {
    static const auto fields = [] {
        RecordFields<H> f;
        f.custom([](engine::Table&, H&) {},
                 [](engine::Table& t, const H& h) {
                     const auto set = [&](const char* field, qint64 v) {
                         t.fieldByName(QString::fromLatin1(field)).setInteger(v);
                     };
                     set("NumerKolejny", h.numerKolejny);
                     set("RejVAT", 0);
                     set("Ksiega", 0);
                     set("KodKorekty", 0);
                     set("KorektaDo", h.korektaDo);
                     set("KodZamowienia", h.kodZamowienia);
                     set("KodRealizacji", 0);
                     t.fieldByName(QStringLiteral("SymbolRejestru")).setString(QStringLiteral("A"));
                     // Payable kinds (invoice, correction, bill, receipt) start as "NIE"; a pro
                     // forma, an order or any other kind gets "---".
                     t.fieldByName(QStringLiteral("Zaplacona"))
                         .setString(isPayable(h.rodzajDok) ? QStringLiteral("NIE")
                                                           : QStringLiteral("---"));
                     t.fieldByName(QStringLiteral("Zaplacono")).setCurrency({});
                     t.fieldByName(QStringLiteral("Wystawil")).setString(h.wystawil);
                     t.fieldByName(QStringLiteral("WystawilSyg")).setString(h.wystawilSyg);
                     t.fieldByName(QStringLiteral("Drukowana")).setString(QStringLiteral("NIE"));
                 });
        return f;
    }();
    return fields;
}

QString packRemarks(const Remarks& remarks) {
    // "a", "b" and no account give "a\fb"; with account "c" they give "a\fb\fc". An empty account
    // adds no third part.
    QString out = remarks.field1 + kFormFeed + remarks.field2;
    if (!remarks.account.isEmpty())
        out += kFormFeed + remarks.account;
    return out;
}

Remarks unpackRemarks(const QString& uwagi) {
    const QStringList parts = uwagi.split(kFormFeed);
    // Missing parts read as empty: "a" alone gives an empty field2 and account, and parts past the
    // third are dropped.
    return {parts.value(0), parts.value(1), parts.value(2)};
}

int storedPriceLevel(int level, PriceMode mode) {
    // Level 3 in gross mode is stored as 7; priceLevelOf(7) is 3 and priceModeOf(7) is Gross.
    return 2 * level + (mode == PriceMode::Gross ? 1 : 0);
}

int priceLevelOf(int poziomCen) {
    return poziomCen / 2;
}

PriceMode priceModeOf(int poziomCen) {
    return poziomCen % 2 == 0 ? PriceMode::Net : PriceMode::Gross;
}

bool isBill(const QString& kind) {
    return kind == kBillKind;
}

bool movesStock(const QString& kind) {
    // A correction and a pro forma move no stock; only these four kinds do.
    return kind == kInvoiceKind || kind == kBillKind || kind == kOrderKind || kind == kReceiptKind;
}

bool isPayable(const QString& kind) {
    return kind == kInvoiceKind || kind == kCorrectionKind || kind == kBillKind ||
           kind == kReceiptKind;
}

bool hasGoodsLine(const QList<DocumentLine>& lines) {
    // True when at least one line is not a service; an empty list gives false.
    return std::any_of(lines.begin(), lines.end(),
                       [](const DocumentLine& l) { return !l.service; });
}

QString kindInTitle(const QString& kind) {
    // Each phrase ends in a space so that editTitle can append the number directly. Unknown kinds
    // read "dokumentu ".
    if (kind == kInvoiceKind)
        return QStringLiteral("faktury VAT ");
    if (kind == kBillKind)
        return QStringLiteral("rachunku ");
    if (kind == kCorrectionKind)
        return QStringLiteral("faktury korygującej ");
    if (kind == kProFormaKind)
        return QStringLiteral("faktury proforma ");
    if (kind == kOrderKind)
        return QStringLiteral("zamówienia ");
    if (kind == kReceiptKind)
        return QStringLiteral("paragonu ");
    return QStringLiteral("dokumentu ");
}

QString newDocumentTitle(const QString& kind) {
    // Any kind not listed, including the invoice kind, gets the invoice title.
    if (kind == kBillKind)
        return QStringLiteral("Nowy rachunek");
    if (kind == kCorrectionKind)
        return QStringLiteral("Nowa faktura korygująca");
    if (kind == kProFormaKind)
        return QStringLiteral("Nowa faktura proforma");
    if (kind == kOrderKind)
        return QStringLiteral("Nowe zamówienie");
    if (kind == kReceiptKind)
        return QStringLiteral("Nowy paragon");
    return QStringLiteral("Nowa faktura VAT");
}

QString editTitle(const QString& kind, const QString& numer) {
    // A bill numbered 5 gives "Edycja rachunku 5".
    return QStringLiteral("Edycja ") + kindInTitle(kind) + numer;
}

QString deleteTitle(const QString& kind, const QString& numer) {
    // A correction has no title of its own here.
    const QString what = kind == kCorrectionKind ? QStringLiteral("dokumentu ") : kindInTitle(kind);
    return QStringLiteral("Kasowanie ") + what + numer;
}

PaymentFormChoice paymentFormChoice(const QString& text) {
    // Only these two texts split into the form "Przelew" and its days. Anything else stays the
    // form itself, with -1 as days.
    if (text == u"Przelew 7 dni")
        return {QStringLiteral("Przelew"), 7};
    if (text == u"Przelew 14 dni")
        return {QStringLiteral("Przelew"), 14};
    return {text, -1};
}

QString sourceInTitle(const QString& sourceKind) {
    // Any kind other than an order or a receipt reads as a pro forma. The spaces on both sides let
    // the phrase sit between words.
    if (sourceKind == kOrderKind)
        return QStringLiteral(" zamówienia ");
    if (sourceKind == kReceiptKind)
        return QStringLiteral(" paragonu ");
    return QStringLiteral(" faktury proforma ");
}

QString furtherInvoiceQuestion(const QString& sourceKind, const QString& invoiceNumber) {
    // Any kind other than an order or a receipt is worded "proforma", so the question matches
    // sourceInTitle's fallback.
    const QString source = sourceKind == kOrderKind     ? QStringLiteral("zamówienia")
                           : sourceKind == kReceiptKind ? QStringLiteral("paragonu")
                                                        : QStringLiteral("proforma");
    return QStringLiteral(
               "Na podstawie %1 została już wystawiona faktura %2.\rChcesz wystawić "
               "następną?")
        .arg(source, invoiceNumber);
}

}  // namespace sales
