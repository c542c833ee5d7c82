#pragma once
// TFaktury: the register of sales documents ("Dokumenty sprzedaży"). Its tabs list every
// document or one kind (which tabs, the kind of seller the company is decides), issued, sold or
// due between two dates, of one buyer or all, unpaid only or all; below the list the lines or
// the payments of the current document and, on demand, the totals of the view. It opens the
// sales editor for a new document, a change, a look, a delete, a duplicate and an invoice made
// from an order, a receipt or a pro forma, and follows the chain of corrections.

#include <functional>
#include <optional>

#include "sales/list/sales_view.h"
#include "shell/company/button_states.h"
#include "shell/companydata/company_info.h"
#include "shell/registers/register_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;

namespace shell::choosers {
class CounterpartyChooser;
class GoodsChooser;
}  // namespace shell::choosers
namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class CounterpartyFilter;
class DateRangeBar;
class TotalsPanel;
}  // namespace shell::registers

namespace sales {

using shell::registers::EditorMode;

// "Znaleziono dokument, ale nie jest on zwykłym rachunkiem. ...": a document asked for that the
// tabs of a company issuing plain bills only cannot show.
extern const QString kNotABillMessage;

struct InvoiceOptions;

// Whether the payment window follows the save of a new document of `kind` paid by `formaPlat`,
// for a user who may (`mayPay`) take payments: as the invoice options say, for every form of
// payment or for cash only; never for pro formas and orders.
bool paymentFollowsNewDocument(const InvoiceOptions& options, bool mayPay, const QString& kind,
                               const QString& formaPlat);

class TFaktury : public shell::registers::RegisterWindow {
    Q_OBJECT
  public:
    TFaktury(shell::company::CompanyData& company, shell::registers::Rights& rights,
             shell::choosers::CounterpartyChooser& counterparties,
             shell::choosers::GoodsChooser& goods, QWidget* parent = nullptr);
    ~TFaktury() override;

    // A company was opened: its kind of seller read from the company data, the first tab, from
    // "Początku" to "Dziś" by the date of issue, every buyer, paid and unpaid, on the newest
    // document.
    void reinitialise();
    // The company data changed: the tabs of this kind of seller at once, the first one chosen,
    // the other filters kept.
    void setSellerKind(shell::companydata::SellerKind kind, bool receipts);
    const QList<SalesTab>& tabs() const { return tabs_; }
    SalesTab tab() const;
    // False when the company's tabs have no such tab.
    bool setTab(SalesTab tab);

    // The main window's "Dokument" items ("F", "PF", "R", "P", "Z"): a new document of that
    // kind, whatever the tab; true when it was saved.
    bool newDocument(const QString& kind);
    // Shows the register on document `kod` with the filters reset (the first tab, or the tab of
    // its kind where there is no tab of every kind; from the beginning to today or the
    // document's issue date when later, by the date of issue, every buyer, paid and unpaid).
    // False, showing nothing, when there is no such document. A document the tabs of a company
    // issuing plain bills only cannot show gives kNotABillMessage instead (true: it was found
    // and the user told).
    bool showDocument(qint64 kod);

    // Who issues new documents (the user at work), asked each time an editor opens.
    struct Issuer {
        QString name;
        QString signature;
    };
    void setIssuer(std::function<Issuer()> issuer) { issuer_ = std::move(issuer); }
    // A document of another register shown there by its Kod; false when it is not there: the
    // warehouse document of a sales document, the cash or bank document of a payment.
    using DocumentFinder = std::function<bool(qint64 kod)>;
    void setWarehouseDocumentFinder(DocumentFinder finder) { findWarehouse_ = std::move(finder); }
    void setPaymentDocumentFinder(DocumentFinder finder);
    // What follows a new document (also a duplicate or an invoice made from another document)
    // once the list stands on it and the later-date warning was shown: the payment and print
    // windows, when they exist.
    using NewDocumentFollowUp = std::function<void(qint64 kod)>;
    void setNewDocumentFollowUp(NewDocumentFollowUp followUp) { followUp_ = std::move(followUp); }
    // The payment window for the current document of `view` or for the documents of its view
    // (`several`), given a form of payment in capitals that may preselect the way of paying:
    // nothing when nothing was saved, else the Kod of the payment document (0 outside the
    // records). Without it the payment buttons stay disabled.
    using PaymentWindow = std::function<std::optional<qint64>(engine::Table& view, bool several,
                                                              const QString& formHint)>;
    void setPaymentWindow(PaymentWindow window);
    // Prints the payment document of that code when it is a cash document; asked after a
    // payment when the invoice options want it printed (after a new document, once the
    // follow-up above has run).
    using PaymentPrinter = std::function<void(qint64 paymentCode)>;
    void setPaymentPrinter(PaymentPrinter printer) { printPayment_ = std::move(printer); }
    // The print window of the sales document of that Kod: true when it was printed. Opened by
    // "Drukowanie dokumentu" and after a new document; without it that button stays disabled.
    using DocumentPrinter = std::function<bool(qint64 kod)>;
    void setDocumentPrinter(DocumentPrinter printer);

