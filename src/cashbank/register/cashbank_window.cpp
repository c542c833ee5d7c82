/*
 * Builds one register window for both the cash book and the bank register from a Book description.
 * It shows the entry list on the book's table, a filter row of kind tabs, date range, counterparty
 * and, when the book allows it, a bank account box, and a lower panel listing the documents the
 * current entry paid. Every filter control feeds applyFilter, which rebuilds the view from
 * currentView (entryView of filter()) and moves to the newest entry. Moving in the list refreshes
 * the paid-documents panel through currentRecordChanged. Printing, the cash report and finding a
 * paid document go through hooks the owner sets, and until they are set those actions do nothing.
 */
#include "cashbank/register/cashbank_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "cashbank/cashbank_tables.h"
#include "common/controls/grid_plus.h"
#include "data/settings_store.h"
#include "engine/datetime.h"
#include "messages/messages.h"
#include "shell/company/button_states.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/register_columns.h"

namespace cashbank {

using shell::registers::amountColumn;
using shell::registers::Column;
using shell::registers::dateColumn;
using shell::registers::textColumn;
using shell::registers::View;

namespace {

const QString kNotFound = QStringLiteral("Nie znaleziono dokumentu.");
const QString kReportRight = QStringLiteral("Eksport");

// Picks the book's entry table: the bank table when book.bank is set, otherwise the cash table. It
// is called in the base initializer, before book_ and company_ exist, so it takes both as
// arguments.
engine::Table& entriesOf(shell::company::CompanyData& company, const Book& book) {
    CashBankTables& tables = company.part<CashBankTables>();
    return book.bank ? tables.TableBank : tables.TableKasa;
}

// Makes the same choice for the table of paid-document lines that fills the lower panel.
engine::Table& paidOf(shell::company::CompanyData& company, const Book& book) {
    CashBankTables& tables = company.part<CashBankTables>();
    return book.bank ? tables.TablePlSpecB : tables.TablePlSpecK;
}

// Describes the list for RegisterWindow: its columns, the captions of the add, edit and delete
// actions, and how the reader table is set up.
shell::registers::RegisterWindow::Declaration declaration(shell::company::CompanyData& company,
                                                          const Book& book) {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = book.listObjectName;
    d.caption = book.listCaption;
    d.rightSuffix = book.rightSuffix;
    Column time = textColumn("Czas", QStringLiteral("Czas"), 60);
    // Czas holds a date-time, and only its time part is shown, as hh:mm:ss.
    time.value = [](engine::Table& t) -> QVariant {
        return engine::timeOf(t.fieldByName(QStringLiteral("Czas")).asDateTime())
            .toString(QStringLiteral("hh:mm:ss"));
    };
    d.columns = {textColumn("DispNumer", QStringLiteral("Numer"), 110),
                 dateColumn("Data", QStringLiteral("Data")),
                 time,
                 amountColumn("Kwota", QStringLiteral("Kwota")),
                 amountColumn("PoOperacji", QStringLiteral("Stan po oper.")),
                 textColumn("DaneNabywcy", QStringLiteral("Kontrahent"), 100),
                 textColumn("Tytul", QStringLiteral("Tytul"), 160)};
    d.add = {{}, QStringLiteral("Nowa pozycja")};
    d.edit = {{}, QStringLiteral("Edycja pozycji")};
    d.remove = {{}, QStringLiteral("Kasowanie pozycji")};
    // Only the bank flag is copied into the closure, while company is captured by reference, so
    // the reader setup depends on the CompanyData still existing whenever it runs.
    const bool bank = book.bank;
    d.setUpReader = [&company, bank](engine::Table& t) {
        company.part<CashBankTables>().setUpEntryList(t, bank);
    };
    return d;
}

}  // namespace

// Builds the widgets, wires every filter control to applyFilter and ends with reinitialise, so the
// list opens already filtered.
CashBankWindow::CashBankWindow(const Book& book, shell::company::CompanyData& company,
                               shell::registers::Rights& rights,
                               shell::choosers::CounterpartyChooser& chooser, QWidget* parent)
    : RegisterWindow(entriesOf(company, book), company.writer(), rights, declaration(company, book),
                     parent),
      book_(book),
      company_(company),
      chooser_(chooser),
      rules_(std::make_unique<EntryRules>(company)) {
    setProperty("helpTopic", book.listHelpTopic);
    DrukujB = addRegisterButton("DrukujB", QStringLiteral("Drukowanie dokumentu"), false);
    // The cash report button exists only for a book that has one. RejestrB stays null otherwise,
    // and every later use checks it.
    if (book.cashReport)
        RejestrB =
            addRegisterButton("RejestrB", QStringLiteral("Drukowanie raportu kasowego"), false);
    QToolButton* headers =
        addRegisterButton("LeftRight2", QStringLiteral("Pokaż tylko nagłówki dokumentów"));
    QToolButton* details = addRegisterButton("LeftRight", QStringLiteral("Pokaż szczegóły"));

    Tab = new QTabBar(this);
    Tab->setObjectName(QStringLiteral("Tab"));
    for (const EntryTab& tab : book.tabs)
        Tab->addTab(tab.caption);
    range_ = new shell::registers::DateRangeBar(this);
    auto* filters = new QHBoxLayout;
    filters->addWidget(range_);
    // The account box and its label exist only for a book with account choice. BankC stays null
    // for the cash book, and account() then returns 0.
    if (book.accountChoice) {
        BankC = new QComboBox(this);
        BankC->setObjectName(QStringLiteral("BankC"));
        bankLabel_ = new QLabel(QStringLiteral("&Bank"), this);
        bankLabel_->setBuddy(BankC);
        filters->addWidget(bankLabel_);
        filters->addWidget(BankC, 1);
    }
    filters->addStretch();
    counterparty_ = new shell::registers::CounterpartyFilter(chooser, this);
    // Lets the counterparty filter take the counterparty of the current entry, and gives 0 when
    // the list is empty.
    counterparty_->setCurrentRecordCounterparty([this] {
        return browse().isEmpty() ? 0
                                  : browse().fieldByName(QStringLiteral("Kontrahent")).asInteger();
    });

    // The documents the current entry paid.
    CashBankTables& tables = company.part<CashBankTables>();
    paidPanel_ = new QWidget(this);
    paidPanel_->setObjectName(QStringLiteral("PanelSpec"));
    auto* paidGrid = new controls::TDBGridPlus(paidPanel_);
    paidGrid->setObjectName(QStringLiteral("GridSpec"));
    // The paid-documents list runs on its own table and view, and showPaidDocuments narrows it to
    // the current entry.
    paid_ = new shell::registers::RegisterList(
        paidOf(company, book),
        {textColumn("Dokument", QStringLiteral("Nazwa"), 160),
         amountColumn("Kwota", QStringLiteral("Kwota")),
         dateColumn("DataDok", QStringLiteral("Wystawiony")),
         dateColumn("DataPlatDok", QStringLiteral("Z datą płat.")),
         amountColumn("Zostaje", QStringLiteral("Zostaje do zap."))},
        paidGrid, this, [&tables](engine::Table& t) { tables.setUpPaidDocuments(t); });
    // Starts disabled; showPaidDocuments enables it depending on whether the paid list has a row.
    GoFaktura = new QPushButton(QStringLiteral("Znajdź dokument"), paidPanel_);
    GoFaktura->setObjectName(QStringLiteral("GoFaktura"));
    GoFaktura->setAutoDefault(false);
    GoFaktura->setEnabled(false);
    auto* paidRows = new QVBoxLayout(paidPanel_);
    paidRows->setContentsMargins(0, 0, 0, 0);
    paidRows->addWidget(paidGrid, 1);
    paidRows->addWidget(GoFaktura, 0, Qt::AlignLeft);

    auto* all = new QVBoxLayout(this);
    all->addLayout(toolBar());
    all->addWidget(Tab);
    all->addLayout(filters);
    all->addWidget(counterparty_);
    // The entry grid takes three shares of the height and the paid panel one.
    all->addWidget(grid(), 3);
    all->addWidget(paidPanel_, 1);
    all->addWidget(closeButton(), 0, Qt::AlignRight);

    auto* print = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this);
    connect(print, &QShortcut::activated, this, &CashBankWindow::DrukujClick);
    connect(DrukujB, &QToolButton::clicked, this, &CashBankWindow::DrukujClick);
    if (RejestrB)
        connect(RejestrB, &QToolButton::clicked, this, &CashBankWindow::RejestrClick);
    connect(headers, &QToolButton::clicked, this, &CashBankWindow::LeftRight2Click);
    connect(details, &QToolButton::clicked, this, &CashBankWindow::LeftRightClick);
    connect(GoFaktura, &QPushButton::clicked, this, &CashBankWindow::GoFakturaClick);
    // Each filter control rebuilds the view. reinitialise and showEntry block these signals while
    // they set several controls at once, then rebuild once.
    connect(Tab, &QTabBar::currentChanged, this, &CashBankWindow::applyFilter);
    connect(range_, &shell::registers::DateRangeBar::rangeChanged, this,
            &CashBankWindow::applyFilter);
    connect(counterparty_, &shell::registers::CounterpartyFilter::changed, this,
            &CashBankWindow::applyFilter);
    if (BankC)
        connect(BankC, &QComboBox::currentIndexChanged, this, &CashBankWindow::applyFilter);
    list().followChanges(company.changes());
    paid_->followChanges(company.changes());
    reinitialise();
}

