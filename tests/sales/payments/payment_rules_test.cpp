// Payments without the window: what is offered for which document, how several documents are
// chosen and share the money, and what a save writes or refuses to write.

#include <gtest/gtest.h>

#include "payment_fixture.h"
#include "shell/company/write_helpers.h"

using namespace paymenttest;
using payments::kAmountInMessage;
using payments::kAmountShortMessage;
using payments::kLastPartlyQuestion;
using payments::kNoBankNumberMessage;
using payments::kRefundsSeparatelyMessage;
using payments::kSelectionChangedMessage;
using Outcome = PaymentSaveResult::Outcome;

namespace {

using Payments = PaymentTest;

// Each case sets a direction and the sign of the gross and expects a first form, the labels and a
// proposed amount of the gross's size less what is already paid. For example, a sale of 100 with
// 30 paid proposes 70, and a refund of -50 with 10 paid proposes 40. Remaining starts at zero
// because the proposed amount covers the whole outstanding part.
TEST_F(Payments, LabelsFormsAndAmountsFollowTheDirectionOfTheMoney) {
    struct Case {
        bool purchase;
        const char* gross;
        const char* paid;
        const char* firstForm;
        const char* paidLabel;
        const char* amountLabel;
        const char* remainingLabel;
        const char* changeLabel;
        const char* amount;
    };
    // The same first form appears for a positive sale and a negative purchase, and the other form
    // for a negative sale and a positive purchase. So the direction of the money decides the form,
    // not the kind of register.
    const Case cases[]{
        {false, "100", "30", "Do kasy firmy (KP)", "Zapłacono", "Kwota wpłacana",
         "Zostaje do zapłaty", "Reszta do wydania", "70"},
        {false, "-50", "10", "Z kasy firmy (KW)", "Zwrócono", "Kwota wypłacana",
         "Zostaje do zwrotu", "Reszta do odebrania", "40"},
        {true, "123", "0", "Z kasy firmy (KW)", "Zapłacono", "Kwota wypłacana",
         "Zostaje do zapłaty", "Reszta do odebrania", "123"},
        {true, "-20", "0", "Do kasy firmy (KP)", "Zwrócono", "Kwota wpłacana", "Zostaje do zwrotu",
         "Reszta do wydania", "20"},
    };
    for (const Case& c : cases) {
        // Four cases share one set of assertions, so the trace names the gross and direction of
        // the case that failed.
        SCOPED_TRACE(std::string(c.gross) + (c.purchase ? " purchase" : " sale"));
        const qint64 kod = c.purchase ? purchase("F", c.gross, c.paid) : sale("K", c.gross, c.paid);
        const PaymentDraft d = draftFor(kod, c.purchase);
        EXPECT_EQ(d.formTexts().first(), c.firstForm);
        EXPECT_EQ(d.labels().value, c.purchase ? "Wartość zakupu" : "Wartość sprzedaży");
        EXPECT_EQ(d.labels().paid, c.paidLabel);
        EXPECT_EQ(d.labels().amount, c.amountLabel);
        EXPECT_EQ(d.labels().remaining, c.remainingLabel);
        EXPECT_EQ(d.labels().change, c.changeLabel);
        EXPECT_EQ(d.gross(), money(c.gross));
        EXPECT_EQ(d.paid(), money(c.paid));
        EXPECT_EQ(d.amount(), money(c.amount));
        EXPECT_EQ(d.remaining(), Currency());
    }
    // Purchases list the transfer order too, which cannot be chosen yet.
    const PaymentDraft bought = draftFor(purchase("F", "10"), true, 0);
    // A purchase draft lists four forms, but formAvailable reports the last one, the transfer
    // order, as not yet selectable.
    EXPECT_EQ(bought.formTexts(), QStringList({"Z kasy firmy (KW)", "Poprzez bank",
                                               "Poza ewidencją", "Wystaw przelew"}));
    EXPECT_FALSE(PaymentDraft::formAvailable(PaymentForm::Transfer));
    // A payment text passed as the fourth argument does not move a purchase draft off Cash when
    // the proposed index is 0.
    EXPECT_EQ(PaymentDraft::forDocument(document(purchase("F", "10"), true), true, 0,
                                        QStringLiteral("PRZELEW 7 DNI"))
                  .form(),
              PaymentForm::Cash);
    // Sales start from the proposed way of payment.
    EXPECT_EQ(draftFor(sale("F", "10"), false, 2).form(), PaymentForm::OutsideRecords);
}

// A sales invoice dated 2012-12-31 gets the longer title, and one dated 2013-01-02 gets the
// shorter one. Purchase titles for kinds other than F put "nr" before the number. The unlisted
// purchase kind "I" falls back to a generic title.
TEST_F(Payments, TitlesNameTheDocumentAsItsKindAndYearDo) {
    struct Case {
        bool purchase;
        const char* kind;
        QDate issued;
        const char* title;
    };
    const Case cases[]{
        {false, "F", QDate(2012, 12, 31), "Faktura VAT 1/2024"},
        {false, "F", QDate(2013, 1, 2), "Faktura 1/2024"},
        {false, "R", QDate(2024, 3, 1), "Rachunek 1/2024"},
        {false, "K", QDate(2024, 3, 1), "Faktura korygująca 1/2024"},
        {false, "P", QDate(2024, 3, 1), "Paragon 1/2024"},
        {true, "F", QDate(2012, 5, 1), "Faktura VAT 1/2024"},
        {true, "F", QDate(2024, 3, 1), "Faktura 1/2024"},
        {true, "R", QDate(2024, 3, 1), "Rachunek nr 1/2024"},
        {true, "K", QDate(2024, 3, 1), "Faktura korygująca nr 1/2024"},
        {true, "S", QDate(2024, 3, 1), "SAD nr 1/2024"},
        {true, "P", QDate(2024, 3, 1), "Paragon nr 1/2024"},
        {true, "I", QDate(2024, 3, 1), "Dokument nr 1/2024"},
    };
    for (const Case& c : cases) {
        // Only kind, number and issue date are filled in, so paymentTitle needs nothing else from
        // the document.
        PayableDocument d;
        d.kind = c.kind;
        d.number = QStringLiteral("1/2024");
        d.issued = c.issued;
        EXPECT_EQ(payments::paymentTitle(d, c.purchase), c.title) << c.kind;
    }
    // A leading "nr" is dropped whatever its case, with the space after it, giving "FV 3/2024" and
    // "3". A trailing "nr" stays.
    EXPECT_EQ(payments::listedNumber("nr FV 3/2024"), "FV 3/2024");
    EXPECT_EQ(payments::listedNumber("NR 3"), "3");
    EXPECT_EQ(payments::listedNumber("3/nr"), "3/nr");
}

// Six sales kinds are written, and only F, R, K and P come back, so "PF" and "Z" documents never
// enter a payment of several.
TEST_F(Payments, OnlyInvoicesBillsCorrectionsAndReceiptsArePaidTogether) {
    for (const char* kind : {"F", "PF", "Z", "R", "K", "P"})
        sale(kind, "10", "0", QStringLiteral("%1/1").arg(kind));
    engine::Table view(db(), QStringLiteral("faktury"));
    view.setIndexName(QStringLiteral("main"));
    view.open();
    // The view stands on the last row, a "P" document, before the scan. The final check uses this
    // to show that payableDocumentsIn puts the cursor back after walking the table.
    view.last();
    QStringList kinds;
    for (const PayableDocument& d : payments::payableDocumentsIn(view, false))
        kinds << d.kind;
    EXPECT_EQ(kinds, QStringList({"F", "R", "K", "P"}));
    // The cursor is back where it stood.
    EXPECT_EQ(view.fieldByName("RodzajDok").asString(), "P");
}

// Typing 120 against 100 due gives change 20 and nothing remaining. The entry, the line and the
// document all carry 100, the document's value, not the money handed over.
TEST_F(Payments, ACashPaymentWithChangeBooksTheDocumentsValue) {
    const qint64 invoice = sale("F", "100");
    PaymentDraft d = draftFor(invoice);
    d.setAmount(money("120"));
    EXPECT_EQ(d.change(), money("20"));
    EXPECT_EQ(d.remaining(), Currency());

    const PaymentSaveResult r = save(d);
    // If the save fails, the messages shown explain why.
    ASSERT_EQ(r.outcome, Outcome::Saved) << messages_.texts().join('|').toStdString();
    ASSERT_EQ(entries().size(), 1);
    const Entry e = entries().first();
    EXPECT_EQ(r.code, e.kod);
    EXPECT_EQ(e, (Entry{e.kod, 1, "KP", "nr DK 1/2024", money("100"), "Faktura 1/2024", 1}));
    // One line ties the invoice to the entry: 100 paid, nothing remaining, and the refund flag
    // off.
    EXPECT_EQ(lines(), QList<Line>({{invoice, 0, e.kod, money("100"), Currency(), false}}));
    EXPECT_EQ(paidOf(invoice), (Paid{money("100"), "TAK"}));
    // The cash counter reaches 2 after one cash payment. The bank payment below leaves it at 1.
    EXPECT_EQ(cashCounter(), 2);
}

// A first payment of 30 leaves 70 on its line and the document unpaid. The next draft proposes
// exactly that 70, and saving it marks the document paid with nothing left.
TEST_F(Payments, APartialPaymentLeavesTheRestAndASecondOneSettlesIt) {
    const qint64 invoice = sale("F", "100");
    PaymentDraft first = draftFor(invoice);
    first.setAmount(money("30"));
    ASSERT_TRUE(save(first).saved());
    EXPECT_EQ(paidOf(invoice), (Paid{money("30"), "NIE"}));
    EXPECT_EQ(lines().last().zostaje, money("70"));

    const PaymentDraft second = draftFor(invoice);
    EXPECT_EQ(second.amount(), money("70"));
    ASSERT_TRUE(save(second).saved());
    EXPECT_EQ(paidOf(invoice), (Paid{money("100"), "TAK"}));
    EXPECT_EQ(lines().last().zostaje, Currency());
    // wrongBalances being empty means the running balances in the cash register agree with the
    // entries. The last balance is 30 + 70 = 100.
    EXPECT_TRUE(ledgertest::wrongBalances(db(), cashbank::kCashRegister).isEmpty());
    EXPECT_EQ(ledger_->lastEntry(cashbank::kCashRegister).balance, money("100"));
}

TEST_F(Payments, ABackDatedCashPaymentRewritesTheLaterBalances) {
    // An outgoing 30 is booked at a later moment before the payment of 100 is inserted at an
    // earlier one. The later entry's balance must become 100 - 30 = 70.
    const auto later = book(cashbank::kCashRegister, "KW", ledgertest::at(18), "30");
    PaymentInput input;
    input.at = ledgertest::at(15);
    ASSERT_TRUE(save(draftFor(sale("F", "100")), input).saved());
    EXPECT_EQ(balanceOf(later.kod), money("70"));
    EXPECT_TRUE(ledgertest::wrongBalances(db(), cashbank::kCashRegister).isEmpty());
}

// A correction of -50 books an outgoing entry whose amount is stored as +50, with the line's
// refund flag set. The document counts 50 as paid, while the register balance falls to -50.
TEST_F(Payments, ARefundIsPaidOutAndStoredAsAPositiveAmount) {
    const qint64 correction = sale("K", "-50");
    const PaymentDraft d = draftFor(correction);
    ASSERT_TRUE(save(d).saved());
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries().first().rodzaj, "KW");
    EXPECT_EQ(entries().first().kwota, money("50"));
    EXPECT_EQ(lines().first().zwrot, true);
    EXPECT_EQ(paidOf(correction), (Paid{money("50"), "TAK"}));
    EXPECT_EQ(ledger_->lastEntry(cashbank::kCashRegister).balance, money("-50"));
}

