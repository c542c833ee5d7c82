/*
 * Builds the payment window and drives it from a PaymentDraft, which holds the documents, their
 * order and every amount; the widgets only show it. PreparePayment reads either the list's current
 * document or every payable document of its view into a new draft and fills the form. Each slot
 * hands one edit to the draft: the form, the amount, moving documents between the two lists or
 * reordering them. The slot then redraws through showDraft, showLists or showAmounts. ZapiszClick
 * gathers what only the window knows into a PaymentInput and passes it with the draft to
 * PaymentRules::save, whose outcome closes the dialog, locks saving or moves the focus.
 * PreparePayment must succeed before any slot runs.
 */
#include "sales/payments/payment_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/amounts.h"
#include "common/controls/numeric_input.h"
#include "common/dates.h"
#include "data/settings_store.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "sales/options/invoice_options.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_info.h"
#include "shell/registers/date_field.h"
#include "shell/registers/moment_group.h"

namespace payments {

namespace {

// Passed to setMaxLength on Tytul and DokumentNr below.
constexpr int kTitleLength = 40;
constexpr int kBankNumberLength = 20;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The object name matters beyond styling: ZapiszClick finds the control a refused save points at
// with findChild on this name, so "Kwota", "Tytul", "DokumentNr" and "DoZaplaty" must match the
// field constants in payment_save.h.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* amountLabel(QWidget* parent, const char* name) {
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(kRight);
    l->setMinimumWidth(100);
    return l;
}

QTreeWidget* documentList(QWidget* parent, const char* name) {
    auto* list = named(new QTreeWidget(parent), name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Data wyst."),
                           QStringLiteral("Brutto"), QStringLiteral("Zapłacono")});
    list->header()->setStretchLastSection(false);
    return list;
}

// Rebuilds every row from the draft and puts the cursor back on the same row index, clamped into
// range. If row 4 was current and the list now has 3 rows, row 2 is selected; if no row was
// current (-1), row 0 is. An empty list is left with no current item.
void fillList(QTreeWidget* list, const QList<PayableDocument>& documents, int current) {
    list->clear();
    for (const PayableDocument& d : documents) {
        auto* row = new QTreeWidgetItem(
            list, {listedNumber(d.number), common::formatDate(d.issued),
                   common::formatAmount(d.gross), common::formatAmount(d.paid)});
        row->setTextAlignment(2, kRight);
        row->setTextAlignment(3, kRight);
    }
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(
            list->topLevelItem(std::clamp(current, 0, list->topLevelItemCount() - 1)));
}

// -1 when nothing is current; callers pass it on to the draft unchanged.
int currentRow(QTreeWidget* list) {
    QTreeWidgetItem* item = list->currentItem();
    return item ? list->indexOfTopLevelItem(item) : -1;
}

}  // namespace

