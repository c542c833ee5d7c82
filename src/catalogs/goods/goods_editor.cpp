/*
 * Edits one goods item: its group, names, codes, unit, VAT rate, purchase price and sales price
 * levels, each level with an optional margin. form_ keeps the prices. When a price field is left,
 * its entry in leave_ reports the value to form_, and showPrices then rereads every price and
 * which levels are typed. The margin and VAT lists report their choices to form_ the same way.
 * showData fills the widgets from a GoodsData and gather reads them back. save and remove go
 * through rules_ with the Kod and record the edit was opened on.
 */
#include "catalogs/goods/goods_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogs/goods/goods_tables.h"
#include "common/controls/numeric_input.h"
#include "common/text_utils.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

namespace {

constexpr int kPriceDigits = 12;
const QColor kMarginPriceColour(Qt::yellow);
// Suffixes of each level's widget names; for example, level 0 gives ComboMarzaA, CenaNettoA and
// CenaBruttoA.
const char* const kLevelLetters[3]{"A", "B", "C"};

QLineEdit* line(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

QComboBox* list(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}

// Selects the entry of exactly that text; none (-1) or `fallback` when there is none.
void select(QComboBox* c, const QString& text, int fallback = -1) {
    // MatchFixedString together with MatchCaseSensitive gives an exact, case-sensitive match, so
    // 'szt' does not select 'SZT'.
    const int i = c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    c->setCurrentIndex(i >= 0 ? i : fallback);
}

// Clearing first drops the old selection, so afterwards only `selected` or `fallback` decides the
// current entry.
void refill(QComboBox* c, const QStringList& items, const QString& selected, int fallback = -1) {
    c->clear();
    c->addItems(items);
    select(c, selected, fallback);
}

}  // namespace

TNowyTowar::TNowyTowar(shell::company::CompanyData& company, GoodsRules& rules,
                       const GoodsOptions& options, EditorMode mode, engine::Table* current,
                       QWidget* parent)
    : RegisterEditor(mode,
                     {QStringLiteral("Nowy towar / usługa"),
                      QStringLiteral("Zmiana danych towaru / usługi"),
                      QStringLiteral("Kasowanie towaru / usługi"),
                      {},
                      QStringLiteral("Nowy towar/usługa")},
                     parent),
      company_(company),
      rules_(rules),
      options_(options),
      catalog_(company.part<GoodsTables>().prices()),
      form_(company.priceDecimals()) {
    setObjectName(QStringLiteral("TNowyTowar"));
    nextButton()->setText(QStringLiteral("&Następny"));

    ComboGrupa = list(this, QStringLiteral("ComboGrupa"));
    ComboGrupa->setMinimumContentsLength(18);
    GrupaB = new QPushButton(QStringLiteral("..."), this);
    GrupaB->setObjectName(QStringLiteral("GrupaB"));
    GrupaB->setFocusPolicy(Qt::NoFocus);
    GrupaB->setAutoDefault(false);
    GrupaB->setEnabled(false);
    Symbol = line(this, "Symbol", 25);
    Nazwa = new QPlainTextEdit(this);
    Nazwa->setObjectName(QStringLiteral("Nazwa"));
    Nazwa->setTabChangesFocus(true);
    // Three lines of the font's line spacing plus a fixed margin.
    Nazwa->setFixedHeight(Nazwa->fontMetrics().lineSpacing() * 3 + 12);
    NazwaParag = line(this, "NazwaParag", 15);
    KodKreskowy = line(this, "KodKreskowy", 15);
    SWWKU = line(this, "SWWKU", 20);
    Usluga = new QCheckBox(QStringLiteral("&Usługa"), this);
    Usluga->setObjectName(QStringLiteral("Usluga"));
    Jm = list(this, QStringLiteral("Jm"));
    Jm->setEditable(true);
    Jm->addItems(kUnitSuggestions);
    Jm->lineEdit()->setMaxLength(5);
    Vat = list(this, QStringLiteral("Vat"));
    // priceField reads its decimals from form_, so the price fields are made in the body, after
    // form_ exists.
    CenaZakupu = priceField(QStringLiteral("CenaZakupu"));
    CenaZakupuBrutto = priceField(QStringLiteral("CenaZakupuBrutto"));

    auto* group = new QHBoxLayout;
    group->addWidget(ComboGrupa, 1);
    group->addWidget(GrupaB);
    auto* purchase = new QHBoxLayout;
    purchase->addWidget(CenaZakupu);
    purchase->addWidget(CenaZakupuBrutto);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Grupa"), group);
    form->addRow(QStringLiteral("&Symbol"), Symbol);
    form->addRow(QStringLiteral("&Nazwa"), Nazwa);
    form->addRow(QStringLiteral("Nazwa &parag."), NazwaParag);
    form->addRow(QStringLiteral("&Kod kreskowy"), KodKreskowy);
    form->addRow(QStringLiteral("P&KWiU"), SWWKU);
    form->addRow(QString(), Usluga);
    form->addRow(QStringLiteral("J.m."), Jm);
    form->addRow(QStringLiteral("&VAT"), Vat);
    form->addRow(QStringLiteral("&Cena zakupu"), purchase);
    // Hidden rows keep their widgets, and gather still reads them.
    form->setRowVisible(NazwaParag, options_.showReceiptName);
    form->setRowVisible(KodKreskowy, options_.showBarcode);
    form->setRowVisible(SWWKU, options_.showPkwiu);

    // Levels in rows; a hidden margin column lets the prices move left.
    auto* grid = new QGridLayout;
    marginHeader_ = new QLabel(QStringLiteral("Marża"), this);
    grid->addWidget(marginHeader_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Netto"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Brutto"), this), 0, 3);
    // Row 0 holds the headers, and level i goes in row i + 1 as label, margin list, net and gross.
    for (size_t i = 0; i < levels_.size(); ++i) {
        const QString letter = QString::fromLatin1(kLevelLetters[i]);
        LevelFields& l = levels_[i];
        l.label = new QLabel(QStringLiteral("Cena &%1:").arg(i + 1), this);
        l.margin = list(this, QStringLiteral("ComboMarza") + letter);
        l.net = priceField(QStringLiteral("CenaNetto") + letter);
        l.gross = priceField(QStringLiteral("CenaBrutto") + letter);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(l.label, row, 0);
        grid->addWidget(l.margin, row, 1);
        grid->addWidget(l.net, row, 2);
        grid->addWidget(l.gross, row, 3);
        const int level = static_cast<int>(i);
        // activated fires only on a user's choice, so refilling the list in showData does not call
        // marginChosen.
        connect(l.margin, &QComboBox::activated, this, [this, level] { marginChosen(level); });
    }
    Uwagi = line(this, "Uwagi", 40);
    auto* notes = new QFormLayout;
    notes->addRow(QStringLiteral("Uwag&i"), Uwagi);

    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(grid);
    all->addLayout(notes);
    all->addLayout(buttonRow());

    // Maps each price field to the form_ call for leaving it; priceLeft and eventFilter act only
    // on fields found here.
    leave_.insert(CenaZakupu, [this] { form_.purchaseNetLeft(CenaZakupu->money()); });
    leave_.insert(CenaZakupuBrutto, [this] { form_.purchaseGrossLeft(CenaZakupuBrutto->money()); });
    for (size_t i = 0; i < levels_.size(); ++i) {
        const int level = static_cast<int>(i);
        controls::TNumInp* net = levels_[i].net;
        controls::TNumInp* gross = levels_[i].gross;
        leave_.insert(net, [this, level, net] { form_.netLeft(level, net->money()); });
        leave_.insert(gross, [this, level, gross] { form_.grossLeft(level, gross->money()); });
    }
    for (auto it = leave_.begin(); it != leave_.end(); ++it) {
        controls::TNumInp* field = it.key();
        // Leaving a field runs its entry in leave_ and refreshes the prices; the event filter
        // serves the zero-clearing in eventFilter.
        connect(field, &controls::TNumInp::exited, this, [this, field] { priceLeft(field); });
        field->installEventFilter(this);
    }
    connect(Vat, &QComboBox::activated, this, &TNowyTowar::rateChosen);
    connect(GrupaB, &QPushButton::clicked, this, &TNowyTowar::GrupaClick);
    // Lets eventFilter catch the Insert key that opens the group picker.
    ComboGrupa->installEventFilter(this);
    applyTabbing();

    // A current record is read only outside New mode. In New mode, or with no record, the form
    // starts from the option defaults.
    if (current && mode != EditorMode::New) {
        kod_ = current->fieldByName(QStringLiteral("Kod")).asInteger();
        loaded_ = readGoods(*current);
        edited_ = shell::registers::EditedRecord::of(*current);
        showData(loaded_);
        finishForm(Nazwa);
    } else {
        resetForNew();
        finishForm(ComboGrupa);
    }
}

