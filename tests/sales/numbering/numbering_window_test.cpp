/*
 * Drives the numbering options window, TOpcjeNum, through its accessors and through simulated keys
 * and clicks. It checks what loading puts in the boxes and writes to the store, the example labels
 * built from the templates, the digit-only boxes, and what saving writes or refuses. Each test
 * adds a users database in its own folder with two users and pins today so the examples keep one
 * month and year. Only then does it create the window on the fixture's company and session.
 * Refused and failed saves are checked by comparing the allStored snapshot taken before with the
 * one taken after.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "numbering_fixture.h"
#include "sales/numbering/numbering_window.h"
#include "shell/users/user_editing.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"

using namespace sales;
using numberingtest::NumberingTest;

namespace {

// These texts are compared verbatim with the messages the window shows, so any change of wording
// in the window has to be made here too.
const QString kNoRight = QStringLiteral("Nie masz uprawnień do wykonania tej czynności.");
const QString kUnexpected = QStringLiteral(
    "W czasie dostępu do bazy danych wystąpił niespodziewany błąd. Program należy zakończyć i "
    "uruchomić ponownie.");

class NumberingWindowTest : public NumberingTest {
  protected:
    void SetUp() override {
        NumberingTest::SetUp();
        ASSERT_TRUE(usersDir_.isValid());
        usersDb_ = std::make_unique<engine::Database>(data::usersDatabasePath(usersDir_.path()));
        data::createUsersTable(*usersDb_);
        session_ = std::make_unique<shell::UserSession>(*usersDb_);
        // admin keeps every right; jan is refused only Zmiana_opcji, which the later login in
        // RefusalsLeaveTheStoreAsItWas relies on.
        addUser("admin", {});
        addUser("jan", {QStringLiteral("Zmiana_opcji")});
        // Pinned before the window exists, so every example it builds uses this month and year.
        common::setToday(QDate(2024, 5, 20));
        window_ = std::make_unique<TOpcjeNum>(*company_, *session_);
    }
    void TearDown() override {
        // The window holds references to *company_ and *session_, so it is destroyed before the
        // base closes the company.
        window_.reset();
        NumberingTest::TearDown();
    }

    void addUser(const QString& ident, const QStringList& refused) {
        shell::UserDraft draft;
        draft.name = ident;
        draft.ident = ident;
        draft.password = draft.repeat = QStringLiteral("haslo");
        // Every editor right is granted unless its field name is in refused.
        for (const QString& field : shell::editorRightFields())
            draft.rights.insert(field, !refused.contains(field));
        ASSERT_TRUE(shell::saveUser(*session_, 0, draft, QString()).saved);
    }

    // Everything the window writes, as stored.
    QStringList allStored() {
        // The list holds the template, counter and copies for each counter index, then the
        // continuation and monthly flags. An equal list means no value moved, including values a
        // save wrote before it failed.
        QStringList out;
        for (int index : counterIndices())
            out << stored(templateKey(index)) << stored(counterKey(index))
                << stored(copiesKey(index));
        out << stored(continuationKey()) << stored(monthlyKey());
        return out;
    }

    QTemporaryDir usersDir_;
    std::unique_ptr<engine::Database> usersDb_;
    std::unique_ptr<shell::UserSession> session_;
    std::unique_ptr<TOpcjeNum> window_;
};

TEST_F(NumberingWindowTest, LoadingFillsTheBoxesAndWritesMissingEntries) {
    put(counterKey(kInvoiceCounter), "57");
    put(templateKey(kBillCounter), "R #/@");
    put(monthlyKey(), "Tak");
    // Only the invoice counter, the bill template and the monthly flag exist beforehand. Loading
    // fills the rest with defaults (next number 1, copies 1, the cash template nr DK #/$) and
    // writes them, as the loop below checks.
    window_->loadNumberingOptions();
    EXPECT_EQ(window_->nextNumberBox(kInvoiceCounter)->text(), "57");
    EXPECT_EQ(window_->nextNumberBox(kOrderCounter)->text(), "1");
    EXPECT_EQ(window_->copiesBox(kReceiptCounter)->text(), "1");
    EXPECT_EQ(window_->templateOf(kBillCounter), "R #/@");
    EXPECT_EQ(window_->templateOf(kCashCounter), "nr DK #/$");
    EXPECT_TRUE(window_->modeButton(NumberingMode::MonthlyRestart)->isChecked());
    EXPECT_TRUE(window_->okButton()->isEnabled());
    for (int index : counterIndices()) {
        EXPECT_FALSE(stored(counterKey(index)).isEmpty()) << index;
        EXPECT_EQ(stored(copiesKey(index)), "1") << index;
    }
    EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(NumberingWindowTest, ExamplesFollowTheTemplateBoxes) {
    window_->loadNumberingOptions();
    struct Case {
        int index;
        const char* numberTemplate;
        const char16_t* example;
    };
    // The examples use the sample number 123: # is the number, #### pads it to four digits (0123),
    // & is the two-digit month, $ the four-digit year and @ the two-digit year. An empty template
    // leaves only the title and a space.
    const Case cases[] = {
        {kInvoiceCounter, "nr #/&/$", u"Faktura nr 123/05/2024"},
        {kProFormaCounter, "nr ####/@", u"Proforma nr 0123/24"},
        {kCashCounter, "KP #", u"Dokument kasowy KP 123"},
        {kGoodsReceivedCounter, "nr #/$", u"Dokument przyjęcia PZ nr 123/2024"},
        {kReceiptCounter, "", u"Paragon "},
    };
    for (const Case& c : cases) {
        window_->templateBox(c.index)->setEditText(QString::fromUtf8(c.numberTemplate));
        EXPECT_EQ(window_->exampleLabel(c.index)->text(), QString::fromUtf16(c.example));
    }
    // exampleTitle gives the title that stands before the template part, ending in a space.
    EXPECT_EQ(exampleTitle(kInvoiceCounter, QDate(2012, 12, 31)), "Faktura VAT ");
    EXPECT_EQ(exampleTitle(kProFormaCounter, QDate(2012, 12, 31)), "Faktura proforma ");
    EXPECT_EQ(window_->templateBox(kInvoiceCounter)->lineEdit()->maxLength(), 20);
}

TEST_F(NumberingWindowTest, ClosingATemplateListWithoutChoosingChangesNothing) {
    window_->loadNumberingOptions();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QComboBox* box = window_->templateBox(kInvoiceCounter);
    box->setEditText(QStringLiteral("nr #/$"));
    const QString example = window_->exampleLabel(kInvoiceCounter)->text();
    ASSERT_EQ(example, QStringLiteral("Faktura nr 123/2024"));
    box->setFocus();

    // Closing the list by Escape or by hidePopup must not put the list's current item into the
    // edit text, which would also change the example.
    const auto closeList = [box](bool byKey) {
        box->showPopup();
        ASSERT_TRUE(box->view()->isVisible());
        if (byKey)
            QTest::keyClick(box->view(), Qt::Key_Escape);
        else
            box->hidePopup();
        EXPECT_FALSE(box->view()->isVisible());
    };
    for (bool byKey : {true, false}) {
        closeList(byKey);
        EXPECT_EQ(box->currentText(), QStringLiteral("nr #/$")) << byKey;
        EXPECT_EQ(window_->exampleLabel(kInvoiceCounter)->text(), example) << byKey;
    }
    // Leaving the box keeps the case typed too.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->currentText(), QStringLiteral("nr #/$"));

    // Choosing from the list still takes the chosen template.
    box->showPopup();
    // The row is found in offeredTemplates, so the combo's model must list the templates in that
    // same order.
    const QModelIndex chosen = box->model()->index(offeredTemplates().indexOf("nr #/@"), 0);
    box->view()->setCurrentIndex(chosen);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), QStringLiteral("nr #/@"));
    EXPECT_EQ(window_->exampleLabel(kInvoiceCounter)->text(), QStringLiteral("Faktura nr 123/24"));
}

TEST_F(NumberingWindowTest, TheOnesButtonAndTheNumberBoxes) {
    window_->loadNumberingOptions();
    window_->show();
    DigitsInput* next = window_->nextNumberBox(kBillCounter);
    next->setFocus();
    next->selectAll();
    // Non-digits are dropped, leaving 1234567; the box keeps 123456, so the seventh digit is not
    // taken.
    QTest::keyClicks(next, "12-a,34567");
    EXPECT_EQ(next->text(), "123456");
    QTest::keyClick(next, Qt::Key_Backspace);
    EXPECT_EQ(next->text(), "12345");

    window_->nextNumberBox(kInvoiceCounter)->setNumber(40);
    // The ones button sets every counter's next number to 1, including the 40 just typed.
    QTest::mouseClick(window_->onesButton(), Qt::LeftButton);
    for (int index : counterIndices())
        EXPECT_EQ(window_->nextNumberBox(index)->text(), "1") << index;

    // Left empty, a next number counts as 1 and a number of copies as 0.
    window_->nextNumberBox(kInvoiceCounter)->clear();
    window_->copiesBox(kInvoiceCounter)->clear();
    // options() reads the boxes as they stand: an empty next number gives 1, empty copies give 0,
    // and the copies box takes one digit.
    const NumberingOptions values = window_->options();
    EXPECT_EQ(values.nextNumbers.value(kInvoiceCounter), 1);
    EXPECT_EQ(values.copies.value(kInvoiceCounter), 0);
    EXPECT_EQ(window_->copiesBox(kInvoiceCounter)->maxLength(), 1);
}

TEST_F(NumberingWindowTest, OkSavesEverythingAndCloses) {
    window_->loadNumberingOptions();
    window_->show();
    window_->templateBox(kCashCounter)->setEditText("KP #/&");
    window_->nextNumberBox(kGoodsIssuedCounter)->setNumber(77);
    window_->copiesBox(kInvoiceCounter)->setNumber(2);
    window_->modeButton(NumberingMode::Continuation)->setChecked(true);
    // Clicking Ok saves and closes with Accepted. Choosing Continuation stores Tak for it and Nie
    // for the monthly flag, which readNumberingMode reads back as Continuation.
    QTest::mouseClick(window_->okButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(window_->result(), QDialog::Accepted);
    EXPECT_EQ(stored(templateKey(kCashCounter)), "KP #/&");
    EXPECT_EQ(stored(counterKey(kGoodsIssuedCounter)), "77");
    EXPECT_EQ(stored(copiesKey(kInvoiceCounter)), "2");
    EXPECT_EQ(stored(continuationKey()), "Tak");
    EXPECT_EQ(stored(monthlyKey()), "Nie");
    EXPECT_EQ(readNumberingMode(store()), NumberingMode::Continuation);
    EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(NumberingWindowTest, RefusalsLeaveTheStoreAsItWas) {
    window_->loadNumberingOptions();
    window_->show();
    const QStringList before = allStored();

    // The monthly mode needs the month in every template.
    window_->modeButton(NumberingMode::MonthlyRestart)->setChecked(true);
    for (int index : counterIndices())
        window_->templateBox(index)->setEditText("nr #/&/$");
    // Only this counter lacks &, and that is enough for the whole save to be refused before
    // anything is written.
    window_->templateBox(kInternalReceiptCounter)->setEditText("nr #/$");
    EXPECT_FALSE(window_->saveNumberingOptions());
    EXPECT_EQ(messages_.last(), TOpcjeNum::kMonthSymbolMissing);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(allStored(), before);

    // Without the right to change options.
    ASSERT_TRUE(session_->checkLogIn("jan", "haslo"));
    // Reloading after the login makes the window check the new user's rights. Calling
    // saveNumberingOptions directly shows the check is also made on save, not only through the
    // disabled Ok button.
    window_->loadNumberingOptions();
    EXPECT_FALSE(window_->okButton()->isEnabled());
    window_->modeButton(NumberingMode::Continuation)->setChecked(true);
    EXPECT_FALSE(window_->saveNumberingOptions());
    EXPECT_EQ(messages_.last(), kNoRight);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(allStored(), before);
}

TEST_F(NumberingWindowTest, AFailedWriteChangesNothingAndKeepsTheWindowOpen) {
    window_->loadNumberingOptions();
    // The first save makes every key exist, so the later failed save updates existing records.
    ASSERT_TRUE(window_->saveNumberingOptions());
    const QStringList before = allStored();

    window_->show();
    for (int index : counterIndices()) {
        window_->templateBox(index)->setEditText("X #/&");
        window_->nextNumberBox(index)->setNumber(500);
    }
    window_->modeButton(NumberingMode::MonthlyRestart)->setChecked(true);

    // Another user holds the record of the third value written: the bill's template.
    engine::Database other(path());
    engine::Table theirs(other, "opcjef");
    theirs.open();
    theirs.setIndexName("main");
    const SettingKey third = templateKey(kBillCounter);
    // The main index is keyed by group, subgroup and name, matching a SettingKey.
    ASSERT_TRUE(theirs.findKey({third.group, third.subgroup, third.name}));
    theirs.edit();

    QTest::mouseClick(window_->okButton(), Qt::LeftButton);
    // Exactly one message appears, the unexpected database error. The transaction is closed, the
    // options table is back in Browse, and the values written before the bill's template are
    // undone.
    EXPECT_EQ(messages_.texts(), QStringList({kUnexpected}));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(company_->TableOpcje.state(), engine::Table::State::Browse);
    EXPECT_EQ(allStored(), before);

    // Once the record is free again the same values save.
    theirs.cancel();
    // The window kept its values after the failure, so once the other edit is cancelled the same
    // click saves them.
    QTest::mouseClick(window_->okButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(stored(templateKey(kBillCounter)), "X #/&");
    EXPECT_EQ(stored(counterKey(kInternalReceiptCounter)), "500");
}

}  // namespace
