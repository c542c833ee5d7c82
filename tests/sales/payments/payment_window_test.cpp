// The payment window on screen: the amount taken as typed when saved by its key, the lock of a
// document another user edits, the date and time typed by hand, the bank's controls, the lists
// of several documents; and the payment buttons of the sales list and the purchase register.

#include "sales/payments/payment_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "common/controls/numeric_input.h"
#include "common/formats.h"
#include "payment_fixture.h"
#include "purchases/purchases_window.h"
#include "sales/list/sales_window.h"
#include "sales/options/invoice_options.h"
#include "sales/payments/payment_entry.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/company/write_helpers.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_field.h"
#include "shell/registers/fake_chooser.h"
#include "shell/registers/moment_group.h"

using namespace paymenttest;
using shell::testing::child;

namespace {

// A goods chooser that finds nothing, needed to build the sales list, where no goods are ever
// picked.
class NoGoods : public shell::choosers::GoodsChooser {
  public:
    shell::choosers::ChosenGoods chooseGoods(qint64) override { return {}; }
    qint64 findGoodsBySymbol(const QString&) override { return 0; }
    qint64 findGoodsByBarcode(const QString&) override { return 0; }
};

class PaymentWindowTest : public PaymentTest {
  protected:
    // Dates are shown and typed with '/' in these tests. TearDown resets the separator to an empty
    // QChar so later tests do not inherit it.
    void SetUp() override {
        PaymentTest::SetUp();
        common::setDateSeparator(u'/');
        view_ = std::make_unique<engine::Table>(db(), QStringLiteral("faktury"));
        view_->setIndexName(QStringLiteral("main"));
    }
    void TearDown() override {
        common::setDateSeparator(QChar());
        PaymentTest::TearDown();
    }

    // The window prepared for the newest sales document (or all of them), shown and active.
    std::unique_ptr<payments::TZaplata> window(bool several = false, int expected = 1) {
        if (!view_->isActive())
            view_->open();
        // The view is opened once and refreshed each time so it sees documents written since.
        view_->refresh();
        view_->last();
        auto w = std::make_unique<payments::TZaplata>(*company_);
        // PreparePayment returns the number of documents it prepared, and 0 when it refuses to
        // open. The window of several expects 3 because only three of the four sales can be paid.
        EXPECT_EQ(w->PreparePayment(*view_, several, false), expected);
        w->show();
        // The window must be active before any key clicks can reach it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static QString text(QWidget* w, const char* name) {
        // A field is looked up first as a label, then as a line edit.
        if (auto* label = child<QLabel>(w, name))
            return label->text();
        return child<QLineEdit>(w, name)->text();
    }
    static QStringList numbers(QWidget* w, const char* list) {
        QStringList out;
        auto* tree = child<QTreeWidget>(w, list);
        // Column 0 holds each listed document's number.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << tree->topLevelItem(i)->text(0);
        return out;
    }

    std::unique_ptr<engine::Table> view_;
};

// The amount 120,00 is typed and saved with Alt+Z without leaving the field. Change 20 proves the
// typed value was taken, while the booked amount stays at 100.
TEST_F(PaymentWindowTest, SavedByItsKeyTheAmountCountsAsTyped) {
    const qint64 invoice = sale("F", "100");
    auto w = window();
    EXPECT_EQ(w->windowTitle(), "Zapłata za dokument sprzedaży");
    EXPECT_EQ(text(w.get(), "Symbol"), "ABC");
    EXPECT_EQ(text(w.get(), "Numer"), "Faktura 1/2024");
    EXPECT_EQ(text(w.get(), "DataPlat"), "24/03/2024");
    EXPECT_EQ(text(w.get(), "Tytul"), "Faktura 1/2024");
    EXPECT_EQ(text(w.get(), "Wartosc"), "100,00");

    auto* kwota = child<controls::TNumInp>(w.get(), "Kwota");
    kwota->setFocus();
    kwota->selectAll();
    QTest::keyClicks(kwota, "120,00");
    shell::testing::typeInto(w.get(), Qt::Key_Z, Qt::AltModifier);
    // Saving closes the window. On a timeout, the shown messages are printed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }))
        << messages_.texts().join('|').toStdString();

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->draft().change(), money("20"));
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(w->paymentCode(), entries().first().kod);
    EXPECT_EQ(entries().first().rodzaj, "KP");
    EXPECT_EQ(entries().first().kwota, money("100"));
    EXPECT_EQ(lines().first().zostaje, Currency());
    EXPECT_EQ(paidOf(invoice), (Paid{money("100"), "TAK"}));
}

