/*
 * Builds the open company's windows and dialogs when the program signals companyOpened, puts each
 * behind a main-window command, and removes them all on companyClosed. open() makes the catalogs
 * first, because later windows take references to them: counterparties_ goes to purchases,
 * warehouse, sales, cash and bank, and goods_ goes to warehouse and sales. It then links the
 * registers through finder callbacks, so a document can be shown from another window, and last
 * calls openCashAndBank and connectPrinting, which need sales_ and purchases_ to exist already.
 * Each command connected through handle() is recorded in handled_, so that close() can clear it
 * before it resets the windows in the exact reverse of their making. printer_ is made once with
 * the object rather than with each company, so its settings carry from one company to the next.
 */
#include "app/company_windows.h"

#include <QPrintDialog>

#include "cashbank/register/cashbank_window.h"
#include "catalogs/counterparties/counterparties_window.h"
#include "catalogs/counterparties/counterparty_dialogs.h"
#include "catalogs/goods/goods_options_dialog.h"
#include "catalogs/goods/goods_window.h"
#include "catalogs/goods/groups_window.h"
#include "catalogs/goods/rate_margin_windows.h"
#include "data/settings_store.h"
#include "print/cash/cash_printing.h"
#include "print/columns/columns_window.h"
#include "print/documents/sales_print_dialog.h"
#include "print/documents/warehouse_print_dialog.h"
#include "print/engine/qt_printer_device.h"
#include "purchases/purchase_options_dialog.h"
#include "purchases/purchases_window.h"
#include "sales/list/sales_view.h"
#include "sales/list/sales_window.h"
#include "sales/numbering/numbering_window.h"
#include "sales/options/invoice_options_dialog.h"
#include "sales/payments/payment_entry.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_data_dialog.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program.h"
#include "shell/users/user_session.h"
#include "warehouse/documents/warehouse_window.h"

using Command = shell::TMainFoRolvan::Command;

namespace {

// The lists stay open beside the main window while the user works.
void bringUp(QWidget& list) {
    // A list is made once per company, so this only brings that same object forward: showNormal
    // undoes a minimised or maximised state, and raise with activateWindow put it on top with
    // focus.
    list.showNormal();
    list.raise();
    list.activateWindow();
}

}  // namespace

CompanyWindows::CompanyWindows(shell::Program& program)
    : program_(program), printer_(std::make_unique<print::QtPrinterDevice>()) {
    // open and close run again for every company opened or closed, so each open is matched by a
    // close that drops what it made.
    connect(&program, &shell::Program::companyOpened, this, &CompanyWindows::open);
    connect(&program, &shell::Program::companyClosed, this, &CompanyWindows::close);
}

CompanyWindows::~CompanyWindows() = default;