// `clock` is passed on to rules_, which fixes the moment of writing when no own time is typed.
TZaplata::TZaplata(shell::company::CompanyData& company, QWidget* parent,
                   std::function<QDateTime()> clock)
    : QDialog(parent), company_(company), rules_(company, std::move(clock)) {
    setObjectName(QStringLiteral("TZaplata"));

    // One document: who pays and for what.
    dokument_ = named(new QGroupBox(QStringLiteral("Dokument"), this), "Dokument");
    symbol_ = named(new QLabel(dokument_), "Symbol");
    nazwa_ = named(new QLabel(dokument_), "Nazwa");
    adres_ = named(new QLabel(dokument_), "Adres");
    numer_ = named(new QLabel(dokument_), "Numer");
    dataPlat_ = named(new QLabel(dokument_), "DataPlat");
    auto* header = new QGridLayout(dokument_);
    header->addWidget(symbol_, 0, 0);
    header->addWidget(nazwa_, 1, 0, 1, 3);
    header->addWidget(adres_, 2, 0, 1, 3);
    header->addWidget(numer_, 3, 0);
    header->addWidget(new QLabel(QStringLiteral("z datą płatności:"), dokument_), 3, 1);
    header->addWidget(dataPlat_, 3, 2);

    // Several documents: those left unpaid and those to pay, in the order they are paid.
    lists_ = named(new QGroupBox(this), "Dokumenty");
    // Niezaplacone holds the documents left unpaid and DoZaplaty the chosen ones in the order the
    // money settles them. PrawoB and LewoB move the current row between the lists, and GoraB and
    // DolB reorder DoZaplaty.
    Niezaplacone = documentList(lists_, "Niezaplacone");
    DoZaplaty = documentList(lists_, "DoZaplaty");
    PrawoB = named(new QToolButton(lists_), "PrawoB");
    PrawoB->setArrowType(Qt::RightArrow);
    LewoB = named(new QToolButton(lists_), "LewoB");
    LewoB->setArrowType(Qt::LeftArrow);
    GoraB = named(new QToolButton(lists_), "GoraB");
    GoraB->setArrowType(Qt::UpArrow);
    DolB = named(new QToolButton(lists_), "DolB");
    DolB->setArrowType(Qt::DownArrow);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(new QLabel(QStringLiteral("Pozostaw niezapłacone"), lists_));
    leftColumn->addWidget(Niezaplacone);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(PrawoB);
    moves->addWidget(LewoB);
    moves->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(new QLabel(QStringLiteral("Do zapłaty"), lists_));
    rightColumn->addWidget(DoZaplaty);
    auto* order = new QVBoxLayout;
    order->addStretch();
    order->addWidget(GoraB);
    order->addWidget(DolB);
    order->addStretch();
    auto* listRow = new QHBoxLayout(lists_);
    listRow->addLayout(leftColumn, 1);
    listRow->addLayout(moves);
    listRow->addLayout(rightColumn, 1);
    listRow->addLayout(order);

    // How, how much and for what.
    Forma = named(new QComboBox(this), "Forma");
    bankLabel_ = new QLabel(QStringLiteral("Bank"), this);
    Bank = named(new QComboBox(this), "Bank");
    DokumentNr = named(new QLineEdit(this), "DokumentNr");
    DokumentNr->setMaxLength(kBankNumberLength);
    // These captions have no fixed text: showDraft sets them from the draft's labels.
    wartoscLabel_ = named(new QLabel(this), "WartoscLabel");
    zaplaconoLabel_ = named(new QLabel(this), "ZaplaconoLabel");
    kwotaLabel_ = named(new QLabel(this), "KwotaLabel");
    zostajeLabel_ = named(new QLabel(this), "ZostajeLabel");
    resztaLabel_ = named(new QLabel(this), "ResztaLabel");
    Wartosc = amountLabel(this, "Wartosc");
    Zaplacono = amountLabel(this, "Zaplacono");
    Zostaje = amountLabel(this, "Zostaje");
    Reszta = amountLabel(this, "Reszta");
    Kwota = named(new controls::TNumInp(this), "Kwota");
    // A negative amount cannot be typed, but zero passes here and is left to the checks in
    // PaymentRules::save.
    Kwota->setMinimum(0);
    Tytul = named(new QLineEdit(this), "Tytul");
    Tytul->setMaxLength(kTitleLength);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Forma"), Forma);
    form->addRow(bankLabel_, Bank);
    form->addRow(QStringLiteral("Dokument nr"), DokumentNr);
    form->addRow(wartoscLabel_, Wartosc);
    form->addRow(zaplaconoLabel_, Zaplacono);
    form->addRow(kwotaLabel_, Kwota);
    form->addRow(zostajeLabel_, Zostaje);
    form->addRow(resztaLabel_, Reszta);
    form->addRow(QStringLiteral("Tytuł"), Tytul);

    // When.
    time_ = new shell::registers::MomentGroup(this);

    Zapisz = named(new QPushButton(QStringLiteral("&Zapisz"), this), "Zapisz");
    Anuluj = named(new QPushButton(QStringLiteral("&Anuluj"), this), "Anuluj");
    // With no auto-default button, pressing Enter in a field does not trigger Zapisz or Anuluj.
    for (QPushButton* b : {Zapisz, Anuluj})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Zapisz);
    buttons->addWidget(Anuluj);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(dokument_);
    rows->addWidget(lists_, 1);
    rows->addLayout(form);
    rows->addWidget(time_);
    rows->addLayout(buttons);

    connect(Zapisz, &QPushButton::clicked, this, &TZaplata::ZapiszClick);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on the user's choice, not on setCurrentIndex, so PreparePayment calls
    // FormaChange itself after filling the combo.
    connect(Forma, &QComboBox::activated, this, &TZaplata::FormaChange);
    // The draft learns the typed amount only when Kwota is left, which is why ZapiszClick forces
    // the leave before saving.
    connect(Kwota, &controls::TNumInp::exited, this, &TZaplata::KwotaExit);
    connect(PrawoB, &QToolButton::clicked, this, &TZaplata::PrawoClick);
    connect(LewoB, &QToolButton::clicked, this, &TZaplata::LewoClick);
    connect(GoraB, &QToolButton::clicked, this, &TZaplata::GoraClick);
    connect(DolB, &QToolButton::clicked, this, &TZaplata::DolClick);
}

