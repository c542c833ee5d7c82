#pragma once
// The print dialog of a warehouse document.

#include <optional>

#include "print/documents/document_print_dialog.h"
#include "print/documents/warehouse_printout.h"

namespace print::documents {

class TDrukM : public DocumentPrintDialog {
    Q_OBJECT

  public:
    TDrukM(PrintContext context, QWidget* parent = nullptr);

    // Reads the document `kod` and the options; false when the document is not there.
    bool initialise(qint64 kod);

  protected:
    bool build(TRyPrinter& engine) override;
    ContentExtent contentExtent() const override;
    bool markDocument() override;

  private:
    PrintSetup setup_;
    std::optional<WarehousePrintDocument> document_;
};

// Opens the print dialog for warehouse document `kod`; true when the document was printed.
bool printWarehouseDocument(const PrintContext& context, qint64 kod, QWidget* parent = nullptr);

}  // namespace print::documents
