/*
 * The editor window of one sales document, run as a dialog for a new, duplicated, edited, viewed
 * or deleted document. Construction runs startOf() first, which reads the header from the list's
 * current record and settles the mode and captions; the form is then built, a draft is loaded
 * through `rules_` or made by newDraft(), and showDraft() pushes it into the widgets. The header
 * handlers keep payment days and payment date in step, pass the discount and price mode on to the
 * lines panel and keep the totals current. save() collects everything with gather() into a
 * SalesDraft for `rules_`, and `changed_` records edits so that reject() can ask before closing;
 * makeFrom(), if used, must run before exec().
 */
#include "sales/editor/sales_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/amounts.h"
#include "common/clock.h"
#include "common/controls/numeric_input.h"
#include "data/settings_store.h"
#include "messages/messages.h"
#include "sales/lines/document_totals.h"
#include "sales/lines/lines_panel.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_info.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/radio_choices.h"

namespace sales {

using shell::registers::DateField;
using shell::registers::EditedRecord;
using shell::registers::RegisterEditor;

namespace {

// Asked by reject(): the first for a new or duplicated document, the second for an edited one.
const QString kAbandonNewQuestion = QStringLiteral("Zrezygnować z tworzenia nowego dokumentu?");
const QString kAbandonChangesQuestion = QStringLiteral("Anulować wszystkie zmiany dokumentu?");
// Asked by allowLine() when another line has the same symbol; the row passed in picks the one for
// a new line (row below zero) or for a changed one. The `\r` splits each message into two lines.
const QString kSameSymbolAddQuestion =
    QStringLiteral("Na fakturze już jest pozycja o takim samym symbolu.\rDopisać nową pozycję?");
const QString kSameSymbolChangeQuestion = QStringLiteral(
    "Na fakturze już jest inna pozycja o takim samym symbolu.\rUwzględnić wprowadzone zmiany?");

// A right-aligned label for one of the totals under the grid.
QLabel* amountLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The column titles of the lines grid, handed to the panel as a hook so they follow the terms. A
// bill gets plain "Cena jed." and "Wartość"; otherwise the mode decides, so an invoice in gross
// mode shows "Cena brutto" and "Wart. brutto" and ends with a second "Wart. brutto" column.
QStringList columnTitles(const LineTerms& terms) {
    const bool net = terms.mode == PriceMode::Net;
    const QString price = terms.bill ? QStringLiteral("Cena jed.")
                          : net      ? QStringLiteral("Cena netto")
                                     : QStringLiteral("Cena brutto");
    const QString value = terms.bill ? QStringLiteral("Wartość")
                          : net      ? QStringLiteral("Wart. netto")
                                     : QStringLiteral("Wart. brutto");
    return {QStringLiteral("Lp"),          QStringLiteral("Symbol"),
            QStringLiteral("Nazwa"),       QStringLiteral("PKWiU"),
            QStringLiteral("Ilość"),       QStringLiteral("J.m."),
            QStringLiteral("Rabat"),       price,
            QStringLiteral("Vat"),         value,
            QStringLiteral("Wart. brutto")};
}

// A discount as the grid shows it: an empty cell for zero, otherwise the formatted amount with a
// percent sign.
QString discountText(Currency discount) {
    return discount.isZero() ? QString() : common::formatAmount(discount) + u'%';
}

// The text of a multi-line field as `Uwagi` keeps it: lines joined with CR, at most five.
QString memoText(const QPlainTextEdit* field) {
    return OptionMemo::fromText(field->toPlainText()).stored();
}

}  // namespace

// What the list's cursor decides before the window is built.
struct TNowaFaktura::Start {
    EditorMode mode = EditorMode::New;  // the mode the window runs in
    // The mode the caller asked for. It differs from `mode` when a read-only opening turns an edit
    // into a view, and it alone decides whether the constructor loads the record and whether it
    // runs the duplicate step.
    EditorMode asked = EditorMode::New;
    RegisterEditor::Captions captions;
    SalesOpening opening;
    SalesHeader header;
};

// Works out everything the base class needs before any widget exists. The kind passed in counts
// only for a new document or when there is no current record, because in every other mode the
// whole header is read from the record. Only Edit asks salesOpeningFor(); the captions are all
// built from the header's own kind and number.
TNowaFaktura::Start TNowaFaktura::startOf(EditorMode mode, const QString& kind,
                                          engine::Table* current) {
    Start s;
    s.asked = s.mode = mode;
    s.header.rodzajDok = kind;
    if (current && mode != EditorMode::New)
        s.header = headerFields().read(*current);
    const QString ownKind = s.header.rodzajDok;
    if (mode == EditorMode::Edit)
        s.opening = salesOpeningFor(s.header);
    const QString rest = kindInTitle(ownKind) + s.header.numer;
    s.captions.add = newDocumentTitle(ownKind);
    s.captions.edit = editTitle(ownKind, s.header.numer);
    s.captions.remove = deleteTitle(ownKind, s.header.numer);
    s.captions.view = QStringLiteral("Podgląd ") + rest;
    // A read-only opening turns Edit into View; `asked` keeps Edit, so the record is still loaded
    // in full.
    if (s.opening.access == SalesAccess::ReadOnly)
        s.mode = EditorMode::View;
    return s;
}

// Delegates, so that startOf() has run before RegisterEditor receives the mode and captions.
TNowaFaktura::TNowaFaktura(shell::company::CompanyData& company,
                           shell::choosers::CounterpartyChooser& counterparties,
                           shell::choosers::GoodsChooser& goods, EditorMode mode,
                           const QString& kind, engine::Table* current, QWidget* parent)
    : TNowaFaktura(company, counterparties, goods, startOf(mode, kind, current), current, parent) {}

TNowaFaktura::TNowaFaktura(shell::company::CompanyData& company,
                           shell::choosers::CounterpartyChooser& counterparties,
                           shell::choosers::GoodsChooser& goods, const Start& start,
                           engine::Table* current, QWidget* parent)
    : RegisterEditor(start.mode, start.captions, parent),
      company_(company),
      goods_(goods),
      rules_(company),
      kind_(start.header.rodzajDok),
      access_(start.opening.access),
      loaded_(start.header) {
    setObjectName(QStringLiteral("TNowaFaktura"));
    // Any message from the opening appears before the form is built.
    if (!start.opening.message.isEmpty())
        shell::showMessage(start.opening.message);
    data::SettingsStore store(company.TableOpcje);
    // The options have to be loaded before buildForm(), which copies their issuing part into the
    // lines panel.
    options_ = InvoiceOptions::load(store);
    nextButton()->hide();
    buildForm(counterparties);

    std::optional<SalesDraft> draft;
    // A record is loaded only when the caller asked for something other than New and a current
    // record exists; `edited_` keeps that record for save() and remove(). A load that yields
    // nothing falls back to a fresh draft.
    if (current && start.asked != EditorMode::New) {
        edited_ = EditedRecord::of(*current);
        draft = rules_.load(loaded_.kod);
    }
    if (!draft)
        draft = newDraft();
    // Duplicate turns the loaded draft into a new document of the same kind: new number, today's
    // dates, no stock links.
    if (start.asked == EditorMode::Duplicate)
        makeNew(*draft, kind_);
    showDraft(*draft);

    QWidget* first = nabywca_->symbolBox();
    if (start.mode == EditorMode::View)
        first = cancelButton();
    else if (start.mode == EditorMode::Delete)
        first = saveButton();
    finishForm(first);
    // View and Delete lock every input except the save and cancel buttons and make both
    // counterparty groups read-only.
    const bool looking = start.mode == EditorMode::View || start.mode == EditorMode::Delete;
    if (looking) {
        nabywca_->setReadOnly(true);
        odbiorca_->setReadOnly(true);
        lockAllBut({});
    }
    // With stock-only access, only the stock check box is left open, and it takes the focus.
    if (access_ == SalesAccess::StockOnly) {
        lockAllBut({Aktualizuj});
        Aktualizuj->setFocus();
    }
    // Reset last, because the setters in showDraft() fire `toggled` and similar signals that mark
    // the document changed.
    changed_ = false;
}

// `declined_` is set by makeFrom() when the user refuses a further invoice; the dialog then never
// appears and the result is Rejected.
int TNowaFaktura::exec() {
    if (declined_)
        return QDialog::Rejected;
    return RegisterEditor::exec();
}

void TNowaFaktura::setIssuer(const QString& name, const QString& signature) {
    // Used by gather() for a new or duplicated document only, so it has to be set before save();
    // an edited document keeps its stored issuer.
    issuer_ = name;
    issuerSignature_ = signature;
}

// ------------------------------------------------------------------------------- the form

void TNowaFaktura::buildForm(shell::choosers::CounterpartyChooser& counterparties) {
    // The build order matters: `kind_` and `options_` must already be set, and the header fields
    // are created before the buyer group's Enter target is set to `Numer` at the end.
    counterpartyTabs_ = new QTabWidget(this);
    nabywca_ = new shell::registers::CounterpartyGroup(counterparties, counterpartyTabs_,
                                                       QStringLiteral("Symbo&l"));
    odbiorca_ = new shell::registers::CounterpartyGroup(counterparties, counterpartyTabs_,
                                                        QStringLiteral("Symbo&l"));
    counterpartyTabs_->addTab(nabywca_, QStringLiteral("Nabywca"));
    counterpartyTabs_->addTab(odbiorca_, QStringLiteral("Odbiorca"));
    connect(nabywca_, &shell::registers::CounterpartyGroup::counterpartyChanged, this,
            &TNowaFaktura::buyerChosen);
    connect(odbiorca_, &shell::registers::CounterpartyGroup::counterpartyChanged, this,
            &TNowaFaktura::recipientChosen);

    // The hooks let the panel read the editor's live state whenever it values or accepts a line:
    // the current terms, the discount field and the same-symbol check.
    LinesPanel::Hooks hooks;
    hooks.terms = [this] { return terms(); };
    hooks.discount = [this] { return Rabat->money(); };
    hooks.allow = [this](const DocumentLine& line, int row) { return allowLine(line, row); };
    hooks.titles = columnTitles;
    hooks.discountText = discountText;
    IssuingOptions issuing = options_.issuing;
    lines_ = new LinesPanel(company_, issuing, goods_, std::move(hooks), this);
    connect(lines_, &LinesPanel::linesChanged, this, &TNowaFaktura::linesChanged);
    // The grid's key presses pass through eventFilter(), where Enter in delete mode presses the
    // delete button.
    lines_->grid()->installEventFilter(this);

    SumyVat = new QTableWidget(0, 4, this);
    SumyVat->setObjectName(QStringLiteral("SumyVat"));
    SumyVat->setHorizontalHeaderLabels({QStringLiteral("Stawka"), QStringLiteral("Netto"),
                                        QStringLiteral("Vat"), QStringLiteral("Brutto")});
    SumyVat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SumyVat->verticalHeader()->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Zakladki"));
    tabs_->addTab(lines_, QStringLiteral("Pozycje"));
    tabs_->addTab(SumyVat, QStringLiteral("Sumy wg stawek VAT"));
    tabs_->addTab(buildInfoTab(), QStringLiteral("Info"));
    // A bill has no VAT summary, so the tab at index 1 is hidden.
    if (isBill(kind_))
        tabs_->setTabVisible(1, false);

    SumaNetto = amountLabel(this, "SumaNetto");
    SumaVat = amountLabel(this, "SumaVat");
    SumaBrutto = amountLabel(this, "SumaBrutto");
    LiczbaPozycji = new QLabel(this);
    LiczbaPozycji->setObjectName(QStringLiteral("LiczbaPozycji"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(LiczbaPozycji);
    totals->addStretch();
    auto* nettoLabel = new QLabel(QStringLiteral("Netto"), this);
    auto* vatLabel = new QLabel(QStringLiteral("Vat"), this);
    BruttoLabel =
        new QLabel(isBill(kind_) ? QStringLiteral("Razem") : QStringLiteral("Brutto"), this);
    // Each total gets its own caption; a bill keeps only the gross amount, captioned "Razem", and
    // hides the net and VAT pairs.
    for (auto [label, amount] : {std::pair{nettoLabel, SumaNetto}, std::pair{vatLabel, SumaVat},
                                 std::pair{BruttoLabel, SumaBrutto}}) {
        totals->addWidget(label);
        totals->addWidget(amount);
    }
    if (isBill(kind_))
        for (QWidget* w : {static_cast<QWidget*>(nettoLabel), static_cast<QWidget*>(SumaNetto),
                           static_cast<QWidget*>(vatLabel), static_cast<QWidget*>(SumaVat)})
            w->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(counterpartyTabs_, 1);
    top->addWidget(buildHeaderFields());
    top->addWidget(buildOptionsFields());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildStockFields());
    bottom->addLayout(buttonRow(), 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(tabs_, 1);
    all->addLayout(totals);
    all->addLayout(bottom);
    nabywca_->setEnterTarget(Numer);
    resize(1000, 650);
}

QWidget* TNowaFaktura::buildHeaderFields() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    Numer = shell::registers::textField(box, "Numer", kNumberTextMaxLength);
    auto* numerLabel = new QLabel(QStringLiteral("&Numer"), box);
    numerLabel->setBuddy(Numer);
    form->addRow(numerLabel, Numer);
    DataWyst = shell::registers::namedDateField(box, "DataWyst");
    form->addRow(QStringLiteral("Data wystawienia"),
                 shell::registers::dateWithCalendar(DataWyst, box));
    DataSprzed = shell::registers::namedDateField(box, "DataSprzed");
    auto* sprzedLabel = new QLabel(QStringLiteral("Data do&stawy/wyk."), box);
    sprzedLabel->setBuddy(DataSprzed);
    form->addRow(sprzedLabel, shell::registers::dateWithCalendar(DataSprzed, box));
    FormaPlat = new QComboBox(box);
    FormaPlat->setObjectName(QStringLiteral("FormaPlat"));
    FormaPlat->setEditable(true);
    FormaPlat->addItems(InvoiceOptions::paymentForms());
    FormaPlat->lineEdit()->setMaxLength(20);
    form->addRow(QStringLiteral("Forma płatności"), FormaPlat);
    PlatDni = new controls::TNumInp(box);
    PlatDni->setObjectName(QStringLiteral("PlatDni"));
    PlatDni->setDecimals(0);
    // The box accepts up to 99999, but paymentDaysLeft() turns back anything above
    // kMaxPaymentDays.
    PlatDni->setRange(0, 99999);
    DataPlat = shell::registers::namedDateField(box, "DataPlat");
    auto* days = new QHBoxLayout;
    days->addWidget(PlatDni);
    days->addLayout(shell::registers::dateWithCalendar(DataPlat, box));
    auto* dniLabel = new QLabel(QStringLiteral("&Dni,    tj. do"), box);
    dniLabel->setBuddy(PlatDni);
    form->addRow(dniLabel, days);

    // `textEdited` fires only on typing, so the programmatic setText() calls in showDraft() do not
    // mark the document changed.
    for (QLineEdit* f : {static_cast<QLineEdit*>(Numer), static_cast<QLineEdit*>(DataWyst),
                         static_cast<QLineEdit*>(DataSprzed), static_cast<QLineEdit*>(DataPlat)})
        connect(f, &QLineEdit::textEdited, this, &TNowaFaktura::markChanged);
    connect(DataWyst, &DateField::exited, this, &TNowaFaktura::issueDateLeft);
    connect(DataPlat, &DateField::exited, this, &TNowaFaktura::paymentDateLeft);
    connect(PlatDni, &controls::TNumInp::valueChanged, this, &TNowaFaktura::paymentDaysLeft);
    // `textActivated` fires only when the user picks an entry, which is when a term such as
    // "Przelew 14 dni" is split into form and days.
    connect(FormaPlat, &QComboBox::textActivated, this, &TNowaFaktura::paymentFormChosen);
    connect(FormaPlat, &QComboBox::editTextChanged, this, &TNowaFaktura::markChanged);
    return box;
}

QWidget* TNowaFaktura::buildOptionsFields() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    Rabat = new controls::TNumInp(box);
    Rabat->setObjectName(QStringLiteral("Rabat"));
    Rabat->setDecimals(1);
    // The discount is a percentage from 0 to 99 with one decimal.
    Rabat->setRange(0, 99);
    auto* rabatLabel = new QLabel(QStringLiteral("Ra&bat %"), box);
    rabatLabel->setBuddy(Rabat);
    form->addRow(rabatLabel, Rabat);
    PoziomCen = new QComboBox(box);
    PoziomCen->setObjectName(QStringLiteral("PoziomCen"));
    PoziomCen->addItems(
        {QStringLiteral("Ceny 1"), QStringLiteral("Ceny 2"), QStringLiteral("Ceny 3")});
    form->addRow(QStringLiteral("Poziom cen"), PoziomCen);
    Zamowienie = shell::registers::textField(box, "Zamowienie", 20);
    form->addRow(QStringLiteral("Na podst. otrzymanego zamówienia"), Zamowienie);
    Odebral = shell::registers::textField(box, "Odebral", 30);
    auto* odebralLabel = new QLabel(QStringLiteral("&Odbiorca"), box);
    odebralLabel->setBuddy(Odebral);
    form->addRow(odebralLabel, Odebral);
    Konto = new QComboBox(box);
    Konto->setObjectName(QStringLiteral("Konto"));
    form->addRow(QStringLiteral("Konto"), Konto);
    column->addLayout(form);

    auto* vat = new QGroupBox(QStringLiteral("Vat liczony od cen"), box);
    auto* vatRows = new QHBoxLayout(vat);
    // Button id 0 is net and id 1 is gross; modeSwitched() is connected to `idClicked`, which
    // fires only on a user's click.
    vatMode_ = shell::registers::addRadioChoices(
        vat, vatRows,
        {{QStringLiteral("RadioNetto"), QStringLiteral("Netto"), 0},
         {QStringLiteral("RadioBrutto"), QStringLiteral("Brutto"), 1}});
    RadioNetto = qobject_cast<QRadioButton*>(vatMode_->button(0));
    RadioBrutto = qobject_cast<QRadioButton*>(vatMode_->button(1));
    vatBox_ = vat;
    column->addWidget(vat);
    Odwrotne = checkBox(box, "Odwrotne", QStringLiteral("Odwrotne obciążenie"));
    JestParagon = checkBox(box, "JestParagon", QStringLiteral("&Wystawiono paragon fiskalny"));
    DrukujDatePlat = checkBox(box, "DrukujDatePlat", QStringLiteral("Drukuj datę płatności"));
    DrukujMiesiac =
        checkBox(box, "DrukujMiesiac", QStringLiteral("Drukuj miesiąc i rok sprzedaży"));
    Obca = checkBox(box, "Obca", QStringLiteral("Drukuj 'zapłacono' zamiast"));
    // `toggled` also fires on setChecked(), so showDraft() sets `changed_`; the constructor and
    // makeFrom() reset it afterwards.
    for (QCheckBox* c : {Odwrotne, JestParagon, DrukujDatePlat, DrukujMiesiac, Obca}) {
        column->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &TNowaFaktura::markChanged);
    }
    column->addStretch();
    // A bill is always valued net (see priceMode()), so the VAT mode choice is hidden.
    if (isBill(kind_))
        vat->hide();

