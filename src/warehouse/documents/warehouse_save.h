#pragma once
// The save of a warehouse document, free of widgets: the checks in their order, then one
// transaction holding everything the save changes (the number taken from the kind's counter,
// the header, the purchase of a PZ, the lines with their private goods versions and their
// entries in the goods' document index, and the stock update or its withdrawal), so that a
// refusal found on the way or any error leaves the database as it was.
//
// An approved document that stays approved keeps its lines untouched: their identities are
// what its lots and consumptions are found by, and a withdrawal later needs them. Its lines are
// rewritten only as a draft, or right after the withdrawal in the same save.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "purchases/purchase_amounts.h"
#include "purchases/pz_purchase.h"
#include "sales/lines/document_line.h"
#include "shell/registers/editor_save.h"
#include "warehouse/documents/warehouse_document.h"

namespace shell::company {
class CompanyData;
}

namespace warehouse {

inline const QString kNoCounterpartyMessage = QStringLiteral("Brak danych kontrahenta.");
inline const QString kNoLinesMessage = QStringLiteral("Brak pozycji.");
inline const QString kNoPurchaseNumberMessage = QStringLiteral("Brak opisu dokumentu zakupu.");
inline const QString kLaterYearMessage =
    QStringLiteral("Data wystawienia dokumentu zawiera rok późniejszy niż obecny.");
inline const QString kShortageMessage = QStringLiteral(
    "W magazynie jest mniej towarów, niż wpisano w dokumencie.\rZmniejsz ilość w pozycjach "
    "zaznaczonych gwiazdką, usuń te\rpozycje, lub zapisz dokument bez aktualizacji magazynu.");
inline const QString kWithdrawalRefusedMessage = QStringLiteral(
    "Wycofanie towarów z magazynu nie jest możliwe, gdyż z tej dostawy była\rjuż dokonana "
    "sprzedaż lub towary są zarezerwowane na zamówieniach. Jeśli\rnadal chcesz wycofać "
    "dostawę, wpierw musisz wycofać aktualizację magazynu\rprzez dokumenty sprzedaży, "
    "zamówienia lub WZ, na których towary się znajdują.");
QString zeroQuantityMessage(int lp);
// A negative quantity would put more into a lot than it received, or make a negative lot.
QString negativeQuantityMessage(int lp);

// The editor's controls the checks put the focus on.
inline const QString kCounterpartyField = QStringLiteral("Symbol");
inline const QString kLinesField = QStringLiteral("Pozycje");
inline const QString kPurchaseNumberField = QStringLiteral("NumerZakupu");
inline const QString kDateField = QStringLiteral("DataWyst");

// A document as the editor holds it.
struct WarehouseDraft {
    // Kind, issue date, number text, counterparty (number and version), description, discount
    // and price level; `kod` and `numerKolejny` of a stored document. `approved` is the state
    // the document had when it was loaded.
    WarehouseHeader header;
    // The number text proposed when the editor opened a new document; a box still showing it
    // is given the number actually taken.
    QString proposedNumber;
    QList<sales::DocumentLine> lines;
    sales::PriceMode mode = sales::PriceMode::Net;
    bool approve = true;           // "Zatwierdź"
    bool basedOnPurchase = false;  // a PZ with the supplier's purchase document
    purchases::PzPurchase purchase;
};

// The document's totals per VAT rate as the verification dialog compares them.
QList<purchases::VatSummaryEntry> vatSummary(const WarehouseDraft& draft);

// Asks the user to confirm the purchase amounts against the summary; nothing: go back.
using PurchaseVerifier = std::function<std::optional<purchases::AmountValues>(
    const QList<purchases::VatSummaryEntry>& summary)>;

struct WarehouseSaveResult {
    shell::registers::SavedRecord record;
    // `Lp` of the lines that found too little stock (the save was refused).
    QList<int> shortLines;
};

class WarehouseDocumentRules {
  public:
    // The company's tables must be open.
    explicit WarehouseDocumentRules(shell::company::CompanyData& company);

    // The checks made before anything is written, in their order.
    QList<shell::registers::Check> entryChecks(const WarehouseDraft& draft) const;

    // Saves a new document (New, Duplicate) or the stored one (Edit; whether a PZ has a
    // purchase is then the stored document's affair, not the draft's). For a PZ based on a
    // purchase, `verify` is asked for the purchase amounts once the checks have passed.
    // `edited` is the document as loaded; another user's change since refuses the save.
    WarehouseSaveResult save(const WarehouseDraft& entered, EditorMode mode,
                             const PurchaseVerifier& verify, const QString& caption,
                             const shell::registers::EditedRecord& edited = {});

    // The stored document `kod` as the editor shows it (with its purchase, when it has one).
    std::optional<WarehouseDraft> load(qint64 kod);

    // The number text a new document of `kind` is offered when the editor opens: the counter
    // read, not taken. Empty when the counter cannot be read (the save then reports it).
    QString proposedNumber(const QString& kind);

  private:
    shell::company::CompanyData& company_;
};

}  // namespace warehouse
