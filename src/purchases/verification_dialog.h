#pragma once
// TWeryfikacja: before a warehouse receipt (PZ) writes the purchase of its supplier's document,
// the user compares the receipt's VAT summary with that document and corrects the amounts; the
// purchase is written with the amounts confirmed here. As in the purchase editor, "Ok" after a
// change of the amounts first shows the gross; the next "Ok" confirms. "&Wróć" goes back to the
// receipt without saving it.

#include <QDialog>

#include "purchases/purchase_amounts.h"

class QPushButton;

namespace purchases {

class PurchaseAmountsForm;

class TWeryfikacja : public QDialog {
    Q_OBJECT
  public:
    explicit TWeryfikacja(QWidget* parent = nullptr);

    // Shows the receipt's VAT summary (rates in their order, "NP" as the net not subject to
    // VAT) and waits for the user; true when the amounts were confirmed.
    bool verify(const QList<VatSummaryEntry>& summary);
    // The amounts as confirmed (or as last shown).
    const AmountValues& confirmed() const;

    // Fills the dialog without showing it.
    void load(const QList<VatSummaryEntry>& summary);
    PurchaseAmountsForm* form() const { return form_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* backButton() const { return wroc_; }

  public slots:
    void OkClick();

  private:
    PurchaseAmountsForm* form_;
    QPushButton* ok_;
    QPushButton* wroc_;
};

}  // namespace purchases
