#pragma once
// The list of the cash book or the bank register, one window for both books as their
// description says: the tabs of kinds, the date range, the counterparty filter and, for the
// bank, the account; the entries with their running balance; the documents the current entry
// paid, each of which can be found in its own register; and the editor for a new entry, a
// change and a delete. TKasa and TBank are this window for their book.
//
// What the main window calls: reinitialise() when a company opens, newEntry() for "&KP" and
// "K&W", showEntry() to find a payment document, setAccounts() when the company's accounts
// change (TBank), and the hooks below to reach the sales and purchase registers and printing.

#include <QList>

#include <functional>
#include <memory>

#include "cashbank/register/cashbank_book.h"
#include "cashbank/register/cashbank_view.h"
#include "cashbank/register/entry_editor.h"
#include "shell/companydata/company_info.h"
#include "shell/registers/register_window.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;

namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class CounterpartyFilter;
class DateRangeBar;
}  // namespace shell::registers

namespace cashbank {

class CashBankWindow : public shell::registers::RegisterWindow {
    Q_OBJECT
  public:
    ~CashBankWindow() override;

    const Book& book() const { return book_; }

    // A company was opened: "Początku" to "Dziś", the first tab, every counterparty, the first
    // account (the company's accounts read again), on the newest entry.
    void reinitialise();
    // The bank accounts as the company has them now; the account chosen stays when it is still
    // there. The box shows with two accounts or more.
    void setAccounts(const QList<shell::companydata::BankAccount>& accounts);
    // Shows entry `kod` with the filters reset (from the beginning to today or the entry's day
    // when later, the first tab, every counterparty, the entry's account); false, showing
    // nothing, when there is no such entry or it belongs to the other book.
    bool showEntry(qint64 kod);
    // A new entry of `kind` ("KP", "KW", "BP", "BR" or "SP"), as "Nowa pozycja" makes it.
    bool newEntry(const QString& kind);

    // Shows a sales document or a purchase (by its Kod in `zakupy`) in its register; false
    // when it is not there.
    using DocumentFinder = std::function<bool(qint64 kod)>;
    void setSalesDocumentFinder(DocumentFinder finder) { findSales_ = std::move(finder); }
    void setPurchaseFinder(DocumentFinder finder) { findPurchase_ = std::move(finder); }
    // The print dialog of an entry (also after a new cash entry is saved) and the cash report.
    // Until they are set the print buttons stay disabled and Ctrl+P does nothing.
    using EntryPrinter = std::function<void(qint64 kod)>;
    void setEntryPrinter(EntryPrinter printer);
    void setCashReport(std::function<void()> report);

    EntryFilter filter() const;
    int account() const;
    QTabBar* tabs() const { return Tab; }
    shell::registers::DateRangeBar* dateRange() const { return range_; }
    shell::registers::CounterpartyFilter* counterpartyFilter() const { return counterparty_; }
    QComboBox* accountBox() const { return BankC; }
    shell::registers::RegisterList& paidDocuments() { return *paid_; }
    QWidget* paidPanel() const { return paidPanel_; }

  public slots:
    void GoFakturaClick();
    void LeftRight2Click();
    void LeftRightClick();
    void DrukujClick();
    void RejestrClick();

  protected:
    CashBankWindow(const Book& book, shell::company::CompanyData& company,
                   shell::registers::Rights& rights, shell::choosers::CounterpartyChooser& chooser,
                   QWidget* parent);

    // The book's editor (TNowaKasa, TNowyBank).
    virtual std::unique_ptr<EntryEditor> makeEditor(EditorMode mode, const QString& kind,
                                                    engine::Table* current) = 0;
    EntryRules& rules() { return *rules_; }
    shell::choosers::CounterpartyChooser& chooser() { return chooser_; }
    QStringList accountEntries() const;

    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    void currentRecordChanged() override;
    void buttonsUpdated(const shell::company::RecordButtons& b) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The filter changed: the view rebuilt on its newest entry.
    void applyFilter();
    void showPaidDocuments();
    void loadAccounts();
    void updatePrintButtons();

    const Book& book_;
    shell::company::CompanyData& company_;
    shell::choosers::CounterpartyChooser& chooser_;
    std::unique_ptr<EntryRules> rules_;
    QList<shell::companydata::BankAccount> accounts_;
    QString newKind_;  // the kind the main window asked for; empty: the tab's
    DocumentFinder findSales_;
    DocumentFinder findPurchase_;
    EntryPrinter printEntry_;
    std::function<void()> cashReport_;

    QTabBar* Tab;
    shell::registers::DateRangeBar* range_;
    QComboBox* BankC = nullptr;
    QLabel* bankLabel_ = nullptr;
    shell::registers::CounterpartyFilter* counterparty_;
    QToolButton* DrukujB;
    QToolButton* RejestrB = nullptr;
    QWidget* paidPanel_;
    QPushButton* GoFaktura;
    shell::registers::RegisterList* paid_;
};

class TKasa : public CashBankWindow {
    Q_OBJECT
  public:
    TKasa(shell::company::CompanyData& company, shell::registers::Rights& rights,
          shell::choosers::CounterpartyChooser& chooser, QWidget* parent = nullptr)
        : CashBankWindow(cashBook(), company, rights, chooser, parent) {}

  protected:
    std::unique_ptr<EntryEditor> makeEditor(EditorMode mode, const QString& kind,
                                            engine::Table* current) override;
};

class TBank : public CashBankWindow {
    Q_OBJECT
  public:
    TBank(shell::company::CompanyData& company, shell::registers::Rights& rights,
          shell::choosers::CounterpartyChooser& chooser, QWidget* parent = nullptr)
        : CashBankWindow(bankBook(), company, rights, chooser, parent) {}

  protected:
    std::unique_ptr<EntryEditor> makeEditor(EditorMode mode, const QString& kind,
                                            engine::Table* current) override;
};

}  // namespace cashbank
