/*
 * A dialog for writing one document line, in which a LineEntry holds the line, its terms and
 * options and does every calculation, while the widgets only show its values and hand back what is
 * typed. The fields_ table pairs each number field with a getter of the value to show and a taker
 * that offers a typed value to the entry. Leaving a field, the Zapisz and Towary buttons and Enter
 * in the quantity field all pass through that table, and every accepted value refreshes all
 * fields, because one change moves the others. PrepareNewLine or PrepareLine fills the entry and
 * the widgets; an accepted line is copied into accepted_.
 */
#include "sales/lines/line_editor.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "common/amounts.h"
#include "common/controls/numeric_input.h"
#include "common/text_utils.h"
#include "messages/messages.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/dialogs/enter_moves_on.h"

namespace sales {
namespace {

using controls::TNumInp;

const QColor kLockedColour(Qt::yellow);
const QColor kGrossPriceColour(Qt::blue);
constexpr int kPriceDigits = 12;
constexpr int kAmountDigits = 13;
constexpr int kNameLinesShown = 4;

// What the user cannot change stands out in yellow.
void paintLocked(QWidget* w, bool locked) {
    // Each group is reset from the application palette, not the widget's own, so unlocking undoes
    // an earlier yellow.
    QPalette p = w->palette();
    const QPalette standard = QApplication::palette(w);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base,
                   locked ? kLockedColour : standard.color(group, QPalette::Base));
    w->setPalette(p);
}

// A number field takes every key it gets, so one that may not be typed in is disabled.
void lockNumber(TNumInp* f, bool locked) {
    f->setEnabled(!locked);
    paintLocked(f, locked);
}

// A read-only field that never takes the focus, painted as locked, for what the entry fills in:
// symbol, classification, rate and free stock.
QLineEdit* display(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    paintLocked(e, true);
    return e;
}

// Without auto-default no button becomes the default when it has the focus, so Enter is left to
// the quantity filter and enterMovesOn.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TNowaPozycja::TNowaPozycja(shell::company::CompanyData& company, const IssuingOptions& options,
                           shell::choosers::GoodsChooser& goods, QWidget* parent)
    : QDialog(parent), entry_(company, options), goods_(goods) {
    setObjectName(QStringLiteral("TNowaPozycja"));
    setWindowTitle(entry_.caption());

    Symbol = display(this, "Symbol");
    PKWiU = display(this, "PKWiU");
    VAT = display(this, "VAT");
    Dostepne = display(this, "Dostepne");
    Nazwa = new QPlainTextEdit(this);
    // The fields are named after LineEntry's field names, so focusField can find the one the entry
    // points at.
    Nazwa->setObjectName(LineEntry::kNameField);
    Nazwa->setTabChangesFocus(true);
    // Room for four text lines plus a fixed margin.
    Nazwa->setFixedHeight(Nazwa->fontMetrics().lineSpacing() * kNameLinesShown + 12);
    Jm = new QLabel(this);
    Jm->setObjectName(QStringLiteral("Jm"));

    Ilosc = numberField(LineEntry::kQuantityField, kPriceDigits, 4);
    Ilosc->setRange(0, kLargestQuantity);
    // Enter here accepts the line.
    Ilosc->setTabOnEnterKey(false);
    // The filter lets eventFilter catch Enter in this field.
    Ilosc->installEventFilter(this);
    // The decimals are set again in showPrepared, once the entry has its line and terms.
    Cena = numberField(LineEntry::kPriceField, kPriceDigits, entry_.priceDecimals());
    Cena->setMinimum(0);
    // The price field takes the colour of its text from the widget holding it.
    priceHolder_ = new QWidget(this);
    auto* holding = new QHBoxLayout(priceHolder_);
    holding->setContentsMargins(0, 0, 0, 0);
    holding->addWidget(Cena);
    Rabat = numberField(LineEntry::kDiscountField, 5, 2);
    // The discount is a percentage from 0 to 99 with two decimals.
    Rabat->setRange(0, 99);
    CenaPoRabacie =
        numberField(QStringLiteral("CenaPoRabacie"), kPriceDigits, entry_.priceDecimals());
    // The price after discount is only ever computed, never typed.
    lockNumber(CenaPoRabacie, true);
    Wartosc = numberField(LineEntry::kValueField, kAmountDigits, 2);
    Wartosc->setMinimum(0);
    WartoscInna = numberField(LineEntry::kOtherValueField, kAmountDigits, 2);
    WartoscInna->setMinimum(0);

    Zapisz = button(this, "Zapisz", QStringLiteral("&Zapisz"));
    Towary = button(this, "Towary", QStringLiteral("&Towary"));
    Anuluj = button(this, "Anuluj", QStringLiteral("&Anuluj"));

    // The buddy lets a label's mnemonic move the focus to its field.
    auto labelled = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    // These labels start empty; showPrepared words them by the price mode.
    CenaLabel = labelled(QString(), Cena);
    WartoscLabel = labelled(QString(), Wartosc);
    WartoscInnaLabel = labelled(QString(), WartoscInna);
    DostepneLabel = labelled(QStringLiteral("Dostępne"), Dostepne);

    auto* grid = new QGridLayout;
    grid->addWidget(labelled(QStringLiteral("Symbol"), Symbol), 0, 0);
    grid->addWidget(Symbol, 0, 1);
    grid->addWidget(labelled(QStringLiteral("PKWiU"), PKWiU), 0, 2);
    grid->addWidget(PKWiU, 0, 3);
    grid->addWidget(labelled(QStringLiteral("VAT"), VAT), 0, 4);
    grid->addWidget(VAT, 0, 5);
    grid->addWidget(labelled(QStringLiteral("&Nazwa"), Nazwa), 1, 0, Qt::AlignTop);
    grid->addWidget(Nazwa, 1, 1, 1, 5);
    grid->addWidget(labelled(QStringLiteral("&Ilość"), Ilosc), 2, 0);
    grid->addWidget(Ilosc, 2, 1);
    grid->addWidget(Jm, 2, 2);
    grid->addWidget(CenaLabel, 3, 0);
    grid->addWidget(priceHolder_, 3, 1);
    grid->addWidget(labelled(QStringLiteral("z &rabatem"), Rabat), 3, 2);
    auto* discount = new QHBoxLayout;
    discount->addWidget(Rabat);
    discount->addWidget(new QLabel(QStringLiteral("%"), this));
    grid->addLayout(discount, 3, 3);
    grid->addWidget(CenaPoRabacie, 3, 5);
    grid->addWidget(WartoscLabel, 4, 0);
    grid->addWidget(Wartosc, 4, 1);
    grid->addWidget(WartoscInnaLabel, 4, 2);
    grid->addWidget(WartoscInna, 4, 3);
    grid->addWidget(DostepneLabel, 5, 0);
    grid->addWidget(Dostepne, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Zapisz, Towary, Anuluj})
        buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);

    // Builds a getter of a line amount in the document's mode or in the other mode. The mode is
    // read at each call, so with gross terms Wartosc shows value.gross and WartoscInna value.net.
    const auto shown = [this](NetGross DocumentLine::*amount, bool documentMode) {
        return [this, amount, documentMode] {
            const PriceMode mode = entry_.terms().mode;
            return (entry_.line().*amount).in(documentMode ? mode : otherMode(mode));
        };
    };
    // takeFields offers the values in this order: quantity, discount, price, then the two values.
    fields_ = {
        {Ilosc, [this] { return entry_.line().quantity; },
         [this](Currency q) { return entry_.quantityLeft(q); }},
        {Rabat, [this] { return entry_.line().discount; },
         [this](Currency d) { return entry_.discountLeft(d); }},
        {Cena, shown(&DocumentLine::priceBeforeDiscount, true),
         [this](Currency p) { return entry_.priceLeft(p); }},
        {Wartosc, shown(&DocumentLine::value, true),
         [this](Currency v) { return entry_.valueLeft(ValueSide::DocumentMode, v); }},
        {WartoscInna, shown(&DocumentLine::value, false),
         [this](Currency v) { return entry_.valueLeft(ValueSide::OtherMode, v); }},
    };
    for (const EntryField& f : fields_) {
        TNumInp* field = f.field;
        connect(field, &TNumInp::exited, this, [this, field] { fieldLeft(field); });
    }
    // Every change of the name goes straight to the entry; showPrepared blocks this signal when it
    // fills the name itself.
    connect(Nazwa, &QPlainTextEdit::textChanged, this,
            [this] { entry_.nameTyped(Nazwa->toPlainText()); });
    connect(Zapisz, &QPushButton::clicked, this, &TNowaPozycja::ZapiszClick);
    connect(Towary, &QPushButton::clicked, this, &TNowaPozycja::TowaryClick);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// With zero displayed, an empty amount shows as 0 rather than a blank field.
