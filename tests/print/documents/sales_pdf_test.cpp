// An invoice of three pages written to PDF and read back as the user would see it. With
// RV_SAMPLE_PDF set to a file path the PDF is also kept there, for a person to look at.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/documents/printout_fixture.h"

namespace print::documents {
namespace {

// Reads the PDF with pdftotext in layout mode, writing to standard output through "-", so pages
// come back separated by form feeds. If the tool has not finished within 30 seconds the text is
// empty, and the page count assertion then fails.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(SalesPdf, AThreePageInvoiceReadsBackWithItsPagesTotalsAndWords) {
    // Without the tool the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto s = testing::setup(0);
    s.options.pageNumberAlways = true;
    // 120 lines of 123,00 gross fill three pages and total 14 760,00; setup(0) adds no copies, so
    // the three pages form a single set.
    SalesPrintDocument invoice = testing::invoice(120);
    invoice.buyer =
        PartyLines{{QStringLiteral("Hurtownia Nabywca Sp. z o.o."), {}, {}},
                   {QStringLiteral("ul. Kupiecka 7"), QStringLiteral("00-950 Warszawa")},
                   QStringLiteral("NIP: 526-000-12-46")};
    const auto printed = testing::print(s, invoice);
    ASSERT_EQ(printed->engine->pageCount(), 3);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("faktura.pdf"));
    const QString kept = qEnvironmentVariable("RV_SAMPLE_PDF");
    if (!kept.isEmpty())
        path = kept;
    ASSERT_TRUE(printed->engine->writePdf(path).ok);

    const QString text = pdfText(path);
    // SkipEmptyParts drops the empty piece after the last form feed.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Faktura 1/2024"))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Strona %1/3").arg(p + 1))) << p;
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Firma Testowa")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Hurtownia Nabywca Sp. z o.o.")));
    // The trailing space keeps "Towar 10" through "Towar 120" from matching.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Towar 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Towar 120")));
    // The totals are checked on the last page, both as a number and in words.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("14 760,00")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("czternaście tysięcy siedemset sześćdziesiąt")));
}

}  // namespace
}  // namespace print::documents
