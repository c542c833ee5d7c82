// The registers' balances, numbers and deletes.

#include <gtest/gtest.h>

#include "engine/error.h"
#include "ledger_fixture.h"

using cashbank::bankRegister;
using cashbank::kCashRegister;
using namespace ledgertest;

namespace {

using Ledger = LedgerTest<>;

}  // namespace

// Checks how the ledger keeps each register's running balance, numbers cash entries and deletes
// entries, most changes booked through the fixture in a transaction of their own. A back-dated
// entry rewrites the stored balances of the later entries of that register up to the next opening
// balance (SP), and a delete rewrites the ones after it. wrongBalances recomputes every balance
// from the start to compare. Cash numbers come from one counter that only the delete of the newest
// number winds back, while bank accounts count separately.
TEST_F(Ledger, BalancesFollowReceiptsPaymentsAndOpeningBalances) {
    const auto opening = book(kCashRegister, "SP", at(1), "50");
    const auto receipt = book(kCashRegister, "KP", at(2), "100");
    const auto payment = book(kCashRegister, "KW", at(3), "30");
    EXPECT_EQ(opening.balance, money("50"));
    EXPECT_EQ(receipt.balance, money("150"));
    EXPECT_EQ(payment.balance, money("120"));
    EXPECT_EQ(ledger_->lastEntry(kCashRegister).balance, money("120"));
    EXPECT_EQ(ledger_->lastEntry(kCashRegister).at, at(3));

    // Written before the newest: its own balance from the entry before it, and every later one
    // again, exactly as from the start.
    const auto early =
        book(kCashRegister, "KW", QDateTime(QDate(2024, 3, 2), QTime(9, 30, 15)), "20.01");
    // Booked at 9:30 on 2 March, before the receipt at noon that day, so it follows the opening
    // balance: 50 - 20.01 = 29.99, after which the receipt becomes 129.99 and the payment 99.99.
    EXPECT_EQ(early.balance, money("29.99"));
    EXPECT_EQ(balanceOf(receipt.kod), money("129.99"));
    EXPECT_EQ(balanceOf(payment.kod), money("99.99"));
    EXPECT_TRUE(wrongBalances(db(), kCashRegister).isEmpty());

    // The first entry deleted: the rest from 0.
    remove(opening.kod);
    // Without the opening 50, each later balance drops by 50: -20.01, 79.99 and 49.99.
    EXPECT_EQ(balanceOf(early.kod), money("-20.01"));
    EXPECT_EQ(balanceOf(payment.kod), money("49.99"));
    EXPECT_TRUE(wrongBalances(db(), kCashRegister).isEmpty());
    // The newest deleted: nothing else changes.
    remove(payment.kod);
    EXPECT_EQ(ledger_->lastEntry(kCashRegister).balance, money("79.99"));
}

TEST_F(Ledger, AnOpeningBalanceStopsTheRewriting) {
    const auto first = book(kCashRegister, "KP", at(1), "10");
    const auto opening = book(kCashRegister, "SP", at(5), "500");
    const auto after = book(kCashRegister, "KP", at(6), "1");
    // Marks the entries past the opening balance, to see that nobody writes them.
    {
        engine::Table t(db(), "kasabank");
        t.open();
        for (qint64 kod : {opening.kod, after.kod}) {
            ASSERT_TRUE(t.locate({"Kod"}, {kod}));
            t.edit();
            t.fieldByName("PoOperacji").setCurrency(money("-7"));
            t.post();
        }
    }
    const auto middle = book(kCashRegister, "KP", at(3), "5");
    // The entry of day 3 follows the first one, 10 + 5 = 15. The rewrite stops at the SP entry of
    // day 5, so that entry and the one after it keep the marker -7.
    EXPECT_EQ(middle.balance, money("15"));
    EXPECT_EQ(balanceOf(first.kod), money("10"));
    EXPECT_EQ(balanceOf(opening.kod), money("-7"));
    EXPECT_EQ(balanceOf(after.kod), money("-7"));

    // From an opening balance itself: it sets its own amount, and the stretch after it follows.
    ledger_->recomputeBalances(opening.kod);
    EXPECT_EQ(balanceOf(opening.kod), money("500"));
    // An SP entry's balance is its own amount, 500, whatever came before it, and the KP of 1 after
    // it gives 501.
    EXPECT_EQ(balanceOf(after.kod), money("501"));
}

TEST_F(Ledger, CashNumbersAreGivenBackOnlyByTheNewestEntry) {
    const auto a = book(kCashRegister, "KP", at(1), "10");
    const auto b = book(kCashRegister, "KP", at(2), "10");
    EXPECT_EQ(a.nrKol, 1);
    EXPECT_EQ(b.nrKol, 2);
    EXPECT_EQ(a.numer, "nr DK 1/2024");
    // Two cash entries took numbers 1 and 2, so the counter holds 3, the next one to give.
    EXPECT_EQ(cashCounter(), 3);
    // A back-dated entry takes the next number although it comes first in time.
    const auto c = book(kCashRegister, "KW", at(1, 8), "1");
    EXPECT_EQ(c.nrKol, 3);
    remove(b.kod);  // not the newest number any more
    // The counter stays at 4 because c holds the newest number, 3, so number 2 is not given again.
    EXPECT_EQ(cashCounter(), 4);
    remove(c.kod);  // the newest: its number comes back
    EXPECT_EQ(cashCounter(), 3);
    EXPECT_EQ(book(kCashRegister, "KP", at(4), "1").nrKol, 3);
}