TEST_F(PaymentWindowTest, ADocumentAnotherUserEditsDoesNotOpen) {
    const qint64 invoice = sale("F", "100");
    OtherUser holder = otherUser(invoice);
    holder.hold();

    view_->open();
    view_->last();
    payments::TZaplata w(*company_);
    // One window object is refused with the locked message while another user holds the document,
    // and prepared once the lock is released.
    EXPECT_EQ(w.PreparePayment(*view_, false, false), 0);
    EXPECT_EQ(messages_.texts(), QStringList{shell::company::kRecordLockedMessage});
    holder.release();
    EXPECT_EQ(w.PreparePayment(*view_, false, false), 1);

    // Pro formas and orders are never paid.
    sale("PF", "10");
    view_->refresh();
    view_->last();
    // A PF document at the end of the view gives 0.
    EXPECT_EQ(w.PreparePayment(*view_, false, false), 0);
}

// The moment of writing is the default choice, with date and time disabled. Choosing one's own
// moment enables both. 31/02/2024 and 25:10:00 are each refused without writing, and 15/03/2024
// 08:30:15 becomes the moment of the register entry.
TEST_F(PaymentWindowTest, TheMomentOfWritingOrADateAndTimeOfOnesOwn) {
    sale("F", "100");
    auto w = window();
    auto* data = child<shell::registers::DateField>(w.get(), "Data");
    auto* czas = child<shell::registers::TimeField>(w.get(), "Czas");
    EXPECT_TRUE(child<QRadioButton>(w.get(), "RadioWpis")->isChecked());
    EXPECT_FALSE(data->isEnabled());
    EXPECT_FALSE(czas->isEnabled());
    EXPECT_EQ(data->text(), "20/03/2024");

    child<QRadioButton>(w.get(), "RadioSwoje")->click();
    EXPECT_TRUE(data->isEnabled());
    EXPECT_TRUE(czas->isEnabled());
    data->setText("31/02/2024");
    child<QPushButton>(w.get(), "Zapisz")->click();
    EXPECT_EQ(messages_.last(), "Wpisz poprawną datę.");
    data->setText("15/03/2024");
    czas->setText("25:10:00");
    child<QPushButton>(w.get(), "Zapisz")->click();
    EXPECT_EQ(messages_.last(), "Wpisz poprawny czas.");
    EXPECT_TRUE(entries().isEmpty());

    czas->setText("08:30:15");
    child<QPushButton>(w.get(), "Zapisz")->click();
    ASSERT_EQ(w->result(), QDialog::Accepted) << messages_.texts().join('|').toStdString();
    EXPECT_EQ(ledger_->lastEntry(cashbank::kCashRegister).at,
              QDateTime(QDate(2024, 3, 15), QTime(8, 30, 15)));
}

TEST_F(PaymentWindowTest, TheBankAccountAndNumberAreForTheBankOnly) {
    const struct {
        int accounts;
        bool accountShown;
    } cases[]{{1, false}, {2, true}};
    for (const auto& c : cases) {
        setAccounts(c.accounts);
        sale("F", "100");
        auto w = window();
        auto* forma = child<QComboBox>(w.get(), "Forma");
        auto* bank = child<QComboBox>(w.get(), "Bank");
        auto* number = child<QLineEdit>(w.get(), "DokumentNr");
        EXPECT_EQ(bank->isVisible(), c.accountShown);
        EXPECT_FALSE(number->isEnabled());
        EXPECT_FALSE(bank->isEnabled());
        forma->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
        // window's handler. Index 1 enables the number and account and focuses the number. Index 2
        // disables the number and focuses the amount.
        emit forma->activated(1);
        EXPECT_TRUE(number->isEnabled());
        EXPECT_TRUE(bank->isEnabled());
        EXPECT_EQ(w->focusWidget(), number);
        forma->setCurrentIndex(2);
        emit forma->activated(2);
        EXPECT_FALSE(number->isEnabled());
        EXPECT_EQ(w->focusWidget(), child<controls::TNumInp>(w.get(), "Kwota"));
    }
}

