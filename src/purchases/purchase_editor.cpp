/*
 * Builds the purchase editor window: the supplier group, the document number, the document kind,
 * three dates with copy buttons between them, the form of payment, the amounts form, the
 * reverse-charge group and the deduction group. The constructor either reads the register's
 * current record through purchaseFields() and shows it, or shows a fresh record dated today.
 * `save()` gathers the widgets back into a PurchaseData and hands it to the rules with the mode,
 * `kod_` and the `edited_` snapshot; `remove()` hands over only `kod_`. The event filter turns
 * Enter on the kind buttons and the payment form into moves to the next field.
 */
#include "purchases/purchase_editor.h"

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
#include <QToolButton>
#include <QVBoxLayout>

#include "common/clock.h"
#include "messages/messages.h"
#include "purchases/amounts_form.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/radio_choices.h"

namespace purchases {

using shell::registers::DateField;
using shell::registers::RadioChoice;

namespace {

// The ">>" button takes no focus, so Tab passes over it from one date to the next.
QToolButton* copyButton(QWidget* parent, const char* name, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral(">>"));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Both the main Return key and the keypad Enter count, but only with no modifier held, so
// Shift+Enter and the like pass on unchanged.
bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           key->modifiers() == Qt::NoModifier;
}

}  // namespace

