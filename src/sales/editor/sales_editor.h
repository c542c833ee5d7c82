#pragma once
// TNowaFaktura: the editor of sales documents (invoice F, bill R, pro-forma PF, order Z,
// receipt P) in every mode the sales list opens it in, and for an invoice made from an order,
// a receipt or a pro-forma. It gathers the header, the buyer and the recipient, the lines (the
// shared lines panel) and the stock choices; SalesDocumentRules saves and deletes.
//
// How it may open a stored document is decided from the list's cursor when it is made: a
// booked or corrected document only to be looked at, one whose stock was updated only to take
// the update back (the user is told first).

#include <QList>

#include "sales/editor/sales_document.h"
#include "sales/editor/sales_save.h"
#include "sales/lines/issuing_options.h"
#include "sales/lines/line_entry.h"
#include "sales/options/invoice_options.h"
#include "shell/registers/register_editor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace controls {
class TNumInp;
}
namespace shell::choosers {
class CounterpartyChooser;
class GoodsChooser;
}  // namespace shell::choosers
namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class CounterpartyGroup;
class DateField;
}  // namespace shell::registers

namespace sales {

class LinesPanel;

class TNowaFaktura : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    // For every mode but New, `current` is the list's cursor on the document. `kind` is the
    // kind of a new document ("F", "R", "PF", "Z", "P"); ignored otherwise.
    TNowaFaktura(shell::company::CompanyData& company,
                 shell::choosers::CounterpartyChooser& counterparties,
                 shell::choosers::GoodsChooser& goods, EditorMode mode, const QString& kind,
                 engine::Table* current, QWidget* parent = nullptr);
    // Before exec(): a new invoice made from the order, receipt or pro-forma `sourceKod`
    // ("Wystaw fakturę VAT na podst. zamówienia lub proforma").
    void makeFrom(qint64 sourceKod);
    // Before exec(): who issues new documents (`Wystawil`, `WystawilSyg`).
    void setIssuer(const QString& name, const QString& signature);
    qint64 savedKod() const { return savedKod_; }  // the document saved last (0 before)

    // Nothing opens (the user declined a further invoice from a source): exec() returns
    // Rejected at once.
    int exec() override;

    // The document as the form holds it.
    SalesDraft gather() const;
    const QList<DocumentLine>& lines() const;
    QString cellText(int row, int column) const;
    QTableWidget* grid() const;
    shell::registers::CounterpartyGroup* buyerGroup() const { return nabywca_; }
    shell::registers::CounterpartyGroup* recipientGroup() const { return odbiorca_; }

  public slots:
    void TowaryClick();
    void EdytujClick();
    void UsunPozycjeClick();

  protected:
    bool save() override;
    Removal remove() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Start;
    TNowaFaktura(shell::company::CompanyData& company,
                 shell::choosers::CounterpartyChooser& counterparties,
                 shell::choosers::GoodsChooser& goods, const Start& start, engine::Table* current,
                 QWidget* parent);
    static Start startOf(EditorMode mode, const QString& kind, engine::Table* current);

    void buildForm(shell::choosers::CounterpartyChooser& counterparties);
    QWidget* buildHeaderFields();
    QWidget* buildOptionsFields();
    QWidget* buildStockFields();
    QWidget* buildInfoTab();
    SalesDraft newDraft() const;
    // A loaded document turned into a new one of `kind`: number proposed, dates today.
    void makeNew(SalesDraft& draft, const QString& kind);
    void showDraft(const SalesDraft& draft);
    void showStockBox();
    void lockAllBut(const QList<QWidget*>& open);

    LineTerms terms() const;
    PriceMode priceMode() const;
    bool allowLine(const DocumentLine& line, int row);
    void linesChanged();
    void showTotals();
    void buyerChosen();
    void recipientChosen();
    void discountLeft();
    void modeSwitched();
    void reverseChargeSwitched();
    void issueDateLeft();
    void paymentDaysLeft();
    void paymentDateLeft();
    void paymentFormChosen(const QString& text);
    void markChanged() { changed_ = true; }

    shell::company::CompanyData& company_;
    shell::choosers::GoodsChooser& goods_;
    SalesDocumentRules rules_;
    InvoiceOptions options_;
    QString kind_;
    SalesAccess access_ = SalesAccess::Full;
    SalesHeader loaded_;  // the stored header (a new document: defaults of the kind)
    shell::registers::EditedRecord edited_;
    QString proposedNumber_;
    QString issuer_, issuerSignature_;
    qint64 sourceKod_ = 0;
    bool declined_ = false;
    qint64 savedKod_ = 0;
    Currency shownDiscount_;
    int shownPaymentDays_ = 0;
    bool changed_ = false;

    shell::registers::CounterpartyGroup *nabywca_ = nullptr, *odbiorca_ = nullptr;
    QTabWidget* counterpartyTabs_ = nullptr;
    QLineEdit* Numer = nullptr;
    shell::registers::DateField *DataWyst = nullptr, *DataSprzed = nullptr, *DataPlat = nullptr;
    controls::TNumInp* PlatDni = nullptr;
    QComboBox* FormaPlat = nullptr;
    controls::TNumInp* Rabat = nullptr;
    QComboBox* PoziomCen = nullptr;
    QWidget* vatBox_ = nullptr;
    QButtonGroup* vatMode_ = nullptr;
    QRadioButton *RadioNetto = nullptr, *RadioBrutto = nullptr;
    QCheckBox* Odwrotne = nullptr;
    QCheckBox *JestParagon = nullptr, *DrukujDatePlat = nullptr, *DrukujMiesiac = nullptr,
              *Obca = nullptr;
    QLineEdit *Zamowienie = nullptr, *Odebral = nullptr;
    QComboBox* Konto = nullptr;
    QCheckBox *Aktualizuj = nullptr, *WZ = nullptr;
    shell::registers::DateField* DataWZ = nullptr;
    QTabWidget* tabs_ = nullptr;
    LinesPanel* lines_ = nullptr;
    QTableWidget* SumyVat = nullptr;
    QPlainTextEdit *Pole1 = nullptr, *Pole2 = nullptr;
    QLabel *SumaNetto = nullptr, *SumaVat = nullptr, *SumaBrutto = nullptr, *BruttoLabel = nullptr;
    QLabel* LiczbaPozycji = nullptr;
};

}  // namespace sales
