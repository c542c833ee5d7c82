/*
 * Implements the date field's reading and checking. date() reads the field's word when it is
 * shown, else parses the trimmed text, and yields an invalid date for anything else; hasDate()
 * rests on it and decides both validateAndLeave() and focusOutEvent(). A refused leave is deferred
 * through a zero timer that takes the focus back and then shows the message. The file-wide
 * returningField pointer keeps other date fields from checking during that return.
 */
#include "shell/registers/date_field.h"

#include <QHBoxLayout>

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "common/clock.h"
#include "common/controls/calendar.h"
#include "common/conversion_error.h"
#include "common/dates.h"
#include "messages/messages.h"
#include "shell/registers/field_leaving.h"

namespace shell::registers {
namespace {

// The field whose refusal is taking the focus back; other fields do not check while it does.
QPointer<DateField> returningField;

}  // namespace

DateField::DateField(QWidget* parent, Word word) : QLineEdit(parent), word_(word) {
    setMaxLength(10);
}

QString DateField::wordText() const {
    switch (word_) {
        case Word::Beginning:
            return QStringLiteral("Początku");
        case Word::Today:
            return QStringLiteral("Dziś");
        case Word::None:
            break;
    }
    return QString();
}

bool DateField::showsWord() const {
    // Compared after trimming and ignoring case, so " dziś " counts as the word; with Word::None
    // the first test keeps an empty text from matching the empty wordText().
    return word_ != Word::None && text().trimmed().compare(wordText(), Qt::CaseInsensitive) == 0;
}

QDate DateField::date() const {
    if (showsWord())
        return word_ == Word::Beginning ? common::parseDateWord(wordText()) : common::today();
    try {
        return common::parseDate(text().trimmed());
    } catch (const common::ConversionError&) {
        return QDate();
    }
}

void DateField::setDate(const QDate& date) {
    setText(date.isValid() ? common::formatDate(date) : QString());
}

void DateField::setWord() {
    setText(wordText());
}

bool DateField::validateAndLeave() {
    if (hasDate()) {
        emit exited();
        return true;
    }
    refuse();
    return false;
}

void DateField::refuse() {
    selectAll();
    showMessage(refusal_, window()->windowTitle());
}

void DateField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Focus going to a popup or another window is no leaving; nor is losing the focus to another
    // field whose refusal is pulling it back, which would start a second refusal.
    if (leavesWindowOnly(event->reason()) || (returningField && returningField != this))
        return;
    if (hasDate()) {
        emit exited();
        return;
    }
    // The focus is already on its way to the next control; it is taken back once that is done,
    // and only then is the message shown, so that its window does not interrupt the change.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !isEnabled())
            return;
        // Set only around setFocus(), so the focusOutEvent this causes in the field now holding
        // the focus returns early; cleared before the message, so later leaves are checked again.
        returningField = this;
        setFocus(Qt::OtherFocusReason);
        returningField = nullptr;
        refuse();
    });
}

void DateField::chooseFromCalendar(QWidget* anchor) {
    controls::TKalendarz& calendar = controls::TKalendarz::shared();
    const QWidget* at = anchor ? anchor : this;
    const QPoint corner = at->mapToGlobal(QPoint(0, 0));
    calendar.placeAt(corner.x(), corner.y() + 45);
    if (calendar.exec() != QDialog::Accepted)
        return;
    setText(calendar.dateText());
    // The focus comes back before the check, so a refused day leaves the user in this field with
    // the text selected.
    setFocus(Qt::OtherFocusReason);
    validateAndLeave();
}

QToolButton* calendarButton(DateField* field, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(field->objectName() + QStringLiteral("B"));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Kalendarz"));
    b->setFocusPolicy(Qt::NoFocus);
    // The button is the anchor, so the calendar opens under the button; the field is the
    // connection's context, so the connection ends with the field.
    QObject::connect(b, &QToolButton::clicked, field, [field, b] { field->chooseFromCalendar(b); });
    return b;
}

DateField* namedDateField(QWidget* parent, const char* objectName) {
    auto* f = new DateField(parent);
    f->setObjectName(QString::fromLatin1(objectName));
    return f;
}

QHBoxLayout* dateWithCalendar(DateField* field, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(calendarButton(field, parent));
    return row;
}

}  // namespace shell::registers
