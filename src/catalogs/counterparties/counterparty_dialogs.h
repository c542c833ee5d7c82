/*
 * Declares the catalog's two small dialogs. TFiltr hands the typed patterns back as
 * FilterPatterns. TOpcjeFirmy loads and writes CounterpartyOptions through a settings store, and
 * keeps a copy that options() returns to the catalog.
 */
#pragma once
// The small dialogs of the counterparty catalog: the list filter (TFiltr) and the options
// (TOpcjeFirmy, "Dane kontrahentów").

#include <QDialog>

#include "catalogs/counterparties/counterparty_rules.h"
#include "shell/registers/options_dialog.h"
#include "shell/registers/pattern_filter.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace catalogs::counterparties {

class TFiltr : public shell::registers::PatternFilterDialog {
    Q_OBJECT
  public:
    explicit TFiltr(QWidget* parent = nullptr);
    FilterPatterns filterPatterns() const;
};

class TOpcjeFirmy : public shell::registers::OptionsDialog {
    Q_OBJECT
  public:
    TOpcjeFirmy(shell::company::CompanyData& company, shell::registers::Rights& rights,
                QWidget* parent = nullptr);
    const CounterpartyOptions& options() const { return options_; }

  protected:
    void loadOptions(data::SettingsStore& store) override;
    bool writeOptions(data::SettingsStore& store) override;
    // Once the options are saved, the cached copy takes the values the controls show, so options()
    // matches the dialog from then on.
    void optionsSaved() override { options_ = shown(); }

  private:
    // Reads the current state of the controls into a CounterpartyOptions; being const, it leaves
    // options_ untouched.
    CounterpartyOptions shown() const;

    CounterpartyOptions options_;
    QCheckBox *symbol_, *firma_, *sameNip_, *odbiorca_;
    QComboBox* level_;
    QLineEdit* pan_;
};

}  // namespace catalogs::counterparties
