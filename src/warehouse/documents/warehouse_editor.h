#pragma once
// TNowyMagazynowy: the editor of warehouse documents (PZ, WZ, PW, RW) in every mode. It gathers
// the counterparty, the document's fields of its kind, the lines (through the line editor, or
// by symbol and barcode in "&Dopisz") and the approval; WarehouseDocumentRules saves.
//
// How it may open a document is its own affair, decided from the register's cursor when it is
// made: a document of a sales document only as a preview, an approved one only to withdraw its
// approval, an approved one not at all for a delete (the user is told first; exec() then
// returns at once).

#include <QList>
#include <QSet>

#include "sales/lines/document_line.h"
#include "sales/lines/issuing_options.h"
#include "sales/lines/line_entry.h"
#include "sales/lines/lines_panel.h"
#include "shell/registers/register_editor.h"
#include "warehouse/documents/warehouse_document.h"
#include "warehouse/documents/warehouse_save.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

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

namespace warehouse {

class TNowyMagazynowy : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    // For every mode but New, `current` is the register's cursor on the document. `kind` is
    // the kind of a new document (ignored otherwise: the document's own kind holds).
    TNowyMagazynowy(shell::company::CompanyData& company,
                    shell::choosers::CounterpartyChooser& counterparties,
                    shell::choosers::GoodsChooser& goods, EditorMode mode, const QString& kind,
                    engine::Table* current, QWidget* parent = nullptr);

    // The document saved last (0 before).
    qint64 savedKod() const { return savedKod_; }

    // Who issues new documents (`Wystawil`): the logged-in user's name.
    void setIssuer(const QString& name) { issuer_ = name; }

    // Nothing opens: the user was told why, and exec() returns Rejected at once.
    bool refused() const { return access_ == EditorAccess::Refused; }
    EditorAccess access() const { return access_; }
    int exec() override;

    // The document as the form holds it.
    WarehouseDraft gather() const;
    const QList<sales::DocumentLine>& lines() const { return lines_->lines(); }
    // The text of a grid cell (row and column from 0), as the user sees it.
    QString cellText(int row, int column) const { return lines_->cellText(row, column); }

    shell::registers::CounterpartyGroup* counterpartyGroup() const { return kontrahent_; }
    QTableWidget* grid() const { return lines_->grid(); }

  public slots:
    void TowaryClick() { lines_->TowaryClick(); }
    void EdytujClick() { lines_->EdytujClick(); }
    void UsunPozycjeClick() { lines_->UsunPozycjeClick(); }
    void DopiszEnter() { lines_->DopiszEnter(); }

  protected:
    bool save() override;
    Removal remove() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Start;
    TNowyMagazynowy(shell::company::CompanyData& company,
                    shell::choosers::CounterpartyChooser& counterparties,
                    shell::choosers::GoodsChooser& goods, const Start& start,
                    engine::Table* current, QWidget* parent);
    static Start startOf(EditorMode mode, const QString& kind, engine::Table* current);

    void buildForm();
    QWidget* buildDocumentFields();
    QGroupBox* buildPurchaseGroup();
    void showDraft(const WarehouseDraft& draft);
    void lockForApproval();

    sales::LineTerms terms() const;
    sales::PriceMode priceMode() const;
    Currency discount() const;
    // A service is refused on receipts and needs the user's yes on issues.
    bool serviceAllowed(const sales::DocumentLine& line);
    void linesChanged();
    void showTotals();
    void counterpartyChosen();
    void discountLeft();
    void modeSwitched();
    void purchaseSwitched();
    void markChanged() { changed_ = true; }

    shell::company::CompanyData& company_;
    shell::choosers::GoodsChooser& goods_;
    WarehouseDocumentRules rules_;
    sales::IssuingOptions options_;
    QString kind_;
    EditorAccess access_ = EditorAccess::Full;
    WarehouseHeader loaded_;  // the stored header (a new document: the kind only)
    shell::registers::EditedRecord edited_;
    QString proposedNumber_;
    QString issuer_;
    qint64 savedKod_ = 0;
    Currency shownDiscount_;
    bool changed_ = false;

    shell::registers::CounterpartyGroup* kontrahent_ = nullptr;
    QLineEdit* Numer = nullptr;
    shell::registers::DateField* DataWyst = nullptr;
    controls::TNumInp* Rabat = nullptr;
    QComboBox* PoziomCen = nullptr;
    QButtonGroup* vatMode_ = nullptr;
    QRadioButton *RadioNetto = nullptr, *RadioBrutto = nullptr;
    QLineEdit* Opis = nullptr;
    QCheckBox* NaPodstawie = nullptr;
    QLineEdit* NumerZakupu = nullptr;
    shell::registers::DateField *DataZakupu = nullptr, *DataWplywu = nullptr, *DataPlat = nullptr;
    QComboBox* FormaPlat = nullptr;
    QButtonGroup* rodzajZakupu_ = nullptr;
    QList<QWidget*> purchaseFields_;
    sales::LinesPanel* lines_ = nullptr;
    QLabel *SumaNetto = nullptr, *SumaVat = nullptr, *SumaBrutto = nullptr;
    QLabel* LiczbaPozycji = nullptr;
    QCheckBox* Zatwierdz = nullptr;
};

}  // namespace warehouse
