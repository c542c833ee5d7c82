#pragma once
// What the cash book, the bank register, the sales list and the purchase register call to print:
// the voucher of an entry, the cash report, and the cash voucher of a payment just booked.
//
//   print::cash::CashPrinting printing{company, services, companyData, mainWindow};
//   TKasa->setEntryPrinter(print::cash::entryPrinterFor(printing, /*bank=*/false));
//   TBank->setEntryPrinter(print::cash::entryPrinterFor(printing, /*bank=*/true));
//   TKasa->setCashReport(print::cash::cashReportFor(printing));
//   salesList->setPaymentPrinter(print::cash::paymentPrinterFor(printing));

#include <QWidget>

#include <functional>

#include "print/cash/cash_print_dialog.h"
#include "print/cash/company_block.h"

namespace platform {
class MachineSettings;
}
namespace shell {
class UserSession;
}
namespace shell::company {
class CompanyData;
}

namespace print::cash {

struct CashPrinting {
    shell::company::CompanyData* company = nullptr;
    PrintServices services;
    CompanyDataAccess companyData;
    QWidget* parent = nullptr;
};

// The program's services: the preview window, printer errors through the program's error
// handler. `printerSetup` is the main window's "Ustawienia drukarki".
PrintServices programPrintServices(PrinterDevice& printer, platform::MachineSettings& machine,
                                   std::function<void(QWidget*)> printerSetup);

// The seller's data of the open company, the right "Zmiana_opcji" of the user, and the company
// data dialog to fill them in.
CompanyDataAccess companyDataAccess(shell::company::CompanyData& company,
                                    shell::UserSession& session, QWidget* parent);

// Opens the voucher dialog of entry `kod`; nothing when there is no such entry.
std::function<void(qint64 kod)> entryPrinterFor(const CashPrinting& printing, bool bank);
std::function<void()> cashReportFor(const CashPrinting& printing);
// The cash voucher of the entry a payment was booked as; nothing for 0 or a bank entry.
std::function<void(qint64 kod)> paymentPrinterFor(const CashPrinting& printing);

}  // namespace print::cash
