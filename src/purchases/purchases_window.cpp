/*
 * Builds the purchase register window: the filtered list, a side panel with the current purchase's
 * payment lines and balance, and a totals panel. Every filter control leads to `applyFilter`,
 * which rebuilds the view from `currentView` and resets the totals. A move to another record calls
 * `showPayments`, which sets the button states and the payment lines' range. Saving and deleting
 * go through a `PurchaseRules` instance. Paying, finding payment and warehouse documents, and
 * printing go through callbacks held in members, and each of these actions does nothing, or shows
 * "not found", while its callback is empty.
 */
#include "purchases/purchases_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalogs/goods/goods_tables.h"
#include "common/amounts.h"
#include "common/controls/grid_plus.h"
#include "messages/messages.h"
#include "purchases/purchase_editor.h"
#include "purchases/purchase_tables.h"
#include "shell/company/button_states.h"
#include "shell/company/company_data.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/register_columns.h"
#include "shell/registers/totals_panel.h"

namespace purchases {

using shell::registers::amountColumn;
using shell::registers::Column;
using shell::registers::dateColumn;
using shell::registers::View;

namespace {

const QString kNotFound = QStringLiteral("Nie znaleziono dokumentu.");
// The right needed to pay. It also feeds the payment offer after a new purchase.
const QString kPayRight = QStringLiteral("Zapas_4");
const QString kSeveralPreconditionMessage = QStringLiteral(
    "Przed dokonaniem zbiorowej wpłaty należy wybrać niezapłacone dokumenty jednego kontrahenta.");
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The grid's date columns, by "&Wg": the column the order follows.
constexpr int kIssueColumn = 1;
constexpr int kReceiptColumn = 2;
// These are positions in `d.columns` below, counting NumerDokumentu as 0, so 8 is DataPlat.
constexpr int kPaymentColumn = 8;

shell::registers::RegisterWindow::Declaration declaration(shell::company::CompanyData& company) {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("TZakupy");
    d.caption = QStringLiteral("Zakupy");
    d.columns = {Column{QStringLiteral("NumerDokumentu"), QStringLiteral("Dokument"), 120},
                 dateColumn("DataWyst", QStringLiteral("Data wyst.")),
                 dateColumn("DataWplywu", QStringLiteral("Data wpływu")),
                 Column{QStringLiteral("DaneKontrahenta"), QStringLiteral("Kontrahent"), 100},
                 amountColumn("Netto", QStringLiteral("Netto")),
                 amountColumn("Brutto", QStringLiteral("Brutto")),
                 Column{QStringLiteral("FormaPlat"), QStringLiteral("Forma płat."), 90},
                 Column{QStringLiteral("Zaplacony"), QStringLiteral("Zapłac."), 45},
                 dateColumn("DataPlat", QStringLiteral("Data płat.")),
                 amountColumn("DisplayZaplacono", QStringLiteral("Zaplacono"))};
    d.add = {{}, QStringLiteral("Nowa pozycja")};
    d.edit = {{}, QStringLiteral("Edycja pozycji")};
    d.remove = {{}, QStringLiteral("Kasowanie pozycji")};
    // Reader cursors get the same lookup and balance fields as TableZakupy, so every cursor over
    // the list shows the supplier symbol and balance.
    d.setUpReader = [&company](engine::Table& t) {
        company.part<PurchaseTables>().setUpPurchaseList(t);
    };
    return d;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TZakupy::TZakupy(shell::company::CompanyData& company, shell::registers::Rights& rights,
                 shell::choosers::CounterpartyChooser& chooser, QWidget* parent)
    : RegisterWindow(company.part<PurchaseTables>().TableZakupy, company.writer(), rights,
                     declaration(company), parent),
      company_(company),
      chooser_(chooser),
      rules_(std::make_unique<PurchaseRules>(company)),
      options_(PurchaseOptions::load(company.TableOpcje)) {
    QToolButton* szczegoly = addRegisterButton("SzczegolyB", QStringLiteral("Pokaż szczegóły"));
    QToolButton* naglowki =
        addRegisterButton("NaglowkiB", QStringLiteral("Pokaż tylko nagłówki dokumentów"));
    // Both pay buttons start disabled. `showPayments` enables them once a payment window is set
    // and the current row allows it.
    ZaplataB = addRegisterButton("ZaplataB", QStringLiteral("Zapłata za dokument"));
    ZaplataB->setEnabled(false);
    ZaplataKilkaB =
        addRegisterButton("ZaplataKilkaB", QStringLiteral("Zapłata za kilka dokumentów"));
    ZaplataKilkaB->setEnabled(false);
    MagazynB = addRegisterButton("MagazynB", QStringLiteral("Znajdź dokument magazynowy"));

    range_ = new shell::registers::DateRangeBar(this);
    Wg = new QComboBox(this);
    Wg->setObjectName(QStringLiteral("Wg"));
    Wg->addItems(dateKindCaptions());
    auto* wgLabel = new QLabel(QStringLiteral("&Wg"), this);
    wgLabel->setBuddy(Wg);
    counterparty_ = new shell::registers::CounterpartyFilter(chooser, this);
    // This gives the supplier filter the current row's supplier, or 0 when the list is empty.
    counterparty_->setCurrentRecordCounterparty([this] {
        return browse().isEmpty() ? 0
                                  : browse().fieldByName(QStringLiteral("Kontrahent")).asInteger();
    });
    TylkoNiezaplacone = new QCheckBox(QStringLiteral("&Tylko niezapłac."), this);
    TylkoNiezaplacone->setObjectName(QStringLiteral("TylkoNiezaplacone"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(range_);
    dates->addWidget(wgLabel);
    dates->addWidget(Wg);
    dates->addWidget(TylkoNiezaplacone);
    dates->addStretch();

    // The payments of the current purchase.
    PurchaseTables& tables = company.part<PurchaseTables>();
    paymentsPanel_ = new QWidget(this);
    paymentsPanel_->setObjectName(QStringLiteral("Platnosci"));
    numerPlatnosci_ = namedLabel(paymentsPanel_, "NumerPlatnosci");
    auto* paymentsGrid = new controls::TDBGridPlus(paymentsPanel_);
    paymentsGrid->setObjectName(QStringLiteral("GridPlatnosci"));
    // The payment lines use TablePlSpecZ. Its readers are set up by the same `setUpPaymentList` so
    // they get "DisplayDokument".
    payments_ = new shell::registers::RegisterList(
        tables.TablePlSpecZ,
        {dateColumn("Data", QStringLiteral("Data zapłaty")),
         amountColumn("Kwota", QStringLiteral("Kwota")),
         Column{QStringLiteral("DisplayDokument"), QStringLiteral("Dokument"), 110}},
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
    // `showPayments` enables this button only when a finder is set and the current purchase has a
    // payment line.
    ZnajdzZaplate->setEnabled(false);
    connect(ZnajdzZaplate, &QPushButton::clicked, this, &TZakupy::ZnajdzZaplateClick);
    auto* paymentRows = new QVBoxLayout(paymentsPanel_);
    paymentRows->setContentsMargins(0, 0, 0, 0);
    paymentRows->addWidget(numerPlatnosci_);
    paymentRows->addWidget(new QLabel(QStringLiteral("Płatności dokumentu"), paymentsPanel_));
    paymentRows->addWidget(paymentsGrid, 1);
    auto* balance = new QHBoxLayout;
    balance->addWidget(zaplaconoTytul_);
    balance->addWidget(zaplacono_);
    balance->addWidget(pozostajeTytul_);
    balance->addWidget(pozostaje_);
    paymentRows->addLayout(balance);
    paymentRows->addWidget(ZnajdzZaplate, 0, Qt::AlignLeft);

    totals_ = new shell::registers::TotalsPanel(true, this);
    // The totals are computed on demand from the view the filter currently gives. Each `reset`
    // invalidates them.
    totals_->setCompute([this] { return purchaseTotals(company_.database(), currentView()); });

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addWidget(counterparty_);
    left->addWidget(grid(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(paymentsPanel_, 1);
    right->addWidget(totals_);
    layOutListAndDetails(left, right);

    connect(szczegoly, &QToolButton::clicked, this, &TZakupy::SzczegolyClick);
    connect(naglowki, &QToolButton::clicked, this, &TZakupy::NaglowkiClick);
    connect(MagazynB, &QToolButton::clicked, this, &TZakupy::MagazynClick);
    connect(ZaplataB, &QToolButton::clicked, this, &TZakupy::ZaplataClick);
    connect(ZaplataKilkaB, &QToolButton::clicked, this, &TZakupy::ZaplataKilkaClick);
    connect(range_, &shell::registers::DateRangeBar::rangeChanged, this, &TZakupy::applyFilter);
    connect(Wg, &QComboBox::currentIndexChanged, this, &TZakupy::applyFilter);
    connect(counterparty_, &shell::registers::CounterpartyFilter::changed, this,
            &TZakupy::applyFilter);
    connect(TylkoNiezaplacone, &QCheckBox::toggled, this, &TZakupy::applyFilter);
    list().followChanges(company.changes());
    payments_->followChanges(company.changes());
    // Only writes that name "zakupy" invalidate the totals.
    connect(&company.changes(), &shell::company::DataChanges::changed, totals_,
            [this](const QStringList& written) {
                if (written.contains(QStringLiteral("zakupy"), Qt::CaseInsensitive))
                    totals_->reset();
            });
    // Runs last, because it reads and resets widgets built above.
    reinitialise();
}

TZakupy::~TZakupy() = default;

void TZakupy::reinitialise() {
    {
        // The blockers stop Wg and the checkbox from each calling `applyFilter` while they are
        // reset, so the filter is applied by the single call that follows.
        const QSignalBlocker quietWg(Wg);
        const QSignalBlocker quietUnpaid(TylkoNiezaplacone);
        range_->reset();
        Wg->setCurrentIndex(static_cast<int>(DateKind::Issue));
        counterparty_->reset();
        TylkoNiezaplacone->setChecked(false);
    }
    applyFilter();
}

PurchaseFilter TZakupy::filter() const {
    PurchaseFilter f;
    f.from = range_->from();
    f.to = range_->to();
    // `currentIndex` is -1 with nothing selected. Clamping it to 0 makes that Issue.
    f.by = static_cast<DateKind>(std::max(0, Wg->currentIndex()));
    f.counterparty = counterparty_->counterparty();
    f.unpaidOnly = TylkoNiezaplacone->isChecked();
    return f;
}

View TZakupy::currentView() const {
    const PurchaseFilter f = filter();
    View v = purchaseView(f);
    // The list is sorted by the grid column of the date the range applies to.
    v.sortColumn = f.by == DateKind::Receipt   ? kReceiptColumn
                   : f.by == DateKind::Payment ? kPaymentColumn
                                               : kIssueColumn;
    return v;
}

void TZakupy::applyFilter() {
    rebuildView();
    // The filter leaves the list on its last row.
    list().last();
    totals_->reset();
}

void TZakupy::showEvent(QShowEvent* event) {
    RegisterWindow::showEvent(event);
    // The view is rebuilt on each show, so the list reflects the filter and data as they are then.
    rebuildView();
}

// Each mode checks its own right. View is always allowed, and the final false is reached only by a
// value outside the enum.
bool TZakupy::mayOpen(EditorMode mode) {
    switch (mode) {
        case EditorMode::New:
        case EditorMode::Duplicate:
            return session().requireRight(QStringLiteral("Zapas_1"));
        case EditorMode::Edit:
            return session().requireRight(QStringLiteral("Zapas_2"));
        case EditorMode::Delete:
            return session().requireRight(QStringLiteral("Zapas_3"));
        case EditorMode::View:
            return true;
    }
    return false;
}

TZakupy::EditorResult TZakupy::showEditor(EditorMode mode) {
    EditorMode shown = mode;
    // A purchase linked to a warehouse document opens read-only. Closing a view never counts as
    // done.
    if (mode == EditorMode::Edit &&
        browse().fieldByName(QStringLiteral("KodMagazynu")).asInteger() > 0) {
        shell::showMessage(kViewOnlyMessage, windowTitle());
        shown = EditorMode::View;
    }
    const catalogs::goods::VatRates& rates =
        company_.part<catalogs::goods::GoodsTables>().prices().rates;
    TNowyZakup editor(*rules_, chooser_, rates, options_, shown, &browse(), this);
    const bool done = editor.exec() == QDialog::Accepted && shown != EditorMode::View;
    totals_->reset();
    // After a new purchase the list jumps to it, and payment is offered only when a payment window
    // is set, the options allow it for this right and form, and the current row really is the
    // saved purchase, which it need not be if the filter excludes it.
    if (done && mode == EditorMode::New) {
        list().showRecord(editor.saved());
        const QString form = editor.gather().formaPlat;
        if (payment_ && options_.offersPayment(session().hasRight(kPayRight), form) &&
            !browse().isEmpty() &&
            browse().fieldByName(QStringLiteral("Kod")).asInteger() == editor.savedKod())
            pay(false, form.toUpper());
    }
    return {done, editor.saved()};
}

bool TZakupy::newPurchase() {
    return openEditor(EditorMode::New);
}

bool TZakupy::showPurchase(qint64 kod) {
    // The purchase is looked up first, so for an unknown Kod the filters are left untouched.
    const std::optional<PurchaseData> found = rules_->find(kod);
    if (!found)
        return false;
    {
        const QSignalBlocker quietWg(Wg);
        const QSignalBlocker quietUnpaid(TylkoNiezaplacone);
        // The range is moved to include the issue date and the other filters are cleared, so the
        // purchase is inside the rebuilt view.
        range_->resetToShow(found->dataWyst);
        Wg->setCurrentIndex(static_cast<int>(DateKind::Issue));
        counterparty_->reset();
        TylkoNiezaplacone->setChecked(false);
    }
    rebuildView();
    // A separate cursor supplies the bookmark, so the list is not moved before `showRecord`.
    engine::Table look(company_.database(), QStringLiteral("zakupy"));
    look.setIndexName(QStringLiteral("main"));
    look.open();
    if (!look.findKey({kod}))
        return false;
    list().showRecord(look.bookmark());
    totals_->reset();
    showNormal();
    raise();
    activateWindow();
    return true;
}

void TZakupy::currentRecordChanged() {
    showPayments();
}

void TZakupy::showPayments() {
    engine::Table& t = browse();
    const shell::company::PurchaseRecord record = shell::company::purchaseRecordOf(t);
    const shell::company::PurchaseButtons b =
        shell::company::purchaseButtons(record, paymentFilter());
    MagazynB->setEnabled(b.findWarehouseDoc);
    ZaplataB->setEnabled(payment_ && b.payDocument);
    ZaplataKilkaB->setEnabled(payment_ && b.paySeveral);
    zaplaconoTytul_->setText(b.paidLabel);
    pozostajeTytul_->setText(b.remainingLabel);
    View v;
    v.indexName = QStringLiteral("kodf");
    // With no current purchase, -1 is used as the key instead of a value read from the empty row.
    v.rangeStart = v.rangeEnd = {record.empty ? qint64(-1) : b.paymentsKey};
    payments_->setView(v);
    ZnajdzZaplate->setEnabled(findPaymentDocument_ && !payments_->browse().isEmpty());
    // With no purchase, the labels are cleared instead of being read from the empty row.
    if (record.empty) {
        numerPlatnosci_->clear();
        zaplacono_->clear();
        pozostaje_->clear();
        return;
    }
    numerPlatnosci_->setText(t.fieldByName(QStringLiteral("NumerDokumentu")).asString());
    zaplacono_->setText(
        common::formatAmount(t.fieldByName(QStringLiteral("Zaplacono")).asCurrency()));
    pozostaje_->setText(
        common::formatAmount(t.fieldByName(QStringLiteral("Pozostaje")).asCurrency()));
}

shell::company::PaymentFilter TZakupy::paymentFilter() const {
    return shell::registers::paymentFilterOf(*counterparty_, TylkoNiezaplacone->isChecked());
}

void TZakupy::setPaymentDocumentFinder(PaymentDocumentFinder finder) {
    // `showPayments` runs again so ZnajdzZaplate picks up the new finder.
    findPaymentDocument_ = std::move(finder);
    showPayments();
}

// A payment carried by a transfer order is no cash or bank entry: its Kod is above the
// entries' and the finder does not find it.
void TZakupy::ZnajdzZaplateClick() {
    engine::Table& payment = payments_->browse();
    if (payment.isEmpty())
        return;
    const qint64 kod = payment.fieldByName(QStringLiteral("KodPlat")).asInteger();
    // A code of zero or below names no payment document, and nothing is shown.
    if (kod <= 0)
        return;
    // The message appears both when no finder is set and when the finder does not find the code.
    if (!findPaymentDocument_ || !findPaymentDocument_(kod))
        shell::showMessage(kNotFound);
}

void TZakupy::setPaymentWindow(PaymentWindow window) {
    // Refreshed so the pay buttons follow whether a payment window is now set.
    payment_ = std::move(window);
    showPayments();
}

void TZakupy::pay(bool several, const QString& formHint) {
    // A positive returned code is printed when a print callback is set and the option asks for it.
    // The list is then reloaded and the totals and panel refreshed, whether or not the payment was
    // made.
    const std::optional<qint64> code = payment_(browse(), several, formHint);
    if (code && *code > 0 && printPayment_ && options_.drukujDokumentZaplaty)
        printPayment_(*code);
    list().reload();
    totals_->reset();
    showPayments();
}

void TZakupy::ZaplataClick() {
    if (!payment_ || !session().requireRight(kPayRight))
        return;
    // The button's state is recomputed from the current row rather than trusted from its enabled
    // flag.
    if (!shell::company::purchaseButtons(shell::company::purchaseRecordOf(browse()),
                                         paymentFilter())
             .payDocument)
        return;
    pay(false);
}

void TZakupy::ZaplataKilkaClick() {
    if (!payment_ || !session().requireRight(kPayRight))
        return;
    // A collective payment needs the filter set to one supplier and to unpaid only.
    if (!paymentFilter().oneCounterpartyUnpaid()) {
        shell::showMessage(kSeveralPreconditionMessage, windowTitle());
        return;
    }
    pay(true);
}

void TZakupy::buttonsUpdated(const shell::company::RecordButtons& b) {
    // The supplier filter's take-from-current action follows the register's record buttons.
    counterparty_->setTakeFromCurrentEnabled(b.takeFromCurrent);
}

void TZakupy::MagazynClick() {
    if (browse().isEmpty())
        return;
    const qint64 kodMagazynu = browse().fieldByName(QStringLiteral("KodMagazynu")).asInteger();
    // A code of zero or below means no warehouse document, and nothing is shown.
    if (kodMagazynu <= 0)
        return;
    if (!findWarehouseDocument_ || !findWarehouseDocument_(kodMagazynu))
        shell::showMessage(kNotFound);
}

void TZakupy::SzczegolyClick() {
    // Showing or hiding the panel leaves its contents as `showPayments` last set them.
    paymentsPanel_->show();
}

void TZakupy::NaglowkiClick() {
    paymentsPanel_->hide();
}

}  // namespace purchases