void CompanyWindows::open() {
    shell::TMainFoRolvan& main = program_.mainWindow();
    // The options are loaded here as the company opens and again before each exec, so the dialog
    // always shows what is stored at that moment.
    numbering_ =
        std::make_unique<sales::TOpcjeNum>(*program_.companyData(), *program_.users(), &main);
    numbering_->loadNumberingOptions();
    auto showNumbering = [this] {
        numbering_->loadNumberingOptions();
        numbering_->exec();
    };
    handle(Command::Numbering, showNumbering);
    // The same lambda is handed to the program so code outside this class can open the numbering
    // window; close() withdraws it with an empty function.
    program_.setNumberingWindow(showNumbering);

    // Made now, the invoice options are read as the company opens.
    invoiceOptions_ =
        std::make_unique<sales::TOpcjeFak>(*program_.companyData(), *program_.users(), &main);
    handle(Command::InvoiceOptions, [this] {
        invoiceOptions_->reload();
        invoiceOptions_->exec();
    });

    companyData_ = std::make_unique<shell::companydata::TDaneFirmy>(*program_.companyData(),
                                                                    *program_.users(), &main);
    companyData_->loadCompanyData();
    handle(Command::CompanyData, [this] {
        companyData_->prepareToShow();
        companyData_->exec();
    });

    counterparties_ = std::make_unique<catalogs::counterparties::TFirmy>(*program_.companyData(),
                                                                         *program_.users());
    // Made before groups, goods, purchases, warehouse, sales, cash and bank, because those take
    // *counterparties_ by reference.
    counterparties_->reinitialise();
    handle(Command::ListCounterparties, [this] { bringUp(*counterparties_); });
    handle(Command::CounterpartyOptions, [this] {
        auto* options = counterparties_->optionsDialog();
        options->reload();
        options->exec();
    });

    groups_ = std::make_unique<catalogs::goods::TGrupy>(*program_.companyData(), *program_.users());
    handle(Command::ListGroups, [this] { bringUp(*groups_); });
    margins_ =
        std::make_unique<catalogs::goods::TMarze>(*program_.companyData(), *program_.users());
    handle(Command::ListMargins, [this] { bringUp(*margins_); });
    vatRates_ =
        std::make_unique<catalogs::goods::TStawkiVAT>(*program_.companyData(), *program_.users());
    handle(Command::ListVatRates, [this] { bringUp(*vatRates_); });
    // Made now, the goods options are read as the company opens.
    goodsOptions_ = std::make_unique<catalogs::goods::TOpcjeTowaru>(*program_.companyData(),
                                                                    *program_.users(), &main);
    handle(Command::GoodsOptions, [this] {
        goodsOptions_->reload();
        goodsOptions_->exec();
    });

    // The goods list stays open beside the main window while the user works.
    goods_ = std::make_unique<catalogs::goods::TTowary>(*program_.companyData(), *program_.users());
    handle(Command::ListGoods, [this] { bringUp(*goods_); });
    // goods_ is the connection's context object, so the connection ends when goods_ is reset in
    // close().
    connect(goodsOptions_.get(), &catalogs::goods::TOpcjeTowaru::optionsChanged, goods_.get(),
            [this] { goods_->applyOptions(); });

    purchaseOptions_ = std::make_unique<purchases::TOpcjeZakupu>(*program_.companyData(),
                                                                 *program_.users(), &main);
    handle(Command::PurchaseOptions, [this] {
        purchaseOptions_->reload();
        purchaseOptions_->exec();
    });
    // *counterparties_ must already exist here and must outlive purchases_, which close() ensures
    // by resetting purchases_ first.
    purchases_ = std::make_unique<purchases::TZakupy>(*program_.companyData(), *program_.users(),
                                                      *counterparties_);
    handle(Command::ListPurchases, [this] { bringUp(*purchases_); });
    handle(Command::NewPurchase, [this] { purchases_->newPurchase(); });
    connect(purchaseOptions_.get(), &purchases::TOpcjeZakupu::optionsChanged, purchases_.get(),
            [this](const purchases::PurchaseOptions& o) { purchases_->setOptions(o); });

    warehouse_ = std::make_unique<warehouse::TMagazynowe>(
        *program_.companyData(), *program_.users(), *counterparties_, *goods_);
    // The lambda reads the user's name at each call, so a change of user after the company opened
    // is seen.
    warehouse_->setIssuerName([this] { return program_.users()->currentUserName(); });
    handle(Command::ListWarehouse, [this] { bringUp(*warehouse_); });
    const std::pair<Command, const char*> newDocuments[] = {{Command::NewWZ, "WZ"},
                                                            {Command::NewPZ, "PZ"},
                                                            {Command::NewPW, "PW"},
                                                            {Command::NewRW, "RW"}};
    // kind points to a string literal captured by value, so the handler stays valid after the
    // array goes out of scope.
    for (const auto& [command, kind] : newDocuments)
        handle(command, [this, kind] { warehouse_->newDocument(QLatin1String(kind)); });
    sales_ = std::make_unique<sales::TFaktury>(*program_.companyData(), *program_.users(),
                                               *counterparties_, *goods_);
    sales_->setIssuer([this] {
        return sales::TFaktury::Issuer{program_.users()->currentUserName(),
                                       program_.users()->currentUserSignature()};
    });
    handle(Command::ListSales, [this] { bringUp(*sales_); });
    const std::pair<Command, const char*> newSalesDocuments[] = {{Command::NewInvoice, "F"},
                                                                 {Command::NewProforma, "PF"},
                                                                 {Command::NewBill, "R"},
                                                                 {Command::NewReceipt, "P"},
                                                                 {Command::NewOrder, "Z"}};
    for (const auto& [command, kind] : newSalesDocuments)
        handle(command, [this, kind] { sales_->newDocument(QLatin1String(kind)); });
    // Run once now and again on each sellerKindChanged, so the visible "Dokument" items follow the
    // company data.
    showSalesKinds();
    connect(companyData_.get(), &shell::companydata::TDaneFirmy::sellerKindChanged, this,
            &CompanyWindows::showSalesKinds);

    // A document found from another window is shown in its own register.
    auto showWarehouseDocument = [this](qint64 kod) { return warehouse_->showDocument(kod); };
    auto showSalesDocument = [this](qint64 kod) { return sales_->showDocument(kod); };
    purchases_->setWarehouseDocumentFinder(showWarehouseDocument);
    sales_->setWarehouseDocumentFinder(showWarehouseDocument);
    goods_->setDocumentFinders(showWarehouseDocument, showSalesDocument);
    warehouse_->setPurchaseFinder([this](qint64 kod) { return purchases_->showPurchase(kod); });
    warehouse_->setSalesDocumentFinder(showSalesDocument);
    // Must come after sales_ and purchases_ are made, since the cash and bank finders call them;
    // connectPrinting then needs cash_ and bank_.
    openCashAndBank();
    connectPrinting();
}