CashBankWindow::~CashBankWindow() = default;

// Signals are blocked during the reset so that applyFilter runs once at the end instead of once
// per control.
void CashBankWindow::reinitialise() {
    {
        const QSignalBlocker quietTabs(Tab);
        Tab->setCurrentIndex(0);
        range_->reset();
        counterparty_->reset();
    }
    if (BankC) {
        // Reads the accounts before the first one is chosen. setAccounts may itself call
        // applyFilter when the chosen position moves.
        loadAccounts();
        const QSignalBlocker quietAccounts(BankC);
        BankC->setCurrentIndex(BankC->count() > 0 ? 0 : -1);
    }
    applyFilter();
}

// Reads the company's bank accounts from the settings kept in TableOpcje and hands them to
// setAccounts.
void CashBankWindow::loadAccounts() {
    shell::companydata::CompanyInfo info;
    data::SettingsStore store(company_.TableOpcje);
    info.load(store);
    setAccounts(info.accounts());
}

// Does nothing for the cash book. The chosen position is kept while it still fits: with the third
// account chosen and only two left, before is 2 and the count is 2, so the first account is
// chosen.
void CashBankWindow::setAccounts(const QList<shell::companydata::BankAccount>& accounts) {
    if (!BankC)
        return;
    accounts_ = accounts;
    const int before = account();
    {
        const QSignalBlocker quietAccounts(BankC);
        BankC->clear();
        BankC->addItems(accountEntries());
        BankC->setCurrentIndex(BankC->count() == 0 ? -1 : before < BankC->count() ? before : 0);
    }
    // A single account needs no choice, so the box and its label show only from two accounts up.
    const bool shown = accounts.size() >= 2;
    BankC->setVisible(shown);
    bankLabel_->setVisible(shown);
    // The box's signals were blocked while it was refilled, so the rebuild is done here, and only
    // when the chosen position changed.
    if (account() != before)
        applyFilter();
}

