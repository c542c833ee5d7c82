/*
 * Drives the TDaneFirmy company data dialog through its child widgets, found by object name, over
 * a company set up by CompanyDataTest. Each test first writes settings straight into the company,
 * then builds the dialog from company() and session(). It then edits widgets, accepts or cancels,
 * and reads the stored settings back. The scripted messages_ service records every message shown
 * and answers questions from the queued messages_.answers. QSignalSpy counts the signals the
 * dialog emits on saving. When one dialog instance is reused, prepareToShow() is called between
 * rounds so it reloads what the previous round stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "companydata_fixture.h"
#include "shell/company/write_helpers.h"
#include "shell/companydata/company_data_dialog.h"
#include "shell/companydata/company_rules.h"

using namespace shell::companydata;
using companydatatest::CompanyDataTest;
using shell::Answer;

namespace {

// Group under which these tests store the seller kind, the flags and the numbered bank accounts.
const QString kRolvan = QStringLiteral("Rolvan");

class DialogTest : public CompanyDataTest {
  protected:
    // EXPECT_NE records a missing widget and streams its name into the failure, but still returns
    // null, so the calling line then dereferences it.
    template <typename T>
    static T* control(const QDialog& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QLineEdit* edit(const QDialog& dialog, const char* name) {
        return control<QLineEdit>(dialog, name);
    }
    // Calls item() on the grid without a check, so this relies on the dialog having created an
    // item in every cell it fills, including empty rows 1 and 2.
    static void setCell(const QDialog& dialog, int row, int column, const QString& text) {
        control<QTableWidget>(dialog, "GridKonta")->item(row, column)->setText(text);
    }

    // Keys count from 1, so accounts[0] goes to key "1". The bank and the number are stored under
    // separate subgroups with the same key.
    void storeAccounts(const QList<BankAccount>& accounts) {
        for (qsizetype i = 0; i < accounts.size(); ++i) {
            const QString n = QString::number(i + 1);
            write(kRolvan, "Konto bank", n, accounts[i].bank);
            write(kRolvan, "Konto numer", n, accounts[i].number);
        }
    }
    // Reads the accounts back through CompanyInfo::load, so the test sees them as the program
    // parses them rather than as raw settings.
    QList<BankAccount> storedAccounts() {
        CompanyInfo info;
        auto s = store();
        info.load(s);
        return info.accounts();
    }
};

}  // namespace

TEST_F(DialogTest, ShowsTheStoredDataAndSavesWhatWasTyped) {
    write("Faktura", "Napisy", "Firma", "Alfa\rBeta");
    // The stored lines are street, postcode and town, telephone and tax number, then empty lines;
    // the telephone line is empty here and is filled by the edit below.
    write("Faktura", "Napisy", "Dane firmy", "Polna 1\r00-950 Warszawa\r\r5260250995\r\r\r\r");
    write(kRolvan, "Konfiguracja", "Rodzaj firmy", "3");
    write("US", "Dane", "Urzad", "1471");
    storeAccounts({{"Bank A", "11"}});

    TDaneFirmy dialog(company(), session());
    EXPECT_EQ(dialog.windowTitle(), "Dane firmy");
    EXPECT_EQ(control<QPlainTextEdit>(dialog, "MemoNazwa")->toPlainText(), "Alfa\nBeta");
    EXPECT_EQ(edit(dialog, "EditKod")->text(), "00-950 Warszawa");
    EXPECT_TRUE(control<QRadioButton>(dialog, "FirmaR")->isChecked());
    EXPECT_EQ(control<QTableWidget>(dialog, "GridKonta")->item(0, 1)->text(), "11");
    EXPECT_TRUE(
        control<QComboBox>(dialog, "ComboUrzedySkarbowe")->currentText().startsWith("1471 "));
    // No province is stored, so the combo has no selection, while the country falls back to "PL".
    EXPECT_EQ(control<QComboBox>(dialog, "ComboWojJpk")->currentIndex(), -1);
    EXPECT_EQ(edit(dialog, "EditKrajJpk")->text(), "PL");
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // The trailing newline typed here must not survive: the name is saved as the single line
    // "Gamma".
    control<QPlainTextEdit>(dialog, "MemoNazwa")->setPlainText("Gamma\n");
    edit(dialog, "EditTelefon")->setText("22 111");
    control<QCheckBox>(dialog, "CheckReverse")->setChecked(true);
    setCell(dialog, 1, 0, "Bank B");
    // The backslash is stored as a blank, giving "22 33" below.
    setCell(dialog, 1, 1, "22\\33");
    control<QComboBox>(dialog, "ComboWojJpk")->setCurrentIndex(14);
    control<QComboBox>(dialog, "ComboUrzedySkarbowe")->setCurrentIndex(0);
    // The spies are created after the edits and just before the click, so they count only what the
    // save itself emits.
    QSignalSpy kindSpy(&dialog, &TDaneFirmy::sellerKindChanged);
    QSignalSpy accountsSpy(&dialog, &TDaneFirmy::accountsChanged);
    dialog.okButton()->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    EXPECT_EQ(read("Faktura", "Napisy", "Firma"), "Gamma");
    EXPECT_EQ(read("Faktura", "Napisy", "Dane firmy"),
              "Polna 1\r00-950 Warszawa\r22 111\r5260250995\r\r\r\r");
    EXPECT_EQ(read(kRolvan, "Konfiguracja", u"Odwrotne obciążenie"_qs), "Tak");
    EXPECT_EQ(storedAccounts(), (QList<BankAccount>{{"Bank A", "11"}, {"Bank B", "22 33"}}));
    EXPECT_EQ(read("US", "Dane", "Wojewodztwo"), "14");
    // Index 0 of the office combo is the first office of the list, whose code "0202" is what gets
    // stored.
    EXPECT_EQ(read("US", "Dane", "Urzad"), "0202");
    EXPECT_EQ(read("US", "Dane", "Kraj"), "PL");
    EXPECT_EQ(kindSpy.count(), 1);
    EXPECT_EQ(accountsSpy.count(), 1);
    EXPECT_EQ(dialog.companyInfo().telephone, "22 111");
}

// A telephone change alone must not emit sellerKindChanged. A new kind, the receipts flag or the
// cash accounting flag each emit it once. toggle() flips whatever the previous case left stored.
TEST_F(DialogTest, OnlyAChangedSellerKindOrFlagResetsTheSalesDocumentKinds) {
    struct Case {
        const char* what;
        std::function<void(TDaneFirmy&)> change;
        int resets;
    };
    const Case cases[] = {
        {"telephone", [](TDaneFirmy& d) { edit(d, "EditTelefon")->setText("1"); }, 0},
        {"kind", [](TDaneFirmy& d) { control<QRadioButton>(d, "FirmaR")->setChecked(true); }, 1},
        {"receipts",
         [](TDaneFirmy& d) { control<QCheckBox>(d, "CheckParagony")->setChecked(true); }, 1},
        {"cash", [](TDaneFirmy& d) { control<QCheckBox>(d, "CheckMetodaKasowa")->toggle(); }, 1},
    };
    TDaneFirmy dialog(company(), session());
    for (const Case& c : cases) {
        // Reloads the stored data, so each change is compared with what the previous case saved.
        dialog.prepareToShow();
        QSignalSpy spy(&dialog, &TDaneFirmy::sellerKindChanged);
        c.change(dialog);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(spy.count(), c.resets) << c.what;
    }
}

// "526-025-09-94" fails the tax number check, which asks whether to change it. Answering Ok keeps
// the dialog open and stores nothing. Answering No saves the number exactly as typed.
TEST_F(DialogTest, AQuestionableTaxNumberIsSavedOnlyWhenTheUserKeepsIt) {
    TDaneFirmy dialog(company(), session());
    QLineEdit* nip = edit(dialog, "EditNIP");

    nip->setText("526-025-09-94");
    messages_.answers = {Answer::Ok};  // "Tak": change it
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages_.last(),
              u"Numer NIP prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?"_qs);
    EXPECT_TRUE(messages_.shown.last().question);
    // The refused save wrote none of the fields, not even the address lines.
    EXPECT_EQ(read("Faktura", "Napisy", "Dane firmy"), "");

    messages_.answers = {Answer::No};
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.companyInfo().taxNumber, "526-025-09-94");

    // A bare PESEL gets its label, without the blanks typed inside it.
    dialog.prepareToShow();
    edit(dialog, "EditNIP")->setText("440514 01359");
    // Any question asked during the next accept would grow this count.
    const qsizetype shown = messages_.shown.size();
    dialog.accept();
    EXPECT_EQ(messages_.shown.size(), shown);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.companyInfo().taxNumber, "PESEL:44051401359");
}

// The valid number with its PL prefix and the foreign IBAN pass the check. The third number
// differs from the valid one only in its last digit and raises the one question. On Ok the grid's
// current cell moves to that account's number, row 2 and column 1.
TEST_F(DialogTest, AnAccountWithWrongCheckDigitsIsSavedOnlyWhenTheUserKeepsIt) {
    const QString question =
        u"Numer konta prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?"_qs;
    const QString valid = "PL61 1090 1014 0000 0712 1981 2874";
    const QString wrong = "61 1090 1014 0000 0712 1981 2875";
    const QString foreign = "DE89 3704 0044 0532 0130 00";
    TDaneFirmy dialog(company(), session());
    auto* grid = control<QTableWidget>(dialog, "GridKonta");
    // The typed rows double as the expected stored value, so numbers are saved verbatim, spaces
    // and prefix included.
    const QList<BankAccount> typed{{"Bank A", valid}, {"Bank B", foreign}, {"Bank C", wrong}};
    for (int row = 0; row < typed.size(); ++row) {
        setCell(dialog, row, 0, typed[row].bank);
        setCell(dialog, row, 1, typed[row].number);
    }

    messages_.answers = {Answer::Ok};  // "Tak": change it
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages_.texts(), QStringList{question});
    EXPECT_TRUE(messages_.shown.last().question);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    // The whole save was refused, so not even the two accepted accounts reached the store.
    EXPECT_TRUE(storedAccounts().isEmpty());

    // The question is asked again on the second accept, so earlier messages are cleared to count
    // it once.
    messages_.shown.clear();
    messages_.answers = {Answer::No};
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages_.texts(), QStringList{question});
    EXPECT_EQ(storedAccounts(), typed);
}

// A bank register entry sits on position 1, which is account "B". Emptying row 0 would move B to
// position 0, and emptying row 1 removes it. Both are refused with kAccountInUseMessage and
// nothing is stored. Changing texts in place or appending rows keeps positions and is allowed.
TEST_F(DialogTest, AnAccountWithBankEntriesCannotMove) {
    storeAccounts({{"A", "1"}, {"B", "2"}});
    // Positions count from 0 here, unlike the setting keys, which count from 1.
    addBankEntry(1);
    TDaneFirmy dialog(company(), session());

    for (int row : {0, 1}) {
        dialog.prepareToShow();
        // An empty number makes the row incomplete, so saving would drop it and close the gap.
        setCell(dialog, row, 1, "");
        messages_.shown.clear();
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << row;
        EXPECT_EQ(messages_.texts(), QStringList{kAccountInUseMessage}) << row;
        EXPECT_EQ(storedAccounts(), (QList<BankAccount>{{"A", "1"}, {"B", "2"}})) << row;
    }

    dialog.prepareToShow();
    setCell(dialog, 0, 1, "1-poprawiony");
    setCell(dialog, 2, 0, "C");
    setCell(dialog, 2, 1, "3");
    messages_.shown.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages_.shown.isEmpty());
    EXPECT_EQ(storedAccounts(),
              (QList<BankAccount>{{"A", "1-poprawiony"}, {"B", "2"}, {"C", "3"}}));

    // Removing an account after the one in use is allowed.
    dialog.prepareToShow();
    // Emptying the bank of row 2 drops account C; A and B keep their positions, leaving two
    // accounts.
    setCell(dialog, 2, 0, "");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(storedAccounts().size(), 2);
}

// The save writes the name and then the receipts flag. The flag's record is held in edit mode by a
// second cursor, so the save fails after the name was already written. The error message is shown
// and the dialog stays open with the typed text. The name keeps its old value, and no transaction
// is left open. After the holder cancels, the same accept succeeds.
TEST_F(DialogTest, AFailedWriteLeavesEverythingAsItWasAndTheDialogOpen) {
    write("Faktura", "Napisy", "Firma", "Stara nazwa");
    write(kRolvan, "Konfiguracja", "Wystawia paragony", "Nie");
    // Another cursor holds the record of a setting written after the name.
    engine::Table holder(company().database(), QStringLiteral("opcjef"));
    holder.open();
    holder.setIndexName(QStringLiteral("main"));
    // The key is group, subgroup and name on the "main" index; edit() keeps the record in edit
    // mode until cancel().
    ASSERT_TRUE(holder.findKey({kRolvan, "Konfiguracja", "Wystawia paragony"}));
    holder.edit();

    TDaneFirmy dialog(company(), session());
    dialog.show();
    control<QPlainTextEdit>(dialog, "MemoNazwa")->setPlainText("Nowa nazwa");
    // The stored value is "Nie", so checking the box forces the flag's record to be rewritten.
    control<QCheckBox>(dialog, "CheckParagony")->setChecked(true);
    dialog.accept();

    EXPECT_EQ(messages_.texts(), QStringList{shell::company::kUnexpectedDbErrorMessage});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(control<QPlainTextEdit>(dialog, "MemoNazwa")->toPlainText(), "Nowa nazwa");
    // Cancelling frees the record before the reads, which must still see the old values.
    holder.cancel();
    EXPECT_EQ(read("Faktura", "Napisy", "Firma"), "Stara nazwa");
    EXPECT_EQ(read(kRolvan, "Konfiguracja", "Wystawia paragony"), "Nie");
    EXPECT_FALSE(company().database().inTransaction());

    // Once the record is free the same save goes through.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(read("Faktura", "Napisy", "Firma"), "Nowa nazwa");
}

// Pressing Escape and clicking Cancel both discard the edits: the widgets show the stored data
// again and nothing is written. The grid cell typed as "X" returns to empty. The second round
// shows the dialog again without prepareToShow, and Cancel alone restores companyInfo().
TEST_F(DialogTest, CancelBringsBackTheStoredData) {
    write("Faktura", "Napisy", "Dane firmy", "Polna 1\r\r\r\r\r\r\r");
    TDaneFirmy dialog(company(), session());
    dialog.show();
    edit(dialog, "EditUlica")->setText("Inna");
    setCell(dialog, 0, 0, "X");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(edit(dialog, "EditUlica")->text(), "Polna 1");
    EXPECT_EQ(control<QTableWidget>(dialog, "GridKonta")->item(0, 0)->text(), "");
    EXPECT_EQ(read("Faktura", "Napisy", "Dane firmy"), "Polna 1\r\r\r\r\r\r\r");

    dialog.show();
    edit(dialog, "EditUlica")->setText("Inna");
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.companyInfo().street, "Polna 1");
    EXPECT_EQ(edit(dialog, "EditUlica")->text(), "Polna 1");
}

// addUser grants every right except those listed, so "ola" lacks kRight: Ok is disabled and accept
// stores nothing. For the sample company, named "Firma Przykładowa" with tax number 777-777-77-77,
// the title changes, Ok is hidden and LabelUwaga is shown. Accepting then leaves the dialog open
// and unsaved.
TEST_F(DialogTest, SavingNeedsTheRightAndIsNeverOfferedForTheSampleCompany) {
    addUser("ola", "tajne", {TDaneFirmy::kRight});
    ASSERT_TRUE(session().checkLogIn("ola", "tajne"));
    TDaneFirmy dialog(company(), session());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    edit(dialog, "EditUlica")->setText("Inna");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(read("Faktura", "Napisy", "Dane firmy"), "");

    ASSERT_TRUE(session().checkLogIn("admin", "admin1"));
    write("Faktura", "Napisy", "Firma", u"Firma Przykładowa"_qs);
    write("Faktura", "Napisy", "Dane firmy", "\r\r\r777-777-77-77\r\r\r\r");
    dialog.prepareToShow();
    EXPECT_EQ(dialog.windowTitle(), u"Danych przykładowej firmy nie można zmienić"_qs);
    dialog.show();
    EXPECT_FALSE(dialog.okButton()->isVisible());
    EXPECT_TRUE(control<QLabel>(dialog, "LabelUwaga")->isVisible());
    edit(dialog, "EditUlica")->setText("Inna");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(read("Faktura", "Napisy", "Dane firmy"), "\r\r\r777-777-77-77\r\r\r\r");

    // Any other tax number is a company of its own.
    write("Faktura", "Napisy", "Dane firmy", "\r\r\r777-777-77-78\r\r\r\r");
    // Only the last digit of the tax number changed, the sample name being kept, and the dialog is
    // ordinary again.
    dialog.prepareToShow();
    EXPECT_EQ(dialog.windowTitle(), "Dane firmy");
    EXPECT_TRUE(dialog.okButton()->isVisible());
    EXPECT_FALSE(control<QLabel>(dialog, "LabelUwaga")->isVisible());
}

// A stored office code missing from the list selects nothing in the combo, and saving with no
// selection leaves the stored code untouched.
TEST_F(DialogTest, NoOfficeChosenKeepsTheStoredCode) {
    write("US", "Dane", "Urzad", "9999");  // no longer in the list
    TDaneFirmy dialog(company(), session());
    EXPECT_EQ(control<QComboBox>(dialog, "ComboUrzedySkarbowe")->currentIndex(), -1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(read("US", "Dane", "Urzad"), "9999");
}

// The name memo takes at most three lines. Enter on the third line moves focus to the street and
// puts the memo cursor back at position 0. A pasted fourth line is refused with
// kNameTooLongMessage, titled "Dane firmy", both on leaving the memo and on saving. The memo then
// keeps the focus. The memo also cuts text to 150 characters.
TEST_F(DialogTest, TheKeyboardMovesThroughTheFieldsAndGuardsTheName) {
    TDaneFirmy dialog(company(), session());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // focusWidget() reports focus only within the active window, so the checks below wait for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* memo = control<QPlainTextEdit>(dialog, "MemoNazwa");
    memo->setFocus();
    QTest::keyClicks(memo, "A");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "B");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "C");
    EXPECT_EQ(memo->toPlainText(), "A\nB\nC");
    // A fourth line is not started: Enter goes on to the street.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), "A\nB\nC");
    EXPECT_EQ(QApplication::focusWidget(), edit(dialog, "EditUlica"));
    EXPECT_EQ(memo->textCursor().position(), 0);

    // Enter in a single-line field and in a kind button moves on as well, never pressing Ok.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit(dialog, "EditKod"));
    control<QRadioButton>(dialog, "FirmaVatR")->setFocus();
    // Enter on a kind button skips the other kind buttons and lands on CheckParagony.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The kind buttons are one stop of the tab chain; the arrows move between them.
    EXPECT_EQ(QApplication::focusWidget(), control<QCheckBox>(dialog, "CheckParagony"))
        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_TRUE(dialog.isVisible());

    // A pasted fourth line is refused when the name is left, and when saving.
    memo->setFocus();
    memo->setPlainText("A\nB\nC\nD");
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(messages_.texts(), QStringList{kNameTooLongMessage});
    EXPECT_EQ(messages_.shown.last().title, "Dane firmy");
    EXPECT_EQ(QApplication::focusWidget(), memo);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(read("Faktura", "Napisy", "Firma"), "");

    // The name holds 150 characters at most.
    memo->setPlainText(QString(200, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().size(), 150);
}