    // The company data decides whether reverse charge is offered and which accounts the box lists.
    // Each entry is the bank, a backslash and the number, the same text showDraft() looks for when
    // it matches the account stored in `Uwagi`.
    data::SettingsStore store(company_.TableOpcje);
    shell::companydata::CompanyInfo company;
    company.load(store);
    Odwrotne->setVisible(company.reverseCharge);
    for (const shell::companydata::BankAccount& a : company.accounts())
        Konto->addItem(a.bank + u'\\' + a.number);
    // With fewer than two accounts the box is hidden, but gather() still stores the single account
    // if there is one.
    Konto->setVisible(Konto->count() >= 2);

    connect(Rabat, &controls::TNumInp::valueChanged, this, &TNowaFaktura::discountLeft);
    connect(PoziomCen, &QComboBox::activated, this, &TNowaFaktura::markChanged);
    connect(vatMode_, &QButtonGroup::idClicked, this, &TNowaFaktura::modeSwitched);
    connect(Odwrotne, &QCheckBox::toggled, this, &TNowaFaktura::reverseChargeSwitched);
    // Printing "zapłacono" and printing the payment date exclude each other, so the second box is
    // disabled while the first is ticked.
    connect(Obca, &QCheckBox::toggled, this, [this](bool on) { DrukujDatePlat->setEnabled(!on); });
    connect(Zamowienie, &QLineEdit::textEdited, this, &TNowaFaktura::markChanged);
    connect(Odebral, &QLineEdit::textEdited, this, &TNowaFaktura::markChanged);
    connect(Konto, &QComboBox::activated, this, &TNowaFaktura::markChanged);
    return box;
}

