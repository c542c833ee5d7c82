#pragma once
// The date field of registers and editors: a date typed as "dd/mm/yyyy" (or, where the field
// allows it, a word standing for a date), checked when the field is left. A text that is no
// date keeps the focus in the field and says "Wpisz poprawną datę."; an accepted one is
// announced by exited(). A calendar button beside it puts the chosen day into the field and
// checks it as leaving would.

#include <QDate>
#include <QLineEdit>

class QHBoxLayout;
class QToolButton;

namespace shell::registers {

inline const QString kBadDateMessage = QStringLiteral("Wpisz poprawną datę.");

class DateField : public QLineEdit {
    Q_OBJECT
  public:
    // The word a field accepts besides dates, in any letter case.
    enum class Word {
        None,
        Beginning,  // "Początku": the earliest date
        Today,      // "Dziś"
    };

    explicit DateField(QWidget* parent = nullptr, Word word = Word::None);

    // The text as the field's word is written ("Początku", "Dziś"), or empty.
    QString wordText() const;
    // The date the text stands for; invalid when it is no date (nor the field's word).
    QDate date() const;
    bool hasDate() const { return date().isValid(); }
    // Shows the date; an invalid one empties the field.
    void setDate(const QDate& date);
    // Shows the field's word.
    void setWord();
    bool showsWord() const;

    // The check of leaving, for the field itself and for windows that act on the typed text
    // before the field is left: true for a date (then exited() is announced), else the message,
    // the text selected and false. The focus is not moved.
    bool validateAndLeave();
    // The message of a refused text, when the window has a text of its own for it.
    void setRefusal(const QString& message) { refusal_ = message; }
    // The calendar placed at `anchor`; a chosen day is put into the field and checked.
    void chooseFromCalendar(QWidget* anchor);

  signals:
    // The field was left (or checked) holding a date or its word.
    void exited();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The text is no date: it is selected and the user told, in a box titled as the window.
    void refuse();

    Word word_;
    QString refusal_ = kBadDateMessage;
};

// A small button beside `field` that opens the calendar for it; it takes no focus, so that
// Enter and Tab go from field to field.
QToolButton* calendarButton(DateField* field, QWidget* parent);

// The date field of an editor's form, named as its checks name it, and the row that holds it
// with its calendar button.
DateField* namedDateField(QWidget* parent, const char* objectName);
QHBoxLayout* dateWithCalendar(DateField* field, QWidget* parent);

}  // namespace shell::registers
