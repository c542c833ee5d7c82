#pragma once
// TNowyZakup: the purchase editor for a new purchase, a change, a look at a purchase that a
// warehouse receipt wrote, and a delete. The rules decide and the amounts form computes; this
// window gathers the supplier, the supplier's document and its amounts.

#include <QButtonGroup>

#include "purchases/purchase_options.h"
#include "purchases/purchase_rules.h"
#include "shell/registers/register_editor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace catalogs::goods {
class VatRates;
}
namespace shell::choosers {
class CounterpartyChooser;
}
namespace shell::registers {
class CounterpartyGroup;
class DateField;
}  // namespace shell::registers

namespace purchases {

class PurchaseAmountsForm;

class TNowyZakup : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    // For every mode but New, `current` is the register's cursor on the purchase. A new
    // purchase takes its rate slots from `rates` and its form of payment from `options`.
    TNowyZakup(PurchaseRules& rules, shell::choosers::CounterpartyChooser& chooser,
               const catalogs::goods::VatRates& rates, const PurchaseOptions& options,
               EditorMode mode, engine::Table* current, QWidget* parent = nullptr);

    // What the form holds, as the save writes it.
    PurchaseData gather() const;
    // The purchase saved last (0 before).
    qint64 savedKod() const { return savedKod_; }

    shell::registers::CounterpartyGroup* counterpartyGroup() const { return kontrahent_; }
    PurchaseAmountsForm* amountsForm() const { return amounts_; }

  public slots:
    // The buttons between the dates: the issue date into the receipt date, the receipt date
    // into the due date; each only from a valid date.
    void KopiujWplywClick();
    void KopiujPlatClick();

  protected:
    bool save() override;
    Removal remove() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showPurchase(const PurchaseData& d);
    void formChosen(int index);
    void korektaSwitched();

    PurchaseRules& rules_;
    qint64 kod_ = 0;
    qint64 savedKod_ = 0;
    shell::registers::EditedRecord edited_;

    shell::registers::CounterpartyGroup* kontrahent_;
    QLineEdit* NumerDokumentu;
    QButtonGroup* rodzaj_;
    shell::registers::DateField *DataWyst, *DataWplywu, *DataPlat;
    QToolButton *KopiujWplyw, *KopiujPlat;
    QComboBox* FormaPlat;
    PurchaseAmountsForm* amounts_;
    QCheckBox* KorektaTak;
    QButtonGroup* korekta_;
    QButtonGroup* odliczenie_;
};

}  // namespace purchases