QWidget* TNowaFaktura::buildStockFields() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    Aktualizuj = checkBox(box, "Aktualizuj",
                          kind_ == kOrderKind ? QStringLiteral("Rezerwuj w magazynie")
                                              : QStringLiteral("Aktualizuj magazyn"));
    WZ = checkBox(box, "WZ", QStringLiteral("WZ z datą"));
    DataWZ = shell::registers::namedDateField(box, "DataWZ");
    row->addWidget(Aktualizuj);
    row->addWidget(WZ);
    row->addLayout(shell::registers::dateWithCalendar(DataWZ, box));
    // Both boxes re-run showStockBox(), because the WZ box and its date depend on the stock box
    // being ticked.
    connect(Aktualizuj, &QCheckBox::toggled, this, [this] {
        markChanged();
        showStockBox();
    });
    connect(WZ, &QCheckBox::toggled, this, [this] {
        markChanged();
        showStockBox();
    });
    return box;
}

QWidget* TNowaFaktura::buildInfoTab() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    Pole1 = new QPlainTextEdit(box);
    Pole1->setObjectName(QStringLiteral("Pole1"));
    Pole2 = new QPlainTextEdit(box);
    Pole2->setObjectName(QStringLiteral("Pole2"));
    form->addRow(QStringLiteral("Pole 1"), Pole1);
    form->addRow(QStringLiteral("Pole 2"), Pole2);
    // The filter stops Enter from adding lines beyond the memo limit (see eventFilter()).
    for (QPlainTextEdit* p : {Pole1, Pole2}) {
        p->installEventFilter(this);
        connect(p, &QPlainTextEdit::textChanged, this, &TNowaFaktura::markChanged);
    }
    return box;
}

