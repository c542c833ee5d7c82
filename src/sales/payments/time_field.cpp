#include "sales/payments/time_field.h"

#include <QFocusEvent>
#include <QTimer>

#include "common/dates.h"
#include "messages/messages.h"
#include "shell/registers/field_leaving.h"

namespace payments {

TimeField::TimeField(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99:99:99"));
}

QTime TimeField::time() const {
    return QTime::fromString(text().trimmed(), QStringLiteral("HH:mm:ss"));
}

void TimeField::setTime(const QTime& time) {
    setText(time.isValid() ? common::formatTime(time) : QString());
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
    if (shell::registers::leavesWindowOnly(event->reason()) || time().isValid())
        return;
    // The focus comes back once it has reached the next control, and only then is the user
    // told, so that the message does not interrupt the change of focus.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !isEnabled() || time().isValid())
            return;
        setFocus(Qt::OtherFocusReason);
        refuse();
    });
}

}  // namespace payments
