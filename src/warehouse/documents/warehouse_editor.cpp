/*
 * Builds and runs the editor window for one warehouse document, with header fields that depend on
 * the kind: a WZ gets a discount, a price level and a net/gross choice, a PZ gets an optional
 * purchase-document group, and every other kind gets a description. startOf reads the cursor's
 * header once and fixes the mode, captions and access before the base window exists. The
 * constructor then loads the stored draft through rules_ or builds a fresh one, shows it, and
 * locks widgets by mode and access. The lines live in a LinesPanel that calls back through hooks
 * for terms, discount and service checks. save gathers the form into a WarehouseDraft for rules_,
 * while changed_ decides whether cancelling asks first.
 */
#include "warehouse/documents/warehouse_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/amounts.h"
#include "common/clock.h"
#include "common/controls/numeric_input.h"
#include "common/text_utils.h"
#include "data/settings_store.h"
#include "messages/messages.h"
#include "purchases/purchase_options.h"
#include "purchases/purchase_record.h"
#include "purchases/verification_dialog.h"
#include "sales/lines/document_totals.h"
#include "sales/numbering/numbering.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/radio_choices.h"
#include "warehouse/documents/warehouse_removal.h"

namespace warehouse {

using sales::DocumentLine;
using sales::PriceMode;
using shell::registers::DateField;
using shell::registers::EditedRecord;
using shell::registers::RegisterEditor;

namespace {

// serviceAllowed shows this when a service line is offered to a receipt kind. Such a line is
// refused outright.
const QString kServiceRefusedMessage =
    QStringLiteral("Usługi nie można wstawić do dokumentów PZ i PW.");
// serviceAllowed asks this instead on the other kinds, where the user may still accept the
// service.
const QString kServiceQuestion =
    QStringLiteral("Wybrana pozycja jest usługą. Czy chcesz ją wstawić do dokumentu?");
// reject picks this question for New and Duplicate, and picks the next one for Edit.
const QString kAbandonNewQuestion = QStringLiteral("Zrezygnować z tworzenia nowego dokumentu?");
const QString kAbandonChangesQuestion = QStringLiteral("Anulować wszystkie zmiany dokumentu?");

// The purchase document types in the order the PZ offers them.
const QStringList kPurchaseTypes{QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("S"),
                                 QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("K")};

// Builds one of the three right-aligned total labels. The object name makes each label findable by
// name.
QLabel* amountLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The price column and the two value columns follow the price mode. In Net mode they read "Cena
// netto", "Wart. netto", "Wart. brutto". In Gross mode they read "Cena brutto", "Wart. brutto",
// "Wart. netto". The first value column therefore matches the mode the prices are entered in.
QStringList columnTitles(const sales::LineTerms& terms) {
    const bool net = terms.mode == PriceMode::Net;
    return {QStringLiteral("L.p."),
            QStringLiteral("Symbol"),
            QStringLiteral("Nazwa towaru / usługi"),
            QStringLiteral("PKWiU"),
            QStringLiteral("Ilość"),
            QStringLiteral("J.m."),
            QStringLiteral("Rabat %"),
            net ? QStringLiteral("Cena netto") : QStringLiteral("Cena brutto"),
            QStringLiteral("Vat"),
            net ? QStringLiteral("Wart. netto") : QStringLiteral("Wart. brutto"),
            net ? QStringLiteral("Wart. brutto") : QStringLiteral("Wart. netto")};
}

// The full document number built from kind, number and the sales field. The delete and view
// captions use it.
QString documentTitle(const WarehouseHeader& h) {
    return shell::company::warehouseFullNumer(h.rodzajDok, h.numer, h.sprzedaz);
}

}  // namespace

// What the register's cursor decides before the window is built.
struct TNowyMagazynowy::Start {
    EditorMode mode = EditorMode::New;  // the mode the window runs in
    // The mode the caller requested. ReadOnly access can turn `mode` into View while this keeps
    // the request. The constructor tests it to decide whether to load the stored document and
    // whether to propose a new number.
    EditorMode asked = EditorMode::New;
    RegisterEditor::Captions captions;
    Opening opening;
    WarehouseHeader header;
};

// Static so that it can run inside the public constructor's delegation, before RegisterEditor is
// built. That base needs the final mode and captions up front.
TNowyMagazynowy::Start TNowyMagazynowy::startOf(EditorMode mode, const QString& kind,
                                                engine::Table* current) {
    Start s;
    s.asked = s.mode = mode;
    s.header.rodzajDok = kind;
    // For New the header carries only the requested kind. Otherwise the stored header replaces it
    // whole, so `kind` is overridden by the document's own kind.
    if (current && mode != EditorMode::New)
        s.header = headerFields().read(*current);
    const QString ownKind = s.header.rodzajDok;
    // openingFor decides the access level and any message to show from the stored header and the
    // requested mode.
    s.opening = openingFor(s.header, mode);
    const QString title = documentTitle(s.header);
    s.captions.add = newDocumentCaption(ownKind);
    s.captions.edit = editCaption(ownKind, s.header.numer);
    s.captions.remove = QStringLiteral("Kasowanie dokumentu ") + title;
    s.captions.view = QStringLiteral("Podgląd ") + title;
    // ReadOnly downgrades the window to View. ApprovalOnly keeps the mode but swaps the edit
    // caption for a plain "Edycja" plus the full number. Refused is acted on later, in the
    // constructor's message and in exec.
    switch (s.opening.access) {
        case EditorAccess::ReadOnly:
            s.mode = EditorMode::View;
            break;
        case EditorAccess::ApprovalOnly:
            s.captions.edit = QStringLiteral("Edycja ") + title;
            break;
        case EditorAccess::Refused:
        case EditorAccess::Full:
            break;
    }
    return s;
}

// Delegates so that startOf runs exactly once. Its result feeds both the base initializer and the
// body.
TNowyMagazynowy::TNowyMagazynowy(shell::company::CompanyData& company,
                                 shell::choosers::CounterpartyChooser& counterparties,
                                 shell::choosers::GoodsChooser& goods, EditorMode mode,
                                 const QString& kind, engine::Table* current, QWidget* parent)
    : TNowyMagazynowy(company, counterparties, goods, startOf(mode, kind, current), current,
                      parent) {}

TNowyMagazynowy::TNowyMagazynowy(shell::company::CompanyData& company,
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
    setObjectName(QStringLiteral("TNowyMagazynowy"));
    // The message is shown while the window is being built, before exec. For a refused opening
    // this is the only thing the user sees.
    if (!start.opening.message.isEmpty())
        shell::showMessage(start.opening.message);
    // Both the issuing options here and the proposed purchase payment form below are read from
    // this store over the company's options table.
    data::SettingsStore store(company.TableOpcje);
    options_ = sales::IssuingOptions::load(store);
    nextButton()->hide();

    // Created before buildForm, which places it in the top row, connects its signal and sets its
    // Enter target.
    kontrahent_ =
        new shell::registers::CounterpartyGroup(counterparties, this, QStringLiteral("Symbo&l"));
    buildForm();

    // A stored draft is loaded only when a document is opened from the cursor in a mode other than
    // New. If load yields nothing, the fresh draft below is used instead.
    std::optional<WarehouseDraft> draft;
    if (current && start.asked != EditorMode::New) {
        edited_ = EditedRecord::of(*current);
        draft = rules_.load(loaded_.kod);
    }
    // Fresh draft defaults: approved, a PZ starts as based on a purchase, all three purchase dates
    // are today, the payment form comes from the purchase options, and the purchase type is "F".
    if (!draft) {
        draft.emplace();
        draft->header.rodzajDok = kind_;
        draft->approve = true;
        draft->basedOnPurchase = kind_ == u"PZ";
        draft->purchase.dataWyst = draft->purchase.dataWplywu = draft->purchase.dataPlat =
            common::today();
        draft->purchase.formaPlat = purchases::PurchaseOptions::load(store).proposedForm();
        draft->purchase.rodzajDokumentu = QStringLiteral("F");
    }
    // New and Duplicate both take a freshly proposed number and today's date and zero the three
    // keys, so the save writes a new record. Approval is switched back on even for a duplicate of
    // an unapproved document.
    if (start.asked == EditorMode::New || start.asked == EditorMode::Duplicate) {
        proposedNumber_ = rules_.proposedNumber(kind_);
        draft->header.numer = proposedNumber_;
        draft->header.dataWyst = common::today();
        draft->header.kod = draft->header.numerKolejny = draft->header.dokumentKod = 0;
        draft->approve = true;
    }
    showDraft(*draft);
    // An existing PZ keeps the purchase it has, or has none.
    if (NaPodstawie)
        NaPodstawie->setEnabled(start.asked == EditorMode::New ||
                                start.asked == EditorMode::Duplicate);
    // Run after showDraft so the purchase fields' enabled state matches the checkbox value just
    // shown and the mode.
    purchaseSwitched();

    // Initial focus goes to the counterparty symbol. It goes to Numer for kinds without a
    // counterparty, to cancel in View, and to save in Delete, where save confirms the removal.
    QWidget* first = kontrahent_->symbolBox();
    if (!needsCounterparty(kind_))
        first = Numer;
    if (start.mode == EditorMode::View)
        first = cancelButton();
    else if (start.mode == EditorMode::Delete)
        first = saveButton();
    finishForm(first);
    kontrahent_->setReadOnly(start.mode == EditorMode::View || start.mode == EditorMode::Delete);
    // In View and Delete the lines grid and the approval box are frozen too, not only the header.
    if (start.mode == EditorMode::View || start.mode == EditorMode::Delete) {
        lines_->setEditable(false);
        Zatwierdz->setEnabled(false);
    }
    // Done last, so it overrides every enabled state set above.
    if (access_ == EditorAccess::ApprovalOnly)
        lockForApproval();
    // Showing the draft fires toggled signals on the check boxes, which call markChanged.
    // Resetting here keeps a freshly opened window from asking on cancel.
    changed_ = false;
}

// A refused opening never shows the window and returns Rejected at once.
int TNowyMagazynowy::exec() {
    if (refused())
        return QDialog::Rejected;
    return RegisterEditor::exec();
}

// ------------------------------------------------------------------------------- the form

void TNowyMagazynowy::buildForm() {
    // Built first: Numer must exist before the counterparty group's Enter target is set at the
    // end.
    QWidget* fields = buildDocumentFields();

    // The hooks are evaluated on each use, so the panel always sees the current price mode, price
    // level and discount without being told of changes. The allow hook runs serviceAllowed for
    // every line about to be inserted.
    sales::LinesPanel::Hooks hooks;
    hooks.terms = [this] { return terms(); };
    hooks.discount = [this] { return discount(); };
    hooks.allow = [this](const DocumentLine& line, int) { return serviceAllowed(line); };
    hooks.titles = columnTitles;
    hooks.discountText = [](Currency d) { return common::formatAmount(d); };
    lines_ = new sales::LinesPanel(company_, options_, goods_, std::move(hooks), this);
    // Every change of the lines marks the document changed and recomputes the totals.
    connect(lines_, &sales::LinesPanel::linesChanged, this, &TNowyMagazynowy::linesChanged);

    SumaNetto = amountLabel(this, "SumaNetto");
    SumaVat = amountLabel(this, "SumaVat");
    SumaBrutto = amountLabel(this, "SumaBrutto");
    LiczbaPozycji = new QLabel(this);
    LiczbaPozycji->setObjectName(QStringLiteral("LiczbaPozycji"));
    Zatwierdz = new QCheckBox(QStringLiteral("Zatwierdź"), this);
    Zatwierdz->setObjectName(QStringLiteral("Zatwierdz"));
    // Toggling approval counts as a change, so cancelling afterwards asks first.
    connect(Zatwierdz, &QCheckBox::toggled, this, &TNowyMagazynowy::markChanged);

    auto* totals = new QHBoxLayout;
    totals->addWidget(LiczbaPozycji);
    totals->addStretch();
    // Each caption is followed by its total label in the totals row.
    for (auto [caption, label] : {std::pair{"Netto", SumaNetto}, std::pair{"Vat", SumaVat},
                                  std::pair{"Brutto", SumaBrutto}}) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(label);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(kontrahent_, 1);
    top->addWidget(fields);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Zatwierdz);
    bottom->addLayout(buttonRow(), 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(lines_, 1);
    all->addLayout(totals);
    all->addLayout(bottom);

    connect(kontrahent_, &shell::registers::CounterpartyGroup::counterpartyChanged, this,
            &TNowyMagazynowy::counterpartyChosen);
    kontrahent_->setEnterTarget(Numer);
    resize(900, 600);
}

QWidget* TNowyMagazynowy::buildDocumentFields() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    // The number's length is capped by the same limit sales documents use.
    Numer = shell::registers::textField(box, "Numer", sales::kNumberTextMaxLength);
    auto* numerLabel = new QLabel(QStringLiteral("&Numer"), box);
    numerLabel->setBuddy(Numer);
    form->addRow(numerLabel, Numer);
    DataWyst = shell::registers::namedDateField(box, "DataWyst");
    form->addRow(QStringLiteral("Data wystawienia"),
                 shell::registers::dateWithCalendar(DataWyst, box));
    connect(Numer, &QLineEdit::textEdited, this, &TNowyMagazynowy::markChanged);
    connect(DataWyst, &QLineEdit::textEdited, this, &TNowyMagazynowy::markChanged);

