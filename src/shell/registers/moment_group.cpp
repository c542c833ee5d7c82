/*
 * Implements the time field and the "Data i czas" group. TimeField reads its masked text with the
 * hh:mm:ss format and, like the date field, defers a refusal on leaving through a zero timer.
 * MomentGroup keeps a one-second timer that, while "Wstaw w chwili wpisu do bazy" is chosen,
 * rewrites the disabled fields with momentNow(). choiceChanged() alone ties the radio choice to
 * the timer and to whether the fields are enabled.
 */
#include "shell/registers/moment_group.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include "common/clock.h"
#include "messages/messages.h"
#include "shell/registers/date_field.h"
#include "shell/registers/field_leaving.h"

namespace shell::registers {

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm:ss");

}  // namespace

QDateTime momentNow() {
    const QTime now = QTime::currentTime();
    // Rebuilding the time from hours, minutes and seconds drops milliseconds, e.g. 12:30:45.678
    // becomes 12:30:45, what the hh:mm:ss field can show.
    return QDateTime(common::today(), QTime(now.hour(), now.minute(), now.second()));
}

TimeField::TimeField(QWidget* parent) : QLineEdit(parent) {
    // The mask places the colons; a time not filled out to hh:mm:ss does not read, and time()
    // returns an invalid QTime.
    setInputMask(QStringLiteral("99:99:99"));
}

QTime TimeField::time() const {
    return QTime::fromString(text(), kTimeFormat);
}

void TimeField::setTime(const QTime& time) {
    setText(time.isValid() ? time.toString(kTimeFormat) : QString());
}

bool TimeField::validateAndLeave() {
    if (time().isValid())
        return true;
    refuse();
    return false;
}

void TimeField::refuse() {
    selectAll();
    shell::showMessage(kBadTimeMessage, window()->windowTitle());
}

void TimeField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (leavesWindowOnly(event->reason()) || time().isValid())
        return;
    // The focus is taken back once its move to the next control is done, and only then is the
    // message shown, so that its window does not interrupt the move.
    QTimer::singleShot(0, this, [this] {
        // Read again: the text may have changed, or the field been hidden or disabled, before the
        // timer fired.
        if (!isVisible() || !isEnabled() || time().isValid())
            return;
        setFocus(Qt::OtherFocusReason);
        refuse();
    });
}

MomentGroup::MomentGroup(QWidget* parent) : QGroupBox(QStringLiteral("Data i czas"), parent) {
    setObjectName(QStringLiteral("GroupDataCzas"));
    RadioWpis = new QRadioButton(QStringLiteral("Wstaw w chwili wpisu do bazy"), this);
    RadioWpis->setObjectName(QStringLiteral("RadioWpis"));
    RadioSwoje = new QRadioButton(QStringLiteral("Wstaw własne"), this);
    RadioSwoje->setObjectName(QStringLiteral("RadioSwoje"));
    Data = namedDateField(this, "Data");
    DataB = calendarButton(Data, this);
    Czas = new TimeField(this);
    Czas->setObjectName(QStringLiteral("Czas"));
    auto* rows = new QGridLayout(this);
    rows->addWidget(RadioWpis, 0, 0, 1, 4);
    rows->addWidget(RadioSwoje, 1, 0, 1, 4);
    rows->addWidget(Data, 2, 0);
    rows->addWidget(DataB, 2, 1);
    rows->addWidget(Czas, 2, 2);
    rows->setColumnStretch(3, 1);

    // setChecked() comes before the connection, so choiceChanged() is run by hand to fill the
    // fields and start the clock; RadioSwoje shares the parent, so RadioWpis toggles with it and
    // one connection covers both.
    RadioWpis->setChecked(true);
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &MomentGroup::showClock);
    connect(RadioWpis, &QRadioButton::toggled, this, &MomentGroup::choiceChanged);
    choiceChanged();
}

bool MomentGroup::ownTime() const {
    return RadioSwoje->isChecked();
}

QDate MomentGroup::date() const {
    return Data->date();
}

QTime MomentGroup::time() const {
    return Czas->time();
}

void MomentGroup::showStored(const QDate& date, const QTime& time) {
    // Checking "Wstaw własne" toggles RadioWpis off, whose signal stops the clock before the
    // stored values are written.
    RadioSwoje->setChecked(true);
    Data->setDate(date);
    Czas->setTime(time);
}

void MomentGroup::setChangeable(bool changeable) {
    for (QWidget* w : std::initializer_list<QWidget*>{RadioWpis, RadioSwoje, Data, DataB, Czas})
        w->setEnabled(changeable);
    // The loop enabled everything; choiceChanged() disables the date and time again under "Wstaw w
    // chwili wpisu do bazy".
    if (changeable)
        choiceChanged();
}

bool MomentGroup::takePendingInput() {
    if (Data->hasFocus())
        return Data->validateAndLeave();
    if (Czas->hasFocus())
        return Czas->validateAndLeave();
    return true;
}

void MomentGroup::choiceChanged() {
    const bool own = RadioSwoje->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Data, DataB, Czas})
        w->setEnabled(own);
    if (own) {
        clock_.stop();
    } else {
        showClock();
        clock_.start();
    }
}

void MomentGroup::showClock() {
    const QDateTime now = momentNow();
    Data->setDate(now.date());
    Czas->setTime(now.time());
}

}  // namespace shell::registers