TEST_F(PaymentWindowTest, SeveralDocumentsAreChosenAndOrderedWithTheArrows) {
    sale("F", "100", "0", "nr 1");
    sale("K", "-40", "0", "nr 2");
    sale("F", "300", "0", "nr 3");
    sale("Z", "900", "0", "nr 4");
    // Of four sales, the "Z" document is not listed, so three are prepared.
    auto w = window(true, 3);
    EXPECT_EQ(w->windowTitle(), "Zapłata za kilka dokumentów sprzedaży");
    EXPECT_EQ(text(w.get(), "Tytul"), "Zapłata za kilka dokumentów");
    EXPECT_EQ(numbers(w.get(), "Niezaplacone"), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(child<QWidget>(w.get(), "Dokument")->isVisible());

    auto* left = child<QTreeWidget>(w.get(), "Niezaplacone");
    auto* chosen = child<QTreeWidget>(w.get(), "DoZaplaty");
    left->setCurrentItem(left->topLevelItem(1));
    // Moving the correction to the right is refused with the refunds message.
    child<QToolButton>(w.get(), "PrawoB")->click();
    EXPECT_EQ(messages_.last(), payments::kRefundsSeparatelyMessage);
    left->setCurrentItem(left->topLevelItem(0));
    child<QToolButton>(w.get(), "PrawoB")->click();
    // After document 1 moved right, index 1 of the unpaid list holds document 3.
    left->setCurrentItem(left->topLevelItem(1));
    child<QToolButton>(w.get(), "PrawoB")->click();
    EXPECT_EQ(numbers(w.get(), "DoZaplaty"), (QStringList{"1", "3"}));
    EXPECT_EQ(text(w.get(), "Wartosc"), "400,00");
    child<QToolButton>(w.get(), "GoraB")->click();
    EXPECT_EQ(numbers(w.get(), "DoZaplaty"), (QStringList{"3", "1"}));
    chosen->setCurrentItem(chosen->topLevelItem(1));
    // Document 1 goes back to the end of the unpaid list, after 2, and the value drops to 300.
    child<QToolButton>(w.get(), "LewoB")->click();
    EXPECT_EQ(numbers(w.get(), "DoZaplaty"), QStringList{"3"});
    EXPECT_EQ(numbers(w.get(), "Niezaplacone"), (QStringList{"2", "1"}));
    EXPECT_EQ(text(w.get(), "Wartosc"), "300,00");

    // Another user pays the document left unpaid: the selection is no longer the one shown.
    otherUser(1).pay("5");
    child<QPushButton>(w.get(), "Zapisz")->click();
    EXPECT_EQ(messages_.last(), payments::kSelectionChangedMessage);
    EXPECT_FALSE(child<QPushButton>(w.get(), "Zapisz")->isEnabled());
    EXPECT_TRUE(entries().isEmpty());
}

// ---------------------------------------------------------------- the lists' buttons

class PaymentButtonsTest : public PaymentTest {
  protected:
    void SetUp() override {
        PaymentTest::SetUp();
        for (registerstest::FakeChooser::Entry& e : counterparties_.entries)
            e.kod = e.numer;
    }
    // Records the calls of the payment hook and answers with `code`.
    struct Calls {
        QList<bool> several;
        QStringList hints;
        QList<qint64> current;
    };
    auto recorder(Calls& calls, std::optional<qint64> code) {
        // The hook holds calls by reference, so calls must outlive the window given the hook. Each
        // call records the several flag, the hint and the view's current Kod, then returns code.
        return [&calls, code](engine::Table& view, bool several, const QString& hint) {
            calls.several << several;
            calls.hints << hint;
            calls.current << view.fieldByName(QStringLiteral("Kod")).asInteger();
            return code;
        };
    }
    static void chooseCounterparty(shell::registers::CounterpartyFilter* filter,
                                   const QString& symbol) {
        // Typing a symbol and pressing Return applies it as the list's counterparty filter.
        filter->box()->setText(symbol);
        QTest::keyClick(filter->box(), Qt::Key_Return);
    }

    registerstest::FakeChooser counterparties_;
    NoGoods goods_;
};

TEST_F(PaymentButtonsTest, TheSalesListPaysOneOrSeveralDocumentsOfOneBuyer) {
    addUser();
    const qint64 invoice = sale("F", "100");
    sales::TFaktury w(*company_, *session_, counterparties_, goods_);
    w.show();
    auto* pay = qobject_cast<QToolButton*>(w.button("ZaplataB"));
    auto* paySeveral = qobject_cast<QToolButton*>(w.button("ZaplataKilkaB"));
    // The payment buttons stay disabled until a payment window is handed over.
    EXPECT_FALSE(pay->isEnabled()) << "no payment window handed over";

    Calls calls;
    w.setPaymentWindow(recorder(calls, 7));
    qint64 printed = 0;
    w.setPaymentPrinter([&printed](qint64 code) { printed = code; });
    EXPECT_TRUE(pay->isEnabled());
    // Paying several needs a buyer filter and the unpaid box checked. Without them,
    // ZaplataKilkaClick only shows a message. The pro forma tab disables the button again.
    EXPECT_FALSE(paySeveral->isEnabled());
    pay->click();
    EXPECT_EQ(calls.several, QList<bool>{false});
    EXPECT_EQ(calls.current, QList<qint64>{invoice});
    // The hook answered 7, and that code reached the printer.
    EXPECT_EQ(printed, 7) << "the options print the payment document by default";

    w.ZaplataKilkaClick();
    EXPECT_EQ(messages_.last(),
              "Przed dokonaniem zbiorowej wpłaty należy wybrać niezapłacone dokumenty jednego "
              "klienta.");
    chooseCounterparty(w.buyerFilter(), "ABC");
    w.unpaidBox()->setChecked(true);
    EXPECT_TRUE(paySeveral->isEnabled());
    paySeveral->click();
    EXPECT_EQ(calls.several, (QList<bool>{false, true}));
    ASSERT_TRUE(w.setTab(sales::SalesTab::ProForma));
    EXPECT_FALSE(paySeveral->isEnabled());
}

TEST_F(PaymentButtonsTest, ThePurchaseRegisterPaysTheCurrentPurchase) {
    addUser();
    const qint64 bought = purchase("F", "123");
    purchases::TZakupy w(*company_, *session_, counterparties_);
    w.show();
    Calls calls;
    w.setPaymentWindow(recorder(calls, std::nullopt));
    auto* pay = qobject_cast<QToolButton*>(w.button("ZaplataB"));
    EXPECT_TRUE(pay->isEnabled());
    pay->click();
    EXPECT_EQ(calls.current, QList<qint64>{bought});
    EXPECT_EQ(calls.several, QList<bool>{false});
    // Without a counterparty filter, the register shows its message and does not call the hook a
    // second time.
    w.ZaplataKilkaClick();
    EXPECT_EQ(messages_.last(),
              "Przed dokonaniem zbiorowej wpłaty należy wybrać niezapłacone dokumenty jednego "
              "kontrahenta.");
    EXPECT_EQ(calls.several.size(), 1);
}

TEST_F(PaymentButtonsTest, PurchasesArePaidOnlyWithTheRight) {
    // A user given only the listed right is refused both payments with the no-rights message, and
    // the hook never runs.
    addUser({QStringLiteral("Zapas_4")});
    purchase("F", "123");
    purchases::TZakupy w(*company_, *session_, counterparties_);
    w.show();
    Calls calls;
    w.setPaymentWindow(recorder(calls, std::nullopt));
    w.ZaplataClick();
    w.ZaplataKilkaClick();
    EXPECT_TRUE(calls.several.isEmpty());
    EXPECT_EQ(messages_.texts(), QStringList(2, "Nie masz uprawnień do wykonania tej czynności."));
}

TEST(PaymentAfterNewDocument, FollowsTheInvoiceOptionsTheRightAndTheForm) {
    const struct {
        bool offer, always, mayPay;
        const char* kind;
        const char* form;
        bool follows;
    } cases[]{
        {true, false, true, "F", "Gotówka", true},  {true, false, true, "R", "GOTÓWKA", true},
        {true, false, true, "F", "Przelew", false}, {true, true, true, "K", "Przelew", true},
        {false, true, true, "F", "Gotówka", false}, {true, true, false, "F", "Gotówka", false},
        {true, true, true, "PF", "Gotówka", false}, {true, true, true, "Z", "Gotówka", false},
    };
    // A payment follows only with the offer on, the right held and a payable kind. The form text
    // "Gotówka" matches in any letter case. "Przelew" follows only when offerPaymentAlways is set.
    // PF and Z never follow.
    for (const auto& c : cases) {
        sales::InvoiceOptions options;
        options.offerPayment = c.offer;
        options.offerPaymentAlways = c.always;
        EXPECT_EQ(sales::paymentFollowsNewDocument(options, c.mayPay, c.kind, c.form), c.follows)
            << c.offer << c.always << c.mayPay << c.kind << " " << c.form;
    }
}

// The window the lists get: a single document in the view of several is paid as one.
TEST_F(PaymentButtonsTest, OneDocumentInTheViewOfSeveralIsPaidAsOne) {
    const qint64 invoice = sale("F", "100");
    engine::Table view(db(), QStringLiteral("faktury"));
    view.setIndexName(QStringLiteral("main"));
    view.open();
    view.last();
    // The modal must carry the single-document title even though the hook is asked for several.
    // Clicking Zapisz saves it, and the hook returns the entry's code.
    shell::testing::onNextModal([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Zapłata za dokument sprzedaży");
        child<QPushButton>(modal, "Zapisz")->click();
    });
    const std::optional<qint64> code =
        payments::paymentWindowFor(*company_, false)(view, true, QString());
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, entries().first().kod);
    EXPECT_EQ(paidOf(invoice), (Paid{money("100"), "TAK"}));
}

}  // namespace
