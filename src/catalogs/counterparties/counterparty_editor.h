#pragma once
// TNowaFirma: the counterparty editor for a new counterparty, an edit, a duplicate and a delete.
// The rules decide; this window gathers the fields and shows where a check failed.

#include "catalogs/counterparties/counterparty_rules.h"
#include "shell/registers/register_editor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace controls {
class TNumInp;
}

namespace catalogs::counterparties {

// Which tab of the catalog the editor was opened from: a new entry from "Dostawcy" is a
// supplier, otherwise a customer.
enum class CatalogTab { All = 0, Customers = 1, Suppliers = 2 };

class TNowaFirma : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    // For edit, duplicate and delete, `current` is the catalog's cursor on the chosen record.
    TNowaFirma(CounterpartyRules& rules, const CounterpartyOptions& options, EditorMode mode,
               CatalogTab tab, engine::Table* current, QWidget* parent = nullptr);

    CounterpartyData gather() const;
    void showData(const CounterpartyData& d);

  protected:
    bool save() override;
    Removal remove() override;
    void resetForNew() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CounterpartyRules& rules_;
    CounterpartyOptions options_;
    CatalogTab tab_;
    qint64 kod_ = 0;
    CounterpartyData loaded_;
    shell::registers::EditedRecord edited_;

    QLineEdit *Symbol, *Ulica, *Kod, *Miasto, *NIP;
    QPlainTextEdit* Nazwa;
    QCheckBox *CheckFirma, *CheckDostawca, *CheckOdbiorca, *CheckOdbiera, *CheckAdres;
    controls::TNumInp* Rabat;
    QComboBox* GrupaCen;
    QLineEdit *TelKier, *Tel1, *Tel2, *Fax, *OsobaPan, *Osoba, *EMail;
    QLineEdit *Bank, *Konto, *KrotkaNazwa;
    QPlainTextEdit* Info;
    QTabWidget* pages_;
};

}  // namespace catalogs::counterparties