TNumInp* TNowaPozycja::numberField(const QString& name, int digits, int decimals) {
    auto* f = new TNumInp(this);
    f->setObjectName(name);
    f->setDigits(digits);
    f->setDecimals(decimals);
    f->setDisplayZero(true);
    return f;
}

// When the entry refuses to prepare the line, false is returned and no widget is touched.
bool TNowaPozycja::PrepareNewLine(qint64 goodsNumber, Currency quantity, Currency discount,
                                  const LineTerms& terms) {
    if (!entry_.prepareNewLine(goodsNumber, quantity, discount, terms))
        return false;
    showPrepared();
    focusField(LineEntry::kQuantityField);
    return true;
}

void TNowaPozycja::PrepareLine(const DocumentLine& line, const LineTerms& terms) {
    entry_.prepareLine(line, terms);
    showPrepared();
    focusField(LineEntry::kQuantityField);
}

// Refreshes every widget from the entry; it runs after either Prepare call and after a change of
// goods.
void TNowaPozycja::showPrepared() {
    const LineTerms& terms = entry_.terms();
    const IssuingOptions& options = entry_.options();
    const DocumentLine& line = entry_.line();
    const bool net = terms.mode == PriceMode::Net;
    setWindowTitle(entry_.caption());

    Symbol->setText(line.symbol);
    PKWiU->setText(line.pkwiu);
    VAT->setText(line.rateText);
    Jm->setText(line.unit);
    {
        // The entry has the name already.
        const QSignalBlocker quiet(Nazwa);
        // The line keeps its name with CR LF, while the editor shows it with LF alone.
        Nazwa->setPlainText(common::crLfToLf(line.name));
    }
    Nazwa->setReadOnly(!options.nameChangeAllowed);
    paintLocked(Nazwa, !options.nameChangeAllowed);

    // A bill's labels name no price mode, and its price label has no mnemonic.
    if (terms.bill) {
        CenaLabel->setText(QStringLiteral("Cena jedn."));
        WartoscLabel->setText(QStringLiteral("Wartość"));
    } else {
        CenaLabel->setText(net ? QStringLiteral("&Cena netto") : QStringLiteral("Cena brutto"));
        WartoscLabel->setText(net ? QStringLiteral("Wartość netto")
                                  : QStringLiteral("Wartość brutto"));
        WartoscInnaLabel->setText(net ? QStringLiteral("brutto") : QStringLiteral("netto"));
    }
    // A bill's value has no other mode.
    WartoscInnaLabel->setVisible(!terms.bill);
    WartoscInna->setVisible(!terms.bill);

    // Gross prices are told apart by their colour.
    QPalette held = priceHolder_->palette();
    const QPalette standard = QApplication::palette(priceHolder_);
    // Only the Active and Inactive groups are coloured; the Disabled group keeps its own text
    // colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        held.setColor(group, QPalette::Text,
                      net ? standard.color(group, QPalette::Text) : kGrossPriceColour);
    priceHolder_->setPalette(held);
    Cena->setDecimals(entry_.priceDecimals());
    CenaPoRabacie->setDecimals(entry_.priceDecimals());
    lockNumber(Cena, !options.priceEntryAllowed);

    // Free stock is shown only when the terms ask for it.
    DostepneLabel->setVisible(terms.showStock);
    Dostepne->setVisible(terms.showStock);
    Dostepne->setText(common::formatQuantity(entry_.freeStock()));
    showAmounts();
    // Shown anew, so that it takes the colour.
    Cena->setMoney(line.priceBeforeDiscount.in(terms.mode));
}

