#pragma once
// A sales document as its editor holds it: the header of `faktury` (mapped onto the stored
// fields once, both ways), the lines, the price mode and level, the stock choices and the
// document it is made from; and the rules that follow from the kind alone.

#include <QDate>
#include <QList>
#include <QString>

#include "engine/currency.h"
#include "sales/lines/document_line.h"
#include "shell/registers/record_fields.h"

namespace sales {

// The kinds of sales documents.
inline const QString kInvoiceKind = QStringLiteral("F");
inline const QString kBillKind = QStringLiteral("R");
inline const QString kProFormaKind = QStringLiteral("PF");
inline const QString kOrderKind = QStringLiteral("Z");
inline const QString kReceiptKind = QStringLiteral("P");
inline const QString kCorrectionKind = QStringLiteral("K");

// No counterparty chosen.
inline constexpr qint64 kNoCounterparty = -1;

struct SalesHeader {
    qint64 kod = 0;
    QDate dataWyst;
    QDate dataSprzed;
    QDate dataPlat;
    qint64 numerKolejny = 0;
    QString numer;
    QString rodzajDok;
    int platDni = 0;
    QString formaPlat;
    qint64 nabywca = kNoCounterparty;
    qint64 nabywcaKod = kNoCounterparty;
    qint64 odbiorca = kNoCounterparty;
    qint64 odbiorcaKod = kNoCounterparty;
    engine::Currency rabat;
    bool jestParagon = false;
    bool drukujDatePlat = false;
    bool drukujMiesiac = false;
    bool obca = false;
    QString zamowienie;
    bool reverseCharge = false;  // stored in `Miasto` as "T"/"N"
    engine::Currency netto;
    engine::Currency brutto;
    QString odebral;
    int poziomCen = 0;
    QString uwagi;
    int magazyn = 0;
    bool wz = false;
    qint64 dokMag = 0;
    // Written for a new document only; kept as stored afterwards.
    qint64 rejVat = 0;
    qint64 ksiega = 0;
    qint64 korektaDo = 0;
    qint64 kodKorekty = 0;
    qint64 kodZamowienia = 0;
    qint64 kodRealizacji = 0;
    QString zaplacona;
    engine::Currency zaplacono;
    QString wystawil;
    QString wystawilSyg;
};

// Every field the editor reads and writes, except `Kod` (read only), and the fields a new
// document alone receives (newDocumentFields()).
const shell::registers::RecordFields<SalesHeader>& headerFields();
const shell::registers::RecordFields<SalesHeader>& newDocumentFields();

// `Uwagi`: "Pole 1", a form feed, "Pole 2" and, with a bank account, a form feed and the
// account; the lines of a field are joined with CR.
struct Remarks {
    QString field1;
    QString field2;
    QString account;  // empty: none chosen
};
QString packRemarks(const Remarks& remarks);
Remarks unpackRemarks(const QString& uwagi);

// Price level 0 to 2 and price mode as `PoziomCen` holds them.
int storedPriceLevel(int level, PriceMode mode);
int priceLevelOf(int poziomCen);
PriceMode priceModeOf(int poziomCen);

struct SalesDraft {
    SalesHeader header;
    // The number text proposed when the editor opened a new document.
    QString proposedNumber;
    QList<DocumentLine> lines;
    PriceMode mode = PriceMode::Net;
    bool updateStock = false;  // "Aktualizuj magazyn" / "Rezerwuj w magazynie"
    bool withWz = false;       // "WZ z datą"
    QDate wzDate;
    // The order, receipt or pro-forma a new invoice is made from; 0 when none.
    qint64 sourceKod = 0;
};

bool isBill(const QString& kind);
// Kinds whose documents may take goods from stock or reserve them.
bool movesStock(const QString& kind);
// Kinds that are settled by payments ("---" in `Zaplacona` otherwise).
bool isPayable(const QString& kind);
bool hasGoodsLine(const QList<DocumentLine>& lines);

// "faktury VAT ", "rachunku ", ... : the kind in the titles of existing documents.
QString kindInTitle(const QString& kind);
QString newDocumentTitle(const QString& kind);
QString editTitle(const QString& kind, const QString& numer);
QString deleteTitle(const QString& kind, const QString& numer);

// Payment terms as the header's fields keep them.
inline constexpr int kMaxPaymentDays = 365;
inline const QString kTooManyDaysMessage = QStringLiteral("Za duża wartość.");
inline const QString kEarlyPaymentDateMessage =
    QStringLiteral("Data płatności jest wcześniejsza od daty wystawienia.");
inline const QString kFarPaymentDateMessage = QStringLiteral("Zbyt odległy termin płatności.");
// "Przelew 7 dni" and "Przelew 14 dni" are "Przelew" with their days; other forms keep the
// days as they are (days -1).
struct PaymentFormChoice {
    QString form;
    int days = -1;
};
PaymentFormChoice paymentFormChoice(const QString& text);

// The source of an invoice in its title (" zamówienia ", ...), and the question asked when the
// source already has an invoice of that number.
QString sourceInTitle(const QString& sourceKind);
QString furtherInvoiceQuestion(const QString& sourceKind, const QString& invoiceNumber);

}  // namespace sales
