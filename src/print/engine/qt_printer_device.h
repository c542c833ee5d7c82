/*
 * A PrinterDevice over a Qt printer that owns both the printer and the painter drawing on it;
 * painter() hands out that member, which is active only from a successful beginJob until endJob or
 * abortJob.
 */
#pragma once
// The system's current printer.

#include <QPainter>
#include <QPrinter>

#include "print/engine/printer_device.h"

namespace print {

class QtPrinterDevice : public PrinterDevice {
  public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;

    void setLandscape(bool landscape) override;
    PrinterGeometry geometry() const override;
    PrinterError beginJob(const QString& title) override;
    QPainter& painter() override { return painter_; }
    PrinterError newSheet() override;
    PrinterError endJob() override;
    void abortJob() override;

    // The printer the set-up dialog ("Ustawienia drukarki") edits.
    QPrinter& printer() { return printer_; }

  private:
    bool hasPrinter() const;

    QPrinter printer_;
    QPainter painter_;
};

}  // namespace print