// ------------------------------------------------------------------------------- the document

SalesDraft TNowaFaktura::newDraft() const {
    // A fresh document built from the company's invoice options. All three dates start at today. A
    // receipt always starts with "Gotówka"; other kinds take the configured payment form by index,
    // and an index outside the list gives an empty form.
    SalesDraft d;
    SalesHeader& h = d.header;
    h.rodzajDok = kind_;
    h.dataWyst = h.dataSprzed = h.dataPlat = common::today();
    h.formaPlat = kind_ == kReceiptKind
                      ? QStringLiteral("Gotówka")
                      : InvoiceOptions::paymentForms().value(options_.paymentForm);
    h.drukujDatePlat = options_.printPaymentDate;
    h.obca = options_.printPaidInstead;
    h.drukujMiesiac = options_.printSaleMonth;
    // When the recipient is to be printed only if it differs from the buyer, Field 1 starts empty.
    const bool emptyField1 = options_.recipientOnlyWhenOther;
    h.uwagi = packRemarks(
        {emptyField1 ? QString() : options_.field1.stored(), options_.field2.stored(), QString()});
    // A bill always starts net; other kinds take the invoice price mode from the options. The
    // stored level starts at the first price level.
    d.mode = isBill(kind_) ? PriceMode::Net : options_.issuing.invoicePriceMode;
    h.poziomCen = storedPriceLevel(0, d.mode);
    // Orders reserve stock according to their own option; other kinds that move stock follow the
    // update option. An order never gets a WZ.
    d.updateStock =
        kind_ == kOrderKind ? options_.reserveStock : movesStock(kind_) && options_.updateStock;
    d.withWz = kind_ != kOrderKind && movesStock(kind_) && options_.issueWz;
    d.wzDate = common::today();
    return d;
}