// Gives one line per account, the bank name and the number separated by a space, in the order of
// the positions bankRegister maps.
QStringList CashBankWindow::accountEntries() const {
    QStringList entries;
    for (const shell::companydata::BankAccount& a : accounts_)
        entries << a.bank + QLatin1Char(' ') + a.number;
    return entries;
}

// Returns the position of the chosen account, never negative: an empty box (index -1) and the cash
// book both give 0.
int CashBankWindow::account() const {
    return BankC ? std::max(0, BankC->currentIndex()) : 0;
}

// The register is the cash one, or the bank register at the chosen position. For a tab index
// outside book.tabs, value() gives a default EntryTab whose empty kind means every kind.
EntryFilter CashBankWindow::filter() const {
    EntryFilter f;
    f.kasa = book_.bank ? bankRegister(account()) : kCashRegister;
    f.kind = book_.tabs.value(Tab->currentIndex()).kind;
    f.counterparty = counterparty_->counterparty();
    f.from = range_->from();
    f.to = range_->to();
    return f;
}

View CashBankWindow::currentView() const {
    return entryView(filter());
}

// Moves to the last row, which in the Data, Czas, Kod order is the newest entry.
void CashBankWindow::applyFilter() {
    rebuildView();
    list().last();
}

void CashBankWindow::showEvent(QShowEvent* event) {
    RegisterWindow::showEvent(event);
    rebuildView();
}

