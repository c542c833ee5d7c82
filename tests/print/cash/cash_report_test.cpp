// The cash report: the figures read from the cash book, and the pages drawn from them.

#include <gtest/gtest.h>

#include "cashbank/ledger_fixture.h"
#include "common/dates.h"
#include "print/cash/cash_report.h"
#include "print/cash/page_texts.h"
#include "print/engine/fake_printer.h"
#include "print/engine/ry_printer.h"

namespace print::cash {
namespace {

using namespace print::cash::testing;
using ledgertest::at;
using ledgertest::money;

// Builds the seller block in report form from one name line and a street; the page tests look for
// that name line in the header of each page.
CompanyBlock seller() {
    shell::companydata::CompanyInfo info;
    info.nameLines = {QStringLiteral("Sklep Rolvan")};
    info.street = QStringLiteral("ul. Długa 5");
    return companyBlock(info, BlockKind::Report);
}

class CashReportFigures : public ledgertest::LedgerTest<> {};

TEST_F(CashReportFigures, OpeningAndClosingBalanceOfAPeriod) {
    // Cash register in March: an opening 200 on day 1, +50 on day 4, −30 on day 10, +5 on day 12,
    // so the balance runs 200, 250, 220, 225. The cases show the bank entry of 999 counts toward
    // no figure.
    book(cashbank::kCashRegister, QStringLiteral("SP"), at(1, 8), "200");
    book(cashbank::kCashRegister, QStringLiteral("KP"), at(4), "50");
    book(cashbank::kCashRegister, QStringLiteral("KW"), at(10), "30");
    book(cashbank::kCashRegister, QStringLiteral("KP"), at(12), "5");
    book(cashbank::bankRegister(0), QStringLiteral("BP"), at(10), "999", QStringLiteral("B1"));
    const struct {
        int fromDay, toDay;
        int entries;
        const char* opening;
        const char* closing;
    } cases[] = {
        {4, 12, 3, "200", "225"},  // the opening balance itself is passed over
        {5, 11, 1, "250", "220"},  // from a payment: its balance plus its amount
        {6, 9, 0, "250", "250"},   // nothing: the balance on the first day
        {13, 20, 0, "225", "225"},
        {1, 1, 0, "200", "200"},  // an opening balance alone on the first day
    };
    // For days 4–12 all three movements fall inside: 200 + 50 − 30 + 5 = 225. For days 6–9 none
    // do, and both figures stay at the 250 reached on day 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromDay);
        const CashReport r =
            loadCashReport(*company_, QDate(2024, 3, c.fromDay), QDate(2024, 3, c.toDay));
        EXPECT_EQ(r.entries.size(), c.entries);
        EXPECT_EQ(r.opening, money(c.opening));
        EXPECT_EQ(r.closing, money(c.closing));
    }
    // February lies before every entry, so the opening balance is a default Currency.
    const CashReport before = loadCashReport(*company_, QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_EQ(before.opening, Currency());
}

class CashReportPages : public ::testing::Test {
  protected:
    // Every row is a sale dated 4 March with the same number, so the tests count rows by the
    // "Sprzedaż" title.
    static ReportEntry entry(const QString& kind, const char* amount, const char* after,
                             const QString& counterparty = QStringLiteral("Jan Nowak")) {
        ReportEntry e;
        e.kind = kind;
        e.date = QDate(2024, 3, 4);
        e.numer = QStringLiteral("1/03/2024");
        e.title = QStringLiteral("Sprzedaż");
        e.counterparty = counterparty;
        e.amount = money(amount);
        e.balanceAfter = money(after);
        return e;
    }
    // Each call starts a document and draws the report under March's month heading; firstNumber
    // numbers the first row.
    void draw(const CashReport& report, int firstNumber = 1) {
        pr.beginDocument(QStringLiteral("Dokument programu Rolvan"));
        drawCashReport(pr, report, seller(), monthPeriodText(3, 2024), firstNumber);
    }
    // The row heights: distance between the "L.p." numbers of consecutive rows.
    int topOf(int page, const QString& text) {
        // Gives the y of the first item whose text equals the given text on that page, or -1 if
        // there is none.
        const auto found = itemsWithText(pr, page, text);
        return found.empty() ? -1 : found.front().topLeft.y();
    }