// Turns a loaded draft into a new document of `kind`. The document's code, sequence number and
// stock links are cleared, the number is fetched again and the issue and sale dates move to today.
// The payment date follows from the kept days: with 14 days and today as day D it becomes D+14.
// `loaded_` is replaced, so gather() starts from this new header.
void TNowaFaktura::makeNew(SalesDraft& d, const QString& kind) {
    kind_ = kind;
    SalesHeader& h = d.header;
    h.rodzajDok = kind;
    h.kod = h.numerKolejny = 0;
    h.dataWyst = h.dataSprzed = common::today();
    h.dataPlat = h.dataWyst.addDays(h.platDni);
    h.magazyn = 0;
    h.wz = false;
    h.dokMag = 0;
    d.wzDate = common::today();
    proposedNumber_ = rules_.proposedNumber(kind);
    h.numer = proposedNumber_;
    d.updateStock =
        kind == kOrderKind ? options_.reserveStock : movesStock(kind) && options_.updateStock;
    d.withWz = kind != kOrderKind && movesStock(kind) && options_.issueWz;
    loaded_ = h;
}

void TNowaFaktura::showDraft(const SalesDraft& d) {
    const SalesHeader& h = d.header;
    // In New mode the window shows the proposed number rather than the stored one; it is fetched
    // only once, unless makeNew() already set it.
    if (mode() == EditorMode::New && proposedNumber_.isEmpty())
        proposedNumber_ = rules_.proposedNumber(kind_);
    nabywca_->showVersion(h.nabywca, h.nabywcaKod);
    odbiorca_->showVersion(h.odbiorca, h.odbiorcaKod);
    Numer->setText(mode() == EditorMode::New ? proposedNumber_ : h.numer);
    DataWyst->setDate(h.dataWyst);
    DataSprzed->setDate(h.dataSprzed);
    // The days first: taking them sets the payment date, which the stored one then overrides.
    PlatDni->setValue(h.platDni);
    shownPaymentDays_ = h.platDni;
    DataPlat->setDate(h.dataPlat);
    FormaPlat->setEditText(h.formaPlat);
    shownDiscount_ = h.rabat;
    Rabat->setMoney(h.rabat);
    // The stored level is clamped to the three entries of the combo box.
    PoziomCen->setCurrentIndex(std::clamp(priceLevelOf(h.poziomCen), 0, 2));
    (d.mode == PriceMode::Gross ? RadioBrutto : RadioNetto)->setChecked(true);
    Odwrotne->setChecked(h.reverseCharge);
    JestParagon->setChecked(h.jestParagon);
    DrukujDatePlat->setChecked(h.drukujDatePlat);
    DrukujMiesiac->setChecked(h.drukujMiesiac);
    Obca->setChecked(h.obca);
    DrukujDatePlat->setEnabled(!h.obca);
    Zamowienie->setText(h.zamowienie);
    Odebral->setText(h.odebral);
    const Remarks remarks = unpackRemarks(h.uwagi);
    Pole1->setPlainText(OptionMemo::fromStored(remarks.field1).text());
    Pole2->setPlainText(OptionMemo::fromStored(remarks.field2).text());
    // An account stored in `Uwagi` that the company list no longer has is added, so it is still
    // shown and saved back. An empty stored account leaves the current selection as it is.
    if (!remarks.account.isEmpty() && Konto->findText(remarks.account) < 0)
        Konto->addItem(remarks.account);
    if (!remarks.account.isEmpty())
        Konto->setCurrentIndex(Konto->findText(remarks.account));
    Aktualizuj->setChecked(d.updateStock);
    WZ->setChecked(d.withWz);
    // A draft without a valid WZ date shows the issue date instead.
    DataWZ->setDate(d.wzDate.isValid() ? d.wzDate : h.dataWyst);
    showStockBox();
    // Applies the reverse charge rule (net only, radios locked) to the restored state before the
    // lines are shown and the totals recomputed.
    reverseChargeSwitched();
    lines_->setLines(d.lines);
    showTotals();
}

