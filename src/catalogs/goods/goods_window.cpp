/*
 * Implements the goods catalog window: a register list over TableTowary with a tab bar (all,
 * goods, services), a group selector, a search box and a side panel. The side panel shows either
 * the current item's details or its documents. The constructor gives RegisterWindow a declaration
 * of columns, action captions and a reader setup, then builds and wires the controls. Each change
 * of tab or group rebuilds the view through currentView, which combines goodsView with the filter
 * taken from the TFiltrTow dialog. chooseGoods lends the window to a picker and restores the
 * user's settings afterwards.
 */
#include "catalogs/goods/goods_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalogs/goods/goods_groups.h"
#include "catalogs/goods/goods_tables.h"
#include "catalogs/goods/groups_window.h"
#include "common/amounts.h"
#include "common/controls/grid_plus.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

using shell::registers::Column;
using shell::registers::View;

namespace {

// First entry of the group selector. Index 0 means every group, and currentView turns it into
// group 0.
const QString kAllGroups = QStringLiteral("*");

// The columns of the full table; the list view shows the first two.
enum ColumnIndex {
    // The order must match d.columns in the constructor one for one: showColumns hides and sizes
    // by these indexes, and currentView sorts by ColSymbol.
    ColSymbol,
    ColGroup,
    ColName,
    ColPkwiu,
    ColReceiptName,
    ColBarcode,
    ColUnit,
    ColVat,
    ColPurchase,
    ColMarginA,
    ColMarginB,
    ColMarginC,
    ColNetA,
    ColGrossA,
    ColNetB,
    ColGrossB,
    ColNetC,
    ColGrossC,
    ColStock,
    ColAvailable,
    ColNotes,
    // Number of columns; the loop bound in showColumns.
    ColumnCount
};

// Text shown in the details for the service flag.
QString yesNo(bool on) {
    return on ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

}  // namespace

// The declaration lambda runs before any member of this window is built, so it may use only
// company.
TTowary::TTowary(shell::company::CompanyData& company, shell::registers::Rights& rights,
                 QWidget* parent)
    : RegisterWindow(
          company.part<GoodsTables>().TableTowary, company.writer(), rights,
          [&company] {
              Declaration d;
              d.objectName = QStringLiteral("TTowary");
              d.caption = QStringLiteral("Towary / Usługi");
              d.rightSuffix = QStringLiteral("towary");
              // Each formatter reads the field's Currency from the row being painted. Prices use
              // the company's price decimals read at that moment; quantities use formatQuantity.
              const auto price = [&company](const char* field) {
                  return [&company, name = QString::fromLatin1(field)](engine::Table& t) {
                      return QVariant(common::formatAmount(t.fieldByName(name).asCurrency(),
                                                           company.priceDecimals()));
                  };
              };
              const auto quantity = [](const char* field) {
                  return [name = QString::fromLatin1(field)](engine::Table& t) {
                      return QVariant(common::formatQuantity(t.fieldByName(name).asCurrency()));
                  };
              };
              const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
              d.columns = {
                  Column{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 140},
                  Column{QStringLiteral("DisplayGrupa"), QStringLiteral("Grupa"), 100},
                  Column{QStringLiteral("NazwaShort"), QStringLiteral("Nazwa"), 220},
                  Column{QStringLiteral("SWWKU"), QStringLiteral("PKWiU"), 52},
                  Column{QStringLiteral("NazwaParag"), QStringLiteral("Nazwa parag."), 140},
                  Column{QStringLiteral("KodKres"), QStringLiteral("Kod kresk."), 90},
                  Column{QStringLiteral("Jm"), QStringLiteral("J.m."), 40},
                  Column{QStringLiteral("DisplayVAT"), QStringLiteral("VAT"), 40},
                  Column{QStringLiteral("CenaZakupu"), QStringLiteral("Cena zakupu"), 80, right,
                         price("CenaZakupu")},
                  Column{QStringLiteral("DisplayMarzaA"), QStringLiteral("Marża 1"), 60},
                  Column{QStringLiteral("DisplayMarzaB"), QStringLiteral("Marża 2"), 60},
                  Column{QStringLiteral("DisplayMarzaC"), QStringLiteral("Marża 3"), 60},
                  Column{QStringLiteral("CenaSprzedMA"), QStringLiteral("Cena 1 netto"), 80, right,
                         price("CenaSprzedMA")},
                  Column{QStringLiteral("CenaBruttoA"), QStringLiteral("Cena 1 brutto"), 80, right,
                         price("CenaBruttoA")},
                  Column{QStringLiteral("CenaSprzedMB"), QStringLiteral("Cena 2 netto"), 80, right,
                         price("CenaSprzedMB")},
                  Column{QStringLiteral("CenaBruttoB"), QStringLiteral("Cena 2 brutto"), 80, right,
                         price("CenaBruttoB")},
                  Column{QStringLiteral("CenaSprzedMC"), QStringLiteral("Cena 3 netto"), 80, right,
                         price("CenaSprzedMC")},
                  Column{QStringLiteral("CenaBruttoC"), QStringLiteral("Cena 3 brutto"), 80, right,
                         price("CenaBruttoC")},
                  Column{QStringLiteral("Stan"), QStringLiteral("Stan"), 70, right,
                         quantity("Stan")},
                  Column{QStringLiteral("DostepC"), QStringLiteral("Dostępne"), 70, right,
                         quantity("DostepC")},
                  Column{QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), 160}};
              d.add = {{}, QStringLiteral("Nowa pozycja")};
              d.edit = {{}, QStringLiteral("Edycja pozycji")};
              d.remove = {{}, QStringLiteral("Kasowanie pozycji")};
              d.duplicate = {{}, QStringLiteral("Powielenie pozycji")};
              d.exportable = true;
              d.filterable = true;
              // Reading cursors the list opens get the same calculated fields as TableTowary, so
              // their rows also show effective prices, names and stock.
              d.setUpReader = [&company](engine::Table& t) {
                  company.part<GoodsTables>().setUpGoodsList(t);
              };
              return d;
          }(),
          parent),
      company_(company),
      rights_(rights),
      tables_(company.part<GoodsTables>()),
      rules_(std::make_unique<GoodsRules>(company)) {
    // The three views.
    auto* views = new QHBoxLayout;
    // Each button switches the layout through setLayout; the object names are the ones the buttons
    // are found by.
    const auto viewButton = [&](const char* name, const QString& hint, Layout layout) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(hint);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, layout] { setLayout(layout); });
        views->addWidget(b);
    };
    viewButton("LeftRight", QStringLiteral("Pokaż tabelę"), Layout::Table);
    viewButton("LeftRight2", QStringLiteral("Pokaż szczegóły"), Layout::Details);
    viewButton("LeftRight3", QStringLiteral("Pokaż dokumenty z towarem (usługą)"),
               Layout::Documents);
    toolBar()->addLayout(views);

    // Tab order must match GoodsTab's values 0, 1 and 2, because the index is cast to GoodsTab in
    // currentView and compared with it in setTab and chooseGoods.
    Tab_ = new QTabBar(this);
    Tab_->setObjectName(QStringLiteral("Tab"));
    Tab_->addTab(QStringLiteral("Wszystko"));
    Tab_->addTab(QStringLiteral("Towary"));
    Tab_->addTab(QStringLiteral("Usługi"));

    ComboGrupy = new QComboBox(this);
    ComboGrupy->setObjectName(QStringLiteral("ComboGrupy"));
    auto* allGroups = new QPushButton(QStringLiteral("Wszystkie"), this);
    allGroups->setObjectName(QStringLiteral("Wszystkie"));
    allGroups->setAutoDefault(false);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(QStringLiteral("Z grupy"), this));
    groupRow->addWidget(ComboGrupy, 1);
    groupRow->addWidget(allGroups);

    EditSzukaj = new QLineEdit(this);
    EditSzukaj->setObjectName(QStringLiteral("EditSzukaj"));
    EditSzukaj->setMaxLength(25);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Szukaj"), this));
    searchRow->addWidget(EditSzukaj, 1);
    searchRow->addWidget(button(QStringLiteral("FiltrB")));

    // The detail panel: the current item as labels.
    details_ = new QWidget(this);
    auto* form = new QFormLayout(details_);
    // Each label is stored under a key that showDetails fills from its map; a key the map lacks
    // gets empty text.
    const auto detail = [&](const QString& key, const QString& label) {
        auto* l = new QLabel(details_);
        l->setObjectName(QStringLiteral("Detail") + key);
        detailLabels_.insert(key, l);
        form->addRow(label, l);
    };
    detail(QStringLiteral("Nazwa"), QStringLiteral("Nazwa"));
    detail(QStringLiteral("NazwaParag"), QStringLiteral("Nazwa parag."));
    detail(QStringLiteral("KodKres"), QStringLiteral("Kod kreskowy"));
    detail(QStringLiteral("Jm"), QStringLiteral("Jm"));
    detail(QStringLiteral("Zakup"), QStringLiteral("Cena zakupu"));
    detail(QStringLiteral("DisplayVAT"), QStringLiteral("VAT"));
    detail(QStringLiteral("SWWKU"), QStringLiteral("PKWiU"));
    detail(QStringLiteral("CenaA"), QStringLiteral("Cena 1"));
    detail(QStringLiteral("CenaB"), QStringLiteral("Cena 2"));
    detail(QStringLiteral("CenaC"), QStringLiteral("Cena 3"));
    detail(QStringLiteral("Usluga"), QStringLiteral("Usługa"));
    detail(QStringLiteral("Uwagi"), QStringLiteral("Uwagi"));
    detail(QStringLiteral("Stan"), QStringLiteral("Stan"));
    detail(QStringLiteral("DostepC"), QStringLiteral("Dostępne"));

    // side_ holds details_ at index 0 and documents_ at index 1; setLayout chooses between them.
    documents_ = new GoodsDocuments(company, tables_, this);
    side_ = new QStackedWidget(this);
    side_->addWidget(details_);
    side_->addWidget(documents_);

    auto* left = new QVBoxLayout;
    left->addWidget(Tab_);
    left->addLayout(groupRow);
    left->addWidget(grid(), 1);
    left->addLayout(searchRow);
    auto* right = new QVBoxLayout;
    right->addWidget(side_, 1);
    layOutListAndDetails(left, right);

    // The filter dialog keeps its settings between runs; takeFilter copies them into patterns_,
    // filterMode_ and quantity_.
    filtr_ = new TFiltrTow(this);

    connect(Tab_, &QTabBar::currentChanged, this, [this] { rebuildView(); });
    connect(ComboGrupy, &QComboBox::currentIndexChanged, this, [this] { rebuildView(); });
    // Setting index 0 emits currentIndexChanged and rebuilds the view for every group; when index
    // 0 is already current, nothing changes.
    connect(allGroups, &QPushButton::clicked, this, [this] { ComboGrupy->setCurrentIndex(0); });
    connect(EditSzukaj, &QLineEdit::textEdited, this, &TTowary::search);
    connect(EditSzukaj, &QLineEdit::returnPressed, grid(), [this] { grid()->setFocus(); });
    // The list follows the company's change notices, which carry the names of the tables written.
    list().followChanges(company.changes());
    // Prices and names come from the rates, margins and groups: a change of those reads the
    // list again (after the part has reloaded the prices), and groups refill the selector.
    connect(&company.changes(), &shell::company::DataChanges::changed, this,
            [this](const QStringList& tables) {
                const auto wrote = [&](const char* table) {
                    return tables.contains(QLatin1String(table), Qt::CaseInsensitive);
                };
                if (wrote("grupy"))
                    fillGroups();
                // Queued, so the reload runs once control returns to the event loop rather than
                // inside this notification.
                if (wrote("grupy") || wrote("stawki") || wrote("marze"))
                    QMetaObject::invokeMethod(
                        this, [this] { list().reload(); }, Qt::QueuedConnection);
            });
    // Runs last, because it reads and sets every control built above.
    reinitialise();
}