    // The discount is limited to 0–99.99 percent. The three price levels are combo indexes 0–2.
    // The VAT radios get ids 0 for net and 1 for gross.
    if (kind_ == u"WZ") {
        Rabat = new controls::TNumInp(box);
        Rabat->setObjectName(QStringLiteral("Rabat"));
        Rabat->setRange(0, 99.99);
        auto* rabatLabel = new QLabel(QStringLiteral("Ra&bat %"), box);
        rabatLabel->setBuddy(Rabat);
        form->addRow(rabatLabel, Rabat);
        PoziomCen = new QComboBox(box);
        PoziomCen->setObjectName(QStringLiteral("PoziomCen"));
        PoziomCen->addItems(
            {QStringLiteral("Ceny 1"), QStringLiteral("Ceny 2"), QStringLiteral("Ceny 3")});
        auto* poziomLabel = new QLabel(QStringLiteral("Poziom &cen"), box);
        poziomLabel->setBuddy(PoziomCen);
        form->addRow(poziomLabel, PoziomCen);
        auto* vat = new QGroupBox(QStringLiteral("Vat liczony od cen"), box);
        auto* vatRows = new QHBoxLayout(vat);
        vatMode_ = shell::registers::addRadioChoices(
            vat, vatRows,
            {{QStringLiteral("RadioNetto"), QStringLiteral("Netto"), 0},
             {QStringLiteral("RadioBrutto"), QStringLiteral("Brutto"), 1}});
        // Kept as direct pointers so priceMode and showDraft can test and check them without going
        // through the group.
        RadioNetto = qobject_cast<QRadioButton*>(vatMode_->button(0));
        RadioBrutto = qobject_cast<QRadioButton*>(vatMode_->button(1));
        column->addLayout(form);
        column->addWidget(vat);
        // Every value change goes to discountLeft, which ignores values equal to the one last
        // offered to the lines.
        connect(Rabat, &controls::TNumInp::valueChanged, this, &TNowyMagazynowy::discountLeft);
        connect(PoziomCen, &QComboBox::activated, this, &TNowyMagazynowy::markChanged);
        // Switching net/gross only asks the panel to revalue the existing lines under the new
        // mode.
        connect(vatMode_, &QButtonGroup::idClicked, this, &TNowyMagazynowy::modeSwitched);
    } else if (kind_ == u"PZ") {
        column->addLayout(form);
        column->addWidget(buildPurchaseGroup());
    } else {
        Opis = shell::registers::textField(box, "Opis", 30);
        form->addRow(QStringLiteral("Opis"), Opis);
        column->addLayout(form);
        connect(Opis, &QLineEdit::textEdited, this, &TNowyMagazynowy::markChanged);
    }
    column->addStretch();
    return box;
}

