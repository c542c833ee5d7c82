/*
 * Checks and writes purchases and decides whether one may be deleted, through cursors of its own
 * on the purchases, their payment lines and the warehouse documents. The constructor opens the
 * three lookup cursors. `find`, `paymentCount` and `warehouseDocumentExists` read through them,
 * and `save` and `remove` call them from inside the writer's transaction. `save` hands its checks
 * and its write step to `saveWithChecks`. The write step reads `stored` and `payments`, which only
 * the inside check fills, so for an edit that check has to run before the write.
 */
#include "purchases/purchase_rules.h"

#include "common/text_utils.h"
#include "engine/error.h"
#include "messages/messages.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace purchases {

using shell::registers::Check;
using shell::registers::Problem;

// Payment lines find their purchase by its Kod shifted by `kPurchaseOrTransferOffset`. With an
// offset N, the lines of purchase 42 carry 42 + N.
qint64 paymentKeyOf(qint64 kod) {
    return kod + shell::company::kPurchaseOrTransferOffset;
}

// All three cursors are on the company database but separate from the list's cursors, so the
// rules' lookups never move a row a window shows.
PurchaseRules::PurchaseRules(shell::company::CompanyData& company)
    : company_(company),
      zakupy_(company.database(), QStringLiteral("zakupy")),
      payments_(company.database(), QStringLiteral("plspec")),
      warehouse_(company.database(), QStringLiteral("magazynowe")) {
    zakupy_.setIndexName(QStringLiteral("main"));
    payments_.setIndexName(QStringLiteral("kodf"));
    warehouse_.setIndexName(QStringLiteral("main"));
    // Each cursor is opened only after its index name is set, so it opens on that index.
    for (engine::Table* t : {&zakupy_, &payments_, &warehouse_})
        t->open();
}

PurchaseRules::~PurchaseRules() = default;

// `findKey` on the "main" index positions `zakupy_` on the purchase, and the fields are read from
// that row. It returns nullopt when no purchase has that Kod.
std::optional<PurchaseData> PurchaseRules::find(qint64 kod) {
    if (!zakupy_.findKey({kod}))
        return std::nullopt;
    return purchaseFields().read(zakupy_);
}

qint64 PurchaseRules::paymentCount(qint64 kod) {
    const qint64 key = paymentKeyOf(kod);
    // On the "kodf" index the range from key to key keeps only this purchase's lines, so `count`
    // counts just those.
    payments_.setRange({key}, {key});
    const qint64 n = payments_.count();
    // The range is dropped so that later lookups on `payments_` see the whole table again.
    payments_.cancelRange();
    return n;
}

bool PurchaseRules::warehouseDocumentExists(qint64 kodMagazynu) {
    // A code of zero or below means there is no link, and no lookup is made.
    return kodMagazynu > 0 && warehouse_.findKey({kodMagazynu});
}