TTowary::~TTowary() = default;

// Order matters: the filter is reset and taken before the view is built, options load before the
// columns are shown, and the groups are filled before rebuildView reads the selector.
void TTowary::reinitialise() {
    filtr_->reset();
    takeFilter();
    setFilterOn(false);
    options_ = GoodsOptions::load(company_.TableOpcje);
    fillGroups();
    applyOptions();
    rebuildView();
}

// The previous choice is kept by its text. If that group was renamed or deleted, or "*" was
// chosen, the selector falls back to index 0. The blocker suppresses currentIndexChanged during
// the refill, so the caller decides whether to rebuild.
void TTowary::fillGroups() {
    const QString selected = ComboGrupy->currentText();
    const QSignalBlocker quiet(ComboGrupy);
    ComboGrupy->clear();
    ComboGrupy->addItem(kAllGroups);
    ComboGrupy->addItems(groupNames(company_.database()));
    const int keep = ComboGrupy->findText(selected);
    ComboGrupy->setCurrentIndex(keep > 0 ? keep : 0);
}

void TTowary::applyOptions() {
    options_ = GoodsOptions::load(company_.TableOpcje);
    showColumns();
    showDetails();
}

// Outside the table layout only Symbol and Group are shown. In the table layout every column is
// first unhidden, then the optional ones are set to zero width or widened, and the margin columns
// are hidden when margins are off.
void TTowary::showColumns() {
    controls::TDBGridPlus* g = grid();
    const bool table = layout_ == Layout::Table;
    for (int c = 0; c < ColumnCount; ++c)
        g->setColumnHidden(c, !table && c > ColGroup);
    if (!table)
        return;
    // Hidden fields keep their column at no width; shown again, it gets room to be read.
    const auto fieldColumn = [&](int column, bool shown, int width) {
        if (!shown)
            g->setColumnWidth(column, 0);
        else if (g->columnWidth(column) < 8)
            g->setColumnWidth(column, width);
    };
    fieldColumn(ColReceiptName, options_.showReceiptName, 140);
    fieldColumn(ColBarcode, options_.showBarcode, 90);
    fieldColumn(ColPkwiu, options_.showPkwiu, 52);
    for (int c : {ColMarginA, ColMarginB, ColMarginC})
        g->setColumnHidden(c, !options_.margins);
}