TEST_F(Ledger, EachBankAccountKeepsItsOwnCountAndBalance) {
    const auto cash = book(kCashRegister, "KP", at(1), "1000");
    const auto first = book(bankRegister(0), "BP", at(2), "100", "W/1");
    const auto second = book(bankRegister(1), "BP", at(2), "7", "X/1");
    const auto firstAgain = book(bankRegister(0), "BR", at(3), "40", "W/2");
    EXPECT_EQ(first.nrKol, 1);
    EXPECT_EQ(second.nrKol, 1);
    EXPECT_EQ(firstAgain.nrKol, 2);
    EXPECT_EQ(firstAgain.numer, "W/2");
    // Both of these entries are on the first account: 100 received, 40 taken out by BR, 60 left.
    // The second account keeps only its 7.
    EXPECT_EQ(firstAgain.balance, money("60"));
    EXPECT_EQ(second.balance, money("7"));
    EXPECT_EQ(balanceOf(cash.kod), money("1000"));
    // Bank entries take nothing from the cash counter.
    EXPECT_EQ(cashCounter(), 2);

    remove(first.kod);
    // Only the first account is rewritten: its later BR falls to 0 - 40, and the second account
    // stays at 7.
    EXPECT_EQ(balanceOf(firstAgain.kod), money("-40"));
    EXPECT_EQ(balanceOf(second.kod), money("7"));
    for (int kasa : {kCashRegister, bankRegister(0), bankRegister(1)})
        EXPECT_TRUE(wrongBalances(db(), kasa).isEmpty()) << kasa;
}

TEST_F(Ledger, DeletingAnEntryUnpaysTheDocumentsItPaid) {
    add("faktury", {{"RodzajDok", "F"}, {"Zaplacona", "TAK"}, {"Zaplacono", 100.0}});
    add("zakupy", {{"Zaplacony", "TAK"}, {"Zaplacono", 80.0}});
    const auto entry = book(kCashRegister, "KP", at(1), "150");
    // KodFaktury 1 is the sales invoice added above and 1000000001 is the purchase, as the
    // question wording and the unpaid fields below show.
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", entry.kod}, {"Kwota", 60.0}});
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", entry.kod}, {"Kwota", 80.0}});

    const auto lines = ledger_->paymentLines(entry.kod);
    ASSERT_EQ(lines.size(), 2);
    // Two linked lines give the plural wording, the purchase line alone (index 1) gives the
    // singular purchase wording, and no lines give an empty question.
    EXPECT_EQ(cashbank::deleteLinkedQuestion(lines),
              "Usuwana pozycja jest powiązana z dokumentami sprzedaży.\rSkasowanie spowoduje "
              "aktualizację kwot w polach ZAPŁACONO\ri zaznaczenie dokumentów jako "
              "niezapłacone.\rCzy chcesz kontynuować?");
    EXPECT_EQ(cashbank::deleteLinkedQuestion({lines.at(1)}),
              "Usuwana pozycja jest powiązana z dokumentem zakupu.\rSkasowanie spowoduje "
              "aktualizację kwoty w polu ZAPŁACONO\ri zaznaczenie dokumentu jako "
              "niezapłacony.\rCzy chcesz kontynuować?");
    EXPECT_TRUE(cashbank::deleteLinkedQuestion({}).isEmpty());

    remove(entry.kod);
    EXPECT_TRUE(ledger_->paymentLines(entry.kod).isEmpty());
    engine::Table sales(db(), "faktury");
    sales.open();
    sales.first();
    // The invoice had 100 paid and loses this line's 60, leaving 40, yet it is marked NIE; the
    // purchase loses all of its 80.
    EXPECT_EQ(sales.fieldByName("Zaplacono").asCurrency(), money("40"));
    EXPECT_EQ(sales.fieldByName("Zaplacona").asString(), "NIE");
    engine::Table purchases(db(), "zakupy");
    purchases.open();
    purchases.first();
    EXPECT_EQ(purchases.fieldByName("Zaplacono").asCurrency(), money("0"));
    EXPECT_EQ(purchases.fieldByName("Zaplacony").asString(), "NIE");
}

TEST_F(Ledger, AFailedDeleteLeavesEverythingForTheRollback) {
    add("faktury", {{"RodzajDok", "F"}, {"Zaplacona", "TAK"}, {"Zaplacono", 100.0}});
    book(kCashRegister, "KP", at(1), "1");
    const auto entry = book(kCashRegister, "KP", at(2), "100");
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", entry.kod}, {"Kwota", 100.0}});
    // Another cursor holds the paid document: the delete stops there, the caller rolls back.
    engine::Table holder(db(), "faktury");
    holder.open();
    holder.first();
    holder.edit();
    db().startTransaction();
    // remove reports this by throwing engine::Error, not by returning false. The holder's edit is
    // cancelled only after the rollback.
    EXPECT_THROW(ledger_->remove(entry.kod), engine::Error);
    db().rollback();
    holder.cancel();
    EXPECT_EQ(ledger_->paymentLines(entry.kod).size(), 1);
    EXPECT_EQ(ledger_->lastEntry(kCashRegister).balance, money("101"));
    // After the rollback, the payment line, the balance 1 + 100 = 101 and the counter at 3 (past
    // the two cash numbers given) are as they were before the delete.
    EXPECT_EQ(cashCounter(), 3);
}
