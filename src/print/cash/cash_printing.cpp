/*
 * Connects the cash printing dialogs to the program. It builds the PrintServices and
 * CompanyDataAccess bundles the dialogs take, and returns callables that open the voucher or cash
 * report dialog. Each returned callable holds its own copy of the CashPrinting, but that copy
 * keeps the raw company and parent pointers, so both must outlive the callable. Both voucher
 * callables go through openVoucher, which does nothing when an entry is missing or unwanted.
 */
#include "print/cash/cash_printing.h"

#include "data/settings_store.h"
#include "print/cash/cash_voucher.h"
#include "print/cash/report_dialog.h"
#include "print/cash/voucher_dialog.h"
#include "print/engine/ry_preview_frm.h"
#include "print/engine/save_file.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_data_dialog.h"
#include "shell/mainwindow/error_handler.h"
#include "shell/registers/options_dialog.h"
#include "shell/users/user_session.h"

namespace print::cash {

namespace {

// Opens nothing in three cases: kod is 0 or less, loadVoucher finds no entry, or cashOnly is set
// and cashKind() is false for the loaded voucher.
void openVoucher(const CashPrinting& printing, qint64 kod, bool bank, bool cashOnly) {
    if (kod <= 0)
        return;
    const std::optional<Voucher> voucher = loadVoucher(*printing.company, kod);
    if (!voucher || (cashOnly && !voucher->cashKind()))
        return;
    data::SettingsStore store(printing.company->TableOpcje);
    // The sheet count is the copies setting stored under "DK" plus one, so a stored 1 prints two
    // sheets.
    const int sheets = sales::copiesOf(store, QStringLiteral("DK")) + 1;
    // The bank flag only chooses which caption the dialog gets.
    TDrukK dialog(printing.services, printing.companyData, *voucher, sheets,
                  bank ? TDrukK::kBankCaption : TDrukK::kCashCaption, printing.parent);
    dialog.exec();
}

}  // namespace

PrintServices programPrintServices(PrinterDevice& printer, platform::MachineSettings& machine,
                                   std::function<void(QWidget*)> printerSetup) {
    PrintServices s;
    s.printer = &printer;
    s.machine = &machine;
    s.printerSetup = std::move(printerSetup);
    // Printer errors are passed to the program's error handler.
    s.reportPrinterError = [](const QString& error) { shell::handleUncaughtError(error); };
    s.choosePdfFile = [](QWidget* parent) {
        return chooseSaveFile(parent, kPdfFilter, QStringLiteral("pdf"));
    };
    s.preview = [](TRyPrinter& pr, ContentExtent extent, std::function<void(const QString&)> report,
                   QWidget* parent) {
        return TRyPreviewFrm::preview(pr, extent, std::move(report), parent);
    };
    return s;
}

CompanyDataAccess companyDataAccess(shell::company::CompanyData& company,
                                    shell::UserSession& session, QWidget* parent) {
    CompanyDataAccess access;
    // Each call reads the seller's data again from the options table, so changes saved through
    // editCompanyData are seen on the next load.
    access.load = [&company] {
        data::SettingsStore store(company.TableOpcje);
        shell::companydata::CompanyInfo info;
        info.load(store);
        return info;
    };
    access.hasChangeRight = [&session] {
        return session.hasRight(shell::registers::OptionsDialog::kRight);
    };
    // Captures company and session by reference, so both must outlive the returned access. Focuses
    // the MemoNazwa widget when the dialog has one, and returns true only when the dialog is
    // accepted.
    access.editCompanyData = [&company, &session, parent] {
        shell::companydata::TDaneFirmy dialog(company, session, parent);
        dialog.prepareToShow();
        if (auto* name = dialog.findChild<QWidget*>(QStringLiteral("MemoNazwa")))
            name->setFocus();
        return dialog.exec() == QDialog::Accepted;
    };
    return access;
}

std::function<void(qint64)> entryPrinterFor(const CashPrinting& printing, bool bank) {
    return [printing, bank](qint64 kod) { openVoucher(printing, kod, bank, false); };
}

std::function<void()> cashReportFor(const CashPrinting& printing) {
    return [printing] {
        TDrukRapKas dialog(printing.services, printing.companyData, *printing.company,
                           printing.parent);
        dialog.exec();
    };
}

std::function<void(qint64)> paymentPrinterFor(const CashPrinting& printing) {
    // Always uses the cash caption. cashOnly makes a bank entry print nothing.
    return [printing](qint64 kod) { openVoucher(printing, kod, false, true); };
}

}  // namespace print::cash