void TNowaFaktura::showStockBox() {
    // Kinds that do not move stock get both boxes unchecked, and an order never keeps the WZ box
    // ticked. The stock box's enabled state is left alone once a source document is set, because
    // makeFrom() has locked it. The WZ box needs full access and the stock box ticked. For an
    // order with full access, `stock` is true but `issues` is false, so WZ stays disabled.
    const bool stock = movesStock(kind_) && access_ != SalesAccess::ReadOnly;
    const bool issues = stock && kind_ != kOrderKind;
    if (!movesStock(kind_)) {
        Aktualizuj->setChecked(false);
        WZ->setChecked(false);
    }
    if (kind_ == kOrderKind)
        WZ->setChecked(false);
    if (!sourceKod_)
        Aktualizuj->setEnabled(stock);
    WZ->setEnabled(issues && Aktualizuj->isChecked() && access_ == SalesAccess::Full);
    DataWZ->setEnabled(WZ->isEnabled() && WZ->isChecked());
}

void TNowaFaktura::lockAllBut(const QList<QWidget*>& open) {
    // Disables every line edit, combo box, button (check boxes and radios included) and text field
    // in the window, in nested widgets too, except those listed and the save and cancel buttons.
    // The lines panel is always made read-only.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (input && !open.contains(w) && w != saveButton() && w != cancelButton())
            w->setEnabled(false);
    }
    lines_->setEditable(false);
}

SalesDraft TNowaFaktura::gather() const {
    SalesDraft d;
    // Starts from `loaded_`, so header fields the form never shows, such as `rejVat`, `ksiega` and
    // the correction and order links, are carried over as they were loaded.
    d.header = loaded_;
    SalesHeader& h = d.header;
    h.rodzajDok = kind_;
    if (mode() == EditorMode::New || mode() == EditorMode::Duplicate)
        h.kod = h.numerKolejny = 0;
    h.numer = Numer->text();
    h.dataWyst = DataWyst->date();
    h.dataSprzed = DataSprzed->date();
    h.dataPlat = DataPlat->date();
    h.platDni = static_cast<int>(PlatDni->value());
    h.formaPlat = FormaPlat->currentText();
    // A group without a chosen counterparty stores kNoCounterparty in both the number and the
    // code.
    h.nabywca = nabywca_->hasCounterparty() ? nabywca_->numer() : kNoCounterparty;
    h.nabywcaKod = nabywca_->hasCounterparty() ? nabywca_->kod() : kNoCounterparty;
    h.odbiorca = odbiorca_->hasCounterparty() ? odbiorca_->numer() : kNoCounterparty;
    h.odbiorcaKod = odbiorca_->hasCounterparty() ? odbiorca_->kod() : kNoCounterparty;
    h.rabat = Rabat->money();
    h.jestParagon = JestParagon->isChecked();
    h.drukujDatePlat = DrukujDatePlat->isChecked();
    h.drukujMiesiac = DrukujMiesiac->isChecked();
    h.obca = Obca->isChecked();
    h.zamowienie = Zamowienie->text();
    h.reverseCharge = Odwrotne->isChecked();
    h.odebral = Odebral->text();
    // The stored level packs the combo index together with the effective mode, which is always net
    // for a bill or under reverse charge.
    h.poziomCen = storedPriceLevel(PoziomCen->currentIndex(), priceMode());
    // With a single account it is the one chosen, though the box stays hidden.
    const QString account = Konto->count() > 0 ? Konto->currentText() : QString();
    h.uwagi = packRemarks({memoText(Pole1), memoText(Pole2), account});
    if (mode() != EditorMode::Edit) {
        h.wystawil = issuer_;
        h.wystawilSyg = issuerSignature_;
    }
    d.proposedNumber = proposedNumber_;
    d.lines = lines_->lines();
    d.mode = priceMode();
    d.updateStock = Aktualizuj->isChecked();
    d.withWz = WZ->isChecked();
    d.wzDate = DataWZ->date();
    d.sourceKod = sourceKod_;
    return d;
}

void TNowaFaktura::makeFrom(qint64 sourceKod) {
    // A source that does not load leaves the window untouched.
    std::optional<SalesDraft> source = rules_.load(sourceKod);
    if (!source)
        return;
    const SalesHeader from = source->header;
    // If the source has already been turned into an invoice that still loads, the user is asked
    // whether to issue another. Refusing sets `declined_`, and exec() then returns Rejected
    // without showing the window.
    if (from.kodRealizacji > 0) {
        if (std::optional<SalesDraft> invoice = rules_.load(from.kodRealizacji)) {
            if (!shell::askYes(furtherInvoiceQuestion(from.rodzajDok, invoice->header.numer))) {
                declined_ = true;
                return;
            }
        }
    }
    // Set before showDraft(), so the showStockBox() run inside it leaves the stock box's enabled
    // state alone.
    sourceKod_ = sourceKod;
    SalesDraft d = *source;
    makeNew(d, kInvoiceKind);
    d.header.dataPlat = d.header.dataWyst.addDays(d.header.platDni);
    // The new invoice takes its issuer from setIssuer() and starts without the source's links to
    // an order or a realization.
    d.header.wystawil.clear();
    d.header.wystawilSyg.clear();
    d.header.kodRealizacji = d.header.kodZamowienia = 0;
    // The goods the source took out or set aside are this invoice's to issue.
    if (from.magazyn > 0)
        d.updateStock = true;
    d.sourceKod = sourceKod;
    showDraft(d);
    setWindowTitle(newDocumentTitle(kInvoiceKind) + QStringLiteral(" na podstawie") +
                   sourceInTitle(from.rodzajDok) + Numer->text());
    // The buyer, recipient, lines and stock choice all come from the source and are locked; only
    // the header fields stay editable.
    nabywca_->setReadOnly(true);
    odbiorca_->setReadOnly(true);
    lines_->setEditable(false);
    Aktualizuj->setEnabled(false);
    showStockBox();
    changed_ = false;
}

