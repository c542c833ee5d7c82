#pragma once
// TFirmy: the counterparty catalog ("Kontrahenci"), browsed from the main menu and opened
// modally by the document editors to pick a counterparty (the counterparty chooser).

#include <QHash>

#include <memory>

#include "catalogs/counterparties/counterparty_dialogs.h"
#include "catalogs/counterparties/counterparty_editor.h"
#include "catalogs/counterparties/counterparty_rules.h"
#include "shell/choosers/counterparty_chooser.h"
#include "shell/registers/register_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace catalogs::counterparties {

using shell::choosers::ChooseRequest;
using shell::choosers::ChosenCounterparty;

class TFirmy : public shell::registers::RegisterWindow,
               public shell::choosers::CounterpartyChooser {
    Q_OBJECT
  public:
    TFirmy(shell::company::CompanyData& company, shell::registers::Rights& rights,
           QWidget* parent = nullptr);
    ~TFirmy() override;

    // A company was opened: filter patterns reset, view rebuilt.
    void reinitialise();

    // The chooser and the lookups other windows call.
    ChosenCounterparty chooseCounterparty(const ChooseRequest& request) override;
    qint64 findCounterpartyBySymbol(const QString& symbol) override {
        return rules_->findBySymbol(symbol);
    }
    qint64 findCounterpartyByNIP(const QString& nip) override { return rules_->findByNip(nip); }
    QString counterpartySymbol(qint64 numer) override { return rules_->symbolOf(numer); }

    CounterpartyRules& rules() { return *rules_; }
    QLineEdit* searchBox() const { return EditSzukaj; }
    void setTab(CatalogTab tab);
    void setSortByNumber(bool byNumber);

    // Tests reach the filter dialog through this while it is open.
    TFiltr& filterDialog() { return *filtr_; }
    TOpcjeFirmy* optionsDialog();

  public slots:
    void SpeedButton1Click();

  protected:
    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    bool typedInGrid(const QString& text) override;
    bool chooseFilter() override;
    void currentRecordChanged() override { showDetails(); }

  private:
    void showDetails();
    void search(const QString& text);
    // Shows the record a cursor of its own found (the list keeps its order).
    void showFound(engine::Table& look);

    shell::company::CompanyData& company_;
    shell::registers::Rights& rights_;
    std::unique_ptr<CounterpartyRules> rules_;
    TFiltr* filtr_ = nullptr;
    TOpcjeFirmy* opcje_ = nullptr;
    QTabBar* Tab = nullptr;
    QLineEdit* EditSzukaj = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QHash<QString, QLabel*> details_;
    bool byNumber_ = false;
    FilterPatterns patterns_;
    FilterMode filterMode_ = FilterMode::All;
};

}  // namespace catalogs::counterparties
