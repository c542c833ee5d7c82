#pragma once
// A time of day typed as "hh:mm:ss", checked when the field is left: a text that is no time
// keeps the focus in the field and says "Wpisz poprawny czas.".

#include <QLineEdit>
#include <QTime>

namespace payments {

inline const QString kBadTimeMessage = QStringLiteral("Wpisz poprawny czas.");

class TimeField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TimeField(QWidget* parent = nullptr);

    // Invalid when the text is no time of day.
    QTime time() const;
    void setTime(const QTime& time);

    // The check of leaving, for windows that act on the typed text before the field is left:
    // false, with the text selected and the user told, when it is no time.
    bool validateAndLeave();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void refuse();
};

}  // namespace payments
