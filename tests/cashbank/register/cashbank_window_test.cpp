// The cash book and bank register windows: a receipt typed at the keyboard, seen with its
// balance and found again; the documents an entry paid, found in their registers and unpaid
// by its delete; the bank's accounts; the rights of each book.

#include "cashbank/register/cashbank_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "common/controls/grid_plus.h"
#include "common/controls/numeric_input.h"
#include "register_fixture.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_range_bar.h"

namespace {

using namespace cashbank;
using ledgertest::at;
using registertest::money;
using shell::testing::child;
using shell::testing::onNextModal;
using shell::testing::typeInto;

// Drives the cash book (TKasa) and bank register (TBank) windows as a user would, through keys,
// buttons and the modal dialogs they open, and checks what lands in kasabank, faktury and zakupy
// and in the window's lists. WindowTest reads the list's displayed rows and current Kod and types
// into dialogs; entries are booked through the fixture before a window opens. onNextModal must be
// set before the call that opens a dialog, because its handler is what fills and closes that
// dialog. Messages are collected, and questions answered in order, by the fixture's messages_.
class WindowTest : public registertest::RegisterTest {
  protected:
    // The columns of every row the list shows, "|"-joined.
    static QStringList rows(CashBankWindow& w) {
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << model.data(model.index(r, c), Qt::DisplayRole).toString();
            out << cells.join('|');
        }
        return out;
    }
    // The Kod of the record under the list's browse cursor.
    static qint64 currentKod(CashBankWindow& w) {
        return w.list().browse().fieldByName("Kod").asInteger();
    }
    static void keys(QWidget* window, const QString& text) {
        QTest::keyClicks(shell::testing::keyTarget(window), text);
    }
    static void enter(QWidget* window) { typeInto(window, Qt::Key_Return); }
};

TEST_F(WindowTest, AReceiptTypedAtTheKeyboardIsListedWithItsBalanceAndFoundAgain) {
    book(kCashRegister, "SP", at(1), "50");
    // Kept to check later that the cash book does not show a bank entry.
    const qint64 bankEntry = book(bankRegister(0), "BP", at(2), "7", "WB 1").kod;
    TKasa window(*company_, *session_, *firmy_);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Kasa");
    EXPECT_EQ(window.tabs()->count(), 4);
    EXPECT_FALSE(child<QToolButton>(&window, "DrukujB")->isEnabled());
    // Print and RejestrB start disabled while only the opening balance is listed; print becomes
    // enabled once the new receipt is current.
    EXPECT_FALSE(child<QToolButton>(&window, "RejestrB")->isEnabled());

    QList<qint64> printed;
    window.setEntryPrinter([&](qint64 kod) { printed << kod; });
    window.grid()->setFocus();
    // Insert opens this dialog with KP preselected and Data disabled, so the entry takes the day
    // the dialog gives. Enter moves through Symbol, Tytul, Kwota and Zapisz in turn, and the last
    // Enter, on Zapisz, saves.
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Nowy dokument kasowy");
        EXPECT_EQ(focused(w), "Symbol");
        EXPECT_TRUE(child<QWidget>(w, "RadioKP")->property("checked").toBool());
        EXPECT_FALSE(child<QWidget>(w, "Data")->isEnabled());
        keys(w, "DOST");
        enter(w);
        EXPECT_EQ(focused(w), "Tytul");  // blank title: Enter goes there
        keys(w, "Zaliczka");
        enter(w);
        EXPECT_EQ(focused(w), "Kwota");
        keys(w, "100");
        enter(w);
        EXPECT_EQ(focused(w), "Zapisz");
        enter(w);
    });
    QTest::keyClick(window.grid(), Qt::Key_Insert);
    // Any message shown counts as a failure and is reported with its text.
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    const qint64 kod = newestKod();
    const QVariantMap saved = entry(kod);
    EXPECT_EQ(saved.value("Rodzaj").toString(), "KP");
    EXPECT_EQ(saved.value("Kasa").toInt(), 1);
    // Data is saved as 20 March 2024 even though the dialog never let it be typed.
    EXPECT_EQ(saved.value("Data").toDouble(), engine::toDateTime(QDate(2024, 3, 20)));
    ASSERT_EQ(rows(window).size(), 2);
    // The opening balance took the first number of the cash counter.
    EXPECT_EQ(rows(window).last().section('|', 0, 0), "KP nr DK 2/2024");
    // Columns 3 to 6 are amount, balance, symbol and title; 50 + 100 gives the balance 150,00,
    // shown with a decimal comma.
    EXPECT_EQ(rows(window).last().section('|', 3, 6), "100,00|150,00|DOST|Zaliczka");
    EXPECT_EQ(currentKod(window), kod);
    // The print dialog follows a new cash entry, and Ctrl+P prints the current one.
    EXPECT_EQ(printed, QList<qint64>{kod});
    EXPECT_TRUE(child<QToolButton>(&window, "DrukujB")->isEnabled());
    window.activateWindow();
    // The window must be active for the Ctrl+P shortcut to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, (QList<qint64>{kod, kod}));

    // Found again with the filters reset, from another tab and counterparty.
    window.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(rows(window).isEmpty());
    // showEntry brings the list back to tab 0 to select the entry. For the bank entry or an
    // unknown Kod it returns false and keeps the current row.
    EXPECT_TRUE(window.showEntry(kod));
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(currentKod(window), kod);
    EXPECT_FALSE(window.showEntry(bankEntry));  // the other book's
    EXPECT_FALSE(window.showEntry(999));
    EXPECT_EQ(currentKod(window), kod);
}

