/*
 * Declares TDrukRapKas, a CashPrintDialog that overrides canBuild, build, extent and
 * keyPressEvent. Its private slots keep the month combos, the date fields and the red marking of a
 * reversed range in step. The public accessors expose the widgets, and periodStart and periodEnd
 * give the range the report will cover.
 */
#pragma once
// "Drukowanie raportu kasowego": the cash report of a month or of any period, with the number of
// its first row.

#include <QDate>

#include "print/cash/cash_print_dialog.h"
#include "print/cash/company_block.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class DateField;
}

namespace print::cash {

class TDrukRapKas : public CashPrintDialog {
    Q_OBJECT
  public:
    static const QString kCaption;
    static const QString kReversedDates;

    TDrukRapKas(const PrintServices& services, const CompanyDataAccess& companyData,
                shell::company::CompanyData& company, QWidget* parent = nullptr);

    QRadioButton* monthly() const { return RadioMies; }
    QRadioButton* anyPeriod() const { return RadioDow; }
    QComboBox* year() const { return ComboRok; }
    QComboBox* month() const { return ComboMiesiac; }
    shell::registers::DateField* from() const { return DataOd; }
    shell::registers::DateField* to() const { return DataDo; }
    QLineEdit* firstNumber() const { return EditNumer; }

    // The first and the last day the report covers.
    QDate periodStart() const;
    QDate periodEnd() const;

  protected:
    bool canBuild() override;
    bool build(TRyPrinter& pr) override;
    QString documentTitle() const override;
    ContentExtent extent() const override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void chooseInitialMonth();
    void showMode();
    void monthChosen();
    void colourDates();
    QString periodText() const;

    // Held so build can ask for missing seller data each time it prints.
    CompanyDataAccess companyData_;
    shell::company::CompanyData& company_;
    // Set by colourDates whenever the date fields are checked, and read by canBuild.
    bool datesReversed_ = false;

    QRadioButton* RadioMies;
    QRadioButton* RadioDow;
    QComboBox* ComboRok;
    QComboBox* ComboMiesiac;
    shell::registers::DateField* DataOd;
    shell::registers::DateField* DataDo;
    QLineEdit* EditNumer;
    // Only one of these two rows is visible, depending on which radio button is checked.
    QWidget* monthRow_;
    QWidget* dateRow_;
};

}  // namespace print::cash
