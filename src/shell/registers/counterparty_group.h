#pragma once
// The "Kontrahent" group of document editors: the symbol box with "&Kartoteka", and the
// counterparty's three name lines, two address lines and NIP as the counterparty chooser fills
// them. Leaving the box looks the typed symbol up (one that matches nothing leaves no
// counterparty chosen); "&Kartoteka", or Insert in the box, opens the catalog as a picker on
// the typed symbol. An existing document shows the version it was written with.

#include <QGroupBox>

#include "shell/choosers/counterparty_chooser.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell::registers {

class CounterpartyGroup : public QGroupBox {
    Q_OBJECT
  public:
    // `symbolLabel` is the box's caption with its accelerator ("&Symbol", "Symbo&l").
    CounterpartyGroup(choosers::CounterpartyChooser& chooser, QWidget* parent = nullptr,
                      const QString& symbolLabel = QStringLiteral("&Symbol"));

    // The counterparty chosen: its number and version, both 0 while none is.
    bool hasCounterparty() const { return numer_ > 0 && kod_ > 0; }
    qint64 numer() const { return numer_; }
    qint64 kod() const { return kod_; }
    // What the chooser gave for it (discount, price level and the rest of its data).
    const choosers::ChosenCounterparty& chosen() const { return chosen_; }

    // The version a document was written with: number `numer`, version `kod`. A version below
    // 1 shows no counterparty; one the catalog no longer finds keeps the pair with nothing
    // shown, so that saving the document keeps its counterparty.
    void showVersion(qint64 numer, qint64 kod);
    void clear();
    void setReadOnly(bool readOnly);
    // Looks the symbol typed in the box up, as leaving the box does (a save may come first).
    void takeTypedSymbol();
    // Where Enter in the symbol box goes (by default the next control).
    void setEnterTarget(QWidget* target) { enterTarget_ = target; }

    QLineEdit* symbolBox() const { return symbol_; }
    QPushButton* catalogButton() const { return kartoteka_; }

  public slots:
    void KartotekaClick();

  signals:
    // The user chose a counterparty, or the typed symbol left none chosen.
    void counterpartyChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void take(const choosers::ChosenCounterparty& chosen);
    void showData();

    choosers::CounterpartyChooser& chooser_;
    QLineEdit* symbol_;
    QPushButton* kartoteka_;
    QLabel *nazwa1_, *nazwa2_, *nazwa3_, *ulica_, *miasto_, *nip_;
    QWidget* enterTarget_ = nullptr;
    choosers::ChosenCounterparty chosen_;
    qint64 numer_ = 0;
    qint64 kod_ = 0;
    QString looked_;  // the symbol text of the last lookup or choice
};

}  // namespace shell::registers
