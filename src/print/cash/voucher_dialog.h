#pragma once
// "Drukowanie dokumentu kasowego" / "Drukowanie dokumentu bankowego": the voucher of one entry,
// with "Dru&kuj dwa egzemplarze na jednej kartce (jeden pod drugim)" remembered per book.

#include "print/cash/cash_print_dialog.h"
#include "print/cash/cash_voucher.h"
#include "print/cash/company_block.h"

class QCheckBox;
class QLabel;

namespace print::cash {

class TDrukK : public CashPrintDialog {
    Q_OBJECT
  public:
    static const QString kCashCaption;
    static const QString kBankCaption;

    // `sheets`: the first print and its copies.
    TDrukK(const PrintServices& services, const CompanyDataAccess& companyData, Voucher voucher,
           int sheets, const QString& caption, QWidget* parent = nullptr);

    QCheckBox* twoPerSheet() const { return DwaNaraz; }
    QLabel* numberLabel() const { return LabelNumer; }

  protected:
    bool build(TRyPrinter& pr) override;
    QString documentTitle() const override { return voucher_.title; }
    ContentExtent extent() const override { return kVoucherExtent; }
    void storeChoices() override;

  private:
    QString twoPerSheetValue() const;

    CompanyDataAccess companyData_;
    Voucher voucher_;
    int sheets_;

    QLabel* LabelNumer;
    QCheckBox* DwaNaraz;
};

}  // namespace print::cash