TZaplata::~TZaplata() = default;

int TZaplata::PreparePayment(engine::Table& table, bool several, bool purchaseMode,
                             const QString& paymentFormHint) {
    // One settings store serves both the invoice options and the company's bank accounts read
    // below.
    data::SettingsStore store(company_.TableOpcje);
    // Purchases start from the first form; sales from the one the invoice options propose.
    const int defaultForm = purchaseMode ? 0 : sales::InvoiceOptions::load(store).settlement;
    if (several) {
        const QList<PayableDocument> documents = payableDocumentsIn(table, purchaseMode);
        if (documents.isEmpty())
            return 0;
        draft_ = std::make_unique<PaymentDraft>(
            PaymentDraft::forSeveral(documents, purchaseMode, defaultForm));
        // The table is kept so that reselect can read its view again at save time, so it must stay
        // alive until the window is closed.
        view_ = &table;
    } else {
        if (table.isEmpty())
            return 0;
        const PayableDocument document = documentOf(table, purchaseMode);
        // A sales kind that is never paid returns 0 before the document is probed for another
        // user's edit.
        if (!purchaseMode &&
            !payableSalesKind(table.fieldByName(QStringLiteral("RodzajDok")).asString()))
            return 0;
        // A document someone else is editing now is not paid for under their hands.
        if (!company_.writer().probeEdit(table))
            return 0;
        // commitWrite follows the probe at once; if it throws engine::Error, rollbackWrite is
        // called and the error is swallowed, so preparation goes on either way.
        try {
            company_.writer().commitWrite();
        } catch (const engine::Error&) {
            company_.writer().rollbackWrite();
        }
        draft_ = std::make_unique<PaymentDraft>(
            PaymentDraft::forDocument(document, purchaseMode, defaultForm, paymentFormHint));
        // With no view, reselect returns an empty list.
        view_ = nullptr;
        showCounterparty(document, purchaseMode);
    }

    shell::companydata::CompanyInfo info;
    info.load(store);
    Bank->clear();
    Bank->addItems(info.accountEntries());
    // The account combo appears only with two or more accounts. With one, it stays hidden but
    // index 0 is still sent; with none, the index is -1 and ZapiszClick raises it to 0.
    const bool chooseAccount = Bank->count() >= 2;
    bankLabel_->setVisible(chooseAccount);
    Bank->setVisible(chooseAccount);

    Forma->clear();
    Forma->addItems(draft_->formTexts());
    auto* items = qobject_cast<QStandardItemModel*>(Forma->model());
    // Unavailable forms stay listed but greyed out, so that combo index i keeps matching
    // forms().at(i). The loop relies on formTexts() giving one text per form, in the same order.
    for (int i = 0; i < draft_->forms().size(); ++i)
        if (items && !PaymentDraft::formAvailable(draft_->forms().at(i)))
            items->item(i)->setEnabled(false);
    // If the draft's form is not in forms(), indexOf gives -1, and the FormaChange call below then
    // returns early without touching the bank fields.
    Forma->setCurrentIndex(static_cast<int>(draft_->forms().indexOf(draft_->form())));
    Tytul->setText(draft_->title());
    // Resets to writing at the moment of saving, so input.at stays empty unless the user picks an
    // own time.
    time_->atWriteButton()->setChecked(true);
    // A SelectionChanged outcome disables Zapisz, so a window that is prepared again must enable
    // it here.
    Zapisz->setEnabled(true);
    code_ = 0;
    showDraft();
    FormaChange(Forma->currentIndex());
    // In several mode this is the size of the draft's unpaid list right after forSeveral.
    return several ? static_cast<int>(draft_->leftUnpaid().size()) : 1;
}