PriceMode TNowaFaktura::priceMode() const {
    // Bills and reverse charge documents are valued net whatever the radio shows.
    if (isBill(kind_) || Odwrotne->isChecked())
        return PriceMode::Net;
    return RadioBrutto->isChecked() ? PriceMode::Gross : PriceMode::Net;
}

LineTerms TNowaFaktura::terms() const {
    LineTerms t;
    t.mode = priceMode();
    // The panel counts price levels from 1, so the combo entry "Ceny 2" (index 1) becomes level 2.
    t.priceLevel = PoziomCen->currentIndex() + 1;
    t.bill = isBill(kind_);
    // A shortage is told by the save, which marks the short line.
    t.showStock = false;
    return t;
}

// ------------------------------------------------------------------------------- the lines

const QList<DocumentLine>& TNowaFaktura::lines() const {
    return lines_->lines();
}

QString TNowaFaktura::cellText(int row, int column) const {
    return lines_->cellText(row, column);
}

QTableWidget* TNowaFaktura::grid() const {
    return lines_->grid();
}

// These button handlers only forward to the lines panel, which does the work.
void TNowaFaktura::TowaryClick() {
    lines_->TowaryClick();
}

void TNowaFaktura::EdytujClick() {
    lines_->EdytujClick();
}

void TNowaFaktura::UsunPozycjeClick() {
    lines_->UsunPozycjeClick();
}

bool TNowaFaktura::allowLine(const DocumentLine& line, int row) {
    // Called through the panel's hook before a line is added (row below zero) or changed (its
    // row). The row itself is skipped so that a line never clashes with itself. The first clash
    // decides by the user's answer; with the warning switched off, every line is allowed.
    if (!options_.issuing.warnSameSymbol)
        return true;
    const QList<DocumentLine>& all = lines_->lines();
    for (int i = 0; i < all.size(); ++i) {
        if (i != row && all[i].symbol == line.symbol)
            return shell::askYes(row < 0 ? kSameSymbolAddQuestion : kSameSymbolChangeQuestion);
    }
    return true;
}

// Any change reported by the panel marks the document changed and refreshes the totals.
void TNowaFaktura::linesChanged() {
    changed_ = true;
    showTotals();
}