class PaidDocumentsTest : public WindowTest {
  protected:
    // Two fully paid invoices of 100 and 80, and one cash receipt of 150 whose payment lines put
    // 100 on the first and 50 on the second.
    void SetUp() override {
        WindowTest::SetUp();
        add("faktury", {{"RodzajDok", "F"},
                        {"Numer", "1/2024"},
                        {"Brutto", money("100").toDouble()},
                        {"Zaplacono", money("100").toDouble()},
                        {"Zaplacona", "TAK"}});
        add("faktury", {{"RodzajDok", "F"},
                        {"Numer", "2/2024"},
                        {"Brutto", money("80").toDouble()},
                        {"Zaplacono", money("80").toDouble()},
                        {"Zaplacona", "TAK"}});
        kod_ = book(kCashRegister, "KP", at(3), "150").kod;
        add("plspec", {{"KodFaktury", 1}, {"KodPlat", kod_}, {"Kwota", money("100").toDouble()}});
        add("plspec", {{"KodFaktury", 2}, {"KodPlat", kod_}, {"Kwota", money("50").toDouble()}});
    }
    QStringList sales() {
        engine::Table t(db(), "faktury");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << QString::fromStdString(t.fieldByName("Zaplacono").asCurrency().toDecimalText()) +
                       " " + t.fieldByName("Zaplacona").asString();
        return out;
    }
    qint64 kod_ = 0;
};