controls::TNumInp* TNowyTowar::priceField(const QString& name) {
    auto* f = new controls::TNumInp(this);
    f->setObjectName(name);
    f->setDigits(kPriceDigits);
    f->setDecimals(form_.priceDecimals());
    f->setDisplayZero(true);
    return f;
}

// The group button works only while writing and with a picker set; otherwise it stays disabled, as
// it was built.
void TNowyTowar::setGroupPicker(GroupPicker picker) {
    pickGroup_ = std::move(picker);
    const bool writing = mode() != EditorMode::Delete && mode() != EditorMode::View;
    GrupaB->setEnabled(writing && pickGroup_);
}

void TNowyTowar::applyTabbing() {
    // A price field left out of the tab chain can still be clicked.
    const bool nets = options_.taby != PriceTabbing::GrossOnly;
    const bool grosses = options_.taby != PriceTabbing::NetOnly;
    CenaZakupu->setFocusPolicy(nets ? Qt::StrongFocus : Qt::ClickFocus);
    CenaZakupuBrutto->setFocusPolicy(grosses ? Qt::StrongFocus : Qt::ClickFocus);
    for (const LevelFields& l : levels_) {
        l.net->setFocusPolicy(nets ? Qt::StrongFocus : Qt::ClickFocus);
        l.gross->setFocusPolicy(grosses ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TNowyTowar::fillGroups(const QString& selected) {
    // No fallback is given, so a name not in the list leaves no group selected.
    refill(ComboGrupa, rules_.groupNames(), selected);
}

void TNowyTowar::resetForNew() {
    // Read before showData, because its fillGroups rebuilds the list from the empty item's group
    // and would lose the selection.
    const QString group = ComboGrupa->currentText();
    kod_ = 0;
    loaded_ = {};
    edited_ = {};
    GoodsData d;
    d.jm = options_.jm;
    d.usluga = options_.usluga;
    // The default rate and margins are chosen by the options from the catalog's rates and margins.
    d.stawkaVat = options_.newItemRate(catalog_.rates);
    d.marze = options_.newItemMargins(catalog_.margins);
    showData(d);
    // "Następny" keeps the group of the item just saved.
    select(ComboGrupa, group);
    ComboGrupa->setFocus();
}

void TNowyTowar::showData(const GoodsData& d) {
    fillGroups(rules_.groupNameOf(d.grupa));
    Symbol->setText(d.symbol);
    // The name is stored with CR LF line ends and shown with LF; gather converts it back.
    Nazwa->setPlainText(common::crLfToLf(d.nazwa));
    NazwaParag->setText(d.nazwaParag);
    KodKreskowy->setText(d.kodKres);
    SWWKU->setText(d.swwku);
    Usluga->setChecked(d.usluga);
    Jm->setCurrentText(d.jm);
    Uwagi->setText(d.uwagi);
    const VatRate* rate = catalog_.rates.find(d.stawkaVat);
    // A rate missing from the catalog gives an empty name and so no selection.
    refill(Vat, catalog_.rates.listNames(false, d.stawkaVat), rate ? rate->name : QString());

    std::array<std::optional<Currency>, 3> percents;
    bool anyMargin = false;
    for (size_t i = 0; i < levels_.size(); ++i) {
        const Margin* m = catalog_.margins.find(d.marze[i]);
        // Fallback 0 selects the first entry when no entry has the margin's name.
        refill(levels_[i].margin, catalog_.margins.listNames(false, d.marze[i]),
               m ? m->name : Margins::kNone, 0);
        // Levels without a known margin pass no percent to form_.
        if (m)
            percents[i] = m->percent;
        anyMargin = anyMargin || m;
    }
    // A missing rate passes a default Currency as the VAT percent.
    form_.load(d.cenaZakupu, d.cenySprzedazy, percents, rate ? rate->percent : Currency());
    // An item that has margins keeps showing them when they are no longer used.
    showMargins(options_.margins || anyMargin);
    showPrices();
}

void TNowyTowar::showMargins(bool shown) {
    marginHeader_->setVisible(shown);
    for (const LevelFields& l : levels_) {
        l.margin->setVisible(shown);
        // The label's mnemonic, for example Alt+1, leads to the margin list when that list shows
        // and to the net field otherwise.
        l.label->setBuddy(shown ? static_cast<QWidget*>(l.margin) : l.net);
    }
}

void TNowyTowar::showPrices() {
    CenaZakupu->setMoney(form_.purchaseNet());
    CenaZakupuBrutto->setMoney(form_.purchaseGross());
    // Fields are enabled only while writing and when form_ reports their level as typed, so in
    // View or Delete mode every field is disabled.
    const bool writing = mode() != EditorMode::Delete && mode() != EditorMode::View;
    for (size_t i = 0; i < levels_.size(); ++i) {
        const int level = static_cast<int>(i);
        const GoodsPriceForm::Level& prices = form_.level(level);
        const bool typed = form_.typed(level);
        for (controls::TNumInp* f : {levels_[i].net, levels_[i].gross}) {
            f->setEnabled(writing && typed);
            // Prices that follow a margin stand out in yellow.
            QPalette p = f->palette();
            // Only the disabled base colour changes, so typed levels shown disabled keep the
            // normal look.
            p.setColor(
                QPalette::Disabled, QPalette::Base,
                typed ? palette().color(QPalette::Disabled, QPalette::Base) : kMarginPriceColour);
            f->setPalette(p);
        }
        levels_[i].net->setMoney(prices.net);
        levels_[i].gross->setMoney(prices.gross);
    }
}

void TNowyTowar::priceLeft(controls::TNumInp* field) {
    // Callers pass only fields that are keys of leave_. showPrices then rereads every price, so
    // all fields show form_'s values after the change.
    leave_.value(field)();
    showPrices();
}

void TNowyTowar::marginChosen(int level) {
    const QString name = levels_.at(static_cast<size_t>(level)).margin->currentText();
    // A name that finds no margin passes nullopt to form_.
    const Margin* m = catalog_.margins.find(catalog_.margins.kodOfName(name));
    form_.marginChosen(level, m ? std::optional<Currency>(m->percent) : std::nullopt);
    showPrices();
}

void TNowyTowar::rateChosen() {
    form_.rateChanged(catalog_.rates.percentOfName(Vat->currentText()));
    showPrices();
}

void TNowyTowar::GrupaClick() {
    if (!pickGroup_)
        return;
    // The picker gets the current group's Kod and returns the chosen one; a return of 0 keeps the
    // text that was selected.
    const qint64 chosen = pickGroup_(rules_.groupKodOfName(ComboGrupa->currentText()));
    // The picker may have added, renamed or deleted groups.
    fillGroups(chosen != 0 ? rules_.groupNameOf(chosen) : ComboGrupa->currentText());
    ComboGrupa->setFocus();
}

GoodsData TNowyTowar::gather() const {
    GoodsData d;
    d.symbol = Symbol->text();
    d.nazwa = common::lfToCrLf(Nazwa->toPlainText());
    d.nazwaParag = NazwaParag->text();
    d.kodKres = KodKreskowy->text();
    d.swwku = SWWKU->text();
    d.jm = Jm->currentText();
    d.uwagi = Uwagi->text();
    d.usluga = Usluga->isChecked();
    // With nothing selected (index -1), the group keeps GoodsData's default; the same holds for
    // the VAT rate below.
    if (ComboGrupa->currentIndex() >= 0)
        d.grupa = rules_.groupKodOfName(ComboGrupa->currentText());
    if (Vat->currentIndex() >= 0)
        d.stawkaVat = catalog_.rates.kodOfName(Vat->currentText());
    d.cenaZakupu = form_.purchaseNet();
    for (size_t i = 0; i < levels_.size(); ++i) {
        d.marze[i] = catalog_.margins.kodOfName(levels_[i].margin->currentText());
        // Only the net sales prices go into the data; the gross ones are not gathered.
        d.cenySprzedazy[i] = form_.level(static_cast<int>(i)).net;
    }
    return d;
}

bool TNowyTowar::save() {
    // A price still being typed counts as left, with all that follows from it.
    if (auto* field = qobject_cast<controls::TNumInp*>(focusWidget()); leave_.contains(field))
        priceLeft(field);
    // Only Edit mode passes the record loaded at the start; other modes send an empty
    // EditedRecord.
    const auto saved =
        rules_.save(gather(), mode(), kod_, loaded_, windowTitle(), QDate::currentDate(),
                    mode() == EditorMode::Edit ? edited_ : shell::registers::EditedRecord{});
    return acceptSaved(saved);
}

TNowyTowar::Removal TNowyTowar::remove() {
    // Deletion uses the Kod and edited record read in the constructor.
    return removalOf(rules_.remove(kod_, edited_));
}

bool TNowyTowar::eventFilter(QObject* watched, QEvent* event) {
    // The Insert key in the group list opens the picker and is consumed, so the list never
    // receives it.
    if (watched == ComboGrupa && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        GrupaClick();
        return true;
    }
    // A price field holding 0 is emptied for typing when entered (not when its window merely
    // comes back).
    if (event->type() == QEvent::FocusIn) {
        auto* field = qobject_cast<controls::TNumInp*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (field && leave_.contains(field) && field->value() == 0.0 &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            field->clear();
    }
    // Every other event, including the FocusIn handled above, goes on to the base class.
    return RegisterEditor::eventFilter(watched, event);
}

}  // namespace catalogs::goods
