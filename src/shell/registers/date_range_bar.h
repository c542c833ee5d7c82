#pragma once
// The date range of a register's filter bar: "&Od" (a date or "Początku", the earliest date)
// and "&Do" (a date or "Dziś"), each with its pop-up menu of quick choices and the calendar.
// A text that is no date keeps the focus in its field with "Wpisz poprawną datę."; when "Od"
// lies after "Do" both are shown in red, and the range is still what the register shows.

#include <QDate>
#include <QWidget>

class QMenu;

namespace shell::registers {

class DateField;

class DateRangeBar : public QWidget {
    Q_OBJECT
  public:
    explicit DateRangeBar(QWidget* parent = nullptr);

    // The range as the register applies it: a text that does not read counts as the field's
    // word (the earliest date, today).
    QDate from() const;
    QDate to() const;
    bool reversed() const { return from() > to(); }

    // "Początku" to "Dziś", without announcing a change.
    void reset();
    // From the beginning to today, or to `shown` when that is later: the range in which a
    // register shows one document it was asked to find. Not announced.
    void resetToShow(const QDate& shown);

    DateField* fromField() const { return od_; }
    DateField* toField() const { return do_; }
    QMenu* fromMenu() const { return odMenu_; }
    QMenu* toMenu() const { return doMenu_; }

  signals:
    // The user changed the range.
    void rangeChanged();

  private:
    void fieldLeft();
    void choose(DateField* field, const QString& text);
    void showColours();

    DateField* od_;
    DateField* do_;
    QMenu* odMenu_;
    QMenu* doMenu_;
    QDate appliedFrom_, appliedTo_;
};

}  // namespace shell::registers