void TNowaFaktura::showTotals() {
    // Under reverse charge no VAT is shown: the VAT column reads "----" and gross is shown equal
    // to net, both in the totals and in each rate row. The rate table is resized to the number of
    // rates every time.
    const DocumentTotals totals = DocumentTotals::of(lines_->lines(), priceMode());
    const bool reverse = Odwrotne->isChecked();
    SumaNetto->setText(common::formatAmount(totals.net));
    SumaVat->setText(reverse ? QStringLiteral("----") : common::formatAmount(totals.vat));
    SumaBrutto->setText(common::formatAmount(reverse ? totals.net : totals.gross));
    LiczbaPozycji->setText(QStringLiteral("Liczba pozycji: %1").arg(lines_->lines().size()));
    SumyVat->setRowCount(static_cast<int>(totals.rates.size()));
    for (int r = 0; r < totals.rates.size(); ++r) {
        const RateTotal& rate = totals.rates[r];
        const QStringList texts{rate.name, common::formatAmount(rate.net),
                                reverse ? QStringLiteral("----") : common::formatAmount(rate.vat),
                                common::formatAmount(reverse ? rate.net : rate.gross)};
        for (int c = 0; c < texts.size(); ++c)
            SumyVat->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
}

// ------------------------------------------------------------------------------- the header

void TNowaFaktura::buyerChosen() {
    // A chosen buyer brings its own price level (clamped to the three entries) and discount; the
    // new discount is offered to the lines at once.
    changed_ = true;
    if (!nabywca_->hasCounterparty())
        return;
    const shell::choosers::ChosenCounterparty& chosen = nabywca_->chosen();
    PoziomCen->setCurrentIndex(std::clamp(chosen.data.priceLevel, 0, 2));
    Rabat->setMoney(chosen.data.rabat);
    discountLeft();
    // With the option to print the recipient only when it differs, Field 1 is cleared as long as
    // there is no separate recipient.
    if (options_.recipientOnlyWhenOther && !odbiorca_->hasCounterparty())
        Pole1->clear();
    // Without a recipient of its own, the recipient tab shows the buyer.
    if (!odbiorca_->hasCounterparty())
        odbiorca_->showVersion(nabywca_->numer(), nabywca_->kod());
}

void TNowaFaktura::recipientChosen() {
    changed_ = true;
}

void TNowaFaktura::discountLeft() {
    // Acts only when the value differs from the last one taken, so repeated signals for the same
    // discount do not offer it to the lines again.
    const Currency now = Rabat->money();
    if (now == shownDiscount_)
        return;
    shownDiscount_ = now;
    changed_ = true;
    lines_->offerDiscount(now);
}

void TNowaFaktura::modeSwitched() {
    // Switching between net and gross re-values every line under the new terms.
    lines_->revalue();
}

void TNowaFaktura::reverseChargeSwitched() {
    // Reverse charge forces net pricing and re-values the lines if they were gross. The net and
    // gross radios can change only in New and Duplicate, or in Edit with full access, and never
    // under reverse charge.
    const bool reverse = Odwrotne->isChecked();
    if (reverse && RadioBrutto->isChecked()) {
        RadioNetto->setChecked(true);
        lines_->revalue();
    }
    const bool editable = mode() == EditorMode::New || mode() == EditorMode::Duplicate ||
                          (mode() == EditorMode::Edit && access_ == SalesAccess::Full);
    RadioNetto->setEnabled(editable && !reverse);
    RadioBrutto->setEnabled(editable && !reverse);
    showTotals();
}

void TNowaFaktura::issueDateLeft() {
    // Payment date = issue date + days; with issue day D and 14 days it becomes D+14. Without an
    // issue date nothing changes.
    if (DataWyst->hasDate())
        DataPlat->setDate(DataWyst->date().addDays(static_cast<qint64>(PlatDni->value())));
}

void TNowaFaktura::paymentDaysLeft() {
    // Days above kMaxPaymentDays are refused with a message, the last accepted value is put back
    // and the field takes the focus; accepted days move the payment date.
    const int days = static_cast<int>(PlatDni->value());
    if (days > kMaxPaymentDays) {
        shell::showMessage(kTooManyDaysMessage, windowTitle());
        PlatDni->setValue(shownPaymentDays_);
        PlatDni->setFocus();
        return;
    }
    shownPaymentDays_ = days;
    changed_ = true;
    issueDateLeft();
}

void TNowaFaktura::paymentDateLeft() {
    // Works backwards from the dates: with issue day D and payment day D+30 the days become 30. A
    // payment date before the issue date, or more than kMaxPaymentDays after it, is refused with a
    // message and leaves the days as they were.
    if (!DataWyst->hasDate() || !DataPlat->hasDate())
        return;
    const qint64 days = DataWyst->date().daysTo(DataPlat->date());
    if (days < 0 || days > kMaxPaymentDays) {
        shell::showMessage(days < 0 ? kEarlyPaymentDateMessage : kFarPaymentDateMessage,
                           windowTitle());
        DataPlat->setFocus();
        return;
    }
    PlatDni->setValue(static_cast<double>(days));
    shownPaymentDays_ = static_cast<int>(days);
}

void TNowaFaktura::paymentFormChosen(const QString& text) {
    // A term with days, such as "Przelew 7 dni", becomes the form "Przelew" with 7 days and a
    // recomputed payment date; any other form only marks the document changed.
    const PaymentFormChoice choice = paymentFormChoice(text);
    changed_ = true;
    if (choice.days < 0)
        return;
    FormaPlat->setEditText(choice.form);
    PlatDni->setValue(choice.days);
    shownPaymentDays_ = choice.days;
    issueDateLeft();
}

// ------------------------------------------------------------------------------- save, delete

bool TNowaFaktura::save() {
    // Symbols typed but not yet taken are taken first, so that gather() sees those counterparties.
    nabywca_->takeTypedSymbol();
    odbiorca_->takeTypedSymbol();
    // A duplicate is saved as a new document; only Edit updates the record that was loaded.
    const EditorMode saveMode = mode() == EditorMode::Edit ? EditorMode::Edit : EditorMode::New;
    const SalesSaveResult result = rules_.save(gather(), saveMode, windowTitle(), edited_);
    // A positive `shortLine` marks that line as short of stock; otherwise every mark is cleared.
    lines_->markShort(result.shortLine > 0 ? QList<int>{result.shortLine} : QList<int>{});
    if (result.record.saved) {
        savedKod_ = result.record.kod;
        changed_ = false;
    } else if (result.record.field == kSalesLinesField) {
        tabs_->setCurrentIndex(0);
    }
    return acceptSaved(result.record);
}

TNowaFaktura::Removal TNowaFaktura::remove() {
    // Asks first; declining counts as a failed removal. A removal that is done records the
    // document's code in `savedKod_`.
    if (!shell::askYes(kDeleteDocumentQuestion, windowTitle()))
        return Removal::Failed;
    const Removal done = removalOf(rules_.remove(loaded_.kod, windowTitle(), edited_));
    if (done == Removal::Done)
        savedKod_ = loaded_.kod;
    return done;
}

void TNowaFaktura::reject() {
    // Only the modes that allow editing ask before closing, and only after a change; answering no
    // keeps the window open.
    const bool editable =
        mode() == EditorMode::New || mode() == EditorMode::Duplicate || mode() == EditorMode::Edit;
    if (editable && changed_ &&
        !shell::askYes(mode() == EditorMode::Edit ? kAbandonChangesQuestion : kAbandonNewQuestion))
        return;
    RegisterEditor::reject();
}

void TNowaFaktura::keyPressEvent(QKeyEvent* event) {
    // Escape is no way out of the changes of an existing document: "&Anuluj" is.
    if (event->key() == Qt::Key_Escape && mode() == EditorMode::Edit)
        return;
    RegisterEditor::keyPressEvent(event);
}

bool TNowaFaktura::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // In delete mode Enter in the grid presses "&Usuń".
        if (watched == lines_->grid() && enter && mode() == EditorMode::Delete) {
            saveButton()->click();
            return true;
        }
        // The information fields take five lines; Enter then moves on.
        auto* memo = qobject_cast<QPlainTextEdit*>(watched);
        // Once the memo holds kMaxLines blocks, Enter is consumed and moves the focus on, so no
        // further line can be added with Enter.
        if (memo && enter && memo->blockCount() >= OptionMemo::kMaxLines) {
            focusNextChild();
            return true;
        }
    }
    return RegisterEditor::eventFilter(watched, event);
}

}  // namespace sales
