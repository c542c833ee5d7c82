#pragma once
// A warehouse document's header as the register and the editor read and write it, its kind's
// direction and texts, and what the register allows before the editor opens.

#include <QDate>
#include <QString>

#include "engine/currency.h"
#include "shell/registers/editor_save.h"
#include "shell/registers/record_fields.h"

namespace warehouse {

using engine::Currency;
using shell::registers::EditorMode;

// Receipts (PZ, PW) bring goods in and make lots; issues (WZ, RW, and what sales documents
// write) take them out.
bool isReceiptKind(const QString& kind);
// The counterparty is required on external documents.
bool needsCounterparty(const QString& kind);

// The editor's caption: new documents by kind, edited ones by their title and number, and the
// preview of a document made by a sales document.
QString newDocumentCaption(const QString& kind);
QString editCaption(const QString& kind, const QString& numer);

struct WarehouseHeader {
    qint64 kod = 0;
    QDate dataWyst;
    qint64 numerKolejny = 0;
    QString numer;
    QString rodzajDok;
    qint64 kontrahent = 0;
    qint64 kontrahentKod = 0;
    qint64 dokumentKod = 0;  // the purchase of a PZ, the sales document of a WZ or F
    QString wystawil;
    QString opis;
    Currency rabat;
    qint64 poziomCen = 0;
    Currency netto;
    Currency brutto;
    qint64 sprzedaz = 0;    // 0 for documents of the warehouse, 1..3 for those of sales documents
    bool approved = false;  // `Magazyn`: the stock update has been applied
};

// Every field above, both ways; `Kod` only read.
const shell::registers::RecordFields<WarehouseHeader>& headerFields();

// Documents written by sales documents are changed and deleted there.
bool madeBySalesDocument(const WarehouseHeader& h);

// How the editor may open a document, and what the user is told first.
enum class EditorAccess {
    Refused,       // nothing opens
    Full,          // a draft, or a new document
    ApprovalOnly,  // an approved document: only "Zatwierdź" and "&Zapisz"
    ReadOnly,      // a preview without "&Zapisz"
};
struct Opening {
    EditorAccess access = EditorAccess::Full;
    QString message;  // shown before the editor opens (or instead of it), when not empty
};
Opening openingFor(const WarehouseHeader& h, EditorMode mode);

inline const QString kSalesDocumentEditMessage = QStringLiteral(
    "Wybrana pozycja jest związana z dokumentem sprzedaży i będzie można ją tylko "
    "obejrzeć.\rEwentualna edycja jest możliwa po przejściu do okna dokumentów sprzedaży.");
inline const QString kSalesDocumentDeleteMessage = QStringLiteral(
    "Wybrana pozycja jest związana z dokumentem sprzedaży i będzie można ją tylko "
    "obejrzeć.\rEwentualne kasowanie jest możliwe po przejściu do okna dokumentów sprzedaży.");
inline const QString kApprovedEditMessage = QStringLiteral(
    "Wybrany dokument dokonał już aktualizacji magazynu.\rJeżeli konieczne jest dokonanie zmian, "
    "należy anulować\raktualizację, co spowoduje cofnięcie operacji magazynowych\ri umożliwi "
    "wprowadzenie zmian przy powtórnym wejściu do edycji.");
inline const QString kApprovedDeleteMessage = QStringLiteral(
    "Wybrany dokument dokonał już aktualizacji magazynu.\rJeżeli konieczne jest jego "
    "skasowanie, należy najpierw w czasie\redycji anulować aktualizację, co spowoduje wycofanie "
    "towarów\rz magazynu.");

}  // namespace warehouse
