// The voucher and report dialogs: what reaches the printer, what the user is told when it fails,
// and the choices kept for next time.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cashbank/ledger_fixture.h"
#include "common/dates.h"
#include "platform/machine_settings.h"
#include "print/cash/cash_printing.h"
#include "print/cash/report_dialog.h"
#include "print/cash/voucher_dialog.h"
#include "print/engine/fake_printer.h"
#include "print/engine/ry_printer.h"
#include "shell/registers/date_field.h"

namespace print::cash {
namespace {

using print::testing::FakePrinter;

// Seller data with a name line and a street. The fixture loads it by default, so the dialogs print
// without asking for company data. editCompanyData puts it back after a test has emptied the
// seller.
shell::companydata::CompanyInfo filledSeller() {
    shell::companydata::CompanyInfo info;
    info.nameLines = {QStringLiteral("Sklep Rolvan")};
    info.street = QStringLiteral("ul. Długa 5");
    return info;
}

// Fixture whose hooks all write into its own fields, so a test can choose the answers and read
// back what the dialog did. It covers the printer's sheets, reported errors, preview pages,
// company data edits and shown messages.
class PrintDialogTest : public ::testing::Test {
  protected:
    // machine keeps its settings in the temporary folder, so choices a dialog saves never leak
    // from one test into another.
    PrintDialogTest() : machine(dir.path()) {
        services.printer = &printer;
        services.machine = &machine;
        // Printer errors are collected rather than shown, so a test can compare the exact message
        // list.
        services.reportPrinterError = [this](const QString& e) { printerErrors << e; };
        // The preview only records how many pages it was given and returns previewAnswer. The test
        // decides what the preview's outcome is, and the dialog must pass it on as its own result.
        services.preview = [this](TRyPrinter& pr, ContentExtent, auto, QWidget*) {
            previewedPages = pr.pageCount();
            return previewAnswer;
        };
        companyData.load = [this] { return seller; };
        companyData.hasChangeRight = [this] { return mayChange; };
        // Stands in for the user entering company data: it counts the call and fills seller, so
        // the next load finds data and printing can go on.
        companyData.editCompanyData = [this] {
            ++edits;
            seller = filledSeller();
            return true;
        };
    }

    // A voucher with a fixed number, date, title and amount of 10, varying only by kind. The
    // dialog's number label joins kind and number, giving "KP 3/2024".
    Voucher voucher(const QString& kind = QStringLiteral("KP")) const {
        Voucher v;
        v.kind = kind;
        v.numer = QStringLiteral("3/2024");
        v.at = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        v.title = QStringLiteral("Wpłata");
        v.amount = *Currency::fromDecimalText("10");
        return v;
    }

