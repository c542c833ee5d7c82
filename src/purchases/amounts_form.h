#pragma once
// The amounts of a purchase on screen: six rows of "Stawka", "Netto" and "Vat", "Nie podl.",
// the totals "Razem" and the gross "Brutto", all with two decimals, over PurchaseAmounts. The
// purchase editor and the warehouse receipt's verification dialog both show it.

#include <QWidget>

#include <array>

#include "purchases/purchase_amounts.h"

class QLabel;

namespace controls {
class TNumInp;
}

namespace purchases {

class PurchaseAmountsForm : public QWidget {
    Q_OBJECT
  public:
    explicit PurchaseAmountsForm(QWidget* parent = nullptr);

    void setAmounts(const PurchaseAmounts& amounts);
    const PurchaseAmounts& amounts() const { return amounts_; }

    // The field the focus is in counts as left: an action by its accelerator acts on what is
    // typed there. False when the field refuses its text (it has said so and keeps the focus).
    bool takeFocusedField();
    // The save's question: true when the gross stands confirmed; else the focus goes to
    // "Brutto" and false.
    bool confirmGross();

    controls::TNumInp* netField(int slot) const { return rows_.at(static_cast<size_t>(slot)).net; }
    controls::TNumInp* vatField(int slot) const { return rows_.at(static_cast<size_t>(slot)).vat; }
    QLabel* rateLabel(int slot) const { return rows_.at(static_cast<size_t>(slot)).label; }
    controls::TNumInp* notSubjectField() const { return nettoNP_; }
    controls::TNumInp* grossField() const { return brutto_; }
    controls::TNumInp* totalNetField() const { return razemNetto_; }
    controls::TNumInp* totalVatField() const { return razemVat_; }

  signals:
    // The amounts changed (a field was left).
    void amountsChanged();

  private:
    struct Row {
        QLabel* label;
        controls::TNumInp* net;
        controls::TNumInp* vat;
    };

    void fieldLeft(controls::TNumInp* field);
    void showAmounts();

    PurchaseAmounts amounts_;
    std::array<Row, kRateSlots> rows_{};
    controls::TNumInp* nettoNP_;
    controls::TNumInp* razemNetto_;
    controls::TNumInp* razemVat_;
    controls::TNumInp* brutto_;
};

}  // namespace purchases