// Only fields whose value differs are set, and `keep` is skipped so that a refused value stays in
// its field.
void TNowaPozycja::showAmounts(const TNumInp* keep) {
    for (const EntryField& f : fields_)
        if (f.field != keep && f.field->money() != f.shown())
            f.field->setMoney(f.shown());
    CenaPoRabacie->setMoney(entry_.line().priceAfterDiscount.in(entry_.terms().mode));
    // A quantity follows from a value only by a price.
    const bool values = entry_.options().valueEntryAllowed && entry_.hasPositivePrice();
    lockNumber(Wartosc, !values);
    lockNumber(WartoscInna, !values);
}

// An unchanged value counts as taken without asking the entry.
bool TNowaPozycja::take(const EntryField& f) {
    const Currency typed = f.field->money();
    if (typed == f.shown())
        return true;
    const bool taken = f.take(typed);
    // A refused value stays to be put right.
    showAmounts(taken ? nullptr : f.field);
    return taken;
}

void TNowaPozycja::fieldLeft(TNumInp* field) {
    // A field left as the window closes changes nothing any more.
    if (!isVisible())
        return;
    for (const EntryField& f : fields_) {
        // Only the field that was left is offered; the loop moves on past the others and past a
        // value the entry accepts.
        if (f.field != field || take(f))
            continue;
        // Told once the focus has settled, as the field itself tells what does not read.
        refused_ = field;
        // The deferred message is dropped when refused_ has been cleared or reset meanwhile, as
        // takeFields and tellRefused do.
        QTimer::singleShot(0, this, [this, field] {
            if (refused_ == field)
                tellRefused();
        });
    }
}

