#pragma once
// TMagazynowe: the register of warehouse documents ("Dokumenty magazynowe"). Its tabs list every
// document or one kind, issued between two dates, of one counterparty or all; below the list
// the lines of the current document or, on demand, the totals of the view; and it opens the
// document editor for a new document, a change, a duplicate and a delete.

#include <functional>

#include "shell/registers/register_window.h"
#include "warehouse/documents/warehouse_view.h"

class QLabel;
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

namespace warehouse {

using shell::registers::EditorMode;

class TMagazynowe : public shell::registers::RegisterWindow {
    Q_OBJECT
  public:
    TMagazynowe(shell::company::CompanyData& company, shell::registers::Rights& rights,
                shell::choosers::CounterpartyChooser& counterparties,
                shell::choosers::GoodsChooser& goods, QWidget* parent = nullptr);
    ~TMagazynowe() override;

    // A company was opened: the first tab, from "Początku" to "Dziś", every counterparty, on
    // the newest document.
    void reinitialise();
    // The main window's items of a kind ("WZ", "PZ", "PW", "RW"): a new document of that kind,
    // whatever the tab; true when it was saved.
    bool newDocument(const QString& kind);
    // Shows the register on document `kod` with the filters reset (the first tab, from the
    // beginning to today or the document's date when later, every counterparty); false,
    // showing nothing, when there is no such document.
    bool showDocument(qint64 kod);

    // The documents a warehouse document comes from, shown in their own registers: the
    // purchase of a PZ by its `zakupy.Kod`, the sales document of a WZ or F by its
    // `faktury.Kod`. Each says whether it found the document.
    using DocumentFinder = std::function<bool(qint64 kod)>;
    // The name of the user at work, written on new documents as who issued them; asked each
    // time, since another user may log in while the register stays open.
    void setIssuerName(std::function<QString()> name) { issuerName_ = std::move(name); }
    void setPurchaseFinder(DocumentFinder finder) { findPurchase_ = std::move(finder); }
    void setSalesDocumentFinder(DocumentFinder finder) { findSalesDocument_ = std::move(finder); }
    // The print window of the warehouse document of that Kod: true when it was printed.
    // Without it "Drukowanie dokumentu" stays disabled.
    using DocumentPrinter = std::function<bool(qint64 kod)>;
    void setDocumentPrinter(DocumentPrinter printer);

    WarehouseTab tab() const;
    void setTab(WarehouseTab tab);
    shell::registers::DateRangeBar* dateRange() const { return range_; }
    shell::registers::CounterpartyFilter* counterpartyFilter() const { return counterparty_; }
    shell::registers::TotalsPanel* totals() const { return totals_; }
    shell::registers::RegisterList& lines() { return *lines_; }
    QWidget* linesPanel() const { return linesPanel_; }
    // The title of the current document above its lines.
    QString linesTitle() const;

  public slots:
    void ZnajdzDokumentClick();
    void DrukujBClick();
    void PozycjeClick();
    void NaglowkiClick();
    void PodsumowanieClick();

  protected:
    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    bool mayOpen(EditorMode mode) override;
    void currentRecordChanged() override;
    void buttonsUpdated(const shell::company::RecordButtons& b) override;
    void showEvent(QShowEvent* event) override;

  private:
    enum class Details { Lines, Headers, Summary };

    // The filter or tab changed: the view rebuilt on its newest document, the totals unknown.
    void applyFilter();
    void showDetails(Details details);
    void showLines();
    // The kind a new document gets now.
    QString newKind() const;
    // The current document is one this register makes (not one a sales document wrote).
    bool currentIsWarehouseKind() const;

    shell::company::CompanyData& company_;
    shell::choosers::CounterpartyChooser& counterparties_;
    shell::choosers::GoodsChooser& goods_;
    DocumentFinder findPurchase_;
    DocumentFinder findSalesDocument_;
    DocumentPrinter printDocument_;
    std::function<QString()> issuerName_;
    Details details_ = Details::Lines;
    QString requestedKind_;  // the kind of a new document asked for from outside

    QTabBar* Tab_;
    shell::registers::DateRangeBar* range_;
    shell::registers::CounterpartyFilter* counterparty_;
    QToolButton *DrukujB, *ZnajdzB;
    QWidget* linesPanel_;
    QLabel* naglowek_;
    shell::registers::RegisterList* lines_;
    shell::registers::TotalsPanel* totals_;
};

}  // namespace warehouse