    SalesFilter filter() const;
    shell::registers::DateRangeBar* dateRange() const { return range_; }
    shell::registers::CounterpartyFilter* buyerFilter() const { return klient_; }
    QComboBox* dateKindBox() const { return Wg; }
    QCheckBox* unpaidBox() const { return TylkoNiezaplacone; }
    QCheckBox* proFormaBox() const { return RazemZProforma; }
    shell::registers::TotalsPanel* totals() const { return totals_; }
    shell::registers::RegisterList& lines() { return *lines_; }
    shell::registers::RegisterList& payments() { return *payments_; }
    QWidget* linesPanel() const { return linesPanel_; }
    QWidget* paymentsPanel() const { return paymentsPanel_; }

  public slots:
    void FakturaZClick();
    void ZaplataClick();
    void DrukujBClick();
    void ZaplataKilkaClick();
    void IdzDoKorektyClick();
    void IdzDoKorygowanejClick();
    void MagazynClick();
    void ZnajdzZaplateClick();
    void PozycjeClick();
    void PlatnosciClick();
    void NaglowkiClick();

  protected:
    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    bool mayOpen(EditorMode mode) override;
    void currentRecordChanged() override;
    void buttonsUpdated(const shell::company::RecordButtons& b) override;
    void showEvent(QShowEvent* event) override;

  private:
    enum class Details { Lines, Payments, Headers };

    // The filter or tab changed: the view rebuilt on its newest document, the totals unknown.
    void applyFilter();
    void fillTabs();
    void showDetails(Details details);
    void showCurrentDetails();
    // The kind a new document gets now; empty where none is made.
    QString newKind() const;
    // The list on the document `kod` of kind `kind` issued on `issued`, the filters reset to
    // show it on `tab`.
    void showOnTab(SalesTab tab, const QDate& issued, qint64 kod);
    // Follows the chain of corrections to `kod` (0: nowhere) on `tab`.
    void goToInChain(qint64 kod, SalesTab tab);
    void afterNewDocument(qint64 kod);
    // The payment window, then the list read again; the payment document's code when saved.
    std::optional<qint64> pay(bool several, const QString& formHint = {});
    // A payment from the buttons, its document printed when the invoice options say so.
    void payAndPrint(bool several);
    void printPaymentDocument(qint64 code, const InvoiceOptions& options);
    // The payment filter of the view: one buyer's unpaid documents, or not.
    shell::company::PaymentFilter paymentFilter() const;

    shell::company::CompanyData& company_;
    shell::choosers::CounterpartyChooser& counterparties_;
    shell::choosers::GoodsChooser& goods_;
    QList<SalesTab> tabs_;
    Details details_ = Details::Lines;
    bool proFormaOffered_ = false;  // "Razem z proforma i zamówieniami" offered now
    QString requestedKind_;         // the kind of a new document asked for from outside
    qint64 sourceKod_ = 0;          // the document a new invoice is made from
    std::function<Issuer()> issuer_;
    DocumentFinder findWarehouse_;
    DocumentFinder findPayment_;
    NewDocumentFollowUp followUp_;
    PaymentWindow payment_;
    PaymentPrinter printPayment_;
    DocumentPrinter printDocument_;

    QTabBar* Tab_;
    shell::registers::DateRangeBar* range_;
    QComboBox* Wg;
    shell::registers::CounterpartyFilter* klient_;
    QCheckBox* TylkoNiezaplacone;
    QToolButton *FakturaZB, *DrukujB, *ZaplataB, *ZaplataKilkaB, *KorektaB, *IdzDoKorektyB,
        *IdzDoKorygowanejB, *MagazynB, *RejestrB;
    QWidget* linesPanel_;
    shell::registers::RegisterList* lines_;
    QWidget* paymentsPanel_;
    shell::registers::RegisterList* payments_;
    QLabel *zaplaconoTytul_, *zaplacono_, *pozostajeTytul_, *pozostaje_;
    QPushButton* ZnajdzZaplate;
    shell::registers::TotalsPanel* totals_;
    QCheckBox* RazemZProforma;
};

}  // namespace sales