TEST_F(PaidDocumentsTest, AreFoundInTheirRegistersAndUnpaidByTheEntrysDelete) {
    TKasa window(*company_, *session_, *firmy_);
    window.show();
    ASSERT_EQ(currentKod(window), kod_);
    shell::registers::RegisterList& paid = window.paidDocuments();
    // The receipt is current, so the paid list shows its two lines, the first named by kind and
    // number.
    ASSERT_EQ(paid.model().rowCount(), 2);
    EXPECT_EQ(paid.model().data(paid.model().index(0, 0), Qt::DisplayRole).toString(),
              "Faktura VAT 1/2024");

    // Without a finder, and with one that fails, nothing is found.
    auto* goFaktura = child<QPushButton>(&window, "GoFaktura");
    EXPECT_TRUE(goFaktura->isEnabled());
    // With no finder set, the click reports that nothing was found, which is the first of the two
    // messages counted below.
    window.GoFakturaClick();
    QList<qint64> asked;
    window.setSalesDocumentFinder([&](qint64 kod) {
        asked << kod;
        return kod == 1;
    });
    window.GoFakturaClick();
    paid.next();
    // The finder was asked for invoice 1, which it found without a message, then for 2 after
    // paid.next, which it refuses, giving the second message.
    window.GoFakturaClick();
    EXPECT_EQ(asked, (QList<qint64>{1, 2}));
    EXPECT_EQ(messages_.texts(), QStringList(2, "Nie znaleziono dokumentu."));
    messages_.shown.clear();

    // Headers only: the documents are not read.
    window.LeftRight2Click();
    EXPECT_EQ(paid.model().rowCount(), 0);
    window.LeftRightClick();
    EXPECT_EQ(paid.model().rowCount(), 2);

    // The second question refused: nothing changes.
    const QString plural = QStringLiteral(
        "Usuwana pozycja jest powiązana z dokumentami sprzedaży.\r"
        "Skasowanie spowoduje aktualizację kwot w polach ZAPŁACONO\r"
        "i zaznaczenie dokumentów jako niezapłacone.\rCzy chcesz kontynuować?");
    // Zapisz confirms the delete dialog. If the dialog is still visible afterwards, as when a
    // question is refused, Anuluj closes it so the test can go on.
    const auto deleteCurrent = [&] {
        onNextModal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Kasowanie dokumentu nr DK 1/2024");
            EXPECT_FALSE(child<QWidget>(w, "Tytul")->isEnabled());
            QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
            if (w->isVisible())
                QTest::mouseClick(child<QPushButton>(w, "Anuluj"), Qt::LeftButton);
        });
        window.grid()->setFocus();
        QTest::keyClick(window.grid(), Qt::Key_Delete);
    };
    // Answers are used in order: Ok to the general delete question, No to the question about the
    // linked sales documents.
    messages_.answers = {shell::Answer::Ok, shell::Answer::No};
    deleteCurrent();
    EXPECT_EQ(messages_.texts(), (QStringList{kDeleteQuestion, plural}));
    EXPECT_EQ(entryCount(), 1);
    EXPECT_EQ(sales(), (QStringList{"100 TAK", "80 TAK"}));

    messages_.shown.clear();
    messages_.answers = {shell::Answer::Ok, shell::Answer::Ok};
    deleteCurrent();
    EXPECT_EQ(messages_.texts(), (QStringList{kDeleteQuestion, plural}));
    EXPECT_EQ(entryCount(), 0);
    // Each invoice loses what the entry paid on it, 100 - 100 = 0 and 80 - 50 = 30, and both are
    // marked NIE. The entry, its row and its paid lines are gone, so GoFaktura is disabled.
    EXPECT_EQ(sales(), (QStringList{"0 NIE", "30 NIE"}));
    EXPECT_TRUE(rows(window).isEmpty());
    EXPECT_EQ(paid.model().rowCount(), 0);
    EXPECT_FALSE(goFaktura->isEnabled());

    // A purchase is found in the purchase register by its own Kod.
    add("zakupy", {{"NumerDokumentu", "FV 9/2024"}});
    const qint64 payment = book(kCashRegister, "KW", at(4), "20").kod;
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", payment}, {"Kwota", 20.0}});
    // reinitialise re-reads the list, so the new KW entry is current and its one paid line, the
    // purchase by its number, is listed.
    window.reinitialise();
    ASSERT_EQ(paid.model().rowCount(), 1);
    EXPECT_EQ(paid.model().data(paid.model().index(0, 0), Qt::DisplayRole).toString(), "FV 9/2024");
    messages_.shown.clear();
    QList<qint64> purchases;
    window.setPurchaseFinder([&](qint64 kod) {
        purchases << kod;
        return true;
    });
    window.GoFakturaClick();
    EXPECT_EQ(purchases, QList<qint64>{1});
    EXPECT_EQ(asked, (QList<qint64>{1, 2}));
    EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(WindowTest, TheBankKeepsEachAccountARegisterOfItsOwn) {
    // Two bank accounts are shown in the box as name and number, and each keeps its own register:
    // the first is 10000, the second 10001.
    storeAccounts({{"Bank A", "11 1111"}, {"Bank B", "22 2222"}});
    const qint64 first = book(bankRegister(0), "BP", at(1), "500", "WB 1").kod;
    TBank window(*company_, *session_, *firmy_);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Bank");
    QComboBox* accounts = window.accountBox();
    ASSERT_TRUE(accounts->isVisible());
    EXPECT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->itemText(1), "Bank B 22 2222");
    EXPECT_EQ(rows(window).size(), 1);

    accounts->setCurrentIndex(1);
    EXPECT_TRUE(rows(window).isEmpty());
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Nowy dokument bankowy");
        EXPECT_TRUE(child<QWidget>(w, "RadioBR")->property("checked").toBool());
        EXPECT_EQ(child<QComboBox>(w, "BankC")->currentIndex(), 1);
        w->findChild<shell::registers::CounterpartyGroup*>()->symbolBox()->setText("DOST");
        child<QLineEdit>(w, "EditNumer")->setText("WB 2");
        child<controls::TNumInp>(w, "Kwota")->setMoney(money("30"));
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    QList<qint64> printed;
    window.setEntryPrinter([&](qint64 kod) { printed << kod; });
    // newEntry opens the dialog preset to BR and to the account chosen in the window, index 1.
    EXPECT_TRUE(window.newEntry("BR"));
    EXPECT_TRUE(printed.isEmpty());  // a bank entry is not printed after it is saved
    const QVariantMap second = entry(newestKod());
    EXPECT_EQ(second.value("Kasa").toInt(), 10001);
    EXPECT_EQ(second.value("NrKol").toInt(), 1);
    // A BR of 30 on an account with no entries leaves -30, and that account's own count starts at
    // NrKol 1.
    EXPECT_EQ(balanceOf(newestKod()), money("-30"));
    ASSERT_EQ(rows(window).size(), 1);
    EXPECT_EQ(rows(window).first().section('|', 0, 0), "BR nr WB 2");

    // Found on its own account.
    EXPECT_TRUE(window.showEntry(first));
    // showEntry switches the account box back to the entry's account before selecting it.
    EXPECT_EQ(accounts->currentIndex(), 0);
    EXPECT_EQ(currentKod(window), first);

    // One account: no choice, and the first account's entries.
    window.setAccounts({{"Bank A", "11 1111"}});
    EXPECT_FALSE(accounts->isVisible());
    EXPECT_EQ(window.filter().kasa, 10000);
    // With the box hidden, the filter stays on 10000, so the entry on 10001 is not found.
    EXPECT_FALSE(window.showEntry(newestKod()));
}