    // Declared before machine because the constructor passes dir.path() to machine. Members are
    // built in declaration order, so moving dir below would hand machine a folder not yet created.
    QTemporaryDir dir;
    platform::MachineSettings machine;
    FakePrinter printer;
    PrintServices services;
    CompanyDataAccess companyData;
    shell::companydata::CompanyInfo seller = filledSeller();
    bool mayChange = true;
    int edits = 0;
    // Defaults to not printed, so a preview that the test does not steer never counts as printing.
    int previewAnswer = CashPrintDialog::kNotPrinted;
    int previewedPages = 0;
    QStringList printerErrors;
    // Gives the dialogs the queued answers and records the texts they showed.
    shell::ScriptedMessages messages;
};

// The stored "tak" under DwaKP makes two-per-sheet start checked. Unchecking it and printing must
// give two sheets for the two copies. The dialog then saves "nie" and an orientation of Portrait,
// although no orientation was ever stored.
TEST_F(PrintDialogTest, PrintingPutsEveryCopyOnPaperAndKeepsTheChoices) {
    machine.writeValue(QStringLiteral("DwaKP"), QStringLiteral("tak"));
    TDrukK dialog(services, companyData, voucher(), 2, TDrukK::kCashCaption);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drukowanie dokumentu kasowego"));
    EXPECT_EQ(dialog.numberLabel()->text(), QStringLiteral("KP 3/2024"));
    ASSERT_TRUE(dialog.twoPerSheet()->isChecked());
    dialog.twoPerSheet()->setChecked(false);
    dialog.printButton()->click();
    EXPECT_EQ(dialog.result(), CashPrintDialog::kPrinted);
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(machine.readValue(QStringLiteral("DwaKP")), QStringLiteral("nie"));
    EXPECT_EQ(machine.readValue(QStringLiteral("OrientacjaKasy")), QStringLiteral("Portrait"));
    EXPECT_TRUE(printerErrors.isEmpty());
}

// Whether the printer fails at the start, at a new sheet or at the end, the user sees the same
// single message and the dialog reports not printed.
TEST_F(PrintDialogTest, APrinterErrorReachesTheUserAndIsNotCountedAsPrinted) {
    const FakePrinter::FailAt failures[] = {
        FakePrinter::FailAt::Begin, FakePrinter::FailAt::NewSheet, FakePrinter::FailAt::End};
    for (FakePrinter::FailAt failAt : failures) {
        SCOPED_TRACE(static_cast<int>(failAt));
        // Cleared per pass so the comparison sees only the message from this failure point.
        printerErrors.clear();
        printer.failAt = failAt;
        TDrukK dialog(services, companyData, voucher(), 2, TDrukK::kCashCaption);
        dialog.printButton()->click();
        EXPECT_EQ(dialog.result(), CashPrintDialog::kNotPrinted);
        EXPECT_EQ(printerErrors, QStringList{kNoDefaultPrinterError});
    }
}

// The preview's answer becomes the dialog's result, whichever it is, and nothing reaches the
// printer. The stored Landscape is read and kept. DwaBP, never written before, is saved as "nie":
// the key follows the voucher's kind.
TEST_F(PrintDialogTest, ThePreviewDecidesWhetherItPrinted) {
    machine.writeValue(QStringLiteral("OrientacjaKasy"), QStringLiteral("Landscape"));
    for (int answer : {CashPrintDialog::kPrinted, CashPrintDialog::kNotPrinted}) {
        previewAnswer = answer;
        // A bank voucher with one copy, so exactly one page reaches the preview.
        TDrukK dialog(services, companyData, voucher(QStringLiteral("BP")), 1,
                      TDrukK::kBankCaption);
        dialog.showButton()->click();
        EXPECT_EQ(dialog.result(), answer);
        EXPECT_EQ(previewedPages, 1);
        EXPECT_TRUE(printer.sheets.empty());
        EXPECT_EQ(machine.readValue(QStringLiteral("OrientacjaKasy")), QStringLiteral("Landscape"));
        EXPECT_EQ(machine.readValue(QStringLiteral("DwaBP")), QStringLiteral("nie"));
    }
}

// The PDF button is enabled only when services offers choosePdfFile. A written PDF leaves the
// result at not printed and sends no sheet to the printer.
TEST_F(PrintDialogTest, AVoucherWrittenToPdfIsNotPrinted) {
    TDrukK withoutChooser(services, companyData, voucher(), 1, TDrukK::kCashCaption);
    EXPECT_FALSE(withoutChooser.pdfButton()->isEnabled());

    QString chosen = dir.filePath(QStringLiteral("kp.pdf"));
    // chosen is captured by reference, so changing it further down redirects the later dialogs to
    // the new path without a new hook.
    services.choosePdfFile = [&chosen](QWidget*) { return chosen; };
    TDrukK dialog(services, companyData, voucher(), 1, TDrukK::kCashCaption);
    dialog.pdfButton()->click();
    EXPECT_EQ(dialog.result(), CashPrintDialog::kNotPrinted);
    EXPECT_TRUE(QFileInfo(chosen).size() > 0);
    EXPECT_TRUE(printer.sheets.empty());

    // A file that cannot be written is reported, and the dialog stays for another try.
    chosen = dir.filePath(QStringLiteral("no/such/folder/kp.pdf"));
    TDrukK failing(services, companyData, voucher(), 1, TDrukK::kCashCaption);
    // Shown first so that isVisible can tell whether the failed write closed the dialog.
    failing.show();
    failing.pdfButton()->click();
    EXPECT_EQ(printerErrors, QStringList{print::kPdfWriteFailed});
    EXPECT_TRUE(failing.isVisible());
}

// Each case empties the seller. Without the change right the user is only told and nothing prints.
// With it the user is asked: answering No prints nothing, while Ok runs the edit once and then
// prints one sheet.
TEST_F(PrintDialogTest, MissingSellerDataIsAskedForOrRefused) {
    const struct {
        bool mayChange;
        shell::Answer answer;
        int edits;
        int result;
        QString said;
    } cases[] = {
        {false, shell::Answer::Ok, 0, CashPrintDialog::kNotPrinted, kVoucherNoCompanyData},
        {true, shell::Answer::No, 0, CashPrintDialog::kNotPrinted, kVoucherEnterCompanyData},
        {true, shell::Answer::Ok, 1, CashPrintDialog::kPrinted, kVoucherEnterCompanyData},
    };
    for (const auto& c : cases) {
        // Reset in every pass because a previous case's edit filled seller again.
        seller = shell::companydata::CompanyInfo();
        mayChange = c.mayChange;
        edits = 0;
        messages.shown.clear();
        messages.answers = {c.answer};
        // Cleared so the sheet count covers only this case's print.
        printer.sheets.clear();
        TDrukK dialog(services, companyData, voucher(), 1, TDrukK::kCashCaption);
        dialog.printButton()->click();
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(edits, c.edits);
        EXPECT_EQ(messages.texts(), QStringList{c.said});
        EXPECT_EQ(printer.sheets.size(), c.result == CashPrintDialog::kPrinted ? 1u : 0u);
    }
}

// Builds on the ledger fixture for company_ and messages_. Its own machine settings, printer and
// company data hooks are wired in SetUp, after the base fixture's SetUp.
class ReportDialogTest : public ledgertest::LedgerTest<> {
  protected:
    void SetUp() override {
        ledgertest::LedgerTest<>::SetUp();
        services.printer = &printer;
        services.machine = machine.get();
        services.reportPrinterError = [this](const QString& e) { printerErrors << e; };
        companyData.load = [] { return filledSeller(); };
        companyData.hasChangeRight = [] { return true; };
        companyData.editCompanyData = [] { return false; };
    }

