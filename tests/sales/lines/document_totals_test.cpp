// A document's totals per VAT rate and in all: the VAT once per rate from the sum of the
// values, in net and gross mode, with the rates in the order they first appear.

#include "sales/lines/document_totals.h"

#include <gtest/gtest.h>

#include "common/amounts.h"
#include "lines_fixture.h"
#include "sales/lines/line_pricing.h"

namespace {

using namespace sales;
using linestest::money;

// One line to build: its rate text, net or gross price and quantity, 1 when left out.
struct LineSpec {
    const char* rate;
    const char* price;
    const char* quantity = "1";
};

// Prices each line at two decimals from its rate text, quantity and price before discount, and
// expects recalculate to finish, so every case starts from fully priced lines.
QList<DocumentLine> linesOf(PriceMode mode, std::initializer_list<LineSpec> specs) {
    const LinePricing pricing(mode, 2);
    QList<DocumentLine> lines;
    for (const LineSpec& s : specs) {
        DocumentLine l;
        l.rateText = QString::fromUtf8(s.rate);
        l.rateCode = common::vatRateCode(l.rateText);
        l.quantity = money(s.quantity);
        pricing.setPriceBeforeDiscount(l, money(s.price));
        EXPECT_EQ(pricing.recalculate(l), Recalculation::Done);
        lines << l;
    }
    return lines;
}

// The expected total of one rate, with the lines' sums left at their defaults.
RateTotal rate(const char* name, int code, const char* net, const char* vat, const char* gross) {
    RateTotal r;
    r.name = QString::fromUtf8(name);
    r.rateCode = code;
    r.net = money(net);
    r.vat = money(vat);
    r.gross = money(gross);
    return r;
}

// The totals alone, the lines' sums left out.
RateTotal totalsOf(RateTotal r) {
    // The lines' sums are cleared so the comparison checks only the totals; they have a test of
    // their own.
    r.linesNet = r.linesVat = r.linesGross = Currency();
    return r;
}

TEST(DocumentTotalsTest, VatIsComputedOncePerRate) {
    struct Case {
        const char* name;
        PriceMode mode;
        QList<DocumentLine> lines;
        QList<RateTotal> rates;
        const char* net;
        const char* vat;
        const char* gross;
    };
    // Worked numbers: 23 % of 0.30 is 0.069, so 0.07; 123 gross is 100 net and 23 VAT; 0.10 gross
    // over 1,23 is 0.0813, so 0.08 net and 0.02 VAT; 23 % of 110.01 is 25.3023, so 25.30, and 8 %
    // of 3 x 10 is 2.40; the exempt and bill rates keep code -1 and no VAT.
    const Case cases[]{
        {"three lines of 0.10 at 23 %",
         PriceMode::Net,
         linesOf(PriceMode::Net, {{"23%", "0.10"}, {"23%", "0.10"}, {"23%", "0.10"}}),
         {rate("23%", 2300, "0.30", "0.07", "0.37")},
         "0.30",
         "0.07",
         "0.37"},
        {"one line 123.00 gross at 23 %",
         PriceMode::Gross,
         linesOf(PriceMode::Gross, {{"23%", "123"}}),
         {rate("23%", 2300, "100", "23", "123")},
         "100",
         "23",
         "123"},
        {"two lines 0.05 gross at 23 %",
         PriceMode::Gross,
         linesOf(PriceMode::Gross, {{"23%", "0.05"}, {"23%", "0.05"}}),
         {rate("23%", 2300, "0.08", "0.02", "0.10")},
         "0.08",
         "0.02",
         "0.10"},
        {"rates in the order they first appear, exempt without VAT",
         PriceMode::Net,
         linesOf(PriceMode::Net,
                 {{"23%", "100"}, {"ZW", "50"}, {"8%", "10", "3"}, {"23%", "10.01"}}),
         {rate("23%", 2300, "110.01", "25.30", "135.31"), rate("ZW", -1, "50", "0", "50"),
          rate("8%", 800, "30", "2.40", "32.40")},
         "190.01",
         "27.70",
         "217.71"},
        {"a bill's lines have no VAT",
         PriceMode::Net,
         linesOf(PriceMode::Net, {{"---", "12.30", "2"}}),
         {rate("---", -1, "24.60", "0", "24.60")},
         "24.60",
         "0",
         "24.60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentTotals totals = DocumentTotals::of(c.lines, c.mode);
        ASSERT_EQ(totals.rates.size(), c.rates.size());
        // Rates are compared by position, so the order of first appearance is checked too.
        for (qsizetype i = 0; i < c.rates.size(); ++i)
            EXPECT_EQ(totalsOf(totals.rates[i]), c.rates[i]) << c.rates[i].name.toStdString();
        EXPECT_EQ(totals.net, money(c.net));
        EXPECT_EQ(totals.vat, money(c.vat));
        EXPECT_EQ(totals.gross, money(c.gross));
    }
}

TEST(DocumentTotalsTest, TheLinesSumsAreKeptBesideTheTotals) {
    const DocumentTotals totals = DocumentTotals::of(
        linesOf(PriceMode::Net, {{"23%", "0.10"}, {"23%", "0.10"}, {"23%", "0.10"}}),
        PriceMode::Net);
    ASSERT_EQ(totals.rates.size(), 1);
    EXPECT_EQ(totals.rates[0].linesNet, money("0.30"));
    EXPECT_EQ(totals.rates[0].linesVat, money("0.06")) << "0.02 a line";
    EXPECT_EQ(totals.rates[0].linesGross, money("0.36"));
}

// With no lines, no rate appears and the totals stay at zero.
TEST(DocumentTotalsTest, NoLinesNoTotals) {
    const DocumentTotals totals = DocumentTotals::of({}, PriceMode::Gross);
    EXPECT_TRUE(totals.rates.isEmpty());
    EXPECT_EQ(totals.gross, Currency());
}

}  // namespace