// The kind comes from newEntry when the main window asked for one, otherwise from the current tab.
// Editing and deleting get the current row; a new entry gets none.
CashBankWindow::EditorResult CashBankWindow::showEditor(EditorMode mode) {
    const QString kind =
        newKind_.isEmpty() ? kindForNewEntry(book_, Tab->currentIndex()) : newKind_;
    std::unique_ptr<EntryEditor> editor =
        makeEditor(mode, kind, mode == EditorMode::New ? nullptr : &browse());
    const bool done = editor->exec() == QDialog::Accepted;
    // Only a new entry of a book that prints after saving is shown in the list and handed to the
    // printer, by its saved Kod.
    if (done && mode == EditorMode::New && book_.printAfterNewEntry) {
        list().showRecord(editor->saved());
        // A failed printout leaves the entry saved: the printer's errors are its own.
        if (printEntry_)
            printEntry_(editor->savedKod());
    }
    return {done, editor->saved()};
}

// newKind_ lasts only for this call, so a later "Nowa pozycja" falls back to the tab's kind.
bool CashBankWindow::newEntry(const QString& kind) {
    newKind_ = kind;
    const bool done = openEditor(EditorMode::New);
    newKind_.clear();
    return done;
}

bool CashBankWindow::showEntry(qint64 kod) {
    // Looks the entry up by Kod in its own table on the main index, whatever filters the list has.
    engine::Table look(company_.database(), QStringLiteral("kasabank"));
    look.setIndexName(QStringLiteral("main"));
    look.open();
    if (!look.findKey({kod}))
        return false;
    const int kasa = static_cast<int>(look.fieldByName(QStringLiteral("Kasa")).asInteger());
    // Rejects an entry of the other book and, for the cash book, any register other than the cash
    // one.
    if (isBankRegister(kasa) != book_.bank || (!book_.bank && kasa != kCashRegister))
        return false;
    // Bank registers are numbered from kFirstBankRegister, so register kFirstBankRegister + 1 is
    // position 1, the second account in the box.
    const int position = kasa - kFirstBankRegister;
    // A position past the known accounts is refused. With an empty box, position 0 still passes
    // because of the max with 1.
    if (book_.bank && (position >= std::max<qsizetype>(1, BankC->count())))
        return false;
    {
        const QSignalBlocker quietTabs(Tab);
        Tab->setCurrentIndex(0);
        // The range is set so it includes the entry's day before the view is rebuilt, so the entry
        // is inside the view when showRecord looks for it.
        range_->resetToShow(look.fieldByName(QStringLiteral("Data")).asDate());
        counterparty_->reset();
        if (BankC) {
            const QSignalBlocker quietAccounts(BankC);
            BankC->setCurrentIndex(BankC->count() > 0 ? position : -1);
        }
    }
    rebuildView();
    list().showRecord(look.bookmark());
    // Restores, raises and activates the window so that the found entry is in front.
    showNormal();
    raise();
    activateWindow();
    return true;
}

void CashBankWindow::currentRecordChanged() {
    showPaidDocuments();
}

