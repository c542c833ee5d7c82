/*
 * The counterparty catalog window: the list on the left, with a tab bar for all, customers or
 * suppliers and a search row, and read-only labels on the right showing the current record.
 * currentView turns the tab, sort order and filter into an index name, key range and filter
 * expression, which the RegisterWindow base applies on rebuildView; currentRecordChanged refills
 * the labels. Symbol and NIP searches run on a separate cursor over firmy and then move the browse
 * cursor to the found bookmark. chooseCounterparty looks a counterparty up by Kod, symbol or
 * number. When a picker is requested, it briefly switches the list to all counterparties
 * unfiltered, lets the user pick, then restores tab, order and filter.
 */
#include "catalogs/counterparties/counterparties_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogs/counterparties/counterparty_tables.h"
#include "common/amounts.h"
#include "common/controls/grid_plus.h"
#include "shell/company/company_data.h"

namespace catalogs::counterparties {

using shell::registers::Column;
using shell::registers::View;

namespace {

// Flags in the detail labels are shown as TAK or NIE.
QString yesNo(bool on) {
    return on ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

shell::registers::RegisterWindow::Declaration declaration() {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("TFirmy");
    d.caption = QStringLiteral("Kontrahenci");
    d.rightSuffix = QStringLiteral("firma");
    // A click on column 0 switches to sorting by number and any other column to sorting by symbol;
    // currentView reports the matching sortColumn.
    d.columns = {Column{QStringLiteral("Numer"), QStringLiteral("Kod"), 50,
                        Qt::AlignRight | Qt::AlignVCenter},
                 Column{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 160}};
    d.add = {{}, QStringLiteral("Nowy kontrahent")};
    d.edit = {{}, QStringLiteral("Edycja kontrahenta")};
    d.remove = {{}, QStringLiteral("Kasowanie kontrahenta")};
    d.duplicate = {{}, QStringLiteral("Powielenie danych")};
    d.exportable = true;
    d.filterable = true;
    return d;
}

}  // namespace

TFirmy::TFirmy(shell::company::CompanyData& company, shell::registers::Rights& rights,
               QWidget* parent)
    : RegisterWindow(company.part<CounterpartyTables>().TableFirmy, company.writer(), rights,
                     declaration(), parent),
      company_(company),
      rights_(rights),
      rules_(std::make_unique<CounterpartyRules>(company)) {
    // Tab positions are cast to CatalogTab in setTab, currentView, search and chooseCounterparty,
    // so the order of these tabs must follow that enum.
    Tab = new QTabBar(this);
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->addTab(QStringLiteral("Wszyscy"));
    Tab->addTab(QStringLiteral("Odbiorcy"));
    Tab->addTab(QStringLiteral("Dostawcy"));

    EditSzukaj = new QLineEdit(this);
    EditSzukaj->setObjectName(QStringLiteral("EditSzukaj"));
    EditSzukaj->setMaxLength(25);
    SpeedButton1 = new QPushButton(QStringLiteral("Szukaj NIPu"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Szukaj"), this));
    searchRow->addWidget(EditSzukaj, 1);
    searchRow->addWidget(SpeedButton1);
    searchRow->addWidget(button(QStringLiteral("FiltrB")));

    // Details of the current record, read only.
    auto detail = [this](const QString& key) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Detail") + key);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        // Each label is stored under its key, and showDetails reads the field of that name from
        // the browse cursor, so every key must be a field the table gives.
        details_.insert(key, l);
        return l;
    };
    auto* main = new QFormLayout;
    main->addRow(QStringLiteral("Nazwa"), detail(QStringLiteral("Nazwa")));
    main->addRow(QStringLiteral("Adres"), detail(QStringLiteral("Adres1")));
    main->addRow(QStringLiteral("NIP"), detail(QStringLiteral("NIP")));
    main->addRow(QStringLiteral("Firma"), detail(QStringLiteral("Firma")));
    main->addRow(QStringLiteral("Rabat %"), detail(QStringLiteral("Rabat")));
    main->addRow(QStringLiteral("Ceny"), detail(QStringLiteral("CenyText")));
    main->addRow(QStringLiteral("Dostawca"), detail(QStringLiteral("Dost")));
    main->addRow(QStringLiteral("Odbiorca"), detail(QStringLiteral("Odb")));
    auto* pages = new QTabWidget(this);
    auto page = [&](const QString& title, const QList<QPair<QString, QString>>& rows) {
        auto* w = new QWidget;
        auto* f = new QFormLayout(w);
        for (const auto& r : rows)
            f->addRow(r.first, detail(r.second));
        pages->addTab(w, title);
    };
    page(QStringLiteral("Kontakty"),
         {{QStringLiteral("T. kier."), QStringLiteral("TelKier")},
          {QStringLiteral("Tel. 1"), QStringLiteral("Tel1")},
          {QStringLiteral("Tel. 2"), QStringLiteral("Tel2")},
          {QStringLiteral("Fax"), QStringLiteral("Fax")},
          {QStringLiteral("Osoba"), QStringLiteral("OsobaCalc")},
          {QStringLiteral("E-mail"), QStringLiteral("EMail")},
          {QStringLiteral("Odbiera dokumenty"), QStringLiteral("DisplayOdbiera")}});
    page(QStringLiteral("Bank"),
         {{QStringLiteral("Bank"), QStringLiteral("BankNazwa")},
          {QStringLiteral("Konto"), QStringLiteral("BankKonto")},
          {QStringLiteral("Dane firmy na blankietach"), QStringLiteral("KrotkaNazwa")},
          {QStringLiteral("Zawierają adres"), QStringLiteral("Aktywna")}});
    // The notes page holds a single label with no caption.
    page(QStringLiteral("Informacje"), {{QString(), QStringLiteral("Uwagi")}});

    auto* left = new QVBoxLayout;
    left->addWidget(Tab);
    left->addWidget(grid(), 1);
    left->addLayout(searchRow);
    auto* right = new QVBoxLayout;
    right->addLayout(main);
    right->addWidget(pages, 1);
    layOutListAndDetails(left, right);

    // The filter dialog must exist before reinitialise, which resets it and reads its patterns.
    filtr_ = new TFiltr(this);
    // The window grows only in height: its columns and details have their widths.
    setFixedWidth(sizeHint().width());

    connect(SpeedButton1, &QPushButton::clicked, this, &TFirmy::SpeedButton1Click);
    // chooseCounterparty blocks this signal while it switches tabs, so that it rebuilds only once,
    // by itself.
    connect(Tab, &QTabBar::currentChanged, this, [this] { rebuildView(); });
    connect(grid(), &controls::TDBGridPlus::columnLeftClick, this,
            [this](int column) { setSortByNumber(column == 0); });
    connect(EditSzukaj, &QLineEdit::textEdited, this, &TFirmy::search);
    connect(EditSzukaj, &QLineEdit::returnPressed, grid(), [this] { grid()->setFocus(); });
    list().followChanges(company.changes());
    reinitialise();
}

TFirmy::~TFirmy() = default;

// Reopening a company empties the filter patterns, sets the mode to All and turns filtering off
// before the view is rebuilt.
void TFirmy::reinitialise() {
    filtr_->reset();
    patterns_ = filtr_->filterPatterns();
    filterMode_ = FilterMode::All;
    setFilterOn(false);
    rebuildView();
}

// Setting the tab that is already current emits no currentChanged, so the view is rebuilt directly
// in that case.
void TFirmy::setTab(CatalogTab tab) {
    if (Tab->currentIndex() == static_cast<int>(tab))
        rebuildView();
    else
        Tab->setCurrentIndex(static_cast<int>(tab));
}

void TFirmy::setSortByNumber(bool byNumber) {
    byNumber_ = byNumber;
    rebuildView();
}

// The customer and supplier indexes are limited to keys beginning true, 1, and the
// all-counterparties index to keys beginning true. search builds its keys from the same prefixes.
View TFirmy::currentView() const {
    View v;
    switch (static_cast<CatalogTab>(Tab->currentIndex())) {
        case CatalogTab::Customers:
            v.indexName = byNumber_ ? QStringLiteral("odbkod") : QStringLiteral("odbsymbol");
            v.rangeStart = v.rangeEnd = {true, 1};
            break;
        case CatalogTab::Suppliers:
            v.indexName = byNumber_ ? QStringLiteral("dostkod") : QStringLiteral("dostsymbol");
            v.rangeStart = v.rangeEnd = {true, 1};
            break;
        default:
            v.indexName = byNumber_ ? QStringLiteral("main") : QStringLiteral("fsymbol");
            v.rangeStart = v.rangeEnd = {true};
    }
    // With filtering on but every pattern empty, the expression is empty and the view is left
    // unfiltered.
    if (filterOn()) {
        v.filter = filterExpression(patterns_, filterMode_);
        v.filtered = !v.filter.isEmpty();
    }
    v.sortColumn = byNumber_ ? 0 : 1;
    return v;
}

// When the table is empty, every label is cleared. Otherwise Dost and Odb count as yes only when
// they equal 1, the two booleans become TAK or NIE, Rabat is formatted as an amount, and any other
// text has CRLF turned into LF for the label.
void TFirmy::showDetails() {
    engine::Table& t = browse();
    const bool empty = t.isEmpty();
    for (auto it = details_.begin(); it != details_.end(); ++it) {
        QString text;
        if (!empty) {
            const QString& f = it.key();
            if (f == QStringLiteral("Dost") || f == QStringLiteral("Odb"))
                text = yesNo(t.fieldByName(f).asInteger() == 1);
            else if (f == QStringLiteral("DisplayOdbiera") || f == QStringLiteral("Aktywna"))
                text = yesNo(t.fieldByName(f).asBoolean());
            else if (f == QStringLiteral("Rabat"))
                text = common::formatAmount(t.fieldByName(f).asCurrency());
            else
                text = QString(t.fieldByName(f).asString())
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
        it.value()->setText(text);
    }
}

void TFirmy::showFound(engine::Table& look) {
    if (!look.isEmpty() && browse().gotoBookmark(look.bookmark()))
        list().followCursor();
}

// Typing into an empty list with an empty box does nothing. The key repeats the index prefix and
// adds the text: on the Suppliers tab, "AB" becomes {true, 1, "AB"} on dostsymbol. When sorted by
// symbol, the list itself moves to the nearest match.
void TFirmy::search(const QString& text) {
    if (browse().isEmpty() && text.isEmpty())
        return;
    const auto tab = static_cast<CatalogTab>(Tab->currentIndex());
    QVariantList key{true};
    if (tab != CatalogTab::All)
        key << 1;
    key << text;
    if (!byNumber_) {
        list().searchNearest(key);
        return;
    }
    // Sorted by number: find the symbol on a cursor of its own, then show that record.
    engine::Table look(company_.database(), QStringLiteral("firmy"));
    look.open();
    look.setIndexName(tab == CatalogTab::Customers   ? QStringLiteral("odbsymbol")
                      : tab == CatalogTab::Suppliers ? QStringLiteral("dostsymbol")
                                                     : QStringLiteral("fsymbol"));
    // The range matches the one currentView uses for the tab, so the match found is one the list
    // can show.
    const QVariantList range = tab == CatalogTab::All ? QVariantList{true} : QVariantList{true, 1};
    look.setRange(range, range);
    look.findNearest(key);
    showFound(look);
}

// Any text typed into the grid is used as a search and reported as handled.
bool TFirmy::typedInGrid(const QString& text) {
    search(text);
    return true;
}

// The NIP search covers all counterparties, whatever the tab; the list moves only when the browse
// cursor accepts the found bookmark.
void TFirmy::SpeedButton1Click() {
    engine::Table look(company_.database(), QStringLiteral("firmy"));
    look.open();
    look.setIndexName(QStringLiteral("fnip"));
    look.setRange({true}, {true});
    look.findNearest({true, EditSzukaj->text()});
    showFound(look);
}

// Cancel keeps the previous patterns and mode. Accepting turns filtering on only when the new
// patterns yield an expression.
bool TFirmy::chooseFilter() {
    if (filtr_->exec() != QDialog::Accepted)
        return false;
    patterns_ = filtr_->filterPatterns();
    filterMode_ = filtr_->mode();
    return !filterExpression(patterns_, filterMode_).isEmpty();
}

// The options dialog is created on first use, parented to this window, and reused afterwards.
TOpcjeFirmy* TFirmy::optionsDialog() {
    if (!opcje_)
        opcje_ = new TOpcjeFirmy(company_, rights_, this);
    return opcje_;
}

// Options are reloaded each time an editor opens, so changes saved in TOpcjeFirmy apply to the
// next editor. The editor also gets the browse cursor and the current tab.
TFirmy::EditorResult TFirmy::showEditor(EditorMode mode) {
    const CounterpartyOptions options = CounterpartyOptions::load(company_.TableOpcje);
    TNowaFirma editor(*rules_, options, mode, static_cast<CatalogTab>(Tab->currentIndex()),
                      &browse(), this);
    const bool done = editor.exec() == QDialog::Accepted;
    return {done, editor.saved()};
}

ChosenCounterparty TFirmy::chooseCounterparty(const ChooseRequest& request) {
    ChosenCounterparty result;
    result.symbol = request.symbolText;
    // The lookup runs on a cursor of its own, so that a silent one leaves the catalog as it is.
    engine::Table look(company_.database(), QStringLiteral("firmy"));
    look.open();
    bool found = false;
    bool byNumber = false;
    // A Kod lookup uses mainkod. Otherwise the text is first taken as an exact symbol, then as a
    // number. For example, "125" with no such symbol is tried as {true, 125} on main, and byNumber
    // makes the picker sort by number. "12a" fails toLongLong, so no number lookup is made.
    if (request.byKod) {
        look.setIndexName(QStringLiteral("mainkod"));
        found = look.findKey({request.kod});
    } else if (const QString text = request.symbolText; !text.isEmpty()) {
        look.setIndexName(QStringLiteral("fsymbol"));
        found = look.findKey({true, text});
        bool whole = false;
        const qint64 number = text.toLongLong(&whole);
        if (!found && text.at(0).isDigit() && whole) {
            look.setIndexName(QStringLiteral("main"));
            found = byNumber = look.findKey({true, number});
        }
    }
    engine::Table* source = &look;
    bool chosen = found;
    // A request by Kod never opens the picker, even if one was asked for.
    if (request.picker && !request.byKod) {
        // The picker shows every current counterparty, on the one the text names; what the
        // user set in the catalog (tab, order, filter) comes back afterwards.
        const int tab = Tab->currentIndex();
        const bool sortedByNumber = byNumber_;
        const bool filtered = filterOn();
        {
            const QSignalBlocker quiet(Tab);
            Tab->setCurrentIndex(static_cast<int>(CatalogTab::All));
        }
        byNumber_ = byNumber;
        setFilterOn(false);
        EditSzukaj->clear();
        rebuildView();
        if (found)
            showFound(look);
        chosen = pick();
        // The picked record is read from the browse cursor; source is then set to null so the
        // lookup cursor's record is not read over it.
        if (chosen) {
            result.numer = browse().fieldByName(QStringLiteral("Numer")).asInteger();
            result.kod = browse().fieldByName(QStringLiteral("Kod")).asInteger();
            result.data = readCounterparty(browse());
        }
        {
            const QSignalBlocker quiet(Tab);
            Tab->setCurrentIndex(tab);
        }
        byNumber_ = sortedByNumber;
        setFilterOn(filtered);
        rebuildView();
        source = nullptr;
    }
    if (chosen) {
        result.ok = true;
        if (source) {
            result.numer = source->fieldByName(QStringLiteral("Numer")).asInteger();
            result.kod = source->fieldByName(QStringLiteral("Kod")).asInteger();
            result.data = readCounterparty(*source);
        }
        result.firma = result.data.firma;
        result.symbol = result.data.symbol;
    } else if (!request.picker && request.clearOnFailure) {
        result.cleared = true;
        result.numer = result.kod = -1;
    }
    // A "-1" symbol returned with kod -1 is emptied.
    if (result.kod == -1 && result.symbol == QStringLiteral("-1"))
        result.symbol.clear();
    return result;
}

}  // namespace catalogs::counterparties