// Looks the counterparty up by its version in firmy, through the mainkod index. When the version
// is 0 or not found, every label is left empty. CR characters are removed from the two-line
// address before it is shown.
void TZaplata::showCounterparty(const PayableDocument& document, bool purchase) {
    engine::Table firmy(company_.database(), QStringLiteral("firmy"));
    firmy.setIndexName(QStringLiteral("mainkod"));
    firmy.open();
    const bool found =
        document.counterpartyVersion > 0 && firmy.findKey({document.counterpartyVersion});
    const auto text = [&](const char* name) {
        return found ? firmy.fieldByName(QLatin1String(name)).asString() : QString();
    };
    symbol_->setText(text("Symbol"));
    nazwa_->setText(shell::company::nameOnOneLine(text("Nazwa")));
    adres_->setText(shell::company::addressTwoLines(text("AUlica"), text("AKod"), text("APoczta"))
                        .remove(u'\r'));
    numer_->setText(paymentTitle(document, purchase));
    dataPlat_->setText(common::formatDate(document.due));
}

void TZaplata::showDraft() {
    const PaymentLabels l = draft_->labels();
    setWindowTitle(l.caption);
    wartoscLabel_->setText(l.value);
    zaplaconoLabel_->setText(l.paid);
    kwotaLabel_->setText(l.amount);
    zostajeLabel_->setText(l.remaining);
    resztaLabel_->setText(l.change);
    // Only one of the two groups shows: the single document's header or the two lists.
    dokument_->setVisible(!draft_->several());
    lists_->setVisible(draft_->several());
    if (draft_->several())
        showLists();
    showAmounts();
}

void TZaplata::showAmounts() {
    Wartosc->setText(common::formatAmount(draft_->gross()));
    Zaplacono->setText(common::formatAmount(draft_->paid()));
    // Kwota is written back from the draft, so the field shows whatever amount setAmount kept.
    Kwota->setMoney(draft_->amount());
    Zostaje->setText(common::formatAmount(draft_->remaining()));
    Reszta->setText(common::formatAmount(draft_->change()));
}

void TZaplata::showLists() {
    fillList(Niezaplacone, draft_->leftUnpaid(), currentRow(Niezaplacone));
    fillList(DoZaplaty, draft_->chosen(), currentRow(DoZaplaty));
}

// An index outside forms(), such as -1 from an empty combo, or a missing draft, is ignored. Only a
// bank payment enables the account and the bank number, and the focus goes to the field that needs
// filling next.
void TZaplata::FormaChange(int index) {
    if (!draft_ || index < 0 || index >= draft_->forms().size())
        return;
    draft_->setForm(draft_->forms().at(index));
    const bool bank = draft_->form() == PaymentForm::Bank;
    Bank->setEnabled(bank);
    DokumentNr->setEnabled(bank);
    if (bank)
        DokumentNr->setFocus();
    else
        Kwota->setFocus();
}