void CompanyWindows::openCashAndBank() {
    cash_ = std::make_unique<cashbank::TKasa>(*program_.companyData(), *program_.users(),
                                              *counterparties_);
    bank_ = std::make_unique<cashbank::TBank>(*program_.companyData(), *program_.users(),
                                              *counterparties_);
    handle(Command::ListCash, [this] { bringUp(*cash_); });
    handle(Command::ListBank, [this] { bringUp(*bank_); });
    handle(Command::NewKP, [this] { cash_->newEntry(QStringLiteral("KP")); });
    handle(Command::NewKW, [this] { cash_->newEntry(QStringLiteral("KW")); });
    // On each accountsChanged the company info is read again from the options table and its
    // accounts are passed on to the bank register.
    connect(companyData_.get(), &shell::companydata::TDaneFirmy::accountsChanged, bank_.get(),
            [this] {
                data::SettingsStore store(program_.companyData()->TableOpcje);
                shell::companydata::CompanyInfo company;
                company.load(store);
                bank_->setAccounts(company.accounts());
            });

    // Both registers are cast to their shared base so that one loop gives each the same two
    // finders.
    for (cashbank::CashBankWindow* book : {static_cast<cashbank::CashBankWindow*>(cash_.get()),
                                           static_cast<cashbank::CashBankWindow*>(bank_.get())}) {
        book->setSalesDocumentFinder([this](qint64 kod) { return sales_->showDocument(kod); });
        book->setPurchaseFinder([this](qint64 kod) { return purchases_->showPurchase(kod); });
    }
    // The || short-circuits: the bank register is searched only when the cash book does not show
    // the entry.
    auto showPaymentDocument = [this](qint64 kod) {
        return cash_->showEntry(kod) || bank_->showEntry(kod);
    };
    sales_->setPaymentDocumentFinder(showPaymentDocument);
    purchases_->setPaymentDocumentFinder(showPaymentDocument);

    QWidget* main = &program_.mainWindow();
    // One payment window is made for each side: false for sales, true for purchases.
    sales_->setPaymentWindow(payments::paymentWindowFor(*program_.companyData(), false, main));
    purchases_->setPaymentWindow(payments::paymentWindowFor(*program_.companyData(), true, main));
}

