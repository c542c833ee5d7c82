#pragma once
// The print dialog of a sales document: the document's printout with the copies set for its
// kind, optionally as a duplicate issued on a chosen day.

#include <QDate>

#include <optional>

#include "print/documents/document_print_dialog.h"
#include "print/documents/sales_printout.h"

class QCheckBox;

namespace shell::registers {
class DateField;
}

namespace print::documents {

class TDrukS : public DocumentPrintDialog {
    Q_OBJECT

  public:
    TDrukS(PrintContext context, QWidget* parent = nullptr);

    // Reads the document `kod` and the options; false when the document is not there.
    bool initialise(qint64 kod);

    QCheckBox* Duplikat = nullptr;
    shell::registers::DateField* DataOd = nullptr;
    QToolButton* DataOdB = nullptr;

  protected:
    bool build(TRyPrinter& engine) override;
    ContentExtent contentExtent() const override;
    bool markDocument() override;

  private:
    PrintSetup setup_;
    std::optional<SalesPrintDocument> document_;
};

// Opens the print dialog for sales document `kod`; true when the document was printed.
bool printSalesDocument(const PrintContext& context, qint64 kod, QWidget* parent = nullptr);

// The column layouts window's sample: the item table of `layout` with one fixed row, previewed.
void previewSalesSample(shell::company::CompanyData& company, columns::LayoutKind kind,
                        const columns::ColumnLayout& layout);

}  // namespace print::documents
