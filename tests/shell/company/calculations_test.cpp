/*
 * Tests the company module's calculation and text helpers: payment balances, sales and warehouse
 * numbers and titles, line values, VAT rate texts, goods prices, stock, document references,
 * counterparty, cash and transfer texts, and stocktaking values. Each amount is built as a
 * Currency from a double through money, and every check compares Currency values, so rounding is
 * tested exactly rather than within a tolerance. Most tests are tables of cases run in a loop,
 * with a trace naming the failing case.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "common/conversion_error.h"
#include "common/formats.h"
#include "engine/datetime.h"
#include "shell/company/calculations.h"

using engine::Currency;
using namespace shell::company;

namespace {

// Expected values also pass through this conversion, so 0.0001 and 33.3333 compare as exact
// Currency amounts.
Currency money(double value) {
    return Currency::fromDouble(value);
}

// Builds a DateTime from a calendar date through QDate, for the issue dates of the title cases.
engine::DateTime day(int y, int m, int d) {
    return engine::toDateTime(QDate(y, m, d));
}

}  // namespace

TEST(Calculations, BalanceShowsReturnsAsPositiveAmounts) {
    struct Case {
        double gross, paid, remaining, paidShown;
    };
    // Across these cases remaining is the gross amount without its sign minus paid, and paidShown
    // is paid with the sign of gross. For gross -100 and paid 30 that gives 70 and -30.
    const Case cases[]{
        {-100, 30, 70, -30},
        {100, 30, 70, 30},
        {0, 0, 0, 0},
        {100.0001, 100, 0.0001, 100},  // exact to the ten-thousandth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        const Balance b = balanceOf(money(c.gross), money(c.paid));
        EXPECT_EQ(b.remaining, money(c.remaining));
        EXPECT_EQ(b.paidShown, money(c.paidShown));
    }
}

TEST(Calculations, SalesDocumentTitles) {
    struct Case {
        QString kind;
        engine::DateTime issued;
        bool lookupForm;
        QString expected;
    };
    // For "F" the title keeps "VAT" for the date in 2012, or whenever lookupForm is set. The date
    // in 2013 without lookupForm drops it. An unknown kind such as "WZ" returns the kind alone,
    // without the number.
    const Case cases[]{
        {"F", day(2012, 12, 31), false, "Faktura VAT 7/2012"},
        {"F", day(2013, 1, 2), false, "Faktura 7/2012"},
        {"F", day(2013, 1, 2), true, "Faktura VAT 7/2012"},
        {"F", day(2012, 12, 31), true, "Faktura VAT 7/2012"},
        {"R", day(2013, 1, 2), false, "Rachunek 7/2012"},
        {"K", day(2013, 1, 2), false, "Faktura korygująca 7/2012"},
        {"PF", day(2013, 1, 2), false, "Faktura proforma 7/2012"},
        {"P", day(2013, 1, 2), false, "Paragon 7/2012"},
        {"Z", day(2013, 1, 2), true, "Zamówienie 7/2012"},
        {"WZ", day(2013, 1, 2), false, "WZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(salesFullNumer(c.kind, "7/2012", c.issued, c.lookupForm), c.expected);
    }
}

TEST(Calculations, SalesListNumberAndPaidColumn) {
    // A third argument of -1 adds a leading "*" unless the fourth argument is true; with 1 no star
    // is added.
    EXPECT_EQ(salesDispNumer("F", "12/2013", -1), "*F 12/2013");
    EXPECT_EQ(salesDispNumer("F", "12/2013", -1, true), "F 12/2013");
    EXPECT_EQ(salesDispNumer("F", "12/2013", 1), "F 12/2013");

    // Invoices, bills, corrections and receipts show the stored paid value, while pro formas,
    // orders and an empty kind show "---".
    for (const char* kind : {"F", "R", "K", "P"})
        EXPECT_EQ(salesPaidDisplay(kind, "NIE"), "NIE") << kind;
    for (const char* kind : {"PF", "Z", ""})
        EXPECT_EQ(salesPaidDisplay(kind, "NIE"), "---") << kind;
}

TEST(Calculations, LineValuesFromNetOrGrossPrices) {
    struct Case {
        double quantity, price;
        qint64 vatCode;
        QString grossFlag;
        double net, gross;
    };
    // vatCode is the rate in hundredths of a percent: 2300 is 23 % and 800 is 8 %. With "N" or an
    // empty flag the price is net, and gross is the rounded net times 1 plus the rate. With "T"
    // the price is gross: 3 × 12.30 = 36.90, divided by 1.23 gives 30.
    const Case cases[]{
        {3, 10, 2300, "N", 30, 36.90},
        {3, 12.30, 2300, "T", 30, 36.90},
        {0.333, 10, 2300, "N", 3.33, 4.10},  // 3.33 × 1.23 = 4.0959
        {1, 10, 2300, "T", 8.13, 10},        // 10 / 1.23 = 8.1301
        {2, 5, -1, "T", 10, 10},             // exempt: no tax either way
        {2, 5, -10000, "N", 10, 10},         // a line without a rate
        {1.5, 0.99, 800, "", 1.49, 1.61},    // 1.485 rounds up; 1.49 × 1.08 = 1.6092
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << " x " << c.price << " " << c.vatCode);
        const LineValues v = lineValues(money(c.quantity), money(c.price), c.vatCode, c.grossFlag);
        EXPECT_EQ(v.net, money(c.net));
        EXPECT_EQ(v.gross, money(c.gross));
    }
}

TEST(Calculations, RatesAndMarginTexts) {
    struct Case {
        QString stawka, wartosc, text;
        double percent;
    };
    const Case cases[]{
        {"23", "23%", "23%", 23},
        {"8", "8,5%", "8,5%", 8.5},
        {"ZW", "0%", "ZW", 0},
        {"np", "0%", "NP", 0},
        {"0", "0%", "0%", 0},
        // Only "NP" is known in any letter case.
        {"zw", "5%", "5%", 5},
    };
    for (const Case& c : cases) {
        const RateDisplay r = rateDisplay(c.stawka, c.wartosc);
        EXPECT_EQ(r.text, c.text) << c.stawka.toStdString();
        EXPECT_EQ(r.percent, money(c.percent)) << c.stawka.toStdString();
    }
    // The decimal separator may be a point or a comma, and spaces around the text are ignored.
    // Text that is not a number throws ConversionError.
    EXPECT_EQ(percentOfText("12.5%"), money(12.5));
    EXPECT_EQ(percentOfText(" 33,3333% "), money(33.3333));
    EXPECT_THROW(percentOfText("abc%"), common::ConversionError);
}

TEST(Calculations, GoodsPricesUsePriceRounding) {
    GoodsPriceInput in;
    in.purchasePrice = money(10);
    // There are three price levels. A margin sets the net price from the purchase price,
    // std::nullopt keeps the stored net price, and a Currency() margin of 0 gives the purchase
    // price itself.
    in.storedNetPrices = {money(99), money(11.11), money(99)};
    in.marginPercents = {money(25), std::nullopt, Currency()};
    in.vatPercent = money(23);

    GoodsPrices p = goodsPrices(in);
    // 10 × (1 + 25/100) = 12.50; the default of two price decimals then rounds its gross 15.375 up
    // to 15.38.
    EXPECT_EQ(p.netPrices[0], money(12.50));    // from the margin, not the stored 99
    EXPECT_EQ(p.netPrices[1], money(11.11));    // no margin: the stored price
    EXPECT_EQ(p.netPrices[2], money(10));       // a margin of 0 %
    EXPECT_EQ(p.grossPrices[0], money(15.38));  // 15.375
    EXPECT_EQ(p.grossPrices[1], money(13.67));  // 13.6653
    EXPECT_EQ(p.grossPrices[2], money(12.30));
    // The purchase price also gets a gross: 10 × 1.23 = 12.30.
    EXPECT_EQ(p.purchaseGross, money(12.30));

    // With three price decimals 12.345 stays, where amounts would round to 12.35.
    in.priceDecimals = 3;
    in.marginPercents = {money(23.45), std::nullopt, std::nullopt};
    in.vatPercent = Currency();
    p = goodsPrices(in);
    // 10 × 1.2345 = 12.345, and with VAT at 0 the gross price equals the net price.
    EXPECT_EQ(p.netPrices[0], money(12.345));
    EXPECT_EQ(p.grossPrices[0], money(12.345));

    // A margin of 20 % on 10.00 at 23 %: 12.00 net, 14.76 gross. With four decimals a price
    // keeps them all: 1.2345 net at 23 % is 1.518435 gross.
    in.priceDecimals = 2;
    in.marginPercents = {money(20), std::nullopt, std::nullopt};
    in.vatPercent = money(23);
    p = goodsPrices(in);
    EXPECT_EQ(p.netPrices[0], money(12));
    EXPECT_EQ(p.grossPrices[0], money(14.76));
    in.priceDecimals = 4;
    in.purchasePrice = money(1.2345);
    in.marginPercents = {Currency(), std::nullopt, std::nullopt};
    p = goodsPrices(in);
    EXPECT_EQ(p.netPrices[0], money(1.2345));
    EXPECT_EQ(p.grossPrices[0], money(1.5184));
    // The purchase gross is rounded to the price decimals as well, so 1.2345 × 1.23 = 1.518435
    // becomes 1.5184.
    EXPECT_EQ(p.purchaseGross, money(1.5184));
}

TEST(Calculations, AvailableStockIsNeverNegative) {
    // The result is the first amount minus the second, floored at zero: 5 - 7 gives 0 and 9 - 4
    // gives 5.
    EXPECT_EQ(availableStock(money(5), money(7)), Currency());
    EXPECT_EQ(availableStock(money(9), money(4)), money(5));
    EXPECT_EQ(availableStock(Currency(), Currency()), Currency());
}

TEST(Calculations, WarehouseDocumentNumbers) {
    struct Title {
        QString kind;
        qint64 sprzedaz;
        QString expected;
    };
    const Title titles[]{
        {"PZ", 0, "Przyjęcie z zewnątrz (PZ) 4"},
        {"WZ", 0, "Wydanie na zewnątrz (WZ) 4"},
        {"PW", 0, "Przychód wewnętrzny (PM) 4"},
        {"PM", 0, "Przychód wewnętrzny (PM) 4"},
        {"RW", 0, "Rozchód wewnętrzny (RM) 4"},
        {"RM", 0, "Rozchód wewnętrzny (RM) 4"},
        {"MM", 0, "Przesunięcie międzymagazynowe 4"},
        {"F", 1, "Faktura 4"},
        {"F", 2, "Rachunek 4"},
        {"F", 3, "Paragon 4"},
        {"XY", 0, "XY"},
    };
    for (const Title& t : titles)
        EXPECT_EQ(warehouseFullNumer(t.kind, "4", t.sprzedaz), t.expected);

    // A first argument of 0 with a false fourth argument adds "*" unless the fifth is true. For
    // "F" the first argument picks the letter F, R or P as sprzedaz does above, and 4 gives an
    // empty text.
    EXPECT_EQ(warehouseDispNumer(0, "PZ", "4", false), "*PZ 4");
    EXPECT_EQ(warehouseDispNumer(0, "PZ", "4", false, true), "PZ 4");
    EXPECT_EQ(warehouseDispNumer(0, "PZ", "4", true), "PZ 4");
    EXPECT_EQ(warehouseDispNumer(1, "F", "4", false), "F 4");
    EXPECT_EQ(warehouseDispNumer(2, "F", "4", true), "R 4");
    EXPECT_EQ(warehouseDispNumer(3, "F", "4", true), "P 4");
    EXPECT_EQ(warehouseDispNumer(4, "F", "4", true), "");
}

TEST(Calculations, DocumentReferencesOfGoods) {
    // Values from 100000000 upward are warehouse references. In these cases the kod is the value
    // modulo 100000000, so 400000017 gives 17.
    EXPECT_FALSE(isWarehouseReference(99999999));
    EXPECT_TRUE(isWarehouseReference(100000000));
    EXPECT_EQ(warehouseDocumentKod(100000005), 5);
    EXPECT_EQ(warehouseDocumentKod(400000017), 17);
    EXPECT_EQ(warehouseDocumentKod(699999999), 99999999);
}

TEST(Calculations, CounterpartyCashAndTransferTexts) {
    // The two address lines are joined with "\r\n". nameOnOneLine below turns each such break into
    // a single space.
    EXPECT_EQ(addressTwoLines("Długa 1", "00-001", "Warszawa"), "Długa 1\r\n00-001 Warszawa");
    EXPECT_EQ(addressOneLine("00-001", "Warszawa"), "00-001 Warszawa");
    // Levels 0 to 5 map in pairs onto the three price sets; 6 and -1 give an empty text.
    const QString levels[]{"Ceny 1", "Ceny 1", "Ceny 2", "Ceny 2", "Ceny 3", "Ceny 3", ""};
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(priceLevelText(level), levels[level]) << level;
    EXPECT_EQ(priceLevelText(-1), "");
    EXPECT_EQ(contactPerson("Pan", "Jan Nowak"), "Pan Jan Nowak");
    EXPECT_EQ(nameOnOneLine("Hurtownia\r\nABC\r\nsp. z o.o."), "Hurtownia ABC sp. z o.o.");

    EXPECT_EQ(cashDispNumer("KP", "3/2024"), "KP 3/2024");
    EXPECT_EQ(bankDispNumer("BP", "3/2024"), "BP nr 3/2024");
    // A number made only of spaces is shown as "----".
    EXPECT_EQ(bankDispNumer("BW", "   "), "BW nr ----");
    EXPECT_EQ(transferKindText(0), "Przelew");
    EXPECT_EQ(transferKindText(1), "Wpłata gotówkowa");
    EXPECT_EQ(transferKindText(2), "");
}

TEST(Calculations, StocktakingValueIsRoundedToGrosze) {
    // The product is rounded to grosze with halves going away from zero: 3.335 becomes 3.34 and
    // -2.675 becomes -2.68.
    EXPECT_EQ(stocktakingValue(money(3.335), money(1)), money(3.34));
    EXPECT_EQ(stocktakingValue(money(2.5), money(1.5)), money(3.75));
    // 1.0001 × 10.005 = 10.0060005 and -2.675 × 1: exact, never the binary neighbour.
    EXPECT_EQ(stocktakingValue(money(10.005), money(1.0001)), money(10.01));
    EXPECT_EQ(stocktakingValue(money(-2.675), money(1)), money(-2.68));
    // The largest stock values stay exact where a double would lose the grosze.
    EXPECT_EQ(stocktakingValue(money(9999999.99), money(9999999)),
              Currency::fromDecimalText("99999989900000.01"));
}
