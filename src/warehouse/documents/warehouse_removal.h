#pragma once
// Deleting a warehouse document: only a draft, with its lines, its entries in the goods'
// document index and the purchase a PZ wrote (unless it has been paid); the number goes back
// to its counter when nothing was numbered after it.

#include <QString>

#include "shell/registers/editor_save.h"

namespace shell::company {
class CompanyData;
}

namespace warehouse {

inline const QString kDeleteQuestion = QStringLiteral("Na pewno chcesz usunąć dokument?");
inline const QString kApprovedNotDeletedMessage = QStringLiteral(
    "Przed skasowaniem dokumentu należy poddać go edycji i wycofać aktualizację magazynu.");
inline const QString kPaidPurchaseNotDeletedMessage = QStringLiteral(
    "Za dokument zakupu, z którym powiązany jest usuwany dokument, były już\rdokonywane "
    "płatności. W celu usunięcia dokumentu należy je wpierw skasować.");

// The entry of a document in the goods' document index: its identity plus a step per kind.
qint64 goodsIndexReference(const QString& kind, qint64 kod);

// Deletes the document `kod` (the question has been answered). The checks run inside the
// transaction, on the document as stored then.
shell::registers::DeleteOutcome removeWarehouseDocument(
    shell::company::CompanyData& company, qint64 kod, const QString& caption,
    const shell::registers::EditedRecord& edited = {});

// Deletes the lines of the document `kod` and its entries in the goods' document index;
// inside the caller's transaction.
void removeLinesAndIndex(shell::company::CompanyData& company, qint64 kod, const QString& kind);

}  // namespace warehouse