QGroupBox* TNowyMagazynowy::buildPurchaseGroup() {
    auto* group = new QGroupBox(this);
    auto* rows = new QVBoxLayout(group);
    NaPodstawie = new QCheckBox(QStringLiteral("Na podstawie dokumentu zakupu"), group);
    NaPodstawie->setObjectName(QStringLiteral("NaPodstawie"));
    rows->addWidget(NaPodstawie);
    auto* form = new QFormLayout;
    NumerZakupu = shell::registers::textField(group, "NumerZakupu", 30);
    form->addRow(QStringLiteral("Na podst. dokumentu zakupu nr"), NumerZakupu);
    DataZakupu = shell::registers::namedDateField(group, "DataZakupu");
    form->addRow(QStringLiteral("Wystawionego"),
                 shell::registers::dateWithCalendar(DataZakupu, group));
    DataWplywu = shell::registers::namedDateField(group, "DataWplywu");
    form->addRow(QStringLiteral("Z datą wpływu"),
                 shell::registers::dateWithCalendar(DataWplywu, group));
    FormaPlat = new QComboBox(group);
    FormaPlat->setObjectName(QStringLiteral("FormaPlat"));
    // Only the first kProposedForms payment forms are offered. showDraft leaves the combo on its
    // first item when the stored form is not among them.
    FormaPlat->addItems(purchases::paymentForms().mid(0, purchases::kProposedForms));
    form->addRow(QStringLiteral("Forma płatności"), FormaPlat);
    DataPlat = shell::registers::namedDateField(group, "DataPlat");
    form->addRow(QStringLiteral("Płatne do"), shell::registers::dateWithCalendar(DataPlat, group));
    rows->addLayout(form);
    auto* types = new QWidget(group);
    auto* typeRows = new QHBoxLayout(types);
    typeRows->setContentsMargins(0, 0, 0, 0);
    QList<shell::registers::RadioChoice> choices;
    // Each radio's id is its position in kPurchaseTypes, not its index in documentKinds. The kinds
    // table is used only for the caption, so "I" gets id 3. gather maps the checked id back
    // through kPurchaseTypes.
    for (int i = 0; i < kPurchaseTypes.size(); ++i) {
        const int kindIndex = purchases::documentKindIndex(kPurchaseTypes[i]);
        choices << shell::registers::RadioChoice{QStringLiteral("Rodzaj") + kPurchaseTypes[i],
                                                 purchases::documentKinds()[kindIndex].caption, i};
    }
    rodzajZakupu_ = shell::registers::addRadioChoices(types, typeRows, choices);
    rows->addWidget(types);
    // These are enabled and disabled together by purchaseSwitched. The types container carries all
    // the type radios at once.
    purchaseFields_ = {NumerZakupu, DataZakupu, DataWplywu, FormaPlat, DataPlat, types};
    connect(NaPodstawie, &QCheckBox::toggled, this, [this] {
        markChanged();
        purchaseSwitched();
    });
    connect(NumerZakupu, &QLineEdit::textEdited, this, &TNowyMagazynowy::markChanged);
    return group;
}

