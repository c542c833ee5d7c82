#pragma once
// TOpcjeTowaru, "Dane towarów i usług": the goods options. Saving them also sets the company's
// price decimals and tells the goods windows to show their fields and prices anew.

#include <array>

#include "catalogs/goods/goods_options.h"
#include "shell/registers/options_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

class TOpcjeTowaru : public shell::registers::OptionsDialog {
    Q_OBJECT
  public:
    // The goods part of the company must be open: its rates and margins fill the lists.
    TOpcjeTowaru(shell::company::CompanyData& company, shell::registers::Rights& rights,
                 QWidget* parent = nullptr);

    // The options as last loaded or saved.
    const GoodsOptions& options() const { return options_; }

  signals:
    void optionsChanged(const catalogs::goods::GoodsOptions& options);

  protected:
    void loadOptions(data::SettingsStore& store) override;
    bool writeOptions(data::SettingsStore& store) override;
    void optionsSaved() override;

  private:
    GoodsOptions shown() const;
    void marginsSwitched();

    shell::company::CompanyData& company_;
    GoodsOptions options_;
    QCheckBox *usluga_, *barcode_, *receiptName_, *pkwiu_;
    QComboBox *jm_, *stawka_, *decimals_;
    QButtonGroup* taby_;
    QRadioButton *marginsOn_, *marginsOff_;
    std::array<QComboBox*, 3> marze_{};
};

}  // namespace catalogs::goods
