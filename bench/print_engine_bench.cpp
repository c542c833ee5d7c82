// The print engine on an invoice-shaped document: 60 A4 pages of a 2,000-row table of texts in
// cells, recorded and written to PDF, against drawing the same texts straight onto a PDF writer;
// and the preview turning a page of it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include "print/engine/ry_preview_frm.h"
#include "print/engine/ry_printer.h"
#include "print/engine/text_metrics.h"
#include "print_bench_support.h"

namespace {

using benchsupport::ensureApplication;
using benchsupport::NoPrinter;

constexpr int kRows = 2000;
constexpr int kRowsPerPage = 34;  // 59 full pages and a 60th
constexpr int kRowHeight = 700;
constexpr int kColumns[] = {1000, 1800, 9800, 11300, 13000, 15300, 16800, 19500};

// `run` makes every run's texts new, as every printout's are: nothing is measured in advance.
QString cellText(int row, int column, int run) {
    switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return QStringLiteral("Towar handlowy numer %1 w opakowaniu zbiorczym %2")
                .arg(row)
                .arg(run);
        case 2:
            return QStringLiteral("szt.");
        case 3:
            return QString::number(row % 17 + 1);
        case 4:
            return QStringLiteral("%1,%2").arg(row * 7 % 1000).arg(row % 100, 2, 10, QChar('0'));
        case 5:
            return QStringLiteral("23%");
        default:
            return QStringLiteral("%1,00").arg(row * 13 % 10000);
    }
}

void recordInvoiceTable(print::TRyPrinter& engine, int run) {
    engine.beginDocument(QStringLiteral("Faktura VAT"));
    engine.setOriginX(0, 0);
    engine.setOriginY(0, 0);
    for (int row = 0; row < kRows; ++row) {
        const int onPage = row % kRowsPerPage;
        if (row > 0 && onPage == 0)
            engine.newPage();
        if (onPage == 0) {
            engine.setFontSize(32);
            engine.setPenWidth(3);
        }
        const int top = 3000 + onPage * kRowHeight;
        engine.horzLine(kColumns[0], kColumns[7], top);
        for (int column = 0; column < 7; ++column)
            engine.textCell(kColumns[column], top, kColumns[column + 1], top + kRowHeight,
                            column == 1 ? print::kAlignLeft : print::kAlignRight,
                            cellText(row, column, run));
    }
    engine.finishDocument();
}

// A recorded invoice table; `run` as for cellText.
struct InvoiceDocument {
    explicit InvoiceDocument(int run) { recordInvoiceTable(engine, run); }
    NoPrinter printer;
    print::TRyPrinter engine{printer, false};
};

// Argument 0: the recording alone (the text fitting of every cell); 1: recorded and written to
// PDF, which is what the direct baseline below compares with.
void BM_PrintEngine_RecordAndWritePdf(benchmark::State& state) {
    ensureApplication();
    const bool writePdf = state.range(0) != 0;
    int run = 0;
    for (auto _ : state) {
        InvoiceDocument document(++run);
        if (!writePdf)
            continue;
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        if (!document.engine.writePdf(pdf).ok)
            state.SkipWithError("PDF not written");
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_PrintEngine_RecordAndWritePdf)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same texts at the same places, drawn straight onto a PDF writer with ordinary fonts: what
// the recording and its replay cost on top of this is the engine's overhead.
void BM_PrintEngine_DirectPdfBaseline(benchmark::State& state) {
    ensureApplication();
    const InvoiceDocument document(0);
    const print::TRyPrinter& engine = document.engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(benchsupport::drawDirectPdf(engine));
}
BENCHMARK(BM_PrintEngine_DirectPdfBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPreview_TurnPage(benchmark::State& state) {
    ensureApplication();
    InvoiceDocument document(0);
    print::TRyPrinter& engine = document.engine;
    print::TRyPreviewFrm frame(engine, {}, [](const QString&) {});
    frame.resize(1920, 1080);
    frame.show();
    frame.Button2Click();
    QApplication::processEvents();
    QWidget* page = frame.findChild<QWidget*>(QStringLiteral("PaintBox1"));
    for (auto _ : state) {
        if (frame.shownPage() == engine.pageCount())
            frame.FirstBtnClick();
        else
            frame.NextBtnClick();
        // What the screen gets: the page area painted into a pixmap of its size.
        benchmark::DoNotOptimize(page->grab());
    }
    state.counters["area_width"] = page->width();
}
BENCHMARK(BM_PrintPreview_TurnPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