TNowyZakup::TNowyZakup(PurchaseRules& rules, shell::choosers::CounterpartyChooser& chooser,
                       const catalogs::goods::VatRates& rates, const PurchaseOptions& options,
                       EditorMode mode, engine::Table* current, QWidget* parent)
    : RegisterEditor(mode,
                     {QStringLiteral("Nowy dokument zakupu"),
                      QStringLiteral("Edycja dokumentu zakupu"),
                      QStringLiteral("Kasowanie dokumentu"),
                      QStringLiteral("Podgląd dokumentu"),
                      {}},
                     parent),
      rules_(rules) {
    setObjectName(QStringLiteral("TNowyZakup"));
    // The purchase editor shows no next button.
    nextButton()->hide();

    kontrahent_ = new shell::registers::CounterpartyGroup(chooser, this);

    NumerDokumentu = shell::registers::textField(this, "NumerDokumentu", 30);
    auto* kinds = new QGroupBox(QStringLiteral("Rodzaj"), this);
    auto* kindRows = new QVBoxLayout(kinds);
    QList<RadioChoice> kindChoices;
    // Each kind button gets the object name "Rodzaj" plus its letter and its position as its id,
    // so checkedId() indexes documentKinds() directly; for example "S" gets id 2.
    for (int i = 0; i < documentKinds().size(); ++i)
        kindChoices << RadioChoice{QStringLiteral("Rodzaj") + documentKinds()[i].letter,
                                   documentKinds()[i].caption, i};
    rodzaj_ = shell::registers::addRadioChoices(kinds, kindRows, kindChoices);

    DataWyst = shell::registers::namedDateField(this, "DataWyst");
    KopiujWplyw =
        copyButton(this, "KopiujWplyw", QStringLiteral("Przepisz datę wystawienia do daty wpływu"));
    DataWplywu = shell::registers::namedDateField(this, "DataWplywu");
    KopiujPlat =
        copyButton(this, "KopiujPlat", QStringLiteral("Przepisz datę wpływu do daty płatności"));
    DataPlat = shell::registers::namedDateField(this, "DataPlat");
    FormaPlat = new QComboBox(this);
    FormaPlat->setObjectName(QStringLiteral("FormaPlat"));
    // The combo is editable but inserts nothing, so a typed form stays as text and the list keeps
    // its fixed entries; the text is limited to 20 characters.
    FormaPlat->setEditable(true);
    FormaPlat->setInsertPolicy(QComboBox::NoInsert);
    FormaPlat->addItems(paymentForms());
    FormaPlat->lineEdit()->setMaxLength(20);

    amounts_ = new PurchaseAmountsForm(this);

    auto* korekta =
        new QGroupBox(QStringLiteral("Odwrotne obciążenie, import towarów i usług"), this);
    auto* korektaRows = new QVBoxLayout(korekta);
    KorektaTak = new QCheckBox(QStringLiteral("Tak"), korekta);
    KorektaTak->setObjectName(QStringLiteral("KorektaTak"));
    korektaRows->addWidget(KorektaTak);
    QList<RadioChoice> korektaChoices;
    // Ids start at 1 so that a button's id equals the stored `korekta` value and 0 stays free for
    // none; for example the second kind is "Korekta2" with id 2.
    for (int i = 0; i < reverseChargeKinds().size(); ++i)
        korektaChoices << RadioChoice{QStringLiteral("Korekta%1").arg(i + 1),
                                      reverseChargeKinds()[i], i + 1};
    korekta_ = shell::registers::addRadioChoices(korekta, korektaRows, korektaChoices);

    // Nothing reads whether VAT is deducted in the month of receipt or the next: the month
    // stored is the receipt's either way.
    auto* odliczenie = new QGroupBox(QStringLiteral("Odliczenie VAT"), this);
    auto* odliczenieRows = new QVBoxLayout(odliczenie);
    odliczenie_ = shell::registers::addRadioChoices(
        odliczenie, odliczenieRows,
        {{QStringLiteral("OdliczenieWplyw"), QStringLiteral("W miesiącu wpływu"), 0},
         {QStringLiteral("OdliczenieNastepny"), QStringLiteral("W miesiącu następnym"), 1}});
    // Nothing else sets this group, so the first choice stays checked in every mode.
    odliczenie_->button(0)->setChecked(true);

    auto* document = new QFormLayout;
    document->addRow(QStringLiteral("Numer dokumentu"), NumerDokumentu);
    auto* wyst = shell::registers::dateWithCalendar(DataWyst, this);
    wyst->addWidget(KopiujWplyw);
    document->addRow(QStringLiteral("Wystawiony"), wyst);
    auto* wplyw = shell::registers::dateWithCalendar(DataWplywu, this);
    wplyw->addWidget(KopiujPlat);
    document->addRow(QStringLiteral("Data wpływu"), wplyw);
    document->addRow(QStringLiteral("Płatne do"),
                     shell::registers::dateWithCalendar(DataPlat, this));
    document->addRow(QStringLiteral("Forma płatności"), FormaPlat);
    auto* top = new QHBoxLayout;
    top->addWidget(kontrahent_, 1);
    auto* documentColumn = new QVBoxLayout;
    documentColumn->addLayout(document);
    documentColumn->addWidget(kinds);
    top->addLayout(documentColumn);
    auto* middle = new QHBoxLayout;
    middle->addWidget(amounts_);
    auto* groups = new QVBoxLayout;
    groups->addWidget(korekta);
    groups->addWidget(odliczenie);
    groups->addStretch();
    middle->addLayout(groups, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(buttonRow());

    kontrahent_->setEnterTarget(NumerDokumentu);
    // The filter goes on every kind button and on both the combo and its line edit, because a key
    // press may reach either of the two.
    for (QAbstractButton* option : rodzaj_->buttons())
        option->installEventFilter(this);
    FormaPlat->installEventFilter(this);
    FormaPlat->lineEdit()->installEventFilter(this);
    connect(KopiujWplyw, &QToolButton::clicked, this, &TNowyZakup::KopiujWplywClick);
    connect(KopiujPlat, &QToolButton::clicked, this, &TNowyZakup::KopiujPlatClick);
    connect(FormaPlat, &QComboBox::activated, this, &TNowyZakup::formChosen);
    connect(KorektaTak, &QCheckBox::toggled, this, &TNowyZakup::korektaSwitched);

    if (current && mode != EditorMode::New) {
        // The snapshot of the edited record and `kod_` are what save() and remove() later pass to
        // the rules.
        edited_ = shell::registers::EditedRecord::of(*current);
        const PurchaseData d = purchaseFields().read(*current);
        kod_ = d.kod;
        showPurchase(d);
    } else {
        PurchaseData d;
        // A new purchase gets today for all three dates. showPurchase() first shows the default
        // stored amounts, and the next step replaces them with slots built from `rates`.
        d.dataWyst = d.dataWplywu = d.dataPlat = common::today();
        d.formaPlat = options.proposedForm();
        showPurchase(d);
        amounts_->setAmounts(PurchaseAmounts::forNewPurchase(rates));
    }
    // Called directly because `toggled` fires only on a change; a box that starts unchecked emits
    // nothing, and the reverse-charge options would keep their default enabled state.
    korektaSwitched();
    const bool readOnly = mode == EditorMode::View || mode == EditorMode::Delete;
    kontrahent_->setReadOnly(readOnly);
    QWidget* first = kontrahent_->symbolBox();
    // Edit and Delete start on the save button, View on cancel, and New on the supplier's symbol
    // box.
    if (mode == EditorMode::Edit || mode == EditorMode::Delete)
        first = saveButton();
    else if (mode == EditorMode::View)
        first = cancelButton();
    finishForm(first);
}

void TNowyZakup::showPurchase(const PurchaseData& d) {
    kontrahent_->showVersion(d.kontrahent, d.kontrahentKod);
    NumerDokumentu->setText(d.numerDokumentu);
    // documentKindIndex() turns an unknown letter into "Inny", so the button looked up always
    // exists.
    rodzaj_->button(documentKindIndex(d.rodzajDokumentu))->setChecked(true);
    DataWyst->setDate(d.dataWyst);
    DataWplywu->setDate(d.dataWplywu);
    DataPlat->setDate(d.dataPlat);
    // Only an exact, case-sensitive match selects a list entry; any other stored form, such as one
    // typed earlier, is shown as edit text.
    const int form =
        FormaPlat->findText(d.formaPlat, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (form >= 0)
        FormaPlat->setCurrentIndex(form);
    else
        FormaPlat->setEditText(d.formaPlat);
    amounts_->setAmounts(PurchaseAmounts::forStored(d.amounts));
    // Only a value from 1 to the number of kinds checks the box; 0 or a value outside that range
    // leaves it unchecked and the radio choice as it was.
    const bool reverseCharge = d.korekta >= 1 && d.korekta <= reverseChargeKinds().size();
    KorektaTak->setChecked(reverseCharge);
    if (reverseCharge)
        korekta_->button(d.korekta)->setChecked(true);
}

PurchaseData TNowyZakup::gather() const {
    PurchaseData d;
    d.kod = kod_;
    d.kontrahent = kontrahent_->numer();
    d.kontrahentKod = kontrahent_->kod();
    d.numerDokumentu = NumerDokumentu->text();
    // The checked button's id is its position among the kinds, which is turned back into the
    // stored letter.
    d.rodzajDokumentu = documentKinds().value(rodzaj_->checkedId()).letter;
    d.dataWyst = DataWyst->date();
    d.dataWplywu = DataWplywu->date();
    d.dataPlat = DataPlat->date();
    d.formaPlat = FormaPlat->currentText();
    // With the box off the stored value is 0; std::max turns the -1 that checkedId() gives when no
    // button is checked into 0 as well.
    d.korekta = KorektaTak->isChecked() ? std::max(0, korekta_->checkedId()) : 0;
    d.amounts = amounts_->amounts().values();
    return d;
}

void TNowyZakup::korektaSwitched() {
    const bool on = KorektaTak->isChecked();
    // Turning the box on with nothing chosen picks the first kind (id 1), so gather() stores a
    // real kind. The options are enabled only while the box is both checked and enabled itself.
    if (on && korekta_->checkedId() < 1)
        korekta_->button(1)->setChecked(true);
    for (QAbstractButton* option : korekta_->buttons())
        option->setEnabled(on && KorektaTak->isEnabled());
}

void TNowyZakup::formChosen(int index) {
    // `activated` fires only when the user picks an entry, not when showPurchase() sets the index.
    // For example, an issue date of 10 March with "Przelew 14 dni" (index 3) sets the due date to
    // 24 March; other forms leave it as it is.
    if (const std::optional<QDate> due = dueDateOfForm(index, DataWyst->date()))
        DataPlat->setDate(*due);
}

void TNowyZakup::KopiujWplywClick() {
    // Without an issue date nothing is copied and the receipt date keeps its value.
    if (DataWyst->hasDate())
        DataWplywu->setDate(DataWyst->date());
}

void TNowyZakup::KopiujPlatClick() {
    if (DataWplywu->hasDate())
        DataPlat->setDate(DataWplywu->date());
}

bool TNowyZakup::save() {
    // What is still being typed counts as left, with all that follows from it.
    kontrahent_->takeTypedSymbol();
    // Either step can stop the save before anything is written: the amounts form must take the
    // field being typed in and the gross must be confirmed.
    if (!amounts_->takeFocusedField() || !amounts_->confirmGross())
        return false;
    const SavedRecord saved = rules_.save(gather(), mode(), kod_, windowTitle(), edited_);
    // `savedKod_` changes only on a save that succeeded; acceptSaved() decides what the editor
    // does with the result.
    if (saved.saved)
        savedKod_ = saved.kod;
    return acceptSaved(saved);
}

TNowyZakup::Removal TNowyZakup::remove() {
    // Declining the question returns Failed without calling the rules.
    if (!shell::askYes(kDeleteQuestion, windowTitle()))
        return Removal::Failed;
    return removalOf(rules_.remove(kod_, windowTitle(), edited_));
}

bool TNowyZakup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        // Enter on any kind button jumps to the issue date, and Enter in the payment form moves on
        // like Tab. Both consume the key, and every other event goes to the base editor.
        if (rodzaj_->buttons().contains(qobject_cast<QAbstractButton*>(watched))) {
            DataWyst->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == FormaPlat || watched == FormaPlat->lineEdit()) {
            focusNextChild();
            return true;
        }
    }
    return RegisterEditor::eventFilter(watched, event);
}

}  // namespace purchases
