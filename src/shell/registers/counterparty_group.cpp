/*
 * A group box showing a document's counterparty: a symbol box with a Kartoteka button, and
 * read-only lines for names, street, post code with city, and NIP. Its state has three parts:
 * chosen_ (the chooser's result, whose ok decides whether the lines show data), numer_ and kod_,
 * and looked_ (the symbol text last resolved). The symbol is resolved through the chooser either
 * from the catalog (the button or Insert) or by a direct lookup of the typed text when the box
 * loses focus. Both end in updating the shown data and emitting counterpartyChanged. showVersion
 * fills the group from a stored Kod and emits nothing.
 */
#include "shell/registers/counterparty_group.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/registers/field_leaving.h"

namespace shell::registers {
namespace {

QLabel* dataLine(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // These lines show data only; they cannot be selected or edited.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

CounterpartyGroup::CounterpartyGroup(choosers::CounterpartyChooser& chooser, QWidget* parent,
                                     const QString& symbolLabel)
    : QGroupBox(QStringLiteral("Kontrahent"), parent), chooser_(chooser) {
    setObjectName(QStringLiteral("GroupKontrahent"));
    symbol_ = new QLineEdit(this);
    symbol_->setObjectName(QStringLiteral("Symbol"));
    symbol_->setMaxLength(25);
    kartoteka_ = new QPushButton(QStringLiteral("&Kartoteka"), this);
    kartoteka_->setObjectName(QStringLiteral("Kartoteka"));
    kartoteka_->setAutoDefault(false);
    auto* caption = new QLabel(symbolLabel, this);
    caption->setBuddy(symbol_);
    nazwa1_ = dataLine(this, "Nazwa1");
    nazwa2_ = dataLine(this, "Nazwa2");
    nazwa3_ = dataLine(this, "Nazwa3");
    ulica_ = dataLine(this, "Adres1");
    miasto_ = dataLine(this, "Adres2");
    nip_ = dataLine(this, "NIP");

    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(caption);
    symbolRow->addWidget(symbol_, 1);
    symbolRow->addWidget(kartoteka_);
    auto* lines = new QVBoxLayout(this);
    lines->addLayout(symbolRow);
    for (QLabel* l : {nazwa1_, nazwa2_, nazwa3_, ulica_, miasto_})
        lines->addWidget(l);
    auto* nipRow = new QHBoxLayout;
    nipRow->addWidget(new QLabel(QStringLiteral("NIP"), this));
    nipRow->addWidget(nip_, 1);
    lines->addLayout(nipRow);

    connect(kartoteka_, &QPushButton::clicked, this, &CounterpartyGroup::KartotekaClick);
    symbol_->installEventFilter(this);
}

void CounterpartyGroup::showVersion(qint64 numer, qint64 kod) {
    // Clearing first means a failed lookup leaves the lines blank.
    clear();
    // A Kod below 1 means no counterparty is stored.
    if (kod < 1)
        return;
    choosers::ChooseRequest request;
    // A direct lookup by Kod, without opening the chooser.
    request.picker = false;
    request.byKod = true;
    request.kod = kod;
    const choosers::ChosenCounterparty found = chooser_.chooseCounterparty(request);
    if (found.ok) {
        take(found);
        return;
    }
    // The numbers are kept without data. Example: showVersion(12, 40) with no version 40 leaves
    // numer_ 12, kod_ 40 and blank lines and symbol.
    numer_ = numer;
    kod_ = kod;
}

void CounterpartyGroup::clear() {
    chosen_ = {};
    numer_ = kod_ = 0;
    symbol_->clear();
    looked_.clear();
    showData();
}

void CounterpartyGroup::setReadOnly(bool readOnly) {
    symbol_->setReadOnly(readOnly);
    kartoteka_->setEnabled(!readOnly);
}

void CounterpartyGroup::take(const choosers::ChosenCounterparty& chosen) {
    chosen_ = chosen;
    // A result that is not ok clears both numbers but keeps the typed symbol.
    numer_ = chosen.ok ? chosen.numer : 0;
    kod_ = chosen.ok ? chosen.kod : 0;
    symbol_->setText(chosen.ok ? chosen.symbol : symbol_->text());
    // Marks this text as resolved, so leaving the box without editing does not look it up again.
    looked_ = symbol_->text();
    showData();
}

void CounterpartyGroup::showData() {
    const bool shown = chosen_.ok;
    // Without a chosen counterparty, all three name lines are blank.
    const QStringList names = shown ? chosen_.nameLines() : QStringList{{}, {}, {}};
    nazwa1_->setText(names.value(0));
    nazwa2_->setText(names.value(1));
    nazwa3_->setText(names.value(2));
    ulica_->setText(shown ? chosen_.data.ulica : QString());
    miasto_->setText(shown ? chosen_.postCodeAndCity() : QString());
    nip_->setText(shown ? chosen_.data.nip : QString());
}

void CounterpartyGroup::KartotekaClick() {
    // Read-only also blocks the Insert key, which calls this method.
    if (symbol_->isReadOnly())
        return;
    choosers::ChooseRequest request;
    request.symbolText = symbol_->text();
    const choosers::ChosenCounterparty chosen = chooser_.chooseCounterparty(request);
    // A cancelled choice changes nothing; either way the focus goes back to the symbol box.
    if (chosen.ok) {
        take(chosen);
        emit counterpartyChanged();
    }
    symbol_->setFocus();
}

void CounterpartyGroup::takeTypedSymbol() {
    // No lookup when read-only, or when the text is unchanged since the last resolve.
    if (symbol_->isReadOnly() || symbol_->text() == looked_)
        return;
    choosers::ChooseRequest request;
    request.picker = false;
    // Looks the typed text up directly instead of opening the chooser.
    request.clearOnFailure = true;
    request.symbolText = symbol_->text();
    choosers::ChosenCounterparty found = chooser_.chooseCounterparty(request);
    if (found.ok) {
        take(found);
    } else {
        // On failure the text "-1" becomes an empty box, and any other text is kept. Whatever
        // remains counts as looked up, so it is not retried until it is edited.
        const QString typed = symbol_->text() == QStringLiteral("-1") ? QString() : symbol_->text();
        chosen_ = {};
        numer_ = kod_ = 0;
        symbol_->setText(typed);
        looked_ = typed;
        showData();
    }
    // Emitted on failure too, with numbers 0, so the owner sees the counterparty cleared.
    emit counterpartyChanged();
}

bool CounterpartyGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == symbol_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Insert without modifiers opens the catalog and is consumed.
            if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
                KartotekaClick();
                return true;
            }
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter only jumps to enterTarget_ when one is set; otherwise the key goes on to the
            // box.
            if (enter && key->modifiers() == Qt::NoModifier && enterTarget_) {
                enterTarget_->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Unlike the filter bar, the lookup runs at once and the focus is not pulled back.
            if (!leavesWindowOnly(static_cast<QFocusEvent*>(event)->reason()))
                takeTypedSymbol();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace shell::registers