// A purchase of 123 with 23 already paid books an outgoing 100. Its line stores the purchase's kod
// plus 1000000000 rather than the kod itself.
TEST_F(Payments, APurchaseIsPaidOutAndItsLinesPointPastTheSalesDocuments) {
    const qint64 bought = purchase("F", "123", "23");
    ASSERT_TRUE(save(draftFor(bought, true)).saved());
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries().first().rodzaj, "KW");
    EXPECT_EQ(entries().first().kwota, money("100"));
    EXPECT_EQ(lines().first().kodFaktury, bought + 1000000000);
    EXPECT_EQ(paidOf(bought, true), (Paid{money("123"), "TAK"}));
}

// With the Bank form, a save without a bank number is refused and writes nothing. Once "WB 12" is
// typed, the entry carries that number, the line records rodzajPlat 1, and the cash counter stays
// at 1.
TEST_F(Payments, ABankPaymentGoesToTheChosenAccountWithTheTypedNumber) {
    const qint64 invoice = sale("F", "100");
    PaymentDraft d = draftFor(invoice);
    d.setForm(PaymentForm::Bank);
    PaymentInput input;
    input.bankAccount = 1;

    EXPECT_EQ(save(d, input).outcome, Outcome::Refused);
    EXPECT_EQ(messages_.last(), kNoBankNumberMessage);
    EXPECT_TRUE(entries().isEmpty());

    input.bankNumber = QStringLiteral("WB 12");
    const PaymentSaveResult r = save(d, input);
    ASSERT_TRUE(r.saved());
    EXPECT_EQ(entries(),
              QList<Entry>({{r.code, 10001, "BP", "WB 12", money("100"), "Faktura 1/2024", 1}}));
    EXPECT_EQ(lines().first().rodzajPlat, 1);
    EXPECT_EQ(cashCounter(), 1);
}

