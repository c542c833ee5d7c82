/*
 * Builds the filter bar's two date fields and their menus, and turns accepted leaves into
 * rangeChanged() only when the resolved range differs from the last one applied. Every menu choice
 * writes text into its field and runs the field's own check, so menu, calendar, Enter and Tab all
 * end in DateField::exited() and fieldLeft(). appliedFrom_ and appliedTo_ hold the range last
 * announced or reset; reset() and resetToShow() set them without a signal.
 */
#include "shell/registers/date_range_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "common/clock.h"
#include "common/dates.h"
#include "shell/registers/date_field.h"

namespace shell::registers {
namespace {

DateField* rangeField(QWidget* parent, const char* name, DateField::Word word) {
    auto* f = new DateField(parent, word);
    f->setObjectName(QString::fromLatin1(name));
    // The custom policy replaces the line edit's standard edit menu with the quick-choice menu
    // connected below.
    f->setContextMenuPolicy(Qt::CustomContextMenu);
    return f;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

DateRangeBar::DateRangeBar(QWidget* parent) : QWidget(parent) {
    od_ = rangeField(this, "Od", DateField::Word::Beginning);
    do_ = rangeField(this, "Do", DateField::Word::Today);

    odMenu_ = new QMenu(this);
    odMenu_->addAction(QStringLiteral("&Początku"), this, [this] { choose(od_, od_->wordText()); });
    odMenu_->addAction(QStringLiteral("P&oczątku roku"), this, [this] {
        choose(od_, common::formatDate(QDate(common::today().year(), 1, 1)));
    });
    odMenu_->addAction(QStringLiteral("Po&czątku miesiąca"), this, [this] {
        const QDate today = common::today();
        choose(od_, common::formatDate(QDate(today.year(), today.month(), 1)));
    });
    odMenu_->addAction(QStringLiteral("&Wybierz datę z kalendarza"), this,
                       [this] { od_->chooseFromCalendar(od_); });
    doMenu_ = new QMenu(this);
    doMenu_->addAction(QStringLiteral("&Dziś"), this, [this] { choose(do_, do_->wordText()); });
    doMenu_->addAction(QStringLiteral("&Wybierz datę z kalendarza"), this,
                       [this] { do_->chooseFromCalendar(do_); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(labelFor(this, QStringLiteral("&Od"), od_));
    row->addWidget(od_);
    row->addWidget(labelFor(this, QStringLiteral("&Do"), do_));
    row->addWidget(do_);

    for (DateField* f : {od_, do_}) {
        QMenu* menu = f == od_ ? odMenu_ : doMenu_;
        connect(f, &QWidget::customContextMenuRequested, this,
                [f, menu](const QPoint& at) { menu->popup(f->mapToGlobal(at)); });
        connect(f, &DateField::exited, this, &DateRangeBar::fieldLeft);
        // Enter checks the field in place without moving the focus; an accepted date reaches
        // fieldLeft() through exited().
        connect(f, &QLineEdit::returnPressed, f, [f] { f->validateAndLeave(); });
    }
    // Records Początku to Dziś as applied, so a first leave that changes nothing announces
    // nothing.
    reset();
}

QDate DateRangeBar::from() const {
    const QDate d = od_->date();
    // A text that is no date counts as "Początku", so the register keeps a range while the field
    // refuses the text.
    return d.isValid() ? d : common::parseDateWord(od_->wordText());
}

QDate DateRangeBar::to() const {
    const QDate d = do_->date();
    return d.isValid() ? d : common::today();
}

void DateRangeBar::reset() {
    od_->setWord();
    do_->setWord();
    appliedFrom_ = from();
    appliedTo_ = to();
    showColours();
}

void DateRangeBar::resetToShow(const QDate& shown) {
    od_->setWord();
    // A document dated after today would fall outside Początku to Dziś, so "Do" is widened to its
    // date; an earlier or invalid one keeps "Dziś".
    if (shown.isValid() && shown > common::today())
        do_->setDate(shown);
    else
        do_->setWord();
    appliedFrom_ = from();
    appliedTo_ = to();
    showColours();
}

void DateRangeBar::choose(DateField* field, const QString& text) {
    field->setText(text);
    field->validateAndLeave();
}

void DateRangeBar::fieldLeft() {
    showColours();
    // The resolved dates are compared, not the texts: typing "dziś" over "Dziś", or today's date
    // there, sends no signal, though the colours are refreshed first.
    if (from() == appliedFrom_ && to() == appliedTo_)
        return;
    appliedFrom_ = from();
    appliedTo_ = to();
    emit rangeChanged();
}

void DateRangeBar::showColours() {
    const QString colour = reversed() ? QStringLiteral("color: red") : QString();
    od_->setStyleSheet(colour);
    do_->setStyleSheet(colour);
}

}  // namespace shell::registers