// Ends with currentRecordChanged so the panel just shown is filled at once.
void TTowary::setLayout(Layout layout) {
    layout_ = layout;
    side_->setVisible(layout != Layout::Table);
    // The cast gives both branches one pointer type.
    side_->setCurrentWidget(layout == Layout::Documents ? static_cast<QWidget*>(documents_)
                                                        : details_);
    showColumns();
    currentRecordChanged();
}

// Setting the index that is already current emits no currentChanged, so in that case the view is
// rebuilt directly.
void TTowary::setTab(GoodsTab tab) {
    if (Tab_->currentIndex() == static_cast<int>(tab))
        rebuildView();
    else
        Tab_->setCurrentIndex(static_cast<int>(tab));
}

// The group's identity is looked up by its name on every call. The pattern and quantity filters
// apply only while filtering is on, and the sort column is always Symbol.
View TTowary::currentView() const {
    const qint64 group = ComboGrupy->currentIndex() > 0
                             ? groupKodOfName(company_.database(), ComboGrupy->currentText())
                             : 0;
    View v = goodsView(static_cast<GoodsTab>(Tab_->currentIndex()), group);
    if (filterOn())
        filterGoodsView(v, goodsFilterExpression(patterns_, filterMode_), quantity_);
    v.sortColumn = ColSymbol;
    return v;
}

