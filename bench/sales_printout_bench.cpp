// The sales document printout of an invoice of 2,000 lines (about 60 pages): built and written
// to PDF, against drawing the same texts at the same places straight onto a PDF writer; and the
// preview turning a page of it.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QWidget>

#include "print/documents/sales_printout.h"
#include "print/engine/ry_preview_frm.h"
#include "print_bench_support.h"

namespace {

using benchsupport::ensureApplication;
using benchsupport::NoPrinter;
using engine::Currency;

// The number of lines on the invoice.
constexpr int kLines = 2000;

// `run` makes every run's texts new, so that nothing is measured in advance.
print::documents::SalesPrintDocument bigInvoice(int run) {
    print::documents::SalesPrintDocument doc;
    sales::SalesHeader& h = doc.header;
    h.rodzajDok = QStringLiteral("F");
    // The document number carries run, so each build prints different text.
    h.numer = QStringLiteral("%1/2026").arg(run);
    h.dataWyst = h.dataSprzed = h.dataPlat = QDate(2026, 3, 2);
    h.formaPlat = QStringLiteral("Przelew 14 dni");
    h.drukujDatePlat = true;
    doc.buyer = print::documents::PartyLines{
        {QStringLiteral("Hurtownia Zbiorcza"), QStringLiteral("spółka z o.o."), {}},
        {QStringLiteral("ul. Długa 5"), QStringLiteral("00-950 Warszawa")},
        QStringLiteral("5250001009")};
    // These start at the default Currency and accumulate each line's net and gross. The header
    // takes them as its totals.
    Currency net;
    Currency gross;
    for (int i = 0; i < kLines; ++i) {
        print::documents::SalesPrintLine l;
        l.line.symbol = QStringLiteral("T%1").arg(i);
        l.line.name =
            QStringLiteral("Towar handlowy numer %1 w opakowaniu zbiorczym %2").arg(i).arg(run);
        l.line.unit = QStringLiteral("szt.");
        l.line.rateCode = i % 3 == 0 ? 800 : 2300;
        l.line.quantity = Currency::fromWhole(i % 17 + 1);
        // For example, i = 2 gives 10,000 * (14 + 1) = 150,000 units. The price ranges over 1,000
        // steps.
        const Currency price = Currency::fromUnits(10000LL * (i * 7 % 1000 + 1));
        // The prices before and after the discount are set to the same pair.
        l.line.priceBeforeDiscount = l.line.priceAfterDiscount = {price, price};
        // Net is price times quantity, VAT is net times the rate code read as a Currency, and
        // gross is net plus VAT, each product kept to 2 places.
        l.line.value.net = price.times(l.line.quantity, 2);
        l.line.vat = l.line.value.net.times(Currency::fromUnits(l.line.rateCode), 2);
        l.line.value.gross = l.line.value.net + l.line.vat;
        net += l.line.value.net;
        gross += l.line.value.gross;
        doc.lines << l;
    }
    h.netto = net;
    h.brutto = gross;
    return doc;
}

print::documents::PrintSetup benchSetup() {
    print::documents::PrintSetup s;
    s.copies = 0;
    s.company.nameLines = {QStringLiteral("Firma Testowa"), {}, {}};
    s.company.street = QStringLiteral("ul. Polna 1");
    s.company.postcodeTown = QStringLiteral("00-001 Miasto");
    return s;
}

// printer is declared before engine, so it already exists when engine is constructed with a
// reference to it. ok keeps the result of the build, and finishDocument runs whether or not the
// build succeeded.
struct BuiltInvoice {
    explicit BuiltInvoice(int run) {
        ok = print::documents::buildSalesPrintout(engine, benchSetup(), bigInvoice(run));
        engine.finishDocument();
    }
    NoPrinter printer;
    print::TRyPrinter engine{printer, false};
    bool ok = false;
};

void BM_SalesPrintout_BuildAndWritePdf(benchmark::State& state) {
    ensureApplication();
    int run = 0;
    int pages = 0;
    for (auto _ : state) {
        // run starts at 1 and grows, so every iteration builds an invoice whose texts have not
        // been laid out before.
        BuiltInvoice invoice(++run);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        if (!invoice.ok || !invoice.engine.writePdf(pdf).ok)
            state.SkipWithError("printout not built or PDF not written");
        // The page count from the last iteration is reported as a counter.
        pages = invoice.engine.pageCount();
        benchmark::DoNotOptimize(pdf.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_SalesPrintout_BuildAndWritePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SalesPrintout_DirectPdfBaseline(benchmark::State& state) {
    ensureApplication();
    // The invoice is built once, with run 0. Only drawing its recorded content straight to PDF is
    // timed.
    const BuiltInvoice invoice(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(benchsupport::drawDirectPdf(invoice.engine));
}
BENCHMARK(BM_SalesPrintout_DirectPdfBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SalesPrintout_PreviewTurnPage(benchmark::State& state) {
    ensureApplication();
    BuiltInvoice invoice(0);
    print::TRyPreviewFrm frame(invoice.engine, {}, [](const QString&) {});
    frame.resize(1920, 1080);
    frame.show();
    frame.Button2Click();
    // The shown frame handles its pending events before the page widget is looked up by name and
    // grabbed.
    QApplication::processEvents();
    QWidget* page = frame.findChild<QWidget*>(QStringLiteral("PaintBox1"));
    for (auto _ : state) {
        // Once the last page is shown, its number equal to pageCount, the next turn goes back to
        // the first, so the loop cycles through every page.
        if (frame.shownPage() == invoice.engine.pageCount())
            frame.FirstBtnClick();
        else
            frame.NextBtnClick();
        benchmark::DoNotOptimize(page->grab());
    }
}
BENCHMARK(BM_SalesPrintout_PreviewTurnPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