// Does nothing on kinds without the purchase group. The fields are editable only when the box is
// checked and the window is neither View, Delete nor approval-only.
void TNowyMagazynowy::purchaseSwitched() {
    if (!NaPodstawie)
        return;
    const bool editable = mode() != EditorMode::View && mode() != EditorMode::Delete &&
                          access_ != EditorAccess::ApprovalOnly;
    for (QWidget* w : purchaseFields_)
        w->setEnabled(editable && NaPodstawie->isChecked());
}

void TNowyMagazynowy::showDraft(const WarehouseDraft& d) {
    const WarehouseHeader& h = d.header;
    kontrahent_->showVersion(h.kontrahent, h.kontrahentKod);
    Numer->setText(h.numer);
    DataWyst->setDate(h.dataWyst);
    if (Rabat) {
        // The discount is recorded before setMoney. If setMoney emits valueChanged, discountLeft
        // then finds no difference and does not re-offer the stored discount to the lines.
        shownDiscount_ = h.rabat;
        Rabat->setMoney(h.rabat);
        // poziomCen packs the level as 2×level plus 1 for gross, as gather writes it. Halving
        // recovers the level and the clamp keeps it within the three items, so 5 gives index 2
        // ("Ceny 3"). The net/gross radio is set from the draft's mode, not from this field.
        PoziomCen->setCurrentIndex(std::clamp(static_cast<int>(h.poziomCen / 2), 0, 2));
        (d.mode == PriceMode::Gross ? RadioBrutto : RadioNetto)->setChecked(true);
    }
    if (Opis)
        Opis->setText(h.opis);
    if (NaPodstawie) {
        NaPodstawie->setChecked(d.basedOnPurchase);
        NumerZakupu->setText(d.purchase.numerDokumentu);
        DataZakupu->setDate(d.purchase.dataWyst);
        DataWplywu->setDate(d.purchase.dataWplywu);
        DataPlat->setDate(d.purchase.dataPlat);
        const int form = FormaPlat->findText(d.purchase.formaPlat);
        if (form >= 0)
            FormaPlat->setCurrentIndex(form);
        // A stored purchase type outside the list falls back to "I".
        const int type = kPurchaseTypes.indexOf(d.purchase.rodzajDokumentu);
        rodzajZakupu_->button(type >= 0 ? type : kPurchaseTypes.indexOf(u"I"))->setChecked(true);
    }
    Zatwierdz->setChecked(d.approve);
    // Totals are recomputed right after the lines are replaced, so the labels match the shown
    // lines.
    lines_->setLines(d.lines);
    showTotals();
}