void CashBankWindow::showPaidDocuments() {
    // Hidden, the documents are not read at every move in the list.
    const bool shown = paidPanel_->isVisibleTo(this);
    // With the panel hidden or the list empty, both bounds are -1 instead of the current Kod, so
    // the paid list is not read for the current entry.
    View v;
    v.indexName = QStringLiteral("kodpl");
    v.rangeStart = v.rangeEnd = {shown && !browse().isEmpty()
                                     ? browse().fieldByName(QStringLiteral("Kod")).asInteger()
                                     : qint64(-1)};
    paid_->setView(v);
    GoFaktura->setEnabled(shell::company::findPaidDocumentEnabled(paid_->browse().isEmpty()));
}

// The print button needs both a printer hook and the base class's print state.
void CashBankWindow::buttonsUpdated(const shell::company::RecordButtons& b) {
    counterparty_->setTakeFromCurrentEnabled(b.takeFromCurrent);
    DrukujB->setEnabled(printEntry_ && b.print);
}

void CashBankWindow::setEntryPrinter(EntryPrinter printer) {
    printEntry_ = std::move(printer);
    updatePrintButtons();
}

void CashBankWindow::setCashReport(std::function<void()> report) {
    cashReport_ = std::move(report);
    updatePrintButtons();
}

// Runs whenever a hook is set. The entry printout also needs a non-empty list; the cash report
// needs only its hook.
void CashBankWindow::updatePrintButtons() {
    DrukujB->setEnabled(printEntry_ && !browse().isEmpty());
    if (RejestrB)
        RejestrB->setEnabled(static_cast<bool>(cashReport_));
}

void CashBankWindow::DrukujClick() {
    if (printEntry_ && !browse().isEmpty())
        printEntry_(browse().fieldByName(QStringLiteral("Kod")).asInteger());
}

// The cash report also needs the kReportRight right, checked each time it is asked for.
void CashBankWindow::RejestrClick() {
    if (cashReport_ && session().requireRight(kReportRight))
        cashReport_();
}

// KodFaktury holds both kinds of document. Values from kPurchaseOrTransferOffset up are purchases,
// and the purchase's Kod is the value minus that offset, so offset + 7 looks for purchase 7. Below
// the offset the value is the sales document's Kod, and zero or less means there is no document.
void CashBankWindow::GoFakturaClick() {
    engine::Table& paid = paid_->browse();
    if (paid.isEmpty())
        return;
    const qint64 document = paid.fieldByName(QStringLiteral("KodFaktury")).asInteger();
    if (document <= 0)
        return;
    const bool purchase = document >= shell::company::kPurchaseOrTransferOffset;
    const DocumentFinder& find = purchase ? findPurchase_ : findSales_;
    const qint64 kod = purchase ? document - shell::company::kPurchaseOrTransferOffset : document;
    // An unset finder counts as not found, so the user gets the message in that case too.
    if (!find || !find(kod))
        shell::showMessage(kNotFound);
}

// After the panel is hidden, showPaidDocuments pins the list to -1, so the paid documents are no
// longer read at each move.
void CashBankWindow::LeftRight2Click() {
    paidPanel_->hide();
    showPaidDocuments();
}

void CashBankWindow::LeftRightClick() {
    paidPanel_->show();
    showPaidDocuments();
}

std::unique_ptr<EntryEditor> TKasa::makeEditor(EditorMode mode, const QString& kind,
                                               engine::Table* current) {
    // The cash book's editor gets no account setup.
    return std::make_unique<TNowaKasa>(rules(), chooser(), kind, mode, current, this);
}

std::unique_ptr<EntryEditor> TBank::makeEditor(EditorMode mode, const QString& kind,
                                               engine::Table* current) {
    // The bank editor gets the window's account lines and chosen position, so a new entry starts
    // on the account being listed.
    return std::make_unique<TNowyBank>(rules(), chooser(),
                                       EntryEditor::Setup{accountEntries(), account(), kind}, mode,
                                       current, this);
}

}  // namespace cashbank