// Outside the records, the save returns code 0 and writes no entry and no line, yet still marks
// the document fully paid.
TEST_F(Payments, OutsideTheRecordsOnlyTheDocumentIsMarked) {
    const qint64 invoice = sale("F", "100");
    PaymentDraft d = draftFor(invoice);
    d.setForm(PaymentForm::OutsideRecords);
    const PaymentSaveResult r = save(d);
    ASSERT_TRUE(r.saved());
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(paidOf(invoice), (Paid{money("100"), "TAK"}));
}

// Four refusals are checked in turn. An amount of 0.004 is refused at the amount field, and a
// title of spaces counts as missing. A correction of -5 with 5 already paid leaves nothing to pay
// out. A draft of several with nothing chosen points at the chosen list.
TEST_F(Payments, ChecksRefuseBeforeAnythingIsWritten) {
    const qint64 invoice = sale("F", "100");
    const auto before = snapshot();

    PaymentDraft zero = draftFor(invoice);
    zero.setAmount(money("0.004"));
    EXPECT_EQ(save(zero).field, payments::kAmountField);
    EXPECT_EQ(messages_.last(), kAmountInMessage);

    PaymentDraft untitled = draftFor(invoice);
    untitled.setTitle(QStringLiteral("   "));
    EXPECT_EQ(save(untitled).field, payments::kTitleField);
    EXPECT_EQ(messages_.last(), "Brak tytułu wpłaty.");

    PaymentDraft refund = draftFor(sale("K", "-5", "5"));
    EXPECT_EQ(save(refund).outcome, Outcome::Refused);
    EXPECT_EQ(messages_.last(), "Wypłacana kwota musi być większa od zera.");

    PaymentDraft none = PaymentDraft::forSeveral({document(invoice)}, false);
    none.setAmount(money("10"));
    EXPECT_EQ(save(none).field, payments::kChosenField);
    EXPECT_EQ(messages_.last(), "Nie wybrano żadnego dokumentu.");

    // snapshot is indexed by table name. Unchanged entries and lines show that none of the four
    // refusals wrote anything.
    EXPECT_EQ(snapshot()["kasabank"], before["kasabank"]);
    EXPECT_EQ(snapshot()["plspec"], before["plspec"]);
    EXPECT_EQ(paidOf(invoice), (Paid{Currency(), "NIE"}));
}