// Disables every line edit, combo, button of any sort and table in the window except approval,
// save and cancel. Withdrawing or granting approval is then the only possible change.
void TNowyMagazynowy::lockForApproval() {
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QTableWidget*>(w);
        if (input && w != Zatwierdz && w != saveButton() && w != cancelButton())
            w->setEnabled(false);
    }
    Zatwierdz->setFocus();
}

// Starts from the loaded header, so stored fields the form does not show are carried into the save
// unchanged.
WarehouseDraft TNowyMagazynowy::gather() const {
    WarehouseDraft d;
    d.header = loaded_;
    WarehouseHeader& h = d.header;
    h.rodzajDok = kind_;
    if (mode() == EditorMode::New || mode() == EditorMode::Duplicate)
        h.kod = h.numerKolejny = h.dokumentKod = 0;
    h.numer = Numer->text();
    h.dataWyst = DataWyst->date();
    h.kontrahent = kontrahent_->numer();
    h.kontrahentKod = kontrahent_->kod();
    // Empty unless setIssuer was called.
    h.wystawil = issuer_;
    h.opis = Opis ? Opis->text() : QString();
    h.rabat = discount();
    // Packs the price level with the gross flag: "Ceny 2" with gross gives 2·1+1 = 3. Kinds
    // without the combo store 0.
    h.poziomCen =
        PoziomCen ? 2 * PoziomCen->currentIndex() + (priceMode() == PriceMode::Gross ? 1 : 0) : 0;
    d.proposedNumber = proposedNumber_;
    d.lines = lines_->lines();
    d.mode = priceMode();
    d.approve = Zatwierdz->isChecked();
    if (NaPodstawie) {
        d.basedOnPurchase = NaPodstawie->isChecked();
        d.purchase.numerDokumentu = NumerZakupu->text();
        d.purchase.dataWyst = DataZakupu->date();
        d.purchase.dataWplywu = DataWplywu->date();
        d.purchase.dataPlat = DataPlat->date();
        d.purchase.formaPlat = FormaPlat->currentText();
        // With no radio checked, checkedId is -1 and value() yields an empty string.
        d.purchase.rodzajDokumentu = kPurchaseTypes.value(rodzajZakupu_->checkedId());
    }
    return d;
}