void TZaplata::KwotaExit() {
    if (!draft_)
        return;
    draft_->setAmount(Kwota->money());
    showAmounts();
}

void TZaplata::PrawoClick() {
    const int row = currentRow(Niezaplacone);
    // The draft may refuse the move and give the message text; nothing is redrawn then. A current
    // row of -1 is passed on for the draft to judge.
    if (const std::optional<QString> refused = draft_->choose(row)) {
        shell::showMessage(*refused, windowTitle());
        return;
    }
    showLists();
    if (row >= 0)
        DoZaplaty->setCurrentItem(DoZaplaty->topLevelItem(DoZaplaty->topLevelItemCount() - 1));
    showAmounts();
}

void TZaplata::LewoClick() {
    draft_->leaveUnpaid(currentRow(DoZaplaty));
    showLists();
    showAmounts();
}

// moveUp returns false when the row cannot move. Otherwise showLists would keep the old row index
// current, so the cursor is moved to follow the document: if row 2 moves up, row 1 is selected.
void TZaplata::GoraClick() {
    const int row = currentRow(DoZaplaty);
    if (!draft_->moveUp(row))
        return;
    showLists();
    DoZaplaty->setCurrentItem(DoZaplaty->topLevelItem(row - 1));
}

void TZaplata::DolClick() {
    const int row = currentRow(DoZaplaty);
    if (!draft_->moveDown(row))
        return;
    showLists();
    DoZaplaty->setCurrentItem(DoZaplaty->topLevelItem(row + 1));
}

// Reads the view again at save time so that PaymentRules can compare it with the draft; in
// single-document mode the list is empty.
QList<PayableDocument> TZaplata::reselect() {
    return view_ ? payableDocumentsIn(*view_, draft_->purchase()) : QList<PayableDocument>{};
}

void TZaplata::ZapiszClick() {
    if (!draft_)
        return;
    // The amount counts as typed even when the field has not been left yet (a shortcut key
    // saves without leaving it): the change is worked out from what the user sees.
    if (!Kwota->validateAndLeave())
        return;
    KwotaExit();
    // Any date or time typed but not yet taken in is taken now; a refusal stops the save.
    if (!time_->takePendingInput())
        return;
    PaymentInput input;
    if (time_->ownTime()) {
        // Fields filled but never entered are checked too.
        if (!time_->dateField()->validateAndLeave()) {
            time_->dateField()->setFocus();
            return;
        }
        if (!time_->timeField()->validateAndLeave()) {
            time_->timeField()->setFocus();
            return;
        }
        // The own moment is the typed date with the typed time; without it, save uses the clock.
        input.at = QDateTime(time_->date(), time_->time());
    }
    draft_->setTitle(Tytul->text());
    // -1, meaning no account in the combo, becomes 0.
    input.bankAccount = std::max(0, Bank->currentIndex());
    input.bankNumber = DokumentNr->text();
    const PaymentSaveResult result =
        rules_.save(*draft_, input, windowTitle(), [this] { return reselect(); });
    switch (result.outcome) {
        case PaymentSaveResult::Outcome::Saved:
            code_ = result.code;
            accept();
            return;
        case PaymentSaveResult::Outcome::SelectionChanged:
            // The payment cannot be saved any more, so only Anuluj stays usable.
            Zapisz->setEnabled(false);
            return;
        case PaymentSaveResult::Outcome::Refused:
            // The refusal names the control by its object name, set through named().
            if (QWidget* target = findChild<QWidget*>(result.field))
                target->setFocus();
            return;
        case PaymentSaveResult::Outcome::Failed:
            // The database rolled everything back; the window stays open with the draft unchanged.
            return;
    }
}

}  // namespace payments