void TNowaPozycja::tellRefused() {
    // Clearing refused_ first stops a pending deferred call from repeating the message.
    TNumInp* field = std::exchange(refused_, nullptr);
    shell::showMessage(kTooLargeMessage, entry_.caption());
    field->setFocus();
    field->selectAll();
}

bool TNowaPozycja::takeFields() {
    auto* focused = qobject_cast<TNumInp*>(focusWidget());
    // The focused field is checked and left first; when its text does not read, nothing further is
    // taken.
    if (focused && !focused->validateAndLeave())
        return false;
    // Every field, so that a value refused when it was left cannot slip through.
    for (const EntryField& f : fields_) {
        // Disabled fields are skipped, since the user cannot correct them.
        if (f.field->isEnabled() && !take(f)) {
            refused_ = f.field;
            tellRefused();
            return false;
        }
    }
    // Clearing refused_ cancels a message still waiting from an earlier exit.
    refused_ = nullptr;
    return true;
}

void TNowaPozycja::ZapiszClick() {
    // The dialog closes only when every field is taken and the entry then accepts the whole line.
    if (takeFields() && takeAcceptance(entry_.accept()))
        accept();
}

// Asks the entry to accept the prepared line without reading any field.
bool TNowaPozycja::acceptUnshown() {
    return takeAcceptance(entry_.accept());
}

bool TNowaPozycja::takeAcceptance(const LineEntry::Acceptance& result) {
    if (result.accepted) {
        accepted_ = entry_.line();
        return true;
    }
    // On refusal the fields show the entry's values again and the focus goes to the field the
    // entry names.
    showAmounts();
    focusField(result.field);
    return false;
}

void TNowaPozycja::TowaryClick() {
    if (!takeFields())
        return;
    // The chooser starts at the line's current goods; a numer of 0 means nothing was chosen.
    const shell::choosers::ChosenGoods chosen = goods_.chooseGoods(entry_.line().goodsNumber);
    if (chosen.numer != 0 && entry_.changeGoods(chosen.numer))
        showPrepared();
    // The focus returns to the quantity whether or not the goods changed.
    focusField(LineEntry::kQuantityField);
}

void TNowaPozycja::focusField(const QString& name) {
    QWidget* target = findChild<QWidget*>(name);
    // A field the user may not change cannot take the correction either.
    if (!target || !target->isEnabled() || target->isHidden())
        target = Ilosc;
    target->setFocus();
    if (auto* number = qobject_cast<TNumInp*>(target))
        number->selectAll();
}

bool TNowaPozycja::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Ilosc && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter counts only without modifiers other than the keypad's, so Shift+Enter is passed
        // on; a caught Enter is consumed after ZapiszClick.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            ZapiszClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TNowaPozycja::keyPressEvent(QKeyEvent* event) {
    // A key that enterMovesOn does not take gets QDialog's handling, where Escape rejects the
    // dialog.
    if (!shell::enterMovesOn(this, event, [this] { focusNextChild(); }))
        QDialog::keyPressEvent(event);
}

}  // namespace sales