// Net unless the WZ gross radio exists and is checked, so every other kind prices net.
PriceMode TNowyMagazynowy::priceMode() const {
    return RadioBrutto && RadioBrutto->isChecked() ? PriceMode::Gross : PriceMode::Net;
}

// Kinds without the discount field report a default Currency.
Currency TNowyMagazynowy::discount() const {
    return Rabat ? Rabat->money() : Currency();
}

sales::LineTerms TNowyMagazynowy::terms() const {
    sales::LineTerms t;
    t.mode = priceMode();
    // The line pricing counts levels from 1, while the combo counts from 0. Kinds without the
    // combo use level 1.
    t.priceLevel = PoziomCen ? PoziomCen->currentIndex() + 1 : 1;
    // A shortage is told by the save, which marks every short line at once.
    t.showStock = false;
    return t;
}

// ------------------------------------------------------------------------------- the lines

void TNowyMagazynowy::showTotals() {
    // The totals are taken from the panel's lines in the current price mode, and the count is the
    // number of lines.
    const sales::DocumentTotals totals = sales::DocumentTotals::of(lines(), priceMode());
    SumaNetto->setText(common::formatAmount(totals.net));
    SumaVat->setText(common::formatAmount(totals.vat));
    SumaBrutto->setText(common::formatAmount(totals.gross));
    LiczbaPozycji->setText(QStringLiteral("Liczba pozycji: %1").arg(lines().size()));
}

void TNowyMagazynowy::linesChanged() {
    changed_ = true;
    showTotals();
}

