/*
 * Shows the warehouse document register. The tab bar, the date range and the counterparty filter
 * each call `applyFilter`, which rebuilds the list from `warehouseView`, sorted by date, and lands
 * on its last row. A change of current record reloads the lines panel and re-enables the print and
 * find buttons. `showDetails` switches between lines, headers only and the totals panel. The
 * editor opens through `showEditor`, with `newKind` taken from a kind requested by `newDocument`
 * or from the tab. `showDocument` resets the filters so a given document is in view, then selects
 * it.
 */
#include "warehouse/documents/warehouse_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/controls/grid_plus.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/company/button_states.h"
#include "shell/company/company_data.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/register_columns.h"
#include "shell/registers/totals_panel.h"
#include "warehouse/documents/warehouse_document.h"
#include "warehouse/documents/warehouse_editor.h"
#include "warehouse/warehouse_tables.h"

namespace warehouse {

using shell::registers::amountColumn;
using shell::registers::Column;
using shell::registers::View;

namespace {

const QString kNotFound = QStringLiteral("Nie znaleziono dokumentu.");
// The position of `DataWyst` among the declared columns; it sorts the view.
constexpr int kDateColumn = 1;

shell::registers::RegisterWindow::Declaration declaration(shell::company::CompanyData& company) {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("TMagazynowe");
    d.caption = QStringLiteral("Dokumenty magazynowe");
    d.rightSuffix = QStringLiteral("magazyn");
    d.columns = {Column{QStringLiteral("DispNumer"), QStringLiteral("Dokument"), 130},
                 shell::registers::dateColumn("DataWyst", QStringLiteral("Data wyst.")),
                 Column{QStringLiteral("DaneNabywcy"), QStringLiteral("Kontrahent"), 100},
                 amountColumn("Netto", QStringLiteral("Netto")),
                 amountColumn("Brutto", QStringLiteral("Brutto")),
                 Column{QStringLiteral("Drukowany"), QStringLiteral("Drukowany"), 60}};
    d.add = {{}, QStringLiteral("Nowy dokument")};
    d.edit = {{}, QStringLiteral("Edycja dokumentu")};
    d.remove = {{}, QStringLiteral("Kasowanie dokumentu")};
    d.duplicate = {{}, QStringLiteral("Powielenie dokumentu")};
    // Captures `company` by reference, so the company must outlive the window.
    d.setUpReader = [&company](engine::Table& t) {
        company.part<WarehouseTables>().setUpDocumentList(t);
    };
    return d;
}

}  // namespace

TMagazynowe::TMagazynowe(shell::company::CompanyData& company, shell::registers::Rights& rights,
                         shell::choosers::CounterpartyChooser& counterparties,
                         shell::choosers::GoodsChooser& goods, QWidget* parent)
    : RegisterWindow(company.part<WarehouseTables>().TableMagazynowe, company.writer(), rights,
                     declaration(company), parent),
      company_(company),
      counterparties_(counterparties),
      goods_(goods) {
    DrukujB = addRegisterButton("DrukujB", QStringLiteral("Drukowanie dokumentu"), false);
    ZnajdzB = addRegisterButton("ZnajdzB", QStringLiteral("Znajdź dokument zakupu/sprzedaży"));
    QToolButton* pozycje = addRegisterButton("PozycjeB", QStringLiteral("Pokaż pozycje"));
    QToolButton* naglowki =
        addRegisterButton("NaglowkiB", QStringLiteral("Pokaż tylko nagłówki dokumentów"));
    QToolButton* podsumowanie =
        addRegisterButton("PodsumowanieB", QStringLiteral("Pokaż podsumowanie"));

    Tab_ = new QTabBar(this);
    Tab_->setObjectName(QStringLiteral("Tab"));
    // The titles follow the `WarehouseTab` values in order, because `tab()` casts the tab index
    // straight to the enum.
    for (const char* title :
         {"Wszystkie", "Dostawa (PZ)", "Sprzedaż (WZ)", "Sprzedaż bez WZ", "Przychód", "Rozchód"})
        Tab_->addTab(QString::fromUtf8(title));
    range_ = new shell::registers::DateRangeBar(this);
    counterparty_ = new shell::registers::CounterpartyFilter(counterparties, this);
    // Gives the current record's counterparty number, or 0 on an empty list.
    counterparty_->setCurrentRecordCounterparty([this] {
        return browse().isEmpty() ? 0
                                  : browse().fieldByName(QStringLiteral("Kontrahent")).asInteger();
    });

    // The lines of the current document, under its title.
    WarehouseTables& tables = company.part<WarehouseTables>();
    linesPanel_ = new QWidget(this);
    linesPanel_->setObjectName(QStringLiteral("Pozycje"));
    naglowek_ = new QLabel(linesPanel_);
    naglowek_->setObjectName(QStringLiteral("Naglowek"));
    auto* linesGrid = new controls::TDBGridPlus(linesPanel_);
    linesGrid->setObjectName(QStringLiteral("GridPozycje"));
    // Shows the lines table through its own list; `showLines` narrows it to one document.
    lines_ = new shell::registers::RegisterList(
        tables.TableMagazynoweSpec, shell::registers::documentLineColumns(company.priceDecimals()),
        linesGrid, this, [&tables](engine::Table& t) { tables.setUpLineList(t); });
    auto* lineRows = new QVBoxLayout(linesPanel_);
    lineRows->setContentsMargins(0, 0, 0, 0);
    lineRows->addWidget(naglowek_);
    lineRows->addWidget(linesGrid, 1);

    totals_ = new shell::registers::TotalsPanel(false, this);
    // The panel computes the totals when needed, from the view as the filters stand at that
    // moment.
    totals_->setCompute([this] { return warehouseTotals(company_.database(), currentView()); });

    auto* left = new QVBoxLayout;
    left->addWidget(Tab_);
    left->addWidget(range_);
    left->addWidget(counterparty_);
    left->addWidget(grid(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(linesPanel_, 1);
    right->addWidget(totals_);
    right->addStretch();
    layOutListAndDetails(left, right);

    connect(ZnajdzB, &QToolButton::clicked, this, &TMagazynowe::ZnajdzDokumentClick);
    connect(DrukujB, &QToolButton::clicked, this, &TMagazynowe::DrukujBClick);
    connect(pozycje, &QToolButton::clicked, this, &TMagazynowe::PozycjeClick);
    connect(naglowki, &QToolButton::clicked, this, &TMagazynowe::NaglowkiClick);
    connect(podsumowanie, &QToolButton::clicked, this, &TMagazynowe::PodsumowanieClick);
    connect(Tab_, &QTabBar::currentChanged, this, &TMagazynowe::applyFilter);
    connect(range_, &shell::registers::DateRangeBar::rangeChanged, this, &TMagazynowe::applyFilter);
    connect(counterparty_, &shell::registers::CounterpartyFilter::changed, this,
            &TMagazynowe::applyFilter);
    list().followChanges(company.changes());
    lines_->followChanges(company.changes());
    // Only writes to `magazynowe`, matched case-insensitively, invalidate the totals; other
    // tables' writes leave them.
    connect(&company.changes(), &shell::company::DataChanges::changed, totals_,
            [this](const QStringList& written) {
                if (written.contains(QStringLiteral("magazynowe"), Qt::CaseInsensitive))
                    totals_->reset();
            });
    showDetails(Details::Lines);
    reinitialise();
}

TMagazynowe::~TMagazynowe() = default;

WarehouseTab TMagazynowe::tab() const {
    // Index -1 (no tab) is read as All.
    return static_cast<WarehouseTab>(std::max(0, Tab_->currentIndex()));
}

void TMagazynowe::setTab(WarehouseTab tab) {
    Tab_->setCurrentIndex(static_cast<int>(tab));
}

// Signals are blocked while resetting the tab, range and counterparty, so the filter is applied
// once at the end, not once per reset.
void TMagazynowe::reinitialise() {
    {
        const QSignalBlocker quietTabs(Tab_);
        Tab_->setCurrentIndex(0);
        range_->reset();
        counterparty_->reset();
    }
    applyFilter();
}

View TMagazynowe::currentView() const {
    View v = warehouseView(tab(), range_->from(), range_->to(), counterparty_->counterparty());
    v.sortColumn = kDateColumn;
    return v;
}

void TMagazynowe::applyFilter() {
    // New is disabled on the sales tab, where `newKindOnTab` gives nothing.
    button(QStringLiteral("NowaB"))->setEnabled(!newKindOnTab(tab()).isEmpty());
    rebuildView();
    // Because the view is sorted by date, this selects the newest document.
    list().last();
    totals_->reset();
    // The totals belong to one kind of document: the tab of every kind has none.
    showDetails(details_);
}

void TMagazynowe::showEvent(QShowEvent* event) {
    RegisterWindow::showEvent(event);
    rebuildView();
}

// A kind requested through `newDocument` allows New even on the sales tab.
bool TMagazynowe::mayOpen(EditorMode mode) {
    // Sales documents make their own documents; the buttons say so by staying disabled.
    if (mode == EditorMode::New && newKind().isEmpty())
        return false;
    // Duplicate is allowed only for receipt kinds, WZ and RW.
    if (mode == EditorMode::Duplicate && !currentIsWarehouseKind())
        return false;
    return RegisterWindow::mayOpen(mode);
}

bool TMagazynowe::currentIsWarehouseKind() const {
    if (browse().isEmpty())
        return false;
    const QString kind = browse().fieldByName(QStringLiteral("RodzajDok")).asString();
    return isReceiptKind(kind) || kind == u"WZ" || kind == u"RW";
}

TMagazynowe::EditorResult TMagazynowe::showEditor(EditorMode mode) {
    // New has no current record to load.
    engine::Table* current = mode == EditorMode::New ? nullptr : &browse();
    // The kind of a new document; an existing one keeps its own.
    const QString kind = mode == EditorMode::New
                             ? newKind()
                             : browse().fieldByName(QStringLiteral("RodzajDok")).asString();
    TNowyMagazynowy editor(company_, counterparties_, goods_, mode, kind, current, this);
    if (issuerName_)
        editor.setIssuer(issuerName_());
    const bool done = editor.exec() == QDialog::Accepted;
    // The totals are reset whether or not the editor saved.
    totals_->reset();
    return {done, editor.saved()};
}

QString TMagazynowe::newKind() const {
    return requestedKind_.isEmpty() ? newKindOnTab(tab()) : requestedKind_;
}

// The requested kind overrides the tab only for this one call, and is cleared afterwards.
bool TMagazynowe::newDocument(const QString& kind) {
    requestedKind_ = kind;
    const bool saved = openEditor(EditorMode::New);
    requestedKind_.clear();
    return saved;
}

// A separate cursor finds the document. The tab then goes to All, the range is moved to include
// its date, and the counterparty filter is cleared, so the document is in the rebuilt view before
// it is selected.
bool TMagazynowe::showDocument(qint64 kod) {
    engine::Table look(company_.database(), QStringLiteral("magazynowe"));
    look.setIndexName(QStringLiteral("main"));
    look.open();
    if (!look.findKey({kod}))
        return false;
    {
        const QSignalBlocker quietTabs(Tab_);
        Tab_->setCurrentIndex(0);
        range_->resetToShow(look.fieldByName(QStringLiteral("DataWyst")).asDate());
        counterparty_->reset();
    }
    // Set by hand because `applyFilter` is not run here; the All tab creates WZ.
    button(QStringLiteral("NowaB"))->setEnabled(true);
    rebuildView();
    list().showRecord(look.bookmark());
    totals_->reset();
    showDetails(details_);
    showNormal();
    raise();
    activateWindow();
    return true;
}

void TMagazynowe::currentRecordChanged() {
    showLines();
}

void TMagazynowe::showLines() {
    engine::Table& t = browse();
    View v;
    v.indexName = QStringLiteral("main");
    // With no current document, the lines range is set on -1 in place of a `Kod`.
    v.rangeStart =
        v.rangeEnd = {t.isEmpty() ? qint64(-1) : t.fieldByName(QStringLiteral("Kod")).asInteger()};
    lines_->setView(v);
    naglowek_->setText(t.isEmpty() ? QString()
                                   : t.fieldByName(QStringLiteral("FullNumer")).asString());
    const shell::company::WarehouseButtons b = shell::company::warehouseButtons(
        t.isEmpty(),
        t.isEmpty() ? QString() : t.fieldByName(QStringLiteral("RodzajDok")).asString(),
        t.isEmpty() ? 0 : t.fieldByName(QStringLiteral("DokumentKod")).asInteger());
    // Whether a source document can be found depends on the kind and `DokumentKod`, through
    // `warehouseButtons`.
    ZnajdzB->setEnabled(b.findSourceDoc);
    // An invoice's warehouse line prints with the invoice.
    DrukujB->setEnabled(printDocument_ && !t.isEmpty() &&
                        t.fieldByName(QStringLiteral("RodzajDok")).asString() != u"F");
}

// Runs `showLines` again so the print button reflects the new printer.
void TMagazynowe::setDocumentPrinter(DocumentPrinter printer) {
    printDocument_ = std::move(printer);
    showLines();
}

void TMagazynowe::DrukujBClick() {
    engine::Table& t = browse();
    if (!printDocument_ || t.isEmpty())
        return;
    // Reloads the list only when the printer returns true.
    if (printDocument_(t.fieldByName(QStringLiteral("Kod")).asInteger()))
        list().reload();
}

QString TMagazynowe::linesTitle() const {
    return naglowek_->text();
}

void TMagazynowe::buttonsUpdated(const shell::company::RecordButtons& b) {
    counterparty_->setTakeFromCurrentEnabled(b.takeFromCurrent);
    // Duplicate needs both the shared button state and a current document of a warehouse kind.
    button(QStringLiteral("PowielB"))->setEnabled(b.duplicate && currentIsWarehouseKind());
}

void TMagazynowe::ZnajdzDokumentClick() {
    if (browse().isEmpty())
        return;
    const qint64 dokumentKod = browse().fieldByName(QStringLiteral("DokumentKod")).asInteger();
    if (dokumentKod == 0)
        return;
    // A PZ goes to the purchase finder; any other kind goes to the sales finder. A missing finder,
    // or one returning false, shows the not-found message.
    const bool purchase = browse().fieldByName(QStringLiteral("RodzajDok")).asString() == u"PZ";
    const DocumentFinder& find = purchase ? findPurchase_ : findSalesDocument_;
    if (!find || !find(dokumentKod))
        shell::showMessage(kNotFound);
}

void TMagazynowe::showDetails(Details details) {
    details_ = details;
    linesPanel_->setVisible(details == Details::Lines);
    // The totals are shown only in Summary mode, and never on the All tab.
    totals_->setVisible(details == Details::Summary && tab() != WarehouseTab::All);
}

void TMagazynowe::PozycjeClick() {
    showDetails(Details::Lines);
}

void TMagazynowe::NaglowkiClick() {
    showDetails(Details::Headers);
}

void TMagazynowe::PodsumowanieClick() {
    showDetails(Details::Summary);
}

}  // namespace warehouse
