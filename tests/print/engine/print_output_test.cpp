// Printing and PDF: where a page lands on the sheet, which pages a job prints, what a failing
// printer or file leaves behind, and that a PDF's text can be read back.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/engine/coloured_pages.h"
#include "print/engine/fake_printer.h"
#include "print/engine/qt_printer_device.h"
#include "print/engine/ry_printer.h"

namespace print {
namespace {

using testing::colourOfPage;
using testing::FakePrinter;
using testing::recordColouredPages;

// A side shrinks once the content's extent along it passes the printable length. In portrait, 205
// mm against 200 shrinks the width to a right edge of 204 instead of 209, while 280 mm against 287
// leaves the bottom at 296. The expected right and bottom are compared with left plus width and
// top plus height, so they name the first dot past the target.
TEST(PrintTargetRect, ShrinksASideWhoseContentReachesTheUnprintableMargin) {
    // The fake sheet is 210 x 297 dots with 200 x 287 printable.
    const struct {
        bool landscape;
        int dpi;
        ContentExtent extent;
        QRect expected;  // left, top, right, bottom
    } cases[] = {
        {false, 25, {21000, 29700}, QRect(QPoint(1, 1), QPoint(200, 287))},
        {false, 25, {19000, 27000}, QRect(QPoint(1, 1), QPoint(209, 296))},
        {false, 25, {20500, 28000}, QRect(QPoint(1, 1), QPoint(204, 296))},
        {true, 25, {21000, 29700}, QRect(QPoint(1, 1), QPoint(287, 200))},
        {true, 25, {19000, 29000}, QRect(QPoint(1, 1), QPoint(293, 209))},
        {true, 72, {19000, 20000}, QRect(QPoint(1, 4), QPoint(296, 209))},
        {false, 72, {19000, 20000}, QRect(QPoint(1, 1), QPoint(209, 296))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.landscape << " " << c.dpi << " " << c.extent.along210
                                          << " " << c.extent.along297);
        FakePrinter printer;
        printer.dpi = c.dpi;
        printer.setLandscape(c.landscape);
        // The landscape flag is passed on its own, besides being set on the printer, whose
        // geometry then gives a 297-wide sheet.
        const QRect got = printTargetRect(printer.geometry(), c.landscape, c.extent);
        EXPECT_EQ(got.left(), c.expected.left());
        EXPECT_EQ(got.top(), c.expected.top());
        EXPECT_EQ(got.left() + got.width(), c.expected.right());
        EXPECT_EQ(got.top() + got.height(), c.expected.bottom());
    }
}

// The coloured box covers 20 to 100 mm, so this point shows the page's colour with the 5 mm
// printable offset or without it.
constexpr QPoint kInsideTheBox(50, 50);  // millimetres on the sheet

// printDocument prints the page whose number it gets, or every page for 0. The job carries the
// document's name as its title, and printing the whole document leaves the engine finished.
TEST(PrintDocument, PrintsOnePageOrAllOfThem) {
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    recordColouredPages(engine, 5);

    ASSERT_TRUE(engine.printDocument(3, {}).ok);
    ASSERT_EQ(printer.sheets.size(), 1u);
    EXPECT_EQ(printer.inkAt(0, kInsideTheBox), colourOfPage(3));
    EXPECT_EQ(printer.jobTitle, QStringLiteral("Zestawienie"));

    printer.sheets.clear();
    ASSERT_TRUE(engine.printDocument(0, {}).ok);
    ASSERT_EQ(printer.sheets.size(), 5u);
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(printer.inkAt(page - 1, kInsideTheBox), colourOfPage(page));
    EXPECT_TRUE(engine.finished());
}

// The printed page 320 must show both its first colour and the black box added on the later visit,
// which covers 150 to 160 mm by 250 to 260 mm.
TEST(PrintDocument, KeepsEveryPageOfALongDocument) {
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    recordColouredPages(engine, 350);
    // The page-number pass revisits a late page.
    engine.selectPage(320);
    engine.setBrushColor(Qt::black);
    engine.fillBox(15000, 25000, 16000, 26000);

    ASSERT_TRUE(engine.printDocument(320, {15000, 28000}).ok);
    ASSERT_EQ(printer.sheets.size(), 1u);
    EXPECT_EQ(printer.inkAt(0, kInsideTheBox), colourOfPage(320));
    EXPECT_EQ(printer.inkAt(0, QPoint(160, 260)), QColor(Qt::black));
}

// setOrigin takes the printer's 500-unit offset off 2000 and 3000, and the fake printer's 5 mm
// translation puts it back. The 10 mm box therefore lands 20 and 30 mm from the paper's edges:
// (22, 32) and (29, 39) are inside it, (18, 28) and (33, 43) outside.
TEST(PrintDocument, LandsContentAtItsDistanceFromThePaperEdge) {
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    engine.beginDocument(QStringLiteral("Przelew"));
    engine.setOriginX(2000, 0);
    engine.setOriginY(3000, 0);
    engine.setBrushColor(Qt::black);
    engine.fillBox(0, 0, 1000, 1000);
    // Content well inside the printable area: no shrink.
    ASSERT_TRUE(engine.printDocument(0, {15000, 20000}).ok);
    EXPECT_EQ(printer.inkAt(0, QPoint(22, 32)), QColor(Qt::black));
    EXPECT_EQ(printer.inkAt(0, QPoint(29, 39)), QColor(Qt::black));
    EXPECT_EQ(printer.inkAt(0, QPoint(18, 28)), QColor(Qt::white));
    EXPECT_EQ(printer.inkAt(0, QPoint(33, 43)), QColor(Qt::white));
}

// The job can fail at its start, at a new sheet (three pages give the printer one to refuse) or at
// its end. In each case the result carries the printer's text, no job counts as ended, and the
// engine is no longer printing.
TEST(PrintDocument, AFailingPrinterIsReportedAndNeverCountsAsPrinted) {
    const struct {
        FakePrinter::FailAt at;
        QString error;
    } cases[] = {
        {FakePrinter::FailAt::Begin, kNoDefaultPrinterError},
        {FakePrinter::FailAt::NewSheet, kPrinterNotSupportedError},
        {FakePrinter::FailAt::End, kPrinterNotSupportedError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        FakePrinter printer;
        printer.failAt = c.at;
        printer.failure = c.error;
        TRyPrinter engine(printer, false);
        recordColouredPages(engine, 3);
        const OutputResult result = engine.printDocument(0, {});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(engine.printing());
        EXPECT_EQ(printer.jobsEnded, 0);
    }
}

// Each job started from between sheets is refused. Three sheets give two such attempts, while the
// outer job prints all three sheets and ends once.
TEST(PrintDocument, ASecondJobCannotStartWhileOneRuns) {
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    recordColouredPages(engine, 3);
    std::vector<OutputResult> nested;
    engine.setBetweenSheets([&] { nested.push_back(engine.printDocument(0, {})); });
    ASSERT_TRUE(engine.printDocument(0, {}).ok);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_FALSE(nested[0].ok);
    EXPECT_EQ(printer.sheets.size(), 3u);
    EXPECT_EQ(printer.jobsEnded, 1);
}

// Runs pdftotext with -layout, writing to standard output (the "-"), and gives an empty text if it
// has not finished within 30 seconds. pdftotext ends each page with a form feed, which the callers
// split on.
QString pdfText(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, "-"});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Page 1 holds bold centred text and page 2 Courier with Polish letters. Reading each back from
// its own page shows the PDF keeps them as text, in page order.
TEST(WritePdf, WritesEveryPageWithSelectableText) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    engine.beginDocument(QStringLiteral("Faktura VAT"));
    engine.setFontSize(48);
    engine.boldOn();
    engine.textBox(1000, 1000, 20000, 2000, kAlignCenter, QStringLiteral("FAKTURA VAT 12/2026"));
    engine.newPage();
    engine.useCourier();
    engine.setFontSize(40);
    engine.textCell(1000, 1000, 12000, 1600, kAlignLeft, QStringLiteral("Zażółć gęślą jaźń"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faktura.pdf"));
    ASSERT_TRUE(engine.writePdf(path).ok);
    const QString text = pdfText(path);
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("FAKTURA VAT 12/2026"))) << text.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zażółć gęślą jaźń"))) << text.toStdString();
}

// Goes through QtPrinterDevice, the path a real print takes, with QPrinter's output sent to a PDF
// file that is then read back page by page.
TEST(QtPrinterDevice, PrintsThroughTheSystemPrinterPath) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The system's printer with its output sent to a file, so that the test prints nothing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    QtPrinterDevice device;
    device.printer().setOutputFormat(QPrinter::PdfFormat);
    device.printer().setOutputFileName(path);
    TRyPrinter engine(device, true);
    engine.beginDocument(QStringLiteral("Raport kasowy"));
    engine.setFontSize(40);
    engine.textAt(2000, 2000, QStringLiteral("Raport kasowy nr 7"));
    engine.newPage();
    engine.setFontSize(40);
    engine.textAt(2000, 2000, QStringLiteral("Strona 2"));

    ASSERT_TRUE(engine.printDocument(0, {}).ok);
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Raport kasowy nr 7")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Strona 2")));
}

// The brak directory does not exist, so the result names kPdfWriteFailed and no file is left at
// the path.
TEST(WritePdf, FailsForAPathThatCannotBeWritten) {
    FakePrinter printer;
    TRyPrinter engine(printer, false);
    engine.beginDocument(QStringLiteral("Faktura"));
    engine.textAt(0, 0, QStringLiteral("tekst"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brak/faktura.pdf"));
    const OutputResult result = engine.writePdf(path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, kPdfWriteFailed);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace print