// Goods always pass. A service is refused with a message on receipt kinds, and elsewhere it
// depends on the user's answer.
bool TNowyMagazynowy::serviceAllowed(const DocumentLine& line) {
    if (!line.service)
        return true;
    if (isReceiptKind(kind_)) {
        shell::showMessage(kServiceRefusedMessage, windowTitle());
        return false;
    }
    return shell::askYes(kServiceQuestion);
}

// ------------------------------------------------------------------------------- the header

void TNowyMagazynowy::counterpartyChosen() {
    // Any counterparty change counts as an edit, but the price terms are copied only on a WZ with
    // a counterparty actually chosen.
    changed_ = true;
    if (!Rabat || !kontrahent_->hasCounterparty())
        return;
    const shell::choosers::CounterpartyData& data = kontrahent_->chosen().data;
    // The counterparty's level is clamped to the three combo items.
    PoziomCen->setCurrentIndex(std::clamp(data.priceLevel, 0, 2));
    Rabat->setMoney(data.rabat);
    // Called directly so the new discount reaches the lines whether or not setMoney emitted. The
    // comparison in discountLeft keeps it from being offered twice.
    discountLeft();
}

// Offers a discount to the lines only when it differs from the last one shown or offered, and
// marks the document changed when it does.
void TNowyMagazynowy::discountLeft() {
    const Currency now = discount();
    if (now == shownDiscount_)
        return;
    shownDiscount_ = now;
    changed_ = true;
    lines_->offerDiscount(now);
}

void TNowyMagazynowy::modeSwitched() {
    lines_->revalue();
}

// ------------------------------------------------------------------------------- save, delete

bool TNowyMagazynowy::save() {
    // A symbol typed but not yet confirmed is resolved first, so gather reads the counterparty the
    // user sees.
    kontrahent_->takeTypedSymbol();
    // Handed to the rules, which call it with the purchase VAT summary. It yields no amounts when
    // the verification dialog is not confirmed, and the confirmed amounts otherwise.
    const PurchaseVerifier verify = [this](const QList<purchases::VatSummaryEntry>& summary) {
        purchases::TWeryfikacja dialog(this);
        if (!dialog.verify(summary))
            return std::optional<purchases::AmountValues>();
        return std::optional<purchases::AmountValues>(dialog.confirmed());
    };
    // Only Edit saves over the stored document. Every other mode saves as New, so a duplicate
    // becomes a new record.
    const EditorMode saveMode = mode() == EditorMode::Edit ? EditorMode::Edit : EditorMode::New;
    const WarehouseSaveResult result =
        rules_.save(gather(), saveMode, verify, windowTitle(), edited_);
    // Short lines are marked whether or not the save went through, so a save stopped by a shortage
    // shows every offending line.
    lines_->markShort(result.shortLines);
    // savedKod_ changes only on a successful save. acceptSaved then decides whether the window
    // closes.
    if (result.record.saved)
        savedKod_ = result.record.kod;
    return acceptSaved(result.record);
}

// After the user's yes, the document is removed by its stored kod. On success that kod becomes
// savedKod_, so the caller learns which record went.
TNowyMagazynowy::Removal TNowyMagazynowy::remove() {
    if (!shell::askYes(kDeleteQuestion, windowTitle()))
        return Removal::Failed;
    const Removal done =
        removalOf(removeWarehouseDocument(company_, loaded_.kod, windowTitle(), edited_));
    if (done == Removal::Done)
        savedKod_ = loaded_.kod;
    return done;
}

// The question is asked only in the editing modes and only after a change. A no keeps the window
// open.
void TNowyMagazynowy::reject() {
    const bool editable =
        mode() == EditorMode::New || mode() == EditorMode::Duplicate || mode() == EditorMode::Edit;
    if (editable && changed_ &&
        !shell::askYes(mode() == EditorMode::Edit ? kAbandonChangesQuestion : kAbandonNewQuestion))
        return;
    RegisterEditor::reject();
}

void TNowyMagazynowy::keyPressEvent(QKeyEvent* event) {
    // Escape is no way out of the changes of an existing document: "&Anuluj" is.
    if (event->key() == Qt::Key_Escape && mode() == EditorMode::Edit)
        return;
    // Every other key, and Escape outside Edit, goes to the base editor.
    RegisterEditor::keyPressEvent(event);
}

}  // namespace warehouse