void CompanyWindows::connectPrinting() {
    shell::TMainFoRolvan& main = program_.mainWindow();
    // The printer set-up callback captures this, so it opens the dialog on printer_, which lives
    // as long as this object.
    cashPrinting_ = std::make_unique<print::cash::CashPrinting>(print::cash::CashPrinting{
        program_.companyData(),
        print::cash::programPrintServices(*printer_, program_.machineSettings(),
                                          [this](QWidget* parent) { setUpPrinter(parent); }),
        print::cash::companyDataAccess(*program_.companyData(), *program_.users(), &main), &main});
    // The same CashPrinting serves both registers, with false for the cash book and true for the
    // bank register.
    cash_->setEntryPrinter(print::cash::entryPrinterFor(*cashPrinting_, false));
    bank_->setEntryPrinter(print::cash::entryPrinterFor(*cashPrinting_, true));
    cash_->setCashReport(print::cash::cashReportFor(*cashPrinting_));
    sales_->setPaymentPrinter(print::cash::paymentPrinterFor(*cashPrinting_));
    purchases_->setPaymentPrinter(print::cash::paymentPrinterFor(*cashPrinting_));

    print::documents::PrintContext documents;
    documents.company = program_.companyData();
    documents.machine = &program_.machineSettings();
    documents.rights = program_.users();
    // Document printing reuses the edit-company-data action that cashPrinting_ already holds
    // instead of building another one.
    documents.editCompanyData = cashPrinting_->companyData.editCompanyData;
    documents.printer = printer_.get();
    // documents is copied into the lambda, while the list pointer stays valid only until sales_ is
    // reset in close().
    sales_->setDocumentPrinter([documents, list = sales_.get()](qint64 kod) {
        return print::documents::printSalesDocument(documents, kod, list);
    });
    warehouse_->setDocumentPrinter([documents, list = warehouse_.get()](qint64 kod) {
        return print::documents::printWarehouseDocument(documents, kod, list);
    });
    // The sample preview captures only the company pointer, not this.
    invoiceOptions_->columnsWindow().setSamplePreview(
        [company = program_.companyData()](print::columns::LayoutKind kind,
                                           const print::columns::ColumnLayout& layout) {
            print::documents::previewSalesSample(*company, kind, layout);
        });
}

void CompanyWindows::setUpPrinter(QWidget* parent) {
    // The dialog works on printer_'s own printer, so whatever it leaves there is used by later
    // printouts.
    QPrintDialog dialog(&printer_->printer(), parent);
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    dialog.exec();
}

void CompanyWindows::handle(Command command, std::function<void()> handler) {
    program_.mainWindow().setHandler(command, std::move(handler));
    // Recording the command here lets close() clear exactly the handlers this company set and no
    // others.
    handled_.append(command);
}

void CompanyWindows::showSalesKinds() {
    data::SettingsStore store(program_.companyData()->TableOpcje);
    shell::companydata::CompanyInfo seller;
    seller.load(store);
    sales_->setSellerKind(seller.kind, seller.receipts);
    // tabsFor decides the tabs from the seller's kind and receipts; a "Dokument" item stays
    // visible only when its tab is among them.
    const QList<sales::SalesTab> tabs = sales::tabsFor(seller.kind, seller.receipts);
    const std::pair<Command, sales::SalesTab> items[] = {
        {Command::NewInvoice, sales::SalesTab::Invoices},
        {Command::NewProforma, sales::SalesTab::ProForma},
        {Command::NewBill, sales::SalesTab::Bills},
        {Command::NewReceipt, sales::SalesTab::Receipts},
        {Command::NewOrder, sales::SalesTab::Orders}};
    for (const auto& [command, tab] : items)
        program_.mainWindow().action(command)->setVisible(tabs.contains(tab));
}

void CompanyWindows::close() {
    shell::TMainFoRolvan& main = program_.mainWindow();
    // Handlers are cleared before any window is reset, so no command can reach a window that is
    // being destroyed.
    for (Command c : handled_)
        main.setHandler(c, {});
    handled_.clear();
    program_.setNumberingWindow({});
    // Resets run in the exact reverse of open(), so every window goes before the catalogs and
    // options it holds references to.
    cashPrinting_.reset();
    bank_.reset();
    cash_.reset();
    sales_.reset();
    warehouse_.reset();
    purchases_.reset();
    purchaseOptions_.reset();
    goods_.reset();
    goodsOptions_.reset();
    vatRates_.reset();
    margins_.reset();
    groups_.reset();
    counterparties_.reset();
    companyData_.reset();
    invoiceOptions_.reset();
    numbering_.reset();
}
