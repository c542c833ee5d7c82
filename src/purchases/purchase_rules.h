#pragma once
// The rules of the purchase register, free of widgets: the save of the purchase editor with its
// checks in order, and the delete with its refusals. Payments are recorded against a purchase
// by the payment window; they are counted inside the save's or delete's own transaction, so a
// payment another user has just made is seen.

#include <QString>

#include <optional>

#include "engine/table.h"
#include "purchases/purchase_record.h"
#include "shell/registers/editor_save.h"

namespace shell::company {
class CompanyData;
}

namespace purchases {

using shell::registers::DeleteOutcome;
using shell::registers::EditedRecord;
using shell::registers::EditorMode;
using shell::registers::SavedRecord;

inline const QString kNoSupplierMessage = QStringLiteral("Brak danych kontrahenta.");
inline const QString kNoNumberMessage = QStringLiteral("Brak numeru dokumentu.");
inline const QString kZeroGrossMessage = QStringLiteral("Zerowa kwota zakupu.");
inline const QString kPaidGrossOneMessage = QStringLiteral(
    "Zmieniany dokument jest powiązany z dokumentem zapłaty i z tego powodu może\rzostać "
    "zapisany tylko wtedy, gdy kwota do zapłaty nie ulegnie zmianie.");
inline const QString kPaidGrossManyMessage = QStringLiteral(
    "Zmieniany dokument jest powiązany z dokumentami zapłaty i z tego powodu może\rzostać "
    "zapisany tylko wtedy, gdy kwota do zapłaty nie ulegnie zmianie.");
inline const QString kDeleteQuestion = QStringLiteral("Na pewno chcesz usunąć dokument?");
inline const QString kDeleteLinkedToPzMessage = QStringLiteral(
    "Nie można skasować tego dokumentu, gdyż jest powiązany z dokumentem magazynowym PZ.");
inline const QString kDeletePaidOneMessage = QStringLiteral(
    "Usuwany dokument jest powiązany z dokumentem zapłaty\ri nie może być skasowany.");
inline const QString kDeletePaidManyMessage = QStringLiteral(
    "Usuwany dokument jest powiązany z dokumentami zapłaty\ri nie może być skasowany.");
inline const QString kViewOnlyMessage = QStringLiteral(
    "Dokument jest powiązany z dokumentem magazynowym i będzie można go jedynie obejrzeć.");

// The editor's controls that the checks put the focus on.
inline const QString kSymbolField = QStringLiteral("Symbol");
inline const QString kNumberField = QStringLiteral("NumerDokumentu");
inline const QString kGrossField = QStringLiteral("Brutto");

// `KodFaktury` of the payment lines of purchase `kod`.
qint64 paymentKeyOf(qint64 kod);

class PurchaseRules {
  public:
    // The company's tables must be open. The rules read and write through cursors of their
    // own, so no list moves under them.
    explicit PurchaseRules(shell::company::CompanyData& company);
    ~PurchaseRules();

    std::optional<PurchaseData> find(qint64 kod);
    // How many payment lines purchase `kod` has.
    qint64 paymentCount(qint64 kod);
    bool warehouseDocumentExists(qint64 kodMagazynu);

    // The save of the editor, new or a change of purchase `kod`: `entered` holds the dates,
    // number, kind, form of payment, supplier, reverse-charge kind and amounts as the editor
    // shows them. A change keeps the warehouse link and what has been paid, unless the gross
    // changes on a purchase without payment lines: then what was marked paid (outside the
    // records) is paid no longer. With payment lines the gross may not change. `edited` is the
    // record as the editor loaded it; another user's change since refuses the save.
    SavedRecord save(const PurchaseData& entered, EditorMode mode, qint64 kod,
                     const QString& caption, const EditedRecord& edited = {});

    // Deletes purchase `kod`, unless it belongs to an existing warehouse receipt or has payment
    // lines (then Refused, with the refusal shown titled `caption`).
    DeleteOutcome remove(qint64 kod, const QString& caption, const EditedRecord& edited = {});

  private:
    shell::company::CompanyData& company_;
    engine::Table zakupy_;
    engine::Table payments_;
    engine::Table warehouse_;
};

}  // namespace purchases
