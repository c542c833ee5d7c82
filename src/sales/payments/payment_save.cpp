/*
 * Writes a prepared payment. save first turns away an unavailable form, then runs the checks in
 * refusedBefore, which show their messages outside the transaction. Inside the transaction it
 * compares the documents again, writes a cash or bank entry through the Ledger unless the payment
 * is outside the records, and settles each document with a plspec line and its new paid amount.
 * The result tells a save apart from a refusal with the field to return to, or a changed
 * selection. clock_ may be injected; an empty one uses the registers' current moment.
 */
#include "sales/payments/payment_save.h"

#include <algorithm>

#include "cashbank/ledger.h"
#include "common/text_utils.h"
#include "engine/datetime.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/company/company_data.h"
#include "shell/registers/moment_group.h"

namespace payments {

namespace {

// RodzajPlat values of the plspec lines: 0 for cash, 1 for bank.
constexpr int kCashLine = 0;
constexpr int kBankLine = 1;

QString documentTable(bool purchase) {
    return purchase ? QStringLiteral("zakupy") : QStringLiteral("faktury");
}

QString paidFlagField(bool purchase) {
    return purchase ? QStringLiteral("Zaplacony") : QStringLiteral("Zaplacona");
}

}  // namespace

PaymentRules::PaymentRules(shell::company::CompanyData& company, std::function<QDateTime()> clock)
    : company_(company),
      clock_(std::move(clock)),
      ledger_(std::make_unique<cashbank::Ledger>(company)) {}

PaymentRules::~PaymentRules() = default;

QDateTime PaymentRules::now() const {
    return clock_ ? clock_() : shell::registers::momentNow();
}

std::optional<QString> PaymentRules::refusedBefore(const PaymentDraft& draft,
                                                   const PaymentInput& input,
                                                   const QString& caption) const {
    // Each refusal shows its message under the window's caption and names the field the window
    // should return to.
    const auto refuse = [&caption](const QString& message, const QString& field) {
        shell::showMessage(message, caption);
        return std::optional<QString>(field);
    };
    // Checked after rounding to grosze, so an amount that rounds to zero is refused too.
    if (draft.amount().roundedToGrosze() <= Currency())
        return refuse(draft.moneyIn() ? kAmountInMessage : kAmountOutMessage, kAmountField);
    if (draft.several() && draft.chosen().isEmpty())
        return refuse(kNothingChosenMessage, kChosenField);
    if (common::trim(draft.title()).isEmpty())
        return refuse(kNoTitleMessage, kTitleField);
    // Only the last chosen document may be left part-paid. Example with dues of 50 then 100:
    // amount 30 leaves 120, and 100 <= 120 means the last would get nothing, so it is refused;
    // amount 60 leaves 90, so the last gets 10 and the user is asked. A No returns the amount
    // field with no message.
    if (draft.several() && draft.chosen().size() > 1 && draft.remaining() > Currency()) {
        const PayableDocument& last = draft.chosen().last();
        if (last.gross - last.paid <= draft.remaining())
            return refuse(kAmountShortMessage, kAmountField);
        if (!shell::askYes(kLastPartlyQuestion))
            return kAmountField;
    }
    if (draft.form() == PaymentForm::Bank && common::trim(input.bankNumber).isEmpty())
        return refuse(kNoBankNumberMessage, kBankNumberField);
    // A transfer order will need the supplier's bank account: that check belongs here, before
    // the transaction, so that a refusal leaves nothing half written.
    return std::nullopt;
}

PaymentSaveResult PaymentRules::save(const PaymentDraft& draft, const PaymentInput& input,
                                     const QString& caption,
                                     const std::function<QList<PayableDocument>()>& reselect) {
    PaymentSaveResult result;
    // Transfer orders cannot be written yet; the window does not let the form be chosen.
    if (!PaymentDraft::formAvailable(draft.form()))
        return result;
    if (const std::optional<QString> field = refusedBefore(draft, input, caption)) {
        result.outcome = PaymentSaveResult::Outcome::Refused;
        result.field = *field;
        return result;
    }

    bool changed = false;
    qint64 code = 0;
    const bool saved = company_.writer().saveInTransactionUnless([&] {
        // The documents are compared again here, right before writing; on a change nothing below
        // runs.
        if (!documentsUnchanged(draft, reselect)) {
            changed = true;
            return false;
        }
        // A time given in the input takes the place of the clock.
        const QDateTime at = input.at ? *input.at : now();
        // A payment outside the records writes no entry; code 0 then tells settle to write no
        // payment line.
        code = draft.form() == PaymentForm::OutsideRecords ? 0 : writeEntry(draft, input, at);
        const int lineKind = draft.form() == PaymentForm::Bank ? kBankLine : kCashLine;
        if (!draft.several()) {
            settle(draft.document(), draft.purchase(), at.date(), code, lineKind, draft.booked(),
                   draft.remaining().roundedToGrosze());
            return true;
        }
        // The money goes to the documents in their chosen order: all but the last are paid in
        // full, the last gets what is left.
        Currency money = draft.booked();
        // Example: booked 60 with dues of 50 then 100 gives 50 with 0 left, then 10 with 90 left.
        for (const PayableDocument& d : draft.chosen()) {
            const Currency due = d.gross - d.paid;
            const Currency share = std::min(due, money);
            money -= share;
            settle(d, draft.purchase(), at.date(), code, lineKind, share, due - share);
        }
        return true;
    });
    if (saved) {
        result.outcome = PaymentSaveResult::Outcome::Saved;
        result.code = code;
    } else if (changed && draft.several()) {
        shell::showMessage(kSelectionChangedMessage, caption);
        result.outcome = PaymentSaveResult::Outcome::SelectionChanged;
    } else if (changed) {
        // Another user paid, changed or deleted the document since the window showed it.
        shell::showMessage(shell::company::kRecordChangedMessage);
        result.outcome = PaymentSaveResult::Outcome::Refused;
        result.field = kAmountField;
    }
    return result;
}

bool PaymentRules::documentsUnchanged(const PaymentDraft& draft,
                                      const std::function<QList<PayableDocument>()>& reselect) {
    // Several documents count as unchanged only when a fresh selection has the same fingerprint;
    // with no reselect function they count as changed.
    if (draft.several())
        return reselect && fingerprintOf(reselect()) == draft.fingerprint();
    engine::Table t(company_.database(), documentTable(draft.purchase()));
    t.setIndexName(QStringLiteral("main"));
    t.open();
    const PayableDocument& shown = draft.document();
    // A document no longer found counts as changed. Only gross and paid are compared; other fields
    // may differ.
    if (!t.findKey({shown.kod}))
        return false;
    const PayableDocument stored = documentOf(t, draft.purchase());
    return stored.gross == shown.gross && stored.paid == shown.paid;
}

qint64 PaymentRules::writeEntry(const PaymentDraft& draft, const PaymentInput& input,
                                const QDateTime& at) {
    cashbank::NewEntry e;
    const bool bank = draft.form() == PaymentForm::Bank;
    // A bank entry goes to the register of the chosen bank account, a cash entry to the cash
    // register; moneyIn picks receipt or payment.
    e.kasa = bank ? cashbank::bankRegister(input.bankAccount) : cashbank::kCashRegister;
    e.kind = draft.moneyIn() ? cashbank::receiptKind(e.kasa) : cashbank::paymentKind(e.kasa);
    e.at = at;
    e.amount = draft.booked();
    // For several documents the counterparty comes from the first chosen one.
    e.counterpartyNumber = draft.document().counterparty;
    e.counterpartyVersion = draft.document().counterpartyVersion;
    e.title = draft.title();
    if (bank)
        e.number = input.bankNumber;
    return ledger_->append(e).kod;
}

void PaymentRules::settle(const PayableDocument& document, bool purchase, const QDate& day,
                          qint64 code, int paymentKind, Currency share, Currency remaining) {
    // With code 0 no payment line is written, but the document is still updated.
    if (code != 0) {
        engine::Table line(company_.database(), QStringLiteral("plspec"));
        line.open();
        line.append();
        line.fieldByName(QStringLiteral("Data")).setDateTime(engine::toDateTime(day));
        line.fieldByName(QStringLiteral("KodFaktury"))
            .setInteger(paymentLineKey(document.kod, purchase));
        line.fieldByName(QStringLiteral("RodzajPlat")).setInteger(paymentKind);
        line.fieldByName(QStringLiteral("KodPlat")).setInteger(code);
        line.fieldByName(QStringLiteral("Kwota")).setCurrency(share);
        line.fieldByName(QStringLiteral("Zostaje")).setCurrency(remaining);
        line.fieldByName(QStringLiteral("Zwrot")).setBoolean(document.refund());
        line.post();
    }
    engine::Table t(company_.database(), documentTable(purchase));
    t.setIndexName(QStringLiteral("main"));
    t.open();
    // A document missing at this point raises NoRecord instead of being skipped.
    if (!t.findKey({document.kod}))
        throw engine::Error(engine::Error::Code::NoRecord,
                            QStringLiteral("a document being paid has gone"));
    t.edit();
    // The share is added to the paid amount as shown, which documentsUnchanged found equal to the
    // stored one.
    t.fieldByName(QStringLiteral("Zaplacono"))
        .setCurrency((document.paid + share).roundedToGrosze());
    // Marked paid only when nothing remains; a part payment leaves the flag as it was.
    if (remaining.isZero())
        t.fieldByName(paidFlagField(purchase)).setString(QStringLiteral("TAK"));
    t.post();
}

}  // namespace payments