// Three documents of 100, 200 and 300 chosen in an order and paid with one amount.
TEST_F(Payments, SeveralDocumentsArePaidInTheirChosenOrder) {
    struct Case {
        QList<int> order;  // positions among 100, 200, 300
        const char* amount;
        bool asked;  // the last document is paid in part: the user confirms
        bool saved;
        QList<const char*> paid;  // of 100, 200, 300
    };
    // Money is spread in the chosen order. 350 pays 100 and 200 in full and leaves 50 for the 300.
    // With the order 300, 100, 200, an amount of 450 fills the first two and leaves 50 for the
    // 200. With 250, the 100 and 150 of the 200 leave nothing for the third, so the save is
    // refused with the short-amount message and nothing is paid. 600 covers all three without a
    // question.
    const Case cases[]{
        {{0, 1, 2}, "350", true, true, {"100", "200", "50"}},
        {{2, 0, 1}, "450", true, true, {"100", "50", "300"}},
        {{0, 1, 2}, "250", false, false, {"0", "0", "0"}},
        {{0, 1, 2}, "600", false, true, {"100", "200", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const qsizetype entriesBefore = entries().size();
        const qsizetype linesBefore = lines().size();
        // Each case writes three new documents, so counts are compared with those taken before the
        // case, not with fixed totals.
        const QList<qint64> kods{sale("F", "100", "0", "1"), sale("F", "200", "0", "2"),
                                 sale("R", "300", "0", "3")};
        QList<PayableDocument> all;
        for (qint64 kod : kods)
            all << document(kod);
        PaymentDraft d = PaymentDraft::forSeveral(all, false);
        // choose takes an index into leftUnpaid, which shrinks after each choice, so the wanted
        // document is found by its kod every time.
        for (int position : c.order) {
            // The documents left keep their order; find the one wanted among them.
            int left = 0;
            while (d.leftUnpaid().at(left).kod != kods.at(position))
                ++left;
            EXPECT_EQ(d.choose(left), std::nullopt);
        }
        EXPECT_EQ(d.gross(), money("600"));
        EXPECT_EQ(d.amount(), money("600"));
        d.setAmount(money(c.amount));
        // Clearing the shown messages here means the checks below see only what this save showed.
        messages_.shown.clear();
        // The last argument returns the documents as they now stand. Returning the very list the
        // draft was built from means the selection has not changed.
        const PaymentSaveResult r = save(d, {}, [&] { return all; });
        EXPECT_EQ(r.saved(), c.saved);
        EXPECT_EQ(messages_.texts().contains(kLastPartlyQuestion), c.asked);
        EXPECT_EQ(messages_.texts().contains(kAmountShortMessage), !c.saved);
        for (int i = 0; i < 3; ++i) {
            const Currency paid = money(c.paid.at(i));
            // A document is marked "TAK" only when what it got equals its gross.
            EXPECT_EQ(paidOf(kods.at(i)),
                      (Paid{paid, paid == all.at(i).gross ? QString("TAK") : QString("NIE")}))
                << i;
        }
        if (!c.saved) {
            EXPECT_EQ(entries().size(), entriesBefore);
            continue;
        }
        // One entry holds the whole amount under the title for several documents, with one line
        // for each of the three chosen documents.
        ASSERT_EQ(entries().size(), entriesBefore + 1);
        EXPECT_EQ(entries().last().kwota, money(c.amount));
        EXPECT_EQ(entries().last().tytul, "Zapłata za kilka dokumentów");
        EXPECT_EQ(lines().size(), linesBefore + 3);
    }
}

TEST_F(Payments, RefundsAreNotPaidTogetherWithOtherDocuments) {
    PaymentDraft d =
        PaymentDraft::forSeveral({document(sale("F", "100")), document(sale("K", "-40"))}, false);
    // The refund is refused even while nothing else is chosen. The invoice at index 0 is accepted,
    // and leaveUnpaid returns it, so both are left and the amount falls to zero.
    EXPECT_EQ(d.choose(1), kRefundsSeparatelyMessage);
    EXPECT_EQ(d.choose(0), std::nullopt);
    EXPECT_EQ(d.chosen().size(), 1);
    EXPECT_EQ(d.leftUnpaid().size(), 1);
    d.leaveUnpaid(0);
    EXPECT_EQ(d.amount(), Currency());
    EXPECT_EQ(d.leftUnpaid().size(), 2);
}

TEST_F(Payments, ThePartPaymentCanBeDeclined) {
    const QList<PayableDocument> all = twoInvoices();
    PaymentDraft d = PaymentDraft::forSeveral(all, false);
    // Choosing index 0 twice takes both invoices, because the second one moves to index 0 after
    // the first is chosen.
    d.choose(0);
    d.choose(0);
    d.setAmount(money("150"));
    // answers holds the reply given to the part-payment question. No refuses the save, and no
    // entry is written.
    messages_.answers = {shell::Answer::No};
    EXPECT_EQ(save(d, {}, [&] { return all; }).outcome, Outcome::Refused);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(Payments, ADocumentPaidByAnotherUserMeanwhileIsNotPaidAgain) {
    const qint64 invoice = sale("F", "100");
    const PaymentDraft d = draftFor(invoice);
    // The draft was read before another user paid 40. The save notices the change, refuses, and
    // leaves every table as it was, the 40 included.
    otherUser(invoice).pay("40");
    const auto before = snapshot();
    const PaymentSaveResult r = save(d);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(messages_.last(), shell::company::kRecordChangedMessage);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(paidOf(invoice), (Paid{money("40"), "NIE"}));
}

TEST_F(Payments, AChangedSelectionRefusesThePaymentOfSeveral) {
    QList<PayableDocument> all = twoInvoices();
    PaymentDraft d = PaymentDraft::forSeveral(all, false);
    d.choose(0);
    // Another user paid part of the document that was left unpaid.
    all[1].paid = money("1");
    const auto before = snapshot();
    EXPECT_EQ(save(d, {}, [&] { return all; }).outcome, Outcome::SelectionChanged);
    EXPECT_EQ(messages_.last(), kSelectionChangedMessage);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Payments, ADatabaseErrorOnTheWayRollsEverythingBack) {
    const QList<PayableDocument> all = twoInvoices();
    PaymentDraft d = PaymentDraft::forSeveral(all, false);
    d.choose(0);
    d.choose(0);
    // Another user holds the second document when the first is already paid.
    OtherUser holder = otherUser(all.at(1).kod);
    // The lock on the second document makes the save fail partway. Identical snapshots and a cash
    // counter still at 1 show that all of it, the counter included, was undone.
    holder.hold();

    const auto before = snapshot();
    EXPECT_EQ(save(d, {}, [&] { return all; }).outcome, Outcome::Failed);
    EXPECT_FALSE(messages_.texts().isEmpty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(cashCounter(), 1);
    // Releasing the lock here keeps it from outlasting the test.
    holder.release();
}

}  // namespace