    // Declared before machine, which reads machineDir.path() when it is initialised.
    QTemporaryDir machineDir;
    std::unique_ptr<platform::MachineSettings> machine =
        std::make_unique<platform::MachineSettings>(machineDir.path());
    FakePrinter printer;
    PrintServices services;
    CompanyDataAccess companyData;
    QStringList printerErrors;
};

// The dialog opens on the month before today. A March today gives February, whose end here is the
// 29th. A January today falls back to December of the year before, and the year combo shows that
// year. The first January case stays on that same January with month index 0, because it does not
// go back a year.
TEST_F(ReportDialogTest, StartsOnThePreviousMonth) {
    const struct {
        QDate today;
        QString year;
        int month;
        QDate from, to;
    } cases[] = {
        {QDate(2024, 3, 20), "2024", 1, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2024, 1, 10), "2023", 11, QDate(2023, 12, 1), QDate(2023, 12, 31)},
        {QDate(2000, 1, 10), "2000", 0, QDate(2000, 1, 1), QDate(2000, 1, 31)},
    };
    for (const auto& c : cases) {
        // Fixes the day the dialog takes as today, so each case sees its own previous month.
        common::setToday(c.today);
        TDrukRapKas dialog(services, companyData, *company_);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drukowanie raportu kasowego"));
        EXPECT_EQ(dialog.year()->currentText(), c.year);
        // The month combo counts from 0, so February is index 1 and December is 11.
        EXPECT_EQ(dialog.month()->currentIndex(), c.month);
        EXPECT_EQ(dialog.from()->date(), c.from);
        EXPECT_EQ(dialog.to()->date(), c.to);
        EXPECT_EQ(dialog.periodEnd(), c.to);
    }
}

// A start date after the end date is refused with a message, before any printing or saving of
// choices, so the orientation stays unstored. Once the range is valid, the orientation is saved
// even though the printer then fails at the end. The result must still say not printed.
TEST_F(ReportDialogTest, ReversedDatesAreRefusedAndPrintingCountsTheRealResult) {
    TDrukRapKas dialog(services, companyData, *company_);
    dialog.anyPeriod()->setChecked(true);
    dialog.from()->setText(common::formatDate(QDate(2024, 3, 10)));
    dialog.to()->setText(common::formatDate(QDate(2024, 3, 1)));
    // Committing the typed text the way leaving the field would is what makes the dialog take the
    // date. Both dates must pass validation.
    ASSERT_TRUE(dialog.from()->validateAndLeave());
    ASSERT_TRUE(dialog.to()->validateAndLeave());
    dialog.printButton()->click();
    EXPECT_EQ(messages_.texts(), QStringList{TDrukRapKas::kReversedDates});
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_TRUE(machine->readValue(QStringLiteral("OrientacjaRaportuKasowego")).isEmpty());

    dialog.to()->setText(common::formatDate(QDate(2024, 3, 31)));
    ASSERT_TRUE(dialog.to()->validateAndLeave());
    printer.failAt = FakePrinter::FailAt::End;
    dialog.printButton()->click();
    EXPECT_EQ(dialog.result(), CashPrintDialog::kNotPrinted);
    EXPECT_EQ(printerErrors, QStringList{kNoDefaultPrinterError});
    EXPECT_EQ(machine->readValue(QStringLiteral("OrientacjaRaportuKasowego")),
              QStringLiteral("Portrait"));
}

// Typing "12a3456" drops the letter and stops after five digits, leaving "12345". Return in this
// field moves focus on, and must neither print nor close the dialog.
TEST_F(ReportDialogTest, EnterInTheFirstNumberMovesOnInsteadOfPrinting) {
    TDrukRapKas dialog(services, companyData, *company_);
    dialog.show();
    dialog.activateWindow();
    dialog.firstNumber()->setFocus();
    dialog.firstNumber()->clear();
    QTest::keyClicks(dialog.firstNumber(), QStringLiteral("12a3456"));
    EXPECT_EQ(dialog.firstNumber()->text(), QStringLiteral("12345"));
    QTest::keyClick(dialog.firstNumber(), Qt::Key_Return);
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.firstNumber()->hasFocus());
}

