/*
 * Runs the print dialog for one warehouse document: initialise reads the document and its print
 * setup and shows the title with the number, build records the printout with the copy count chosen
 * in the dialog, and markDocument flags the stored document as printed.
 */
#include "print/documents/warehouse_print_dialog.h"

#include <QLabel>

#include "common/formats.h"
#include "print/documents/document_sheet.h"
#include "print/documents/document_source.h"

namespace print::documents {

TDrukM::TDrukM(PrintContext context, QWidget* parent)
    : DocumentPrintDialog(std::move(context), QStringLiteral("OrientacjaMagazynowego"), parent) {}

bool TDrukM::initialise(qint64 kod) {
    common::setLocaleFormats();
    document_ = readWarehouseDocument(*context().company, kod);
    if (!document_)
        return false;
    const warehouse::WarehouseHeader& h = document_->header;
    setup_ = readPrintSetup(*context().company, h.rodzajDok);
    setCopies(setup_.copies);
    LabelNumer->setText(warehouseTitle(h.rodzajDok) + h.numer);
    return true;
}

bool TDrukM::build(TRyPrinter& engine) {
    if (!document_ || !ensureSellerData(context(), setup_.company))
        return false;
    // Works on a copy so the copies chosen in the dialog reach the printout while setup_ keeps the
    // stored default.
    PrintSetup setup = setup_;
    setup.copies = copies();
    return buildWarehousePrintout(engine, setup, *document_);
}

ContentExtent TDrukM::contentExtent() const {
    return LayoutValues::forPage(landscape()).extent;
}

// Dereferences document_, so it relies on initialise having returned true.
bool TDrukM::markDocument() {
    return markPrinted(*context().company, QStringLiteral("magazynowe"),
                       QStringLiteral("Drukowany"), document_->header.kod);
}

bool printWarehouseDocument(const PrintContext& context, qint64 kod, QWidget* parent) {
    TDrukM dialog(context, parent);
    if (!dialog.initialise(kod))
        return false;
    // exec returns 1 (QDialog::Accepted) only when the dialog was accepted; cancelling gives
    // false.
    return dialog.exec() == 1;
}

}  // namespace print::documents
