/*
 * A filter-bar widget that holds a counterparty number (0 for all) and the text it was last set
 * from. Every route ends in setCounterparty, which emits changed only when the number differs:
 * Return or leaving the box, the catalog chooser, "Wszyscy", or the register's current record.
 * Comparing the box with applied_ keeps unchanged text from being looked up again. The pop-up menu
 * repeats the three buttons, and its take action copies the button's enabled state each time it
 * opens. The current-record function must be set before setTakeFromCurrentEnabled can enable that
 * button.
 */
#include "shell/registers/counterparty_filter.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "common/text_utils.h"
#include "messages/messages.h"
#include "shell/choosers/counterparty_chooser.h"
#include "shell/registers/field_leaving.h"

namespace shell::registers {
namespace {

// Both the initial text and the text shown when all counterparties are chosen.
const QString kAll = QStringLiteral("*");
const QString kChoose = QStringLiteral("Wybierz z kartoteki");
const QString kShowAll = QStringLiteral("Wszyscy");
const QString kTakeCurrent = QStringLiteral("Pobierz z aktualnej pozycji w tabeli");

QPushButton* filterButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Return, which the box uses to apply its text, from also pressing one of these buttons
    // inside a dialog.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

CounterpartyFilter::CounterpartyFilter(choosers::CounterpartyChooser& chooser, QWidget* parent,
                                       const QString& label)
    : QWidget(parent), chooser_(chooser) {
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Kontrahent"));
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(box_);
    choose_ = filterButton(this, "WybierzKontrahenta", kChoose);
    all_ = filterButton(this, "WszyscyKontrahenci", kShowAll);
    takeCurrent_ = filterButton(this, "PobierzKontrahenta", kTakeCurrent);
    // Stays off until setTakeFromCurrentEnabled enables it.
    takeCurrent_->setEnabled(false);

    menu_ = new QMenu(this);
    menu_->addAction(kChoose, this, &CounterpartyFilter::chooseFromCatalog);
    menu_->addAction(kShowAll, this, &CounterpartyFilter::showAll);
    QAction* takeAction =
        menu_->addAction(kTakeCurrent, this, &CounterpartyFilter::takeFromCurrent);
    // Synced only when the menu opens, not on every change of the button.
    connect(menu_, &QMenu::aboutToShow, this,
            [this, takeAction] { takeAction->setEnabled(takeCurrent_->isEnabled()); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(box_, 1);
    row->addWidget(choose_);
    row->addWidget(all_);
    row->addWidget(takeCurrent_);

    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(box_->mapToGlobal(at)); });
    connect(box_, &QLineEdit::returnPressed, this, [this] { applyTyped(); });
    connect(choose_, &QPushButton::clicked, this, &CounterpartyFilter::chooseFromCatalog);
    connect(all_, &QPushButton::clicked, this, &CounterpartyFilter::showAll);
    connect(takeCurrent_, &QPushButton::clicked, this, &CounterpartyFilter::takeFromCurrent);
    // Catches the box's focus-out to apply the typed symbol.
    box_->installEventFilter(this);
    // Starts at all counterparties, without emitting changed.
    reset();
}

void CounterpartyFilter::reset() {
    numer_ = 0;
    applied_ = kAll;
    box_->setText(kAll);
}

void CounterpartyFilter::setCurrentRecordCounterparty(std::function<qint64()> numberOfCurrent) {
    numberOfCurrent_ = std::move(numberOfCurrent);
}

void CounterpartyFilter::setTakeFromCurrentEnabled(bool enabled) {
    // Stays disabled while no current-record function is set, whatever the caller asks.
    takeCurrent_->setEnabled(enabled && numberOfCurrent_ != nullptr);
}

void CounterpartyFilter::setCounterparty(qint64 numer, const QString& shown) {
    box_->setText(shown);
    // applied_ follows the shown text even when the number stays. Example: typing "**" while all
    // are shown sets applied_ to "**" and emits nothing.
    applied_ = shown;
    if (numer == numer_)
        return;
    numer_ = numer;
    emit changed();
}

bool CounterpartyFilter::applyTyped() {
    const QString typed = box_->text();
    // Unchanged text counts as success without a lookup.
    if (typed == applied_)
        return true;
    if (common::isBlankOrStars(typed)) {
        setCounterparty(0, typed);
        return true;
    }
    const qint64 found = chooser_.findCounterpartyBySymbol(typed);
    // The number and applied_ stay as they were, so leaving the box again retries the lookup.
    if (found == 0) {
        showMessage(kNoSuchCounterpartyMessage, window()->windowTitle());
        return false;
    }
    setCounterparty(found, typed);
    return true;
}

void CounterpartyFilter::chooseFromCatalog() {
    choosers::ChooseRequest request;
    // With all chosen, the chooser gets no symbol instead of "*".
    request.symbolText = all() ? QString() : box_->text();
    const choosers::ChosenCounterparty chosen = chooser_.chooseCounterparty(request);
    // A cancelled choice, or one without a positive number, leaves the filter as it was.
    if (chosen.ok && chosen.numer > 0)
        setCounterparty(chosen.numer, chosen.symbol);
}

void CounterpartyFilter::showAll() {
    setCounterparty(0, kAll);
}

void CounterpartyFilter::takeFromCurrent() {
    if (!numberOfCurrent_)
        return;
    const qint64 numer = numberOfCurrent_();
    // Shows the symbol looked up by number; a non-positive number from the register is ignored.
    if (numer > 0)
        setCounterparty(numer, chooser_.counterpartySymbol(numer));
}

bool CounterpartyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost for a reason that leavesWindowOnly accepts does not apply the text. Otherwise
        // the lookup and any message wait until the focus change has finished.
        if (!leavesWindowOnly(reason) && box_->text() != applied_) {
            // The focus is on its way elsewhere; it comes back once that is done.
            QTimer::singleShot(0, this, [this] {
                // Checks again because the box may have been hidden or reapplied meanwhile; a
                // failed lookup pulls the focus back.
                if (box_->isVisible() && box_->text() != applied_ && !applyTyped())
                    box_->setFocus(Qt::OtherFocusReason);
            });
        }
    }
    // The event is never consumed, so the box still loses focus normally.
    return QWidget::eventFilter(watched, event);
}

company::PaymentFilter paymentFilterOf(const CounterpartyFilter& counterparty, bool onlyUnpaid) {
    company::PaymentFilter f;
    // Passes the box's text rather than the number.
    f.symbol = counterparty.all() ? QStringLiteral("*") : counterparty.box()->text();
    f.onlyUnpaid = onlyUnpaid;
    return f;
}

}  // namespace shell::registers