// The caption of each dialog a call opened, each closed at once as "&Anuluj" would.
QStringList captionsOpenedBy(const std::function<void()>& call) {
    QStringList captions;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&captions] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            captions << dialog->windowTitle();
            dialog->reject();
        }
    });
    // Started before call because call blocks inside the dialog's exec(). The ticks are delivered
    // by that nested event loop.
    closer.start(10);
    call();
    return captions;
}

// Hooks are fed real entry codes. A cash entry and a cash payment open the cash voucher dialog,
// and a bank entry opens the bank one. An unknown code, a payment code of 0, or a bank entry given
// as a payment open nothing. The report hook opens the report dialog. Every dialog is cancelled,
// so no sheet is printed.
TEST_F(ReportDialogTest, EachHookOpensItsDialogOnlyForWhatItPrints) {
    // Books a KW entry in the cash register and a BR entry in bank register 0. Their kod values
    // are what the hooks receive.
    const cashbank::WrittenEntry kw =
        book(cashbank::kCashRegister, QStringLiteral("KW"), ledgertest::at(4), "10");
    const cashbank::WrittenEntry br =
        book(cashbank::bankRegister(0), QStringLiteral("BR"), ledgertest::at(4), "10", "B7");
    CashPrinting printing{company_.get(), services, companyData, nullptr};
    const struct {
        const char* name;
        std::function<void()> call;
        QStringList captions;
    } cases[] = {
        {"cash entry", [&] { entryPrinterFor(printing, false)(kw.kod); }, {TDrukK::kCashCaption}},
        {"bank entry", [&] { entryPrinterFor(printing, true)(br.kod); }, {TDrukK::kBankCaption}},
        {"no entry", [&] { entryPrinterFor(printing, false)(9999); }, {}},
        {"payment", [&] { paymentPrinterFor(printing)(kw.kod); }, {TDrukK::kCashCaption}},
        {"payment of 0", [&] { paymentPrinterFor(printing)(0); }, {}},
        {"bank payment", [&] { paymentPrinterFor(printing)(br.kod); }, {}},
        {"report", [&] { cashReportFor(printing)(); }, {TDrukRapKas::kCaption}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(captionsOpenedBy(c.call), c.captions);
    }
    EXPECT_TRUE(printer.sheets.empty());
}

}  // namespace
}  // namespace print::cash