    print::testing::FakePrinter printer;
    // The drawing goes onto the fake printer in portrait, and the text helpers read the recorded
    // items back through pr.
    TRyPrinter pr{printer, false};
};

TEST_F(CashReportPages, RowsTotalsAndNumbering) {
    CashReport r;
    r.opening = money("100");
    r.entries = {entry("KP", "50", "150"), entry("KW", "20.5", "129.5")};
    r.closing = money("129.5");
    // Numbering starts at 5: the opening balance row takes 5 and the first entry takes 6, as the
    // two textAfter checks show.
    draw(r, 5);
    ASSERT_EQ(pr.pageCount(), 1);
    const QStringList t = textsOf(pr, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Miesiąc: marzec 2024r.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Brak pozycji w wybranym okresie")));
    EXPECT_EQ(textAfter(pr, 1, QStringLiteral("5")), QStringLiteral("Stan poprzedni"));
    EXPECT_EQ(textAfter(pr, 1, QStringLiteral("6")), common::formatDate(QDate(2024, 3, 4)));
    EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Razem obroty")), QStringLiteral("50,00"));
    const qsizetype totals = t.indexOf(QStringLiteral("Razem obroty"));
    // The turnover is 50 in and 20.50 out. The previous balance of 100 sits on the income side and
    // the current 129.50 on the outflow side, with X opposite each. So both sums come to 150: 50 +
    // 100 and 20.50 + 129.50.
    EXPECT_EQ(t.mid(totals, 12),
              (QStringList{"Razem obroty", "50,00", "20,50", "Stan poprzedni", "100,00", "X",
                           "Stan obecny", "X", "129,50", "Suma", "150,00", "150,00"}));
    EXPECT_TRUE(t.contains(QStringLiteral("Strona 1/1")));
}

TEST_F(CashReportPages, AnEmptyPeriodSaysSoAndHasNoRows) {
    CashReport r;
    r.opening = r.closing = money("75");
    draw(r);
    const QStringList t = textsOf(pr, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Brak pozycji w wybranym okresie")));
    // contains matches whole items, so no row is numbered at all, not even the opening balance
    // row; "Strona 1/1" does not match.
    EXPECT_FALSE(t.contains(QStringLiteral("1")));
    EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Razem obroty")), QStringLiteral("0,00"));
    EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Stan obecny")), QStringLiteral("X"));
}

TEST_F(CashReportPages, ALongNameShowsThreeLinesInADoubleRow) {
    CashReport r;
    // The first entry's counterparty has four CRLF lines; only three are drawn, and its row is
    // twice the 440 height. So row 3 starts 880 below row 2, while the single opening row 1 is 440
    // tall.
    r.entries = {entry("KP", "1", "1", "Pierwsza\r\nDruga\r\nTrzecia\r\nCzwarta"),
                 entry("KP", "1", "2")};
    draw(r);
    const QStringList t = textsOf(pr, 1);
    for (const char* line : {"Pierwsza", "Druga", "Trzecia"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(t.contains(QStringLiteral("Czwarta")));
    EXPECT_EQ(topOf(1, QStringLiteral("3")) - topOf(1, QStringLiteral("2")), 2 * 440);
    EXPECT_EQ(topOf(1, QStringLiteral("2")) - topOf(1, QStringLiteral("1")), 440);
}

TEST_F(CashReportPages, LongReportsBreakPagesAndRepeatTheHead) {
    CashReport r;
    for (int i = 0; i < 80; ++i)
        r.entries << entry("KP", "1", "1");
    draw(r);
    ASSERT_GE(pr.pageCount(), 2);
    const int pages = pr.pageCount();
    int rows = 0;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const QStringList t = textsOf(pr, p);
        EXPECT_TRUE(t.contains(QStringLiteral("Sklep Rolvan")));
        EXPECT_TRUE(t.contains(QStringLiteral("Kontrahent")));
        EXPECT_TRUE(t.contains(QStringLiteral("Stan kasy")));
        // Every page repeats the seller, the column heads and a "Strona p/n" footer carrying the
        // final page count.
        EXPECT_TRUE(t.contains(QStringLiteral("Strona %1/%2").arg(p).arg(pages)));
        // Each entry row is counted once over all pages, so the total must be 80.
        rows += static_cast<int>(t.count(QStringLiteral("Sprzedaż")));
        for (const TextItem& item : print::testing::itemsOf<TextItem>(pr, p))
            EXPECT_LE(item.topLeft.y(), 1000 + 27500 + 7 * 440) << item.text.toStdString();
    }
    EXPECT_EQ(rows, 80);
    EXPECT_TRUE(textsOf(pr, pages).contains(QStringLiteral("Razem obroty")));
}

TEST_F(CashReportPages, TheSummaryMovesToANewPageWhenItWouldNotFit) {
    const int r = 440;
    const int bottom = 29700 - 2200;
    bool movedAlone = false;
    // Over this range of row counts, at least one must leave the last page holding the summary
    // with no entry row.
    for (int rows = 40; rows <= 60; ++rows) {
        SCOPED_TRACE(rows);
        CashReport report;
        for (int i = 0; i < rows; ++i)
            report.entries << entry("KP", "1", "1");
        draw(report);
        const int last = pr.pageCount();
        // originY is subtracted so the summary's top is measured from the page origin, like
        // bottom.
        const int summaryTop = topOf(last, QStringLiteral("Razem obroty")) - pr.originY();
        ASSERT_GT(summaryTop, 0);
        // Its seven rows of totals and signatures stay above the page's bottom limit.
        EXPECT_LE(summaryTop + 6 * r, bottom + r);
        const QStringList t = textsOf(pr, last);
        // A last page without "Sprzedaż" holds the summary alone, yet it still gets the seller
        // header and the column heads.
        if (!t.contains(QStringLiteral("Sprzedaż"))) {
            movedAlone = true;
            EXPECT_TRUE(t.contains(QStringLiteral("Sklep Rolvan")));
            EXPECT_TRUE(t.contains(QStringLiteral("Stan kasy")));
        }
    }
    EXPECT_TRUE(movedAlone);
}

TEST(CashReportLayout, LandscapeScalesBordersAndFont) {
    print::testing::FakePrinter printer;
    for (bool landscape : {false, true}) {
        // The same empty report is drawn once in portrait and once in landscape, each time on a
        // new TRyPrinter over the one fake printer.
        TRyPrinter pr(printer, landscape);
        pr.beginDocument(QStringLiteral("r"));
        CashReport r;
        drawCashReport(pr, r, seller(), QStringLiteral("Dzień: 01/03/2024"), 1);
        std::vector<int> xs;
        for (const LineItem& l : print::testing::itemsOf<LineItem>(pr, 1))
            if (l.from.x() == l.to.x())
                xs.push_back(l.from.x() - pr.originX());
        ASSERT_GE(xs.size(), 9u);
        // Each landscape x is the portrait one times about 1.414, for example 500 to 707 and 9500
        // to 13435. The header font scales the same way, from 24 to 34.
        const std::vector<int> expected =
            landscape ? std::vector<int>{707, 1697, 3535, 6222, 13435, 17677, 20506, 23334, 26162}
                      : std::vector<int>{500, 1200, 2500, 4400, 9500, 12500, 14500, 16500, 18500};
        EXPECT_EQ(std::vector<int>(xs.begin(), xs.begin() + 9), expected);
        const auto header = itemsWithText(pr, 1, QStringLiteral("L.p."));
        ASSERT_EQ(header.size(), 1u);
        EXPECT_EQ(header[0].font.size, landscape ? 34 : 24);
    }
}

}  // namespace
}  // namespace print::cash
