/*
 * Drives a Qt printer set to high resolution, full-page drawing and A4 paper. geometry() reads the
 * sheet, the reachable area and the offset from the page layout in device pixels. A job runs
 * beginJob, drawing on painter(), newSheet between sheets, then endJob, or abortJob to drop it.
 * The destructor aborts a job that is still running.
 */
#include "print/engine/qt_printer_device.h"

#include <QPageLayout>
#include <QPrinterInfo>

namespace print {

QtPrinterDevice::QtPrinterDevice() : printer_(QPrinter::HighResolution) {
    printer_.setFullPage(true);
    printer_.setPageSize(QPageSize(QPageSize::A4));
}

QtPrinterDevice::~QtPrinterDevice() {
    abortJob();
}

bool QtPrinterDevice::hasPrinter() const {
    // PDF output counts as a printer even when there is no printer name.
    return printer_.outputFormat() == QPrinter::PdfFormat || !printer_.printerName().isEmpty();
}

void QtPrinterDevice::setLandscape(bool landscape) {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrinterGeometry QtPrinterDevice::geometry() const {
    const int dpi = printer_.resolution();
    const QRect paper = printer_.pageLayout().fullRectPixels(dpi);
    const QRect printable = printer_.pageLayout().paintRectPixels(dpi);
    // The page layout's margins are what the driver cannot reach when none were asked for.
    const QMarginsF margins = printer_.pageLayout().minimumMargins();
    // Rebuilt from the current layout's size, orientation and units, so that only the margins
    // differ.
    const QPageLayout reachable(printer_.pageLayout().pageSize(),
                                printer_.pageLayout().orientation(), margins,
                                printer_.pageLayout().units());
    const QRect area = reachable.paintRectPixels(dpi);
    PrinterGeometry g;
    g.resolution = QSize(dpi, dpi);
    g.paperSize = paper.size();
    // An empty reachable area falls back to the layout's own paint rectangle and a zero offset.
    g.printableSize = area.isEmpty() ? printable.size() : area.size();
    g.physicalOffset = area.isEmpty() ? QPoint() : area.topLeft();
    // Where the driver reports no paper side, the printable side stands for it.
    if (g.paperSize.width() <= 0)
        g.paperSize.setWidth(g.printableSize.width());
    if (g.paperSize.height() <= 0)
        g.paperSize.setHeight(g.printableSize.height());
    return g;
}

PrinterError QtPrinterDevice::beginJob(const QString& title) {
    if (!hasPrinter())
        return kNoDefaultPrinterError;
    printer_.setDocName(title);
    if (!painter_.begin(&printer_))
        return kPrinterNotSupportedError;
    // The job draws from the printable area's corner, as a driver's own origin lies there.
    painter_.translate(geometry().physicalOffset);
    return {};
}

PrinterError QtPrinterDevice::newSheet() {
    if (!printer_.newPage())
        return kPrinterNotSupportedError;
    return {};
}

PrinterError QtPrinterDevice::endJob() {
    // With no painter active, ending succeeds and does nothing, so a second call changes nothing.
    if (!painter_.isActive())
        return {};
    if (!painter_.end())
        return kPrinterNotSupportedError;
    return {};
}

void QtPrinterDevice::abortJob() {
    // Without an active painter there is no job to drop.
    if (!painter_.isActive())
        return;
    printer_.abort();
    painter_.end();
}

}  // namespace print
