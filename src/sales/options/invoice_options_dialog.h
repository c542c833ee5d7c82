#pragma once
// TOpcjeFak, "Opcje faktury i rachunku": the invoice and bill options. The page layout is
// edited on a sheet of the page; "Ok" refuses a layout the printout cannot use and asks about
// overlapping elements, then saves every option in one transaction. The logo is stored at once
// by its own buttons. Other windows take the options from optionsChanged (or load them
// themselves), never from this window's controls.

#include <functional>

#include "sales/options/invoice_options.h"
#include "shell/registers/options_dialog.h"

namespace shell::company {
class CompanyData;
}
namespace print::columns {
class TKolumny;
}

namespace sales {

class InvoiceOptionsForm;

class TOpcjeFak : public shell::registers::OptionsDialog {
    Q_OBJECT
  public:
    // Asks for the picture file to take as the logo; empty when the user cancels.
    using LogoFileChooser = std::function<QString(QWidget* parent)>;

    static const QString kField2AboveAmountMessage;
    static const QString kOverlapQuestion;
    static const QString kOverlapTitle;
    static const QString kWizardTabMessage;

    TOpcjeFak(shell::company::CompanyData& company, shell::registers::Rights& rights,
              QWidget* parent = nullptr);

    // The options as last loaded or saved.
    const InvoiceOptions& options() const { return options_; }
    InvoiceOptionsForm* form() const { return form_; }

    // The set-up wizard shows one tab after another; the user cannot switch them meanwhile.
    void setWizardMode(bool on);
    bool wizardMode() const { return wizard_; }
    void showTab(int tab);

    void setLogoFileChooser(LogoFileChooser chooser) { chooseLogoFile_ = std::move(chooser); }

    // The column layout window "&Kolumny" opens, made at its first use and kept for the run.
    print::columns::TKolumny& columnsWindow();

  public slots:
    void WczytajClick();
    void UsunClick();
    // Reads the stored column layouts into their window and shows it.
    void KolumnyClick();

  signals:
    void optionsChanged(const sales::InvoiceOptions& options);

  protected:
    void loadOptions(data::SettingsStore& store) override;
    bool checkOptions() override;
    bool writeOptions(data::SettingsStore& store) override;
    void optionsSaved() override;

  private:
    void selectElement(int listIndex);
    void showPosition();
    void tabChanged(int tab);
    bool storeLogo(const QByteArray& picture);
    void showLogo();

    InvoiceOptions options_;
    InvoiceOptionsForm* form_;
    LogoFileChooser chooseLogoFile_;
    shell::company::CompanyData& company_;
    print::columns::TKolumny* columnsWindow_ = nullptr;
    bool wizard_ = false;
    int shownTab_ = 0;
    bool switchingTab_ = false;
};

}  // namespace sales