// A user who may not make cash entries nor change bank entries.
class LimitedRightsTest : public WindowTest {
  protected:
    // With Nowe_kasa and Zmiana_bank refused, the cash book may not add entries and the bank book
    // may not edit them.
    LimitedRightsTest() { refusedRights_ = {"Nowe_kasa", "Zmiana_bank"}; }
};

TEST_F(LimitedRightsTest, EachBookAsksForItsOwnRights) {
    book(kCashRegister, "KP", at(1), "5");
    book(bankRegister(0), "BP", at(1), "5", "WB 1");
    for (const bool bank : {false, true}) {
        SCOPED_TRACE(bank ? "bank" : "cash");
        std::unique_ptr<CashBankWindow> window;
        if (bank)
            window = std::make_unique<TBank>(*company_, *session_, *firmy_);
        else
            window = std::make_unique<TKasa>(*company_, *session_, *firmy_);
        window->show();
        messages_.shown.clear();
        QStringList opened;
        const auto cancel = [&](QWidget* w) {
            opened << w->windowTitle();
            QTest::mouseClick(child<QPushButton>(w, "Anuluj"), Qt::LeftButton);
        };
        // The handler is set only before the button whose dialog is allowed to open: New for the
        // bank, Edit for cash. The refused button shows one message instead.
        if (bank)
            onNextModal(cancel);
        window->NowaBClick();
        if (!bank)
            onNextModal(cancel);
        window->EditBClick();
        EXPECT_EQ(messages_.texts(),
                  QStringList{QStringLiteral("Nie masz uprawnień do wykonania tej czynności.")});
        // Only the allowed dialog opened, and its caption comes from that book's captions.
        EXPECT_EQ(opened, QStringList{bank ? bankBook().newCaption : cashBook().editCaption});
    }
}

}  // namespace