// Searches inside the current range: the key is the range's prefix with the typed text appended,
// for example {true, 0, 7, "abc"} for goods of group 7. An empty list with empty text is left
// alone.
void TTowary::search(const QString& text) {
    if (browse().isEmpty() && text.isEmpty())
        return;
    QVariantList key = currentView().rangeStart;
    key << text;
    list().searchNearest(key);
}

// Typing in the grid is treated as a search and always reported as handled.
bool TTowary::typedInGrid(const QString& text) {
    search(text);
    return true;
}

// A cancelled dialog keeps the previous filter. The result tells whether the accepted filter
// restricts anything: a non-empty pattern expression or a quantity other than Any.
bool TTowary::chooseFilter() {
    if (filtr_->exec() != QDialog::Accepted)
        return false;
    takeFilter();
    return !goodsFilterExpression(patterns_, filterMode_).isEmpty() ||
           quantity_ != QuantityFilter::Any;
}

void TTowary::takeFilter() {
    patterns_ = filtr_->filterPatterns();
    filterMode_ = filtr_->mode();
    quantity_ = filtr_->quantityFilter();
}

// The documents panel gets Numer 0 when the list is empty; the other layouts refresh the details.
void TTowary::currentRecordChanged() {
    if (layout_ == Layout::Documents) {
        engine::Table& t = browse();
        documents_->showItem(t.isEmpty() ? 0 : t.fieldByName(QStringLiteral("Numer")).asInteger());
    } else {
        showDetails();
    }
}

