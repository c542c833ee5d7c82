/*
 * Builds the save checks for a cash or bank entry and carries out the three writes the editor asks
 * for. A new entry is appended through the Ledger; an existing one has its counterparty, title and
 * typed number changed directly on the kasabank table; a delete goes through the Ledger. append
 * and change pass entryChecks and a write lambda to saveWithChecks with the company's writer, and
 * the lambda fills a SavedRecord captured by reference. After a successful append, a separate
 * kasabank cursor finds the new Kod to return its bookmark.
 */
#include "cashbank/register/entry_rules.h"

#include "cashbank/register/cashbank_book.h"
#include "common/clock.h"
#include "common/text_utils.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "shell/registers/date_field.h"
#include "shell/registers/moment_group.h"

namespace cashbank {

using shell::registers::Check;
using shell::registers::DeleteOutcome;
using shell::registers::EditedRecord;
using shell::registers::EditorMode;
using shell::registers::problemIf;
using shell::registers::SavedRecord;

QList<Check> entryChecks(const Book& book, const EntryDraft& draft, EditorMode mode) {
    // Every check captures the draft by reference and reads it only when run, so the draft must
    // outlive the returned list. An opening balance skips the counterparty check.
    QList<Check> checks{[&draft] {
        return problemIf(!draft.opening() && !draft.hasCounterparty(), kNoCounterpartyMessage,
                         kSymbolField);
    }};
    if (book.typedNumber) {
        checks << [&draft] {
            return problemIf(!draft.opening() && common::trim(draft.number).isEmpty(),
                             kNoNumberMessage, kNumberField);
        };
    }
    // Modes other than New stop here: a change writes no amount, date or time, so only the
    // counterparty and number checks apply.
    if (mode != EditorMode::New)
        return checks;
    checks << [&draft] {
        // The amount is judged after rounding to grosze, the same rounded value append writes, so
        // an amount that rounds to zero is refused.
        return problemIf(!draft.opening() && draft.amount.roundedToGrosze().isZero(),
                         kNoAmountMessage, kAmountField);
    };
    // The fields check themselves when left; these stop a save that came before that.
    checks << [&draft] {
        // Date and time are checked only when typed by hand; without ownTime the write takes the
        // clock's moment instead.
        return problemIf(draft.ownTime && !draft.date.isValid(), shell::registers::kBadDateMessage,
                         QStringLiteral("Data"));
    };
    checks << [&draft] {
        return problemIf(draft.ownTime && !draft.time.isValid(), shell::registers::kBadTimeMessage,
                         QStringLiteral("Czas"));
    };
    return checks;
}

EntryRules::EntryRules(shell::company::CompanyData& company)
    : company_(company), ledger_(std::make_unique<Ledger>(company)) {}

EntryRules::~EntryRules() = default;

SavedRecord EntryRules::append(const Book& book, const EntryDraft& draft, const QString& caption) {
    SavedRecord result;
    const auto write = [&] {
        NewEntry entry;
        entry.kasa = draft.kasa;
        entry.kind = draft.kind;
        // Without ownTime the moment is taken when the write lambda runs, after the checks have
        // passed, not when the form was filled.
        entry.at =
            draft.ownTime ? QDateTime(draft.date, draft.time) : shell::registers::momentNow();
        entry.amount = draft.amount.roundedToGrosze();
        // An opening balance leaves the counterparty fields at NewEntry's defaults, even if the
        // draft still holds a counterparty.
        if (!draft.opening()) {
            entry.counterpartyNumber = draft.counterpartyNumber;
            entry.counterpartyVersion = draft.counterpartyVersion;
        }
        entry.title = draft.title;
        // A cash entry gets an empty number, whatever the draft holds.
        entry.number = book.typedNumber ? draft.number : QString();
        const WrittenEntry written = ledger_->append(entry);
        result.kod = written.kod;
        result.numer = written.nrKol;
    };
    const shell::registers::SaveOutcome outcome = shell::registers::saveWithChecks(
        company_.writer(), entryChecks(book, draft, EditorMode::New), {}, write, caption);
    result.saved = outcome.saved;
    result.field = outcome.field;
    // The bookmark is looked up only after a save; if the Kod is not found, mark stays at its
    // default.
    if (result.saved) {
        engine::Table look(company_.database(), QStringLiteral("kasabank"));
        look.setIndexName(QStringLiteral("main"));
        look.open();
        if (look.findKey({result.kod}))
            result.mark = look.bookmark();
    }
    return result;
}

SavedRecord EntryRules::change(const Book& book, const EntryDraft& draft, qint64 kod,
                               const QString& caption, const EditedRecord& edited) {
    SavedRecord result;
    const auto write = [&] {
        engine::Table t(company_.database(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        // When no row has this Kod, the lambda throws instead of posting, so nothing is written.
        if (!t.findKey({kod}))
            throw engine::Error(engine::Error::Code::NoRecord,
                                QStringLiteral("kasabank: the entry being changed has gone"));
        // Only the counterparty, title and (for a bank) number are set; amount, kind and date stay
        // as the ledger wrote them.
        t.edit();
        t.fieldByName(QStringLiteral("Kontrahent")).setInteger(draft.counterpartyNumber);
        t.fieldByName(QStringLiteral("KontrahentKod")).setInteger(draft.counterpartyVersion);
        t.fieldByName(QStringLiteral("Tytul")).setString(draft.title);
        if (book.typedNumber)
            t.fieldByName(QStringLiteral("Numer")).setString(draft.number);
        t.post();
        result.kod = kod;
        result.mark = t.bookmark();
    };
    const shell::registers::SaveOutcome outcome = shell::registers::saveWithChecks(
        company_.writer(), entryChecks(book, draft, EditorMode::Edit), {}, write, caption, edited);
    result.saved = outcome.saved;
    result.field = outcome.field;
    return result;
}

QList<PaymentLine> EntryRules::paymentLines(qint64 kod) {
    return ledger_->paymentLines(kod);
}

DeleteOutcome EntryRules::remove(qint64 kod, const EditedRecord& edited) {
    bool changedMeanwhile = false;
    // The reader check runs first and short-circuits: if the record changed since it was read,
    // ledger_->remove is never called. The lambda returns false in both failing cases.
    const bool done = company_.writer().saveInTransactionUnless([&] {
        changedMeanwhile =
            (edited.reader && !edited.reader->isStoredAs(edited.loaded)) || !ledger_->remove(kod);
        return !changedMeanwhile;
    });
    // Only this case shows the changed-record message; a failed transaction otherwise returns
    // Failed silently.
    if (changedMeanwhile) {
        shell::showMessage(shell::company::kRecordChangedMessage);
        return DeleteOutcome::Failed;
    }
    return done ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

}  // namespace cashbank
