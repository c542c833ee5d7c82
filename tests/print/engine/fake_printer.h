#pragma once
// A printer for tests: a sheet of 210 x 297 dots (one dot a millimetre) with a printable area
// 5 mm in from the top-left corner. Every printed sheet is kept as a picture, and any step of a
// job can be made to fail with a platform error text.

#include <QImage>
#include <QPainter>

#include <vector>

#include "print/engine/printer_device.h"

namespace print::testing {

class FakePrinter : public PrinterDevice {
  public:
    enum class FailAt { Nothing, Begin, NewSheet, End };

    void setLandscape(bool landscape) override { landscape_ = landscape; }
    PrinterGeometry geometry() const override {
        PrinterGeometry g;
        g.resolution = QSize(dpi, dpi);
        g.paperSize = landscape_ ? QSize(297, 210) : QSize(210, 297);
        g.printableSize = g.paperSize - QSize(10, 10);
        g.physicalOffset = QPoint(5, 5);
        return g;
    }
    PrinterError beginJob(const QString& title) override {
        jobTitle = title;
        if (failAt == FailAt::Begin)
            return failure;
        startSheet();
        return {};
    }
    QPainter& painter() override { return painter_; }
    PrinterError newSheet() override {
        if (failAt == FailAt::NewSheet)
            return failure;
        endSheet();
        startSheet();
        return {};
    }
    PrinterError endJob() override {
        if (failAt == FailAt::End)
            return failure;
        endSheet();
        ++jobsEnded;
        return {};
    }
    void abortJob() override {
        if (painter_.isActive())
            painter_.end();
        ++jobsAborted;
    }

    // The colour of a printed sheet at a point of the paper, in millimetres.
    QColor inkAt(size_t sheet, QPoint mm) const { return sheets.at(sheet).pixelColor(mm); }

    int dpi = 25;
    FailAt failAt = FailAt::Nothing;
    PrinterError failure = kNoDefaultPrinterError;
    QString jobTitle;
    std::vector<QImage> sheets;
    int jobsEnded = 0;
    int jobsAborted = 0;

  private:
    void startSheet() {
        current_ = QImage(geometry().paperSize, QImage::Format_RGB32);
        current_.fill(Qt::white);
        painter_.begin(&current_);
        painter_.translate(geometry().physicalOffset);
    }
    void endSheet() {
        painter_.end();
        sheets.push_back(current_);
    }

    bool landscape_ = false;
    QImage current_;
    QPainter painter_;
};

}  // namespace print::testing