// On an empty list the map stays empty and every label is cleared. The receipt name, barcode and
// PKWiU rows are shown or hidden by the options whether or not the list is empty.
void TTowary::showDetails() {
    engine::Table& t = browse();
    const bool empty = t.isEmpty();
    const int decimals = company_.priceDecimals();
    const auto text = [&](const char* field) {
        return t.fieldByName(QLatin1String(field)).asString();
    };
    const auto price = [&](const char* field) {
        return common::formatAmount(t.fieldByName(QLatin1String(field)).asCurrency(), decimals);
    };
    // Example: net 10.00 and gross 12.30 with margin name "M1" gives "M1  10.00 / 12.30"; with
    // margins off or no margin set, "10.00 / 12.30".
    const auto level = [&](const char* level) {
        const QString l = QLatin1String(level);
        QString shown = price(qPrintable(QStringLiteral("CenaSprzedM") + l)) +
                        QStringLiteral(" / ") + price(qPrintable(QStringLiteral("CenaBrutto") + l));
        if (options_.margins) {
            const QString margin = t.fieldByName(QStringLiteral("DisplayMarza") + l).asString();
            if (!margin.isEmpty())
                shown = margin + QStringLiteral("  ") + shown;
        }
        return shown;
    };
    QHash<QString, QString> shown;
    if (!empty) {
        // Names are stored with CR LF; the label gets LF line breaks instead.
        shown.insert(QStringLiteral("Nazwa"),
                     QString(text("Nazwa")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        shown.insert(QStringLiteral("NazwaParag"), text("NazwaParag"));
        shown.insert(QStringLiteral("KodKres"), text("KodKres"));
        shown.insert(QStringLiteral("Jm"), text("Jm"));
        shown.insert(QStringLiteral("Zakup"),
                     price("CenaZakupu") + QStringLiteral(" / ") + price("CenaZakBrut"));
        shown.insert(QStringLiteral("DisplayVAT"), text("DisplayVAT"));
        shown.insert(QStringLiteral("SWWKU"), text("SWWKU"));
        shown.insert(QStringLiteral("CenaA"), level("A"));
        shown.insert(QStringLiteral("CenaB"), level("B"));
        shown.insert(QStringLiteral("CenaC"), level("C"));
        shown.insert(QStringLiteral("Usluga"),
                     yesNo(t.fieldByName(QStringLiteral("TowarUs")).asInteger() == 1));
        shown.insert(QStringLiteral("Uwagi"), text("Uwagi"));
        shown.insert(QStringLiteral("Stan"),
                     common::formatQuantity(t.fieldByName(QStringLiteral("Stan")).asCurrency()));
        shown.insert(QStringLiteral("DostepC"),
                     common::formatQuantity(t.fieldByName(QStringLiteral("DostepC")).asCurrency()));
    }
    for (auto it = detailLabels_.begin(); it != detailLabels_.end(); ++it)
        it.value()->setText(shown.value(it.key()));
    // Hides the value together with its form label, so the whole row disappears.
    const auto show = [&](const QString& key, bool on) {
        QLabel* l = detailLabels_.value(key);
        l->setVisible(on);
        if (auto* form = qobject_cast<QFormLayout*>(details_->layout()))
            if (QWidget* label = form->labelForField(l))
                label->setVisible(on);
    };
    show(QStringLiteral("NazwaParag"), options_.showReceiptName);
    show(QStringLiteral("KodKres"), options_.showBarcode);
    show(QStringLiteral("SWWKU"), options_.showPkwiu);
}

// The editor works on the browse cursor with this window's rules and options. Its group picker
// opens TGrupy in picker mode on the current group. The result pairs acceptance with what the
// editor saved.
TTowary::EditorResult TTowary::showEditor(EditorMode mode) {
    TNowyTowar editor(company_, *rules_, options_, mode, &browse(), this);
    editor.setGroupPicker([this](qint64 current) {
        TGrupy picker(company_, rights_, TGrupy::Use::Picker, this);
        return picker.pickGroup(current);
    });
    const bool done = editor.exec() == QDialog::Accepted;
    return {done, editor.saved()};
}

shell::choosers::ChosenGoods TTowary::chooseGoods(qint64 numer) {
    // The picker shows every current item on the one asked for; what the user set in the
    // catalog (tab, group, filter, search) comes back afterwards.
    const int tab = Tab_->currentIndex();
    const int group = ComboGrupy->currentIndex();
    const bool filtered = filterOn();
    const QString searched = EditSzukaj->text();
    {
        // Signals stay blocked while tab and group are set, so the single rebuildView after the
        // filter and search are cleared applies everything at once.
        const QSignalBlocker quietTab(Tab_);
        const QSignalBlocker quietGroup(ComboGrupy);
        Tab_->setCurrentIndex(static_cast<int>(GoodsTab::All));
        ComboGrupy->setCurrentIndex(0);
    }
    setFilterOn(false);
    EditSzukaj->clear();
    rebuildView();
    if (numer != 0) {
        // A private cursor on "main" finds the item by key {true, numer}. followCursor runs only
        // when both the key search and the jump to its bookmark in the list succeed.
        engine::Table look(company_.database(), QStringLiteral("towary"));
        look.setIndexName(QStringLiteral("main"));
        look.open();
        if (look.findKey({true, numer}) && browse().gotoBookmark(look.bookmark()))
            list().followCursor();
    }
    grid()->setFocus();
    shell::choosers::ChosenGoods chosen;
    // Numer and Kod are read from the current row only when pick returns true.
    if (pick()) {
        chosen.numer = browse().fieldByName(QStringLiteral("Numer")).asInteger();
        chosen.kod = browse().fieldByName(QStringLiteral("Kod")).asInteger();
    }
    {
        // Restored with signals blocked; the rebuildView below then applies the restored tab,
        // group, filter and search together.
        const QSignalBlocker quietTab(Tab_);
        const QSignalBlocker quietGroup(ComboGrupy);
        Tab_->setCurrentIndex(tab);
        ComboGrupy->setCurrentIndex(group);
    }
    setFilterOn(filtered);
    EditSzukaj->setText(searched);
    rebuildView();
    return chosen;
}

}  // namespace catalogs::goods
