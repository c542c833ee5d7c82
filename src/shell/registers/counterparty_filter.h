#pragma once
// The counterparty of a register's filter bar ("&Kontrahent", or "&Klient" in the sales list):
// a symbol, or a text of nothing but blanks, line breaks and "*" for all counterparties. A typed
// symbol is looked up among the current counterparties when the box is left; one that matches
// nothing says "Brak kontrahenta o takim symbolu.", takes the focus back and leaves the filter
// as it was. The buttons (also the box's pop-up menu) pick from the catalog, go back to all,
// or take the counterparty of the register's current record.

#include <QWidget>

#include <functional>

#include "shell/company/button_states.h"

class QLineEdit;
class QMenu;
class QPushButton;

namespace shell::choosers {
class CounterpartyChooser;
}

namespace shell::registers {

inline const QString kNoSuchCounterpartyMessage =
    QStringLiteral("Brak kontrahenta o takim symbolu.");

class CounterpartyFilter : public QWidget {
    Q_OBJECT
  public:
    CounterpartyFilter(choosers::CounterpartyChooser& chooser, QWidget* parent = nullptr,
                       const QString& label = QStringLiteral("&Kontrahent"));

    // The counterparty number the register filters by; 0 for all.
    qint64 counterparty() const { return numer_; }
    bool all() const { return numer_ == 0; }

    // "*", without announcing a change.
    void reset();
    // The counterparty number of the register's current record, for "Pobierz z aktualnej
    // pozycji w tabeli" (enabled only while the register has a record).
    void setCurrentRecordCounterparty(std::function<qint64()> numberOfCurrent);
    void setTakeFromCurrentEnabled(bool enabled);

    QLineEdit* box() const { return box_; }
    QMenu* menu() const { return menu_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* takeFromCurrentButton() const { return takeCurrent_; }

  public slots:
    // "Wybierz z kartoteki".
    void chooseFromCatalog();
    // "Wszyscy".
    void showAll();
    // "Pobierz z aktualnej pozycji w tabeli".
    void takeFromCurrent();

  signals:
    // The user changed the counterparty filtered by.
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Reads the box as leaving it does; false when its symbol matches nothing.
    bool applyTyped();
    void setCounterparty(qint64 numer, const QString& shown);

    choosers::CounterpartyChooser& chooser_;
    std::function<qint64()> numberOfCurrent_;
    QLineEdit* box_;
    QMenu* menu_;
    QPushButton* choose_;
    QPushButton* all_;
    QPushButton* takeCurrent_;
    qint64 numer_ = 0;
    QString applied_;  // the text the filter was last set from
};

// What the payment buttons ask of a list filtered by `counterparty` and "&Tylko niezapłac.".
company::PaymentFilter paymentFilterOf(const CounterpartyFilter& counterparty, bool onlyUnpaid);

}  // namespace shell::registers