SavedRecord PurchaseRules::save(const PurchaseData& entered, EditorMode mode, qint64 kod,
                                const QString& caption, const EditedRecord& edited) {
    const bool editing = mode == EditorMode::Edit;
    // Each check returns the message together with the editor field to focus, or nullopt when the
    // entry passes.
    const QList<Check> before{
        [&]() -> std::optional<Problem> {
            // The supplier needs both its record and its code to be positive.
            if (entered.kontrahent > 0 && entered.kontrahentKod > 0)
                return std::nullopt;
            return Problem{kNoSupplierMessage, kSymbolField};
        },
        [&]() -> std::optional<Problem> {
            // The number is trimmed first, so a number made only of spaces counts as missing.
            if (!common::trim(entered.numerDokumentu).isEmpty())
                return std::nullopt;
            return Problem{kNoNumberMessage, kNumberField};
        },
        [&]() -> std::optional<Problem> {
            // The gross is compared after rounding to grosze, so 0.004 counts as zero.
            if (!entered.amounts.brutto.roundedToGrosze().isZero())
                return std::nullopt;
            return Problem{kZeroGrossMessage, kGrossField};
        },
    };

    // For a new purchase these stay default. For an edit the inside check fills them.
    PurchaseData stored;
    qint64 payments = 0;
    // Both sides are rounded to grosze, so 100.001 against 100.00 is no change.
    const auto grossChanged = [&] {
        return entered.amounts.brutto.roundedToGrosze() != stored.amounts.brutto.roundedToGrosze();
    };
    QList<Check> inside;
    if (editing) {
        inside << [&]() -> std::optional<Problem> {
            // The purchase is read again inside the transaction, so a payment line added since the
            // editor opened is counted.
            std::optional<PurchaseData> found = find(kod);
            // A purchase deleted meanwhile raises a NoRecord error instead of returning a Problem.
            if (!found)
                throw engine::Error(engine::Error::Code::NoRecord,
                                    QStringLiteral("zakupy: the purchase being changed has gone"));
            stored = *found;
            payments = paymentCount(kod);
            // The save passes when the gross is unchanged or the purchase has no payment lines.
            if (!grossChanged() || payments == 0)
                return std::nullopt;
            return Problem{payments == 1 ? kPaidGrossOneMessage : kPaidGrossManyMessage,
                           kGrossField};
        };
    }

    SavedRecord result;
    const auto write = [&] {
        PurchaseData record = entered;
        // A new purchase starts with no warehouse link and unpaid. An edit keeps the stored link
        // and paid values, whatever `entered` holds.
        record.kodMagazynu = editing ? stored.kodMagazynu : 0;
        record.zaplacono = editing ? stored.zaplacono : Currency();
        record.zaplacony = editing ? stored.zaplacony : QStringLiteral("NIE");
        // What was marked paid without a payment line no longer covers a changed gross.
        if (editing && grossChanged() && payments == 0 && !stored.zaplacono.isZero()) {
            record.zaplacono = Currency();
            record.zaplacony = QStringLiteral("NIE");
        }
        // A fresh cursor is used for the write, so neither `zakupy_` nor any list cursor is left
        // on the written row.
        engine::Table t(company_.database(), QStringLiteral("zakupy"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        if (editing) {
            // The result of `findKey` is not tested here, because the inside check has just found
            // this Kod.
            t.findKey({kod});
            t.edit();
        } else {
            t.append();
        }
        purchaseFields().write(t, record);
        t.post();
        // Kod is read after `post`, so a new purchase returns the code it was given.
        result.kod = t.fieldByName(QStringLiteral("Kod")).asInteger();
        result.mark = t.bookmark();
    };
    const shell::registers::SaveOutcome outcome = shell::registers::saveWithChecks(
        company_.writer(), before, inside, write, caption, editing ? edited : EditedRecord{});
    result.saved = outcome.saved;
    result.field = outcome.field;
    return result;
}

DeleteOutcome PurchaseRules::remove(qint64 kod, const QString& caption,
                                    const EditedRecord& edited) {
    // These flags are set inside the transaction and examined after it ends, so every message is
    // shown outside it.
    bool changedMeanwhile = false;
    QString refusal;
    const bool done = company_.writer().saveInTransaction([&] {
        // A record that another user changed since the editor loaded it is treated like a vanished
        // one.
        if (edited.reader && !edited.reader->isStoredAs(edited.loaded)) {
            changedMeanwhile = true;
            return;
        }
        engine::Table t(company_.database(), QStringLiteral("zakupy"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        if (!t.findKey({kod})) {
            changedMeanwhile = true;
            return;
        }
        // The warehouse link is checked before the payment lines, so a purchase that has both gets
        // the PZ refusal.
        if (warehouseDocumentExists(t.fieldByName(QStringLiteral("KodMagazynu")).asInteger())) {
            refusal = kDeleteLinkedToPzMessage;
            return;
        }
        const qint64 payments = paymentCount(kod);
        if (payments > 0) {
            refusal = payments == 1 ? kDeletePaidOneMessage : kDeletePaidManyMessage;
            return;
        }
        t.deleteRecord();
    });
    // A refusal wrote nothing, so its empty transaction committed is as good as rolled back.
    if (changedMeanwhile) {
        // A concurrent change takes priority over a refusal and yields Failed, not Refused.
        shell::showMessage(shell::company::kRecordChangedMessage);
        return DeleteOutcome::Failed;
    }
    if (!refusal.isEmpty()) {
        shell::showMessage(refusal, caption);
        return DeleteOutcome::Refused;
    }
    // `done` is false when the transaction itself did not commit.
    return done ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

}  // namespace purchases
