/*
 * `TFaktury` is the window of sales documents. On the left is the list, filtered by tab, date
 * range, date kind, buyer and unpaid switch; on the right are the lines or the payments of the
 * current document, plus the totals. Every filter control calls `applyFilter`, which rebuilds the
 * view from `filter()` and `currentView()`, moves to the last record and resets the totals. The
 * current record drives `showCurrentDetails`, which enables the buttons from `salesButtons` and
 * points the line and payment lists at the document's `Kod`. Printing, paying, the follow-up and
 * finding warehouse or payment documents are callbacks handed in from outside; while unset, their
 * buttons stay disabled. A new document goes through `showEditor` and then `afterNewDocument`,
 * which may pay and print.
 */
#include "sales/list/sales_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/amounts.h"
#include "common/controls/grid_plus.h"
#include "data/settings_store.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "sales/documents/sales_tables.h"
#include "sales/editor/sales_editor.h"
#include "sales/numbering/numbering.h"
#include "sales/options/invoice_options.h"
#include "shell/company/button_states.h"
#include "shell/company/company_data.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/register_columns.h"
#include "shell/registers/totals_panel.h"

namespace sales {

using shell::companydata::SellerKind;
using shell::registers::amountColumn;
using shell::registers::Column;
using shell::registers::dateColumn;
using shell::registers::textColumn;
using shell::registers::View;

// Shown by `showDocument` when a found document's kind has no tab in this company.
const QString kNotABillMessage = QStringLiteral(
    "Znaleziono dokument, ale nie jest on zwykłym rachunkiem.\rFirma jest określona w opcjach "
    "jako wystawiająca tylko\rzwykłe rachunki. Aby dotrzeć do innych rodzajów dokumentów\rnależy "
    "zmienić opcję w oknie \"Dane firmy\".");

namespace {

const QString kNotFound = QStringLiteral("Nie znaleziono dokumentu.");
// The right that `ZaplataClick` and `ZaplataKilkaClick` require, and that `afterNewDocument`
// checks before offering a payment.
const QString kPayRight = QStringLiteral("Zaplata_sprzedaz");
const QString kSeveralPreconditionMessage = QStringLiteral(
    "Przed dokonaniem zbiorowej wpłaty należy wybrać niezapłacone dokumenty jednego klienta.");
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The grid's date columns, by "&Wg": the column the order follows.
constexpr int kIssueColumn = 1;
// These are positions in `d.columns` below: `DataWyst` is 1, `DataPlat` 7 and `DataSprzed` 12.
// Inserting or moving a column means changing them too.
constexpr int kPaymentColumn = 7;
constexpr int kSaleColumn = 12;

shell::registers::RegisterWindow::Declaration declaration(shell::company::CompanyData& company) {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("TFaktury");
    d.caption = QStringLiteral("Dokumenty sprzedaży");
    d.rightSuffix = QStringLiteral("sprzedaz");
    d.columns = {textColumn("DispNumer", QStringLiteral("Dokument"), 120),
                 dateColumn("DataWyst", QStringLiteral("Data wyst.")),
                 textColumn("DaneNabywcy", QStringLiteral("Klient"), 100),
                 amountColumn("Netto", QStringLiteral("Netto")),
                 amountColumn("Brutto", QStringLiteral("Brutto")),
                 textColumn("FormaPlat", QStringLiteral("Forma płatności"), 90),
                 textColumn("DisplayZaplacona", QStringLiteral("Zapłac."), 45),
                 dateColumn("DataPlat", QStringLiteral("Data płat.")),
                 amountColumn("DisplayZaplacono", QStringLiteral("Zapłacono")),
                 textColumn("Drukowana", QStringLiteral("Drukowany"), 60),
                 textColumn("Wystawil", QStringLiteral("Wystawił"), 100),
                 textColumn("Odebral", QStringLiteral("Odebrał"), 100),
                 dateColumn("DataSprzed", QStringLiteral("Data dostawy/wyk."))};
    d.add = {{}, QStringLiteral("Nowy dokument")};
    d.edit = {{}, QStringLiteral("Edycja dokumentu")};
    d.remove = {{}, QStringLiteral("Kasowanie dokumentu")};
    d.duplicate = {{}, QStringLiteral("Powielenie dokumentu")};
    d.exportable = true;
    // Captures `company` by reference, so the reader setup relies on the company data living as
    // long as the window.
    d.setUpReader = [&company](engine::Table& t) {
        company.part<SalesTables>().setUpDocumentList(t);
    };
    return d;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The kind, issue date and form of payment of document `kod`; nothing when there is none.
struct FoundDocument {
    QString kind;
    QDate issued;
    QString formaPlat;
};
// Uses its own cursor on the "main" index, so the list's position is untouched. `goToInChain`
// catches `engine::Error` around this call; the other callers do not.
std::optional<FoundDocument> findDocument(engine::Database& db, qint64 kod) {
    engine::Table look(db, QStringLiteral("faktury"));
    look.setIndexName(QStringLiteral("main"));
    look.open();
    if (!look.findKey({kod}))
        return std::nullopt;
    return FoundDocument{look.fieldByName(QStringLiteral("RodzajDok")).asString(),
                         look.fieldByName(QStringLiteral("DataWyst")).asDate(),
                         look.fieldByName(QStringLiteral("FormaPlat")).asString()};
}

// Paying several documents at once is for the tabs of documents that are paid.
bool severalPaymentTab(SalesTab tab) {
    return tab != SalesTab::ProForma && tab != SalesTab::Orders;
}

}  // namespace

TFaktury::TFaktury(shell::company::CompanyData& company, shell::registers::Rights& rights,
                   shell::choosers::CounterpartyChooser& counterparties,
                   shell::choosers::GoodsChooser& goods, QWidget* parent)
    : RegisterWindow(company.part<SalesTables>().TableFaktury, company.writer(), rights,
                     declaration(company), parent),
      company_(company),
      counterparties_(counterparties),
      goods_(goods) {
    FakturaZB = addRegisterButton(
        "FakturaZB", QStringLiteral("Wystaw fakturę VAT na podst. zamówienia lub proforma"));
    // Corrections and the sales register come with their windows; printing and payments with
    // the windows the main window hands over.
    DrukujB = addRegisterButton("DrukujB", QStringLiteral("Drukowanie dokumentu"), false);
    DrukujB->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ZaplataB = addRegisterButton("ZaplataB", QStringLiteral("Zapłata za dokument"), false);
    ZaplataKilkaB =
        addRegisterButton("ZaplataKilkaB", QStringLiteral("Zapłata za kilka dokumentów"), false);
    KorektaB = addRegisterButton("KorektaB", QStringLiteral("Utwórz fakturę korygującą"), false);
    IdzDoKorektyB = addRegisterButton("IdzDoKorektyB",
                                      QStringLiteral("Idź do korekty (pierwszej lub następnej)"));
    IdzDoKorygowanejB = addRegisterButton(
        "IdzDoKorygowanejB", QStringLiteral("Idź do korygowanej (lub do poprzedniej korekty)"));
    MagazynB = addRegisterButton("MagazynB", QStringLiteral("Znajdź dokument magazynowy"));
    RejestrB =
        addRegisterButton("RejestrB", QStringLiteral("Drukowanie rejestru sprzedaży"), false);
    QToolButton* pozycje = addRegisterButton("PozycjeB", QStringLiteral("Pokaż pozycje"));
    QToolButton* platnosci = addRegisterButton("PlatnosciB", QStringLiteral("Pokaż płatności"));
    QToolButton* naglowki =
        addRegisterButton("NaglowkiB", QStringLiteral("Pokaż tylko nagłówki dokumentów"));

    Tab_ = new QTabBar(this);
    Tab_->setObjectName(QStringLiteral("Tab"));
    range_ = new shell::registers::DateRangeBar(this);
    Wg = new QComboBox(this);
    Wg->setObjectName(QStringLiteral("Wg"));
    Wg->addItems(dateKindCaptions());
    auto* wgLabel = new QLabel(QStringLiteral("&Wg"), this);
    wgLabel->setBuddy(Wg);
    klient_ =
        new shell::registers::CounterpartyFilter(counterparties, this, QStringLiteral("&Klient"));
    // Gives the buyer of the current record to the filter's "take from current", or 0 on an empty
    // list.
    klient_->setCurrentRecordCounterparty([this] {
        return browse().isEmpty() ? 0 : browse().fieldByName(QStringLiteral("Nabywca")).asInteger();
    });
    TylkoNiezaplacone = new QCheckBox(QStringLiteral("&Tylko niezapłac."), this);
    TylkoNiezaplacone->setObjectName(QStringLiteral("TylkoNiezaplacone"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(range_);
    dates->addWidget(wgLabel);
    dates->addWidget(Wg);
    dates->addWidget(TylkoNiezaplacone);
    dates->addStretch();

    SalesTables& tables = company.part<SalesTables>();
    // The lines of the current document.
    linesPanel_ = new QWidget(this);
    linesPanel_->setObjectName(QStringLiteral("Pozycje"));
    auto* linesGrid = new controls::TDBGridPlus(linesPanel_);
    linesGrid->setObjectName(QStringLiteral("GridPozycje"));
    // The view of this list and of the payments list is set per document in `showCurrentDetails`.
    // `tables` is captured by reference from the company.
    lines_ = new shell::registers::RegisterList(
        tables.TableFSpec, shell::registers::documentLineColumns(company.priceDecimals()),
        linesGrid, this, [&tables](engine::Table& t) { tables.setUpLineList(t); });
    auto* lineRows = new QVBoxLayout(linesPanel_);
    lineRows->setContentsMargins(0, 0, 0, 0);
    lineRows->addWidget(linesGrid, 1);

    // The payments of the current document.
    paymentsPanel_ = new QWidget(this);
    paymentsPanel_->setObjectName(QStringLiteral("Platnosci"));
    auto* paymentsGrid = new controls::TDBGridPlus(paymentsPanel_);
    paymentsGrid->setObjectName(QStringLiteral("GridPlatnosci"));
    payments_ = new shell::registers::RegisterList(
        tables.TablePlSpec,
        {dateColumn("Data", QStringLiteral("Data wpłaty")),
         amountColumn("Kwota", QStringLiteral("Kwota")),
         textColumn("DisplayDokument", QStringLiteral("Dokument"), 110)},
        paymentsGrid, this, [&tables](engine::Table& t) { tables.setUpPaymentList(t); });
    zaplaconoTytul_ = namedLabel(paymentsPanel_, "ZaplaconoTytul");
    zaplacono_ = namedLabel(paymentsPanel_, "Zaplacono");
    pozostajeTytul_ = namedLabel(paymentsPanel_, "PozostajeTytul");
    pozostaje_ = namedLabel(paymentsPanel_, "Pozostaje");
    for (QLabel* value : {zaplacono_, pozostaje_})
        value->setAlignment(kRight);
    ZnajdzZaplate = new QPushButton(QStringLiteral("Znajdź dokument zapłaty"), paymentsPanel_);
    ZnajdzZaplate->setObjectName(QStringLiteral("ZnajdzZaplate"));
    ZnajdzZaplate->setAutoDefault(false);
    // Enabled only by `showCurrentDetails`, once a finder is set and the document has payments.
    ZnajdzZaplate->setEnabled(false);
    auto* paymentRows = new QVBoxLayout(paymentsPanel_);
    paymentRows->setContentsMargins(0, 0, 0, 0);
    paymentRows->addWidget(paymentsGrid, 1);
    auto* balance = new QHBoxLayout;
    balance->addWidget(zaplaconoTytul_);
    balance->addWidget(zaplacono_);
    balance->addWidget(pozostajeTytul_);
    balance->addWidget(pozostaje_);
    paymentRows->addLayout(balance);
    paymentRows->addWidget(ZnajdzZaplate, 0, Qt::AlignLeft);

    totals_ = new shell::registers::TotalsPanel(true, this);
    RazemZProforma = new QCheckBox(QStringLiteral("Razem z proforma i zamówieniami"), this);
    RazemZProforma->setObjectName(QStringLiteral("RazemZProforma"));
    // The totals are computed on demand. Pro formas and orders count unless the choice is offered
    // and unchecked. For example, on "Wszystkie" with the payments shown and the box unchecked,
    // only the paid kinds are summed.
    totals_->setCompute([this] {
        const bool withProForma = !proFormaOffered_ || RazemZProforma->isChecked();
        return salesTotals(company_.database(), currentView(), withProForma);
    });

    auto* left = new QVBoxLayout;
    left->addWidget(Tab_);
    left->addLayout(dates);
    left->addWidget(klient_);
    left->addWidget(grid(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(linesPanel_, 1);
    right->addWidget(paymentsPanel_, 1);
    right->addWidget(RazemZProforma);
    right->addWidget(totals_);
    layOutListAndDetails(left, right);

    connect(FakturaZB, &QToolButton::clicked, this, &TFaktury::FakturaZClick);
    connect(ZaplataB, &QToolButton::clicked, this, &TFaktury::ZaplataClick);
    connect(DrukujB, &QToolButton::clicked, this, &TFaktury::DrukujBClick);
    connect(ZaplataKilkaB, &QToolButton::clicked, this, &TFaktury::ZaplataKilkaClick);
    connect(IdzDoKorektyB, &QToolButton::clicked, this, &TFaktury::IdzDoKorektyClick);
    connect(IdzDoKorygowanejB, &QToolButton::clicked, this, &TFaktury::IdzDoKorygowanejClick);
    connect(MagazynB, &QToolButton::clicked, this, &TFaktury::MagazynClick);
    connect(ZnajdzZaplate, &QPushButton::clicked, this, &TFaktury::ZnajdzZaplateClick);
    connect(pozycje, &QToolButton::clicked, this, &TFaktury::PozycjeClick);
    connect(platnosci, &QToolButton::clicked, this, &TFaktury::PlatnosciClick);
    connect(naglowki, &QToolButton::clicked, this, &TFaktury::NaglowkiClick);
    connect(Tab_, &QTabBar::currentChanged, this, &TFaktury::applyFilter);
    connect(range_, &shell::registers::DateRangeBar::rangeChanged, this, &TFaktury::applyFilter);
    connect(Wg, &QComboBox::currentIndexChanged, this, &TFaktury::applyFilter);
    connect(klient_, &shell::registers::CounterpartyFilter::changed, this, &TFaktury::applyFilter);
    connect(TylkoNiezaplacone, &QCheckBox::toggled, this, &TFaktury::applyFilter);
    // Resetting makes the next computation read the new state of the box.
    connect(RazemZProforma, &QCheckBox::toggled, totals_, &shell::registers::TotalsPanel::reset);
    list().followChanges(company.changes());
    lines_->followChanges(company.changes());
    payments_->followChanges(company.changes());
    // Any write to the documents table, matched without regard to case, makes the shown totals
    // stale.
    connect(&company.changes(), &shell::company::DataChanges::changed, totals_,
            [this](const QStringList& written) {
                if (written.contains(QStringLiteral("faktury"), Qt::CaseInsensitive))
                    totals_->reset();
            });
    // Runs last, because `applyFilter` uses every widget created above.
    reinitialise();
}

TFaktury::~TFaktury() = default;

// Never for pro formas, orders, a user without the right or with the option off. Otherwise it
// applies always, or only when the form of payment is cash. For example, "gotówka" upper-cases to
// "GOTÓWKA" and matches.
bool paymentFollowsNewDocument(const InvoiceOptions& options, bool mayPay, const QString& kind,
                               const QString& formaPlat) {
    if (kind == u"PF" || kind == u"Z" || !mayPay || !options.offerPayment)
        return false;
    return options.offerPaymentAlways || formaPlat.toUpper() == QStringLiteral("GOTÓWKA");
}

void TFaktury::fillTabs() {
    // Signals are blocked so that removing and adding tabs does not run `applyFilter` over a
    // half-built bar; callers run it afterwards.
    const QSignalBlocker quietTabs(Tab_);
    while (Tab_->count() > 0)
        Tab_->removeTab(0);
    for (SalesTab tab : tabs_)
        Tab_->addTab(tabTitle(tab));
    Tab_->setCurrentIndex(0);
}

// Reads the seller kind and the receipts switch from the stored options. `Wg` and the unpaid box
// are reset without signals, and `applyFilter` then runs explicitly.
void TFaktury::reinitialise() {
    shell::companydata::CompanyInfo info;
    data::SettingsStore store(company_.TableOpcje);
    info.load(store);
    tabs_ = tabsFor(info.kind, info.receipts);
    fillTabs();
    {
        const QSignalBlocker quietWg(Wg);
        const QSignalBlocker quietUnpaid(TylkoNiezaplacone);
        range_->reset();
        Wg->setCurrentIndex(static_cast<int>(DateKind::Issue));
        klient_->reset();
        TylkoNiezaplacone->setChecked(false);
    }
    applyFilter();
}

void TFaktury::setSellerKind(SellerKind kind, bool receipts) {
    tabs_ = tabsFor(kind, receipts);
    fillTabs();
    applyFilter();
}

SalesTab TFaktury::tab() const {
    const int index = Tab_->currentIndex();
    // Gives `All` when no tab is current or the index lies outside `tabs_`.
    return index >= 0 && index < tabs_.size() ? tabs_.at(index) : SalesTab::All;
}

// Returns false, leaving the current tab as it is, when this company lacks the tab.
bool TFaktury::setTab(SalesTab tab) {
    const int index = static_cast<int>(tabs_.indexOf(tab));
    if (index < 0)
        return false;
    Tab_->setCurrentIndex(index);
    return true;
}

SalesFilter TFaktury::filter() const {
    SalesFilter f;
    f.tab = tab();
    f.from = range_->from();
    f.to = range_->to();
    // A combo with no current item (-1) counts as `Issue`.
    f.by = static_cast<DateKind>(std::max(0, Wg->currentIndex()));
    f.buyer = klient_->counterparty();
    f.unpaidOnly = TylkoNiezaplacone->isChecked();
    return f;
}

View TFaktury::currentView() const {
    const SalesFilter f = filter();
    View v = salesView(f);
    // The list sorts by the column of the date the range applies to.
    v.sortColumn = f.by == DateKind::Sale      ? kSaleColumn
                   : f.by == DateKind::Payment ? kPaymentColumn
                                               : kIssueColumn;
    return v;
}

void TFaktury::applyFilter() {
    // "Nowa" is disabled where a tab gives no new kind, as on "Korekty".
    button(QStringLiteral("NowaB"))->setEnabled(!newKindOnTab(tab()).isEmpty());
    rebuildView();
    list().last();
    totals_->reset();
    // Re-evaluated because the tab or the unpaid switch may have changed whether the pro forma
    // choice is offered.
    showDetails(details_);
}

void TFaktury::showEvent(QShowEvent* event) {
    RegisterWindow::showEvent(event);
    rebuildView();
}

QString TFaktury::newKind() const {
    // A kind requested by `newDocument` or `FakturaZClick` overrides the tab for the time of one
    // `openEditor`.
    return requestedKind_.isEmpty() ? newKindOnTab(tab()) : requestedKind_;
}

bool TFaktury::mayOpen(EditorMode mode) {
    // Corrections are made from their invoice; the buttons say so by staying disabled.
    if (mode == EditorMode::New && newKind().isEmpty())
        return false;
    if (mode == EditorMode::Duplicate &&
        !shell::company::salesButtons(shell::company::salesRecordOf(browse()), {}).duplicate)
        return false;
    return RegisterWindow::mayOpen(mode);
}

TFaktury::EditorResult TFaktury::showEditor(EditorMode mode) {
    const bool makesNew = mode == EditorMode::New || mode == EditorMode::Duplicate;
    engine::Table* current = mode == EditorMode::New ? nullptr : &browse();
    // A document made from an order or pro forma is always an invoice. A new one takes
    // `newKind()`; any other mode keeps the current record's kind.
    const QString kind = sourceKod_ != 0 ? QStringLiteral("F")
                         : mode == EditorMode::New
                             ? newKind()
                             : browse().fieldByName(QStringLiteral("RodzajDok")).asString();
    TNowaFaktura editor(company_, counterparties_, goods_, mode, kind, current, this);
    if (sourceKod_ != 0)
        editor.makeFrom(sourceKod_);
    // The issuer is filled in only for new and duplicated documents, and only when the callback is
    // set.
    if (makesNew && issuer_) {
        const Issuer issuer = issuer_();
        editor.setIssuer(issuer.name, issuer.signature);
    }
    // Viewing never counts as done, even when the dialog is accepted.
    const bool done = editor.exec() == QDialog::Accepted && mode != EditorMode::View;
    // Reset whatever the outcome, since the editor may have written documents.
    totals_->reset();
    if (done && makesNew) {
        list().showRecord(editor.saved());
        afterNewDocument(editor.savedKod());
    }
    return {done, editor.saved()};
}

void TFaktury::afterNewDocument(qint64 kod) {
    // The saved document is read again for its kind, date and form of payment. The warning comes
    // when `lastSalesDocumentDate` reports a later document.
    const std::optional<FoundDocument> saved = findDocument(company_.database(), kod);
    if (saved && lastSalesDocumentDate(company_.database(), saved->kind, saved->issued).later)
        showLaterDocumentWarning();
    data::SettingsStore store(company_.TableOpcje);
    const InvoiceOptions options = InvoiceOptions::load(store);
    std::optional<qint64> paid;
    // `pay` acts on the current record, so a payment is offered only when the list's current
    // record is the saved document.
    if (saved && payment_ &&
        paymentFollowsNewDocument(options, session().hasRight(kPayRight), saved->kind,
                                  saved->formaPlat) &&
        !browse().isEmpty() && browse().fieldByName(QStringLiteral("Kod")).asInteger() == kod)
        paid = pay(false, saved->formaPlat.toUpper());
    if (followUp_)
        followUp_(kod);
    // The payment document comes out after the document itself, and only when that was printed.
    const bool printed = !printDocument_ || printDocument_(kod);
    if (paid && printed)
        printPaymentDocument(*paid, options);
}

void TFaktury::setDocumentPrinter(DocumentPrinter printer) {
    printDocument_ = std::move(printer);
    // Refreshed so that `DrukujB` follows whether a printer is now set.
    showCurrentDetails();
}

void TFaktury::DrukujBClick() {
    engine::Table& t = browse();
    if (!printDocument_ || t.isEmpty())
        return;
    const qint64 kod = t.fieldByName(QStringLiteral("Kod")).asInteger();
    // The list is reloaded only when the printer returns true.
    if (printDocument_(kod))
        list().reload();
}

void TFaktury::printPaymentDocument(qint64 code, const InvoiceOptions& options) {
    // Needs a payment document code above 0, a printer for it and the print option on.
    if (code > 0 && printPayment_ && options.printPaymentDocument)
        printPayment_(code);
}

void TFaktury::setPaymentWindow(PaymentWindow window) {
    payment_ = std::move(window);
    showCurrentDetails();
}

shell::company::PaymentFilter TFaktury::paymentFilter() const {
    return shell::registers::paymentFilterOf(*klient_, TylkoNiezaplacone->isChecked());
}

// Callers check `payment_` before calling. The returned code, if any, is the payment document. The
// list, totals and details are refreshed whatever the outcome.
std::optional<qint64> TFaktury::pay(bool several, const QString& formHint) {
    const std::optional<qint64> code = payment_(browse(), several, formHint);
    list().reload();
    totals_->reset();
    showCurrentDetails();
    return code;
}

void TFaktury::payAndPrint(bool several) {
    if (const std::optional<qint64> code = pay(several)) {
        // The options are loaded fresh, so changes to them apply without reopening the window.
        data::SettingsStore store(company_.TableOpcje);
        printPaymentDocument(*code, InvoiceOptions::load(store));
    }
}

void TFaktury::ZaplataClick() {
    if (!payment_ || !session().requireRight(kPayRight))
        return;
    // The rules are checked again on the click, with the current record and filter.
    if (!shell::company::salesButtons(shell::company::salesRecordOf(browse()), paymentFilter())
             .payDocument)
        return;
    payAndPrint(false);
}

void TFaktury::ZaplataKilkaClick() {
    if (!payment_ || !session().requireRight(kPayRight) || !severalPaymentTab(tab()))
        return;
    // A payment for several documents needs the filter set to one counterparty's unpaid documents.
    if (!paymentFilter().oneCounterpartyUnpaid()) {
        shell::showMessage(kSeveralPreconditionMessage, windowTitle());
        return;
    }
    payAndPrint(true);
}

bool TFaktury::newDocument(const QString& kind) {
    // The kind holds only for this `openEditor`; clearing it afterwards lets the tab decide again.
    requestedKind_ = kind;
    const bool saved = openEditor(EditorMode::New);
    requestedKind_.clear();
    return saved;
}

void TFaktury::FakturaZClick() {
    const shell::company::SalesRecord record = shell::company::salesRecordOf(browse());
    if (!shell::company::salesButtons(record, {}).invoiceFromOrder)
        return;
    // `showEditor` reads `sourceKod_` to make an invoice from this record. Both it and the
    // requested kind are cleared after the editor closes.
    sourceKod_ = browse().fieldByName(QStringLiteral("Kod")).asInteger();
    requestedKind_ = QStringLiteral("F");
    openEditor(EditorMode::New);
    requestedKind_.clear();
    sourceKod_ = 0;
}

void TFaktury::showOnTab(SalesTab tab, const QDate& issued, qint64 kod) {
    {
        const QSignalBlocker quietTabs(Tab_);
        const QSignalBlocker quietWg(Wg);
        const QSignalBlocker quietUnpaid(TylkoNiezaplacone);
        setTab(tab);
        // The range is moved so that it includes the document's issue date.
        range_->resetToShow(issued);
        Wg->setCurrentIndex(static_cast<int>(DateKind::Issue));
        klient_->reset();
        TylkoNiezaplacone->setChecked(false);
    }
    // `this->tab()` is needed because the parameter `tab` hides the member.
    button(QStringLiteral("NowaB"))->setEnabled(!newKindOnTab(this->tab()).isEmpty());
    rebuildView();
    engine::Table look(company_.database(), QStringLiteral("faktury"));
    look.setIndexName(QStringLiteral("main"));
    look.open();
    // A separate cursor finds the bookmark that moves the list onto the document.
    if (look.findKey({kod}))
        list().showRecord(look.bookmark());
    totals_->reset();
    showDetails(details_);
}

bool TFaktury::showDocument(qint64 kod) {
    const std::optional<FoundDocument> found = findDocument(company_.database(), kod);
    if (!found)
        return false;
    // A company without the tab of every kind shows a document on the tab of its kind.
    const std::optional<SalesTab> target =
        tabs_.contains(SalesTab::All) ? SalesTab::All : tabOfKind(found->kind);
    if (!target || !tabs_.contains(*target)) {
        shell::showMessage(kNotABillMessage);
        // Returns true because the document exists, even though it could not be shown.
        return true;
    }
    showOnTab(*target, found->issued, kod);
    showNormal();
    raise();
    activateWindow();
    return true;
}

void TFaktury::goToInChain(qint64 kod, SalesTab tab) {
    // A code of 0 means there is nothing to go to. An `engine::Error` during the lookup ends the
    // call without a message.
    if (kod == 0)
        return;
    std::optional<FoundDocument> found;
    try {
        found = findDocument(company_.database(), kod);
    } catch (const engine::Error&) {
        return;
    }
    if (!found) {
        shell::showMessage(kNotFound);
        return;
    }
    showOnTab(tab, found->issued, kod);
}

void TFaktury::IdzDoKorektyClick() {
    // The first or next correction is shown on "Korekty".
    if (!browse().isEmpty())
        goToInChain(browse().fieldByName(QStringLiteral("KodKorekty")).asInteger(),
                    SalesTab::Corrections);
}

void TFaktury::IdzDoKorygowanejClick() {
    // The corrected document is shown on "Wszystkie".
    if (!browse().isEmpty())
        goToInChain(browse().fieldByName(QStringLiteral("KorektaDo")).asInteger(), SalesTab::All);
}

void TFaktury::MagazynClick() {
    const shell::company::SalesRecord record = shell::company::salesRecordOf(browse());
    if (!shell::company::salesButtons(record, {}).findWarehouseDoc)
        return;
    // A missing finder and a finder returning false both end in the same "not found" message.
    if (!findWarehouse_ || !findWarehouse_(record.dokMag))
        shell::showMessage(kNotFound);
}

void TFaktury::setPaymentDocumentFinder(DocumentFinder finder) {
    findPayment_ = std::move(finder);
    showCurrentDetails();
}

void TFaktury::ZnajdzZaplateClick() {
    engine::Table& payment = payments_->browse();
    if (payment.isEmpty())
        return;
    // Looks up the payment document by the `KodPlat` of the current payment row.
    if (!findPayment_ || !findPayment_(payment.fieldByName(QStringLiteral("KodPlat")).asInteger()))
        shell::showMessage(kNotFound);
}

void TFaktury::currentRecordChanged() {
    showCurrentDetails();
}

void TFaktury::showCurrentDetails() {
    engine::Table& t = browse();
    const shell::company::SalesRecord record = shell::company::salesRecordOf(t);
    const shell::company::SalesButtons b = shell::company::salesButtons(record, paymentFilter());
    FakturaZB->setEnabled(b.invoiceFromOrder);
    // Corrections print with their own tables, which come later.
    DrukujB->setEnabled(printDocument_ && !record.empty && record.kind != QStringLiteral("K"));
    ZaplataB->setEnabled(payment_ && b.payDocument);
    ZaplataKilkaB->setEnabled(payment_ && b.paySeveral && severalPaymentTab(tab()));
    IdzDoKorektyB->setEnabled(b.gotoCorrection);
    IdzDoKorygowanejB->setEnabled(b.gotoCorrected);
    MagazynB->setEnabled(b.findWarehouseDoc);
    zaplaconoTytul_->setText(b.paidLabel);
    pozostajeTytul_->setText(b.remainingLabel);

    View ofDocument;
    // On an empty list, both lists get the key -1 instead of a document's `Kod`. The same
    // single-key range serves the lines on "main" and the payments on "kodf".
    ofDocument.rangeStart = ofDocument.rangeEnd = {
        record.empty ? qint64(-1) : t.fieldByName(QStringLiteral("Kod")).asInteger()};
    ofDocument.indexName = QStringLiteral("main");
    lines_->setView(ofDocument);
    ofDocument.indexName = QStringLiteral("kodf");
    payments_->setView(ofDocument);
    // Checked after the payments view is set, so it reflects this document's payments.
    ZnajdzZaplate->setEnabled(findPayment_ && !payments_->browse().isEmpty());
    if (record.empty) {
        zaplacono_->clear();
        pozostaje_->clear();
        return;
    }
    zaplacono_->setText(
        common::formatAmount(t.fieldByName(QStringLiteral("Zaplacono")).asCurrency()));
    pozostaje_->setText(
        common::formatAmount(t.fieldByName(QStringLiteral("Pozostaje")).asCurrency()));
}

void TFaktury::buttonsUpdated(const shell::company::RecordButtons& b) {
    klient_->setTakeFromCurrentEnabled(b.takeFromCurrent);
    // Duplicating needs both the window's generic state and the sales rules for the current
    // record.
    button(QStringLiteral("PowielB"))
        ->setEnabled(
            b.duplicate &&
            shell::company::salesButtons(shell::company::salesRecordOf(browse()), {}).duplicate);
}

void TFaktury::showDetails(Details details) {
    details_ = details;
    linesPanel_->setVisible(details == Details::Lines);
    paymentsPanel_->setVisible(details == Details::Payments);
    // The compute lambda reads `proFormaOffered_`, so the totals are reset whenever it changes.
    // For example, switching from payments to lines on "Wszystkie" hides the box, and the totals
    // then include pro formas.
    const bool offered =
        proFormaChoiceOffered(tab(), details == Details::Payments, TylkoNiezaplacone->isChecked());
    if (offered != proFormaOffered_)
        totals_->reset();
    proFormaOffered_ = offered;
    RazemZProforma->setVisible(offered);
}

void TFaktury::PozycjeClick() {
    showDetails(Details::Lines);
}

void TFaktury::PlatnosciClick() {
    showDetails(Details::Payments);
}

void TFaktury::NaglowkiClick() {
    showDetails(Details::Headers);
}

}  // namespace sales
