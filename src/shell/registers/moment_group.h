#pragma once
// "Data i czas" of a cash or bank entry or a payment: either the moment it reaches the database
// ("Wstaw w chwili wpisu do bazy", the date and time shown disabled and following the clock
// every second) or a date and time of the user's own ("Wstaw własne"), each checked when its
// field is left ("Wpisz poprawną datę.", "Wpisz poprawny czas.").

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

class QRadioButton;

namespace shell::registers {

class DateField;

inline const QString kBadTimeMessage = QStringLiteral("Wpisz poprawny czas.");

// The date and time of something written now: the program's today at the clock's time of day,
// to the second.
QDateTime momentNow();

// A time of day typed as hh:mm:ss.
class TimeField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TimeField(QWidget* parent = nullptr);

    // Invalid when the text is no time of day.
    QTime time() const;
    void setTime(const QTime& time);
    // The check of leaving: true for a time, else the message, the text selected and false.
    bool validateAndLeave();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void refuse();
};

class MomentGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit MomentGroup(QWidget* parent = nullptr);

    // "Wstaw własne" chosen.
    bool ownTime() const;
    QDate date() const;
    QTime time() const;
    // A stored entry's moment, as "Wstaw własne".
    void showStored(const QDate& date, const QTime& time);
    // Whether the choice and the fields may change (a stored entry's moment never does).
    void setChangeable(bool changeable);
    // The typed text of the focused date or time field, as leaving would take it; false when it
    // is refused.
    bool takePendingInput();

    QRadioButton* atWriteButton() const { return RadioWpis; }
    QRadioButton* ownButton() const { return RadioSwoje; }
    DateField* dateField() const { return Data; }
    TimeField* timeField() const { return Czas; }

  private:
    void choiceChanged();
    void showClock();

    QRadioButton* RadioWpis;
    QRadioButton* RadioSwoje;
    DateField* Data;
    QWidget* DataB;
    TimeField* Czas;
    QTimer clock_;
};

}  // namespace shell::registers
