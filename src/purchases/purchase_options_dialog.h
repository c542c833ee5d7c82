#pragma once
// TOpcjeZakupu, "Opcje dokumentów zakupu": the purchase options. The register and the warehouse
// receipt read the options as last loaded or saved.

#include "purchases/purchase_options.h"
#include "shell/registers/options_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace shell::company {
class CompanyData;
}

namespace purchases {

class TOpcjeZakupu : public shell::registers::OptionsDialog {
    Q_OBJECT
  public:
    TOpcjeZakupu(shell::company::CompanyData& company, shell::registers::Rights& rights,
                 QWidget* parent = nullptr);

    // The options as last loaded or saved.
    const PurchaseOptions& options() const { return options_; }

  signals:
    void optionsChanged(const purchases::PurchaseOptions& options);

  protected:
    void loadOptions(data::SettingsStore& store) override;
    bool writeOptions(data::SettingsStore& store) override;
    void optionsSaved() override;

  private:
    PurchaseOptions shown() const;

    PurchaseOptions options_;
    QComboBox *forma_, *sposob_;
    QCheckBox *wystawKW_, *drukuj_;
    QButtonGroup* zawszeKW_;
};

}  // namespace purchases
