/*
 * Deletes a warehouse document inside one checked write. Two checks run inside the transaction.
 * The first refuses a document that is gone or approved, and fills the header `h` that the second
 * check and the write read. The second refuses a PZ whose purchase has been paid. The write then
 * removes the purchase, the lines, the goods-index entries and the header, and hands the number
 * back to the kind's counter. `removeLinesAndIndex` is shared with the save of an edited document.
 */
#include "warehouse/documents/warehouse_removal.h"

#include "data/settings_store.h"
#include "engine/table.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "warehouse/documents/warehouse_document.h"

namespace warehouse {
namespace {

using shell::registers::Check;
using shell::registers::Problem;

// Deletes every record whose key on `index` equals `key`, because the range starts and ends on the
// same key. The loop has no step: each `deleteRecord` is relied on to leave the cursor on the next
// record of the range, until `eof`.
void deleteRange(engine::Table& t, const QString& index, const QVariantList& key) {
    t.setIndexName(index);
    t.setRange(key, key);
    for (t.first(); !t.eof();)
        t.deleteRecord();
}

}  // namespace

// Adds a per-kind offset to `kod`. For example, kind "PZ" with kod 7 gives 400000007. Any kind
// other than RW, PZ or PW falls through to the last offset.
qint64 goodsIndexReference(const QString& kind, qint64 kod) {
    if (kind == u"RW")
        return kod + 200000000;
    if (kind == u"PZ")
        return kod + 400000000;
    if (kind == u"PW")
        return kod + 500000000;
    return kod + 100000000;
}

void removeLinesAndIndex(shell::company::CompanyData& company, qint64 kod, const QString& kind) {
    engine::Table lines(company.database(), QStringLiteral("magspec"));
    lines.open();
    deleteRange(lines, QStringLiteral("main"), {kod});
    engine::Table index(company.database(), QStringLiteral("towspec"));
    index.open();
    // The goods index is keyed by the offset reference, not by the plain `kod`, so the kind must
    // be the stored one.
    deleteRange(index, QStringLiteral("faktury"), {goodsIndexReference(kind, kod)});
}

shell::registers::DeleteOutcome removeWarehouseDocument(
    shell::company::CompanyData& company, qint64 kod, const QString& caption,
    const shell::registers::EditedRecord& edited) {
    engine::Database& db = company.database();
    engine::Table document(db, QStringLiteral("magazynowe"));
    document.open();
    document.setIndexName(QStringLiteral("main"));
    engine::Table purchase(db, QStringLiteral("zakupy"));
    purchase.open();
    purchase.setIndexName(QStringLiteral("main"));
    WarehouseHeader h;
    // This check must run before `purchaseUnpaid`, which reads `h.rodzajDok` and `h.dokumentKod`
    // as this check filled them.
    const Check draft = [&]() -> std::optional<Problem> {
        if (!document.findKey({kod}))
            return Problem{shell::company::kRecordChangedMessage, {}};
        h = headerFields().read(document);
        if (h.approved)
            return Problem{kApprovedNotDeletedMessage, {}};
        return std::nullopt;
    };
    bool purchaseFound = false;
    // `purchaseFound` also leaves the `purchase` cursor on the record that the write deletes.
    const Check purchaseUnpaid = [&]() -> std::optional<Problem> {
        purchaseFound =
            h.rodzajDok == u"PZ" && h.dokumentKod > 0 && purchase.findKey({h.dokumentKod});
        if (purchaseFound &&
            purchase.fieldByName(QStringLiteral("Zaplacono")).asCurrency() > engine::Currency())
            return Problem{kPaidPurchaseNotDeletedMessage, {}};
        return std::nullopt;
    };
    // The purchase record is deleted first, while its cursor still sits on the record the check
    // found.
    const auto write = [&] {
        if (purchaseFound)
            purchase.deleteRecord();
        removeLinesAndIndex(company, kod, h.rodzajDok);
        document.deleteRecord();
        const int counter = sales::warehouseCounterIndex(h.rodzajDok);
        data::SettingsStore store(company.TableOpcje);
        sales::giveNumberBack(db, store, counter, h.numerKolejny, kod,
                              sales::warehouseDocumentsOf(h.rodzajDok));
    };
    const shell::registers::SaveOutcome done = shell::registers::saveWithChecks(
        company.writer(), {}, {draft, purchaseUnpaid}, write, caption, edited);
    if (done.saved)
        return shell::registers::DeleteOutcome::Deleted;
    // A check's refusal maps to Refused; any other unsaved outcome maps to Failed.
    return done.refused ? shell::registers::DeleteOutcome::Refused
                        : shell::registers::DeleteOutcome::Failed;
}

}  // namespace warehouse
