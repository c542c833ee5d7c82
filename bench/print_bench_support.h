#pragma once
// What the printout benchmarks share: a printer that prints nothing, the application the
// preview and the fonts need, and the direct baseline that draws a recorded document's texts
// and lines straight onto a PDF writer.

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "print/engine/ry_printer.h"
#include "print/engine/text_metrics.h"

namespace benchsupport {

class NoPrinter : public print::PrinterDevice {
  public:
    void setLandscape(bool) override {}
    print::PrinterGeometry geometry() const override {
        return {QSize(600, 600), QSize(4960, 7016), QSize(4800, 6800), QPoint(80, 80)};
    }
    print::PrinterError beginJob(const QString&) override { return print::kNoDefaultPrinterError; }
    QPainter& painter() override { return painter_; }
    print::PrinterError newSheet() override { return {}; }
    print::PrinterError endJob() override { return {}; }
    void abortJob() override {}

  private:
    QPainter painter_;
};

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "rolvanm_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: destroyed with the other statics it would go before the
    // windows and fonts the benchmarks keep, and the program would crash on its way out.
    new QApplication(argc, argv);
}

// The same texts at the same places as the recorded pages, drawn with ordinary fonts: what the
// recording and its replay cost on top of this is the engine's overhead. The PDF's size.
inline qint64 drawDirectPdf(const print::TRyPrinter& engine) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.scale(writer.width() / 21000.0, writer.height() / 29700.0);
    QFont font(QStringLiteral("Liberation Sans"));
    int fontSize = 0;
    qreal fontAscent = 0;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        if (page > 1)
            writer.newPage();
        for (const print::PageItem& item : engine.pageItems(page)) {
            if (const auto* text = std::get_if<print::TextItem>(&item)) {
                if (text->font.size != fontSize) {
                    fontSize = text->font.size;
                    font.setPixelSize(qRound(print::fontPixelHeight(fontSize)));
                    painter.setFont(font);
                    fontAscent = QFontMetricsF(font).ascent();
                }
                painter.drawText(text->topLeft + QPointF(0, fontAscent), text->text);
            } else if (const auto* line = std::get_if<print::LineItem>(&item)) {
                painter.drawLine(line->from, line->to);
            }
        }
    }
    painter.end();
    return pdf.size();
}

}  // namespace benchsupport
