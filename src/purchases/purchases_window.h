#pragma once
// TZakupy: the purchase register ("Zakupy"). It lists the purchases whose date of issue,
// receipt or payment lies in a range, of one supplier or all, unpaid only or all; shows the
// payments of the current purchase and, on demand, the totals of the view; and opens the
// purchase editor for a new purchase, a change and a delete.

#include <functional>
#include <memory>
#include <optional>

#include "purchases/purchase_options.h"
#include "purchases/purchase_rules.h"
#include "purchases/purchase_view.h"
#include "shell/company/button_states.h"
#include "shell/registers/register_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace shell::choosers {
class CounterpartyChooser;
}
namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class CounterpartyFilter;
class DateRangeBar;
class TotalsPanel;
}  // namespace shell::registers

namespace purchases {

class TZakupy : public shell::registers::RegisterWindow {
    Q_OBJECT
  public:
    TZakupy(shell::company::CompanyData& company, shell::registers::Rights& rights,
            shell::choosers::CounterpartyChooser& chooser, QWidget* parent = nullptr);
    ~TZakupy() override;

    // A company was opened: from "Początku" to "Dziś" by the date of issue, every supplier,
    // paid and unpaid; the view rebuilt on its newest purchase.
    void reinitialise();
    // The purchase options as the company has them now (read when it opens and after the
    // options dialog's "OK").
    void setOptions(const PurchaseOptions& options) { options_ = options; }

    // The main window's "Zak&up": a new purchase, as "Nowa pozycja" makes it.
    bool newPurchase();
    // Shows the register on purchase `kod` with the filter reset (from the beginning to today
    // or the purchase's date of issue when later, by the date of issue, every supplier, paid
    // and unpaid); false, showing nothing, when there is no such purchase.
    bool showPurchase(qint64 kod);

    // Shows the warehouse document of that Kod in its register; false when it is not there.
    using WarehouseDocumentFinder = std::function<bool(qint64 magazynoweKod)>;
    void setWarehouseDocumentFinder(WarehouseDocumentFinder finder) {
        findWarehouseDocument_ = std::move(finder);
    }
    // Shows the cash or bank entry of that Kod in its register; false when it is not there.
    using PaymentDocumentFinder = std::function<bool(qint64 kasabankKod)>;
    void setPaymentDocumentFinder(PaymentDocumentFinder finder);
    // The payment window for the current purchase of `view` or for the purchases of its view
    // (`several`), given a form of payment in capitals that may preselect the way of paying:
    // nothing when nothing was saved, else the code of the payment document. It serves the
    // payment buttons and follows the save of a new purchase as the options and the user's
    // rights say; without it the buttons stay disabled and nothing follows.
    using PaymentWindow = std::function<std::optional<qint64>(engine::Table& view, bool several,
                                                              const QString& formHint)>;
    void setPaymentWindow(PaymentWindow window);
    // Prints the payment document of that code (a cash document or a transfer order; a bank
    // entry is not printed); asked after a payment when the purchase options want it printed.
    using PaymentPrinter = std::function<void(qint64 paymentCode)>;
    void setPaymentPrinter(PaymentPrinter printer) { printPayment_ = std::move(printer); }

    PurchaseFilter filter() const;
    shell::registers::DateRangeBar* dateRange() const { return range_; }
    shell::registers::CounterpartyFilter* counterpartyFilter() const { return counterparty_; }
    QComboBox* dateKindBox() const { return Wg; }
    QCheckBox* unpaidBox() const { return TylkoNiezaplacone; }
    shell::registers::TotalsPanel* totals() const { return totals_; }
    shell::registers::RegisterList& payments() { return *payments_; }
    QWidget* paymentsPanel() const { return paymentsPanel_; }

  public slots:
    void ZaplataClick();
    void ZaplataKilkaClick();
    void MagazynClick();
    void ZnajdzZaplateClick();
    void SzczegolyClick();
    void NaglowkiClick();

  protected:
    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    bool mayOpen(EditorMode mode) override;
    void currentRecordChanged() override;
    void buttonsUpdated(const shell::company::RecordButtons& b) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The filter changed: the view rebuilt on its newest purchase, the totals unknown again.
    void applyFilter();
    void showPayments();
    shell::company::PaymentFilter paymentFilter() const;
    // The payment window, the payment document printed, the view read again.
    void pay(bool several, const QString& formHint = {});

    shell::company::CompanyData& company_;
    shell::choosers::CounterpartyChooser& chooser_;
    std::unique_ptr<PurchaseRules> rules_;
    PurchaseOptions options_;
    WarehouseDocumentFinder findWarehouseDocument_;
    PaymentDocumentFinder findPaymentDocument_;
    PaymentWindow payment_;
    PaymentPrinter printPayment_;

    shell::registers::DateRangeBar* range_;
    QComboBox* Wg;
    shell::registers::CounterpartyFilter* counterparty_;
    QCheckBox* TylkoNiezaplacone;
    QToolButton *MagazynB, *ZaplataB, *ZaplataKilkaB;
    QWidget* paymentsPanel_;
    QLabel *numerPlatnosci_, *zaplaconoTytul_, *zaplacono_, *pozostajeTytul_, *pozostaje_;
    QPushButton* ZnajdzZaplate;
    shell::registers::RegisterList* payments_;
    shell::registers::TotalsPanel* totals_;
};

}  // namespace purchases
