/*
 * Builds the dialog for one cash or bank entry in new, edit or delete mode, laid out as the Book
 * description says. The constructor fills the form from the current record when editing or
 * deleting, checks the kind's radio button and locks what a written entry keeps. save gathers the
 * form into an EntryDraft and passes it to EntryRules to append or change. remove asks for
 * confirmation, twice when payment lines are linked, before EntryRules deletes. Both keep the
 * affected Kod in savedKod_ for the window.
 */
#include "cashbank/register/entry_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/controls/numeric_input.h"
#include "engine/datetime.h"
#include "messages/messages.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/moment_group.h"
#include "shell/registers/radio_choices.h"

namespace cashbank {

using shell::registers::EditorMode;

namespace {

constexpr int kAmountDigits = 13;

// Only the delete caption can name the record; the last two captions stay empty.
shell::registers::RegisterEditor::Captions captionsOf(const Book& book, engine::Table* current) {
    QString remove = book.deleteCaption;
    if (book.deleteCaptionNamesNumber && current && !current->isEmpty())
        remove += current->fieldByName(QStringLiteral("Numer")).asString();
    return {book.newCaption, book.editCaption, remove, {}, {}};
}

// New mode, like any mode other than edit and delete, takes the new-entry help topic.
int helpTopicOf(const Book& book, EditorMode mode) {
    switch (mode) {
        case EditorMode::Edit:
            return book.editHelpTopic;
        case EditorMode::Delete:
            return book.deleteHelpTopic;
        default:
            return book.newHelpTopic;
    }
}

}  // namespace

EntryEditor::EntryEditor(const Book& book, EntryRules& rules,
                         shell::choosers::CounterpartyChooser& chooser, const Setup& setup,
                         EditorMode mode, engine::Table* current, QWidget* parent)
    : RegisterEditor(mode, captionsOf(book, current), parent), book_(book), rules_(rules) {
    setObjectName(book.editorObjectName);
    setProperty("helpTopic", helpTopicOf(book, mode));
    nextButton()->hide();

    kontrahent_ = new shell::registers::CounterpartyGroup(chooser, this);

    auto* kinds = new QGroupBox(QStringLiteral("Rodzaj dokumentu"), this);
    auto* kindRows = new QVBoxLayout(kinds);
    // The order matters: a kind's index in kinds_ is its radio button's id, so id 2 is the opening
    // kind.
    kinds_ = {book.receiptKind, book.paymentKind, kOpeningKind};
    rodzaj_ = shell::registers::addRadioChoices(
        kinds, kindRows,
        {{QStringLiteral("Radio") + book.receiptKind, book.receiptChoice, 0},
         {QStringLiteral("Radio") + book.paymentKind, book.paymentChoice, 1},
         {QStringLiteral("RadioSP"), QStringLiteral("&3 - Stan Początkowy"), 2}});

    auto* document = new QFormLayout;
    if (book.typedNumber) {
        EditNumer = shell::registers::textField(this, "EditNumer", 20);
        document->addRow(QStringLiteral("&Nr dokumentu"), EditNumer);
    }
    if (book.accountChoice) {
        BankC = new QComboBox(this);
        BankC->setObjectName(QStringLiteral("BankC"));
        BankC->addItems(setup.accounts);
        // The requested position is clamped into the box, or to 0 when it is empty: position 5
        // with three accounts gives 2.
        BankC->setCurrentIndex(std::clamp(setup.account, 0, std::max(0, BankC->count() - 1)));
        document->addRow(QStringLiteral("&Bank/Konto"), BankC);
        const bool shown = setup.accounts.size() >= 2;
        BankC->setVisible(shown);
        document->labelForField(BankC)->setVisible(shown);
    }
    time_ = new shell::registers::MomentGroup(this);
    Tytul = shell::registers::textField(this, "Tytul", 40);
    Kwota = new controls::TNumInp(this);
    Kwota->setObjectName(QStringLiteral("Kwota"));
    Kwota->setDecimals(2);
    Kwota->setDigits(kAmountDigits);
    Kwota->setDisplayZero(true);
    auto* entry = new QFormLayout;
    entry->addRow(QStringLiteral("&Tytułem"), Tytul);
    entry->addRow(QStringLiteral("K&wota"), Kwota);

    auto* top = new QHBoxLayout;
    top->addWidget(kontrahent_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(kinds);
    right->addLayout(document);
    top->addLayout(right);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(time_);
    all->addLayout(entry);
    all->addLayout(buttonRow());

    // idToggled fires for the button turned off as well, so only the button turned on updates the
    // form.
    connect(rodzaj_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            kindChanged();
    });
    // Enter in the counterparty group goes to the title while it is blank, and to the amount once
    // it has text.
    connect(Tytul, &QLineEdit::textChanged, this, &EntryEditor::chooseEnterTarget);
    chooseEnterTarget();

    QString kind = setup.kind;
    // A passed record is read only outside New mode, and its stored kind then replaces the
    // requested one.
    if (current && mode != EditorMode::New) {
        edited_ = shell::registers::EditedRecord::of(*current);
        showEntry(*current);
        kind = current->fieldByName(QStringLiteral("Rodzaj")).asString();
    } else {
        // A new entry starts from a default-constructed Currency.
        Kwota->setMoney(Currency());
    }
    // An unknown kind (indexOf gives -1) falls back to id 0, the receipt kind.
    const int kindId = std::max(0, static_cast<int>(kinds_.indexOf(kind)));
    // The opening-balance choice shows when the book always offers it, or when the entry is an
    // opening balance already.
    rodzaj_->button(2)->setVisible(book.openingAlwaysOffered || kindId == 2);
    rodzaj_->button(kindId)->setChecked(true);
    // Called directly so that the counterparty group matches the checked kind, whichever signals
    // the check fired.
    kindChanged();

    QWidget* first = kontrahent_->symbolBox();
    if (mode != EditorMode::New) {
        // What an entry was written with stays: its kind, moment, amount and account.
        for (QAbstractButton* b : rodzaj_->buttons())
            b->setEnabled(false);
        time_->setChangeable(false);
        Kwota->setEnabled(false);
        if (BankC)
            BankC->setEnabled(false);
        // Delete mode allows no change, so focus starts on the save button. When an opening
        // balance is edited the counterparty is disabled, so focus goes to the number field or the
        // title.
        if (mode == EditorMode::Delete) {
            kontrahent_->setReadOnly(true);
            first = saveButton();
        } else if (!kontrahent_->isEnabled()) {
            first = EditNumer ? static_cast<QWidget*>(EditNumer) : Tytul;
        }
    }
    finishForm(first);
}

EntryEditor::~EntryEditor() = default;

void EntryEditor::showEntry(engine::Table& current) {
    // Kod is kept for change and remove. The account position is set only when the stored register
    // maps into the box.
    kod_ = current.fieldByName(QStringLiteral("Kod")).asInteger();
    kontrahent_->showVersion(current.fieldByName(QStringLiteral("Kontrahent")).asInteger(),
                             current.fieldByName(QStringLiteral("KontrahentKod")).asInteger());
    Tytul->setText(current.fieldByName(QStringLiteral("Tytul")).asString());
    if (EditNumer)
        EditNumer->setText(current.fieldByName(QStringLiteral("Numer")).asString());
    if (BankC) {
        const int position =
            static_cast<int>(current.fieldByName(QStringLiteral("Kasa")).asInteger()) -
            kFirstBankRegister;
        if (position >= 0 && position < BankC->count())
            BankC->setCurrentIndex(position);
    }
    Kwota->setMoney(current.fieldByName(QStringLiteral("Kwota")).asCurrency());
    time_->showStored(current.fieldByName(QStringLiteral("Data")).asDate(),
                      engine::timeOf(current.fieldByName(QStringLiteral("Czas")).asDateTime()));
}

EntryDraft EntryEditor::gather() const {
    EntryDraft d;
    // A missing choice (id -1) is read as position 0: the first account or the receipt kind.
    d.kasa = BankC ? bankRegister(std::max(0, BankC->currentIndex())) : kCashRegister;
    d.kind = kinds_.value(std::max(0, rodzaj_->checkedId()));
    d.counterpartyNumber = kontrahent_->numer();
    d.counterpartyVersion = kontrahent_->kod();
    d.title = Tytul->text();
    if (EditNumer)
        d.number = EditNumer->text();
    d.amount = Kwota->money();
    d.ownTime = time_->ownTime();
    d.date = time_->date();
    d.time = time_->time();
    return d;
}

void EntryEditor::kindChanged() {
    const bool opening = kinds_.value(rodzaj_->checkedId()) == kOpeningKind;
    // An opening balance belongs to nobody.
    kontrahent_->setEnabled(!opening);
}

void EntryEditor::chooseEnterTarget() {
    kontrahent_->setEnterTarget(Tytul->text().trimmed().isEmpty() ? static_cast<QWidget*>(Tytul)
                                                                  : Kwota);
}

// The typed counterparty symbol and any pending date or time input are taken in before gather
// reads the widgets. A rejected date or time stops the save.
bool EntryEditor::save() {
    // What is still being typed counts as left, with all that follows from it.
    if (kontrahent_->isEnabled())
        kontrahent_->takeTypedSymbol();
    if (!time_->takePendingInput())
        return false;
    const EntryDraft draft = gather();
    const shell::registers::SavedRecord saved =
        mode() == EditorMode::New ? rules_.append(book_, draft, windowTitle())
                                  : rules_.change(book_, draft, kod_, windowTitle(), edited_);
    // savedKod_ is set only after a successful write, so the window shows and prints only an entry
    // that was written.
    if (saved.saved)
        savedKod_ = saved.kod;
    return acceptSaved(saved);
}

EntryEditor::Removal EntryEditor::remove() {
    // There are two confirmations: the plain delete question, then a question built from the
    // entry's payment lines when there are any. Either No leaves the entry in place.
    if (!shell::askYes(kDeleteQuestion, windowTitle()))
        return Removal::Failed;
    const QString linked = deleteLinkedQuestion(rules_.paymentLines(kod_));
    if (!linked.isEmpty() && !shell::askYes(linked, windowTitle()))
        return Removal::Failed;
    const shell::registers::DeleteOutcome outcome = rules_.remove(kod_, edited_);
    // savedKod_ records the deleted Kod only when the delete went through.
    if (outcome == shell::registers::DeleteOutcome::Deleted)
        savedKod_ = kod_;
    return removalOf(outcome);
}

}  // namespace cashbank
