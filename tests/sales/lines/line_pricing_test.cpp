// The arithmetic of a document line: recalculation in both modes, the limit on a line's
// amount, a price typed in one mode, a value typed instead of a quantity, switching the
// document's mode and back, and a stored line read back.

#include "sales/lines/line_pricing.h"

#include <gtest/gtest.h>

#include "lines_fixture.h"

namespace {

using namespace sales;
using linestest::money;

// Builds a line with the given rate code, quantity and discount, and puts the price before
// discount on the side of `mode` only. The other side stays a default Currency, which the first
// test expects to survive recalculate. Rate codes are percents times 100, so 2300 reads "23%" in
// the last test, and -1 is the exempt case.
DocumentLine lineAt(PriceMode mode, const char* price, const char* quantity, int rateCode,
                    const char* discount = "0") {
    DocumentLine l;
    l.rateCode = rateCode;
    l.quantity = money(quantity);
    l.discount = money(discount);
    l.priceBeforeDiscount.in(mode) = money(price);
    return l;
}

// Each case can be traced by hand. In the first, 9.99 less 10 % is 8.991, which is 8.99 at two
// decimals; the gross is 8.99 × 1.23 = 11.0577 → 11.06, and the VAT is 11.06 − 8.99 = 2.07. At
// three decimals the prices keep 8.991 and 11.059, while the values still round to two places.
TEST(LinePricingTest, RecalculatesPricesValuesAndVat) {
    struct Case {
        const char* name;
        PriceMode mode;
        int decimals;
        const char* price;
        const char* discount;
        const char* quantity;
        int rateCode;
        const char* after;
        const char* afterOther;
        const char* value;
        const char* otherValue;
        const char* vat;
    };
    // In gross mode the net value comes from the rounded gross value, not from the net price. In
    // the last case 1.2345 / 1.08 = 1.1431 and 1.2345 × 10 = 12.345 → 12.35, so 12.35 / 1.08 =
    // 11.435 → 11.44, whereas 1.1431 × 10 would give 11.43. The half case: 3.33 × 1.5 = 4.995 →
    // 5.00.
    const Case cases[]{
        {"10 % off 9.99 at 2 decimals", PriceMode::Net, 2, "9.99", "10", "1", 2300, "8.99", "11.06",
         "8.99", "11.06", "2.07"},
        {"10 % off 9.99 at 3 decimals", PriceMode::Net, 3, "9.99", "10", "1", 2300, "8.991",
         "11.059", "8.99", "11.06", "2.07"},
        {"one grosz-sized line at 23 %", PriceMode::Net, 2, "0.10", "0", "1", 2300, "0.10", "0.12",
         "0.10", "0.12", "0.02"},
        {"value rounds half away from zero", PriceMode::Net, 2, "3.33", "0", "1.5", 2300, "3.33",
         "4.10", "5.00", "6.15", "1.15"},
        {"exempt", PriceMode::Net, 2, "10", "0", "2", -1, "10", "10", "20", "20", "0"},
        {"gross 123.00 at 23 %", PriceMode::Gross, 2, "123", "0", "1", 2300, "123", "100", "123",
         "100", "23"},
        {"gross 0.05 at 23 %", PriceMode::Gross, 2, "0.05", "0", "1", 2300, "0.05", "0.04", "0.05",
         "0.04", "0.01"},
        {"gross at 4 decimals", PriceMode::Gross, 4, "1.2345", "0", "10", 800, "1.2345", "1.1431",
         "12.35", "11.44", "0.91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentLine l = lineAt(c.mode, c.price, c.quantity, c.rateCode, c.discount);
        ASSERT_EQ(LinePricing(c.mode, c.decimals).recalculate(l), Recalculation::Done);
        const PriceMode other = otherMode(c.mode);
        EXPECT_EQ(l.priceAfterDiscount.in(c.mode), money(c.after));
        EXPECT_EQ(l.priceAfterDiscount.in(other), money(c.afterOther));
        EXPECT_EQ(l.value.in(c.mode), money(c.value));
        EXPECT_EQ(l.value.in(other), money(c.otherValue));
        EXPECT_EQ(l.vat, money(c.vat));
        // Recalculate fills the prices after discount, the values and the VAT, but leaves the
        // other side of the price before discount untouched.
        EXPECT_EQ(l.priceBeforeDiscount.in(other), Currency()) << "prices before stay";
    }
}

TEST(LinePricingTest, AmountsBeyondTenBillionAreRefusedAndLeaveTheLineAsItWas) {
    struct Case {
        const char* quantity;
        const char* price;
        Recalculation expected;
    };
    const Case cases[]{
        {"9999999", "1001", Recalculation::TooLarge},
        {"9999999", "1000", Recalculation::Done},
        {"10", "1000000000", Recalculation::Done},
        {"10", "1000000000.01", Recalculation::TooLarge},
        // Beyond anything the money type holds: refused, not an error.
        {"9999999", "999999999999", Recalculation::TooLarge},
    };
    const LinePricing pricing(PriceMode::Net, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        // Quantity 0 and a recalculated line give a consistent start, so `before` is exactly what
        // a refused withQuantity must leave behind, field for field.
        DocumentLine l = lineAt(PriceMode::Net, c.price, "0", 2300);
        ASSERT_EQ(pricing.recalculate(l), Recalculation::Done);
        const DocumentLine before = l;
        EXPECT_EQ(pricing.withQuantity(l, money(c.quantity)), c.expected);
        if (c.expected == Recalculation::TooLarge) {
            EXPECT_EQ(l, before);
        } else {
            EXPECT_EQ(l.quantity, money(c.quantity));
        }
    }
}

// A typed price is rounded to the pricing's decimals and its counterpart is derived from it. So 10
// net gives 12.30 gross, 10 gross gives 10 / 1.23 = 8.1301 → 8.13 net, and 1.2345 at three
// decimals gives 1.235, half away from zero.
TEST(LinePricingTest, ATypedPriceGivesItsCounterpartInTheOtherMode) {
    DocumentLine net = lineAt(PriceMode::Net, "0", "1", 2300);
    LinePricing(PriceMode::Net, 2).setPriceBeforeDiscount(net, money("10"));
    EXPECT_EQ(net.priceBeforeDiscount.gross, money("12.30"));

    DocumentLine gross = lineAt(PriceMode::Gross, "0", "1", 2300);
    LinePricing(PriceMode::Gross, 2).setPriceBeforeDiscount(gross, money("10"));
    EXPECT_EQ(gross.priceBeforeDiscount.net, money("8.13"));

    DocumentLine fine = lineAt(PriceMode::Net, "0", "1", 2300);
    LinePricing(PriceMode::Net, 3).setPriceBeforeDiscount(fine, money("1.2345"));
    EXPECT_EQ(fine.priceBeforeDiscount.net, money("1.235"));
}

// The quantity is the typed value over the price, kept at four decimals, and the value is then
// recalculated from that quantity, so it can differ from what was typed. For example, 1.00 /
// 12345.67 = 0.000081 → 0.0001, and 0.0001 × 12345.67 = 1.23.
TEST(LinePricingTest, AValueTypedInsteadOfAQuantity) {
    struct Case {
        const char* name;
        PriceMode mode;
        ValueSide side;
        const char* price;
        const char* typed;
        const char* quantity;
        const char* value;  // in the document's mode, recalculated from the quantity
    };
    // In the third case the gross 1.00 is first turned into net, 1.00 / 1.23 = 0.81, and 0.81 /
    // 0.13 = 6.23077 is cut to 6.2307. The first case rounds the same quotient to 6.2308.
    const Case cases[]{
        {"net value, quantity rounded", PriceMode::Net, ValueSide::DocumentMode, "0.13", "0.81",
         "6.2308", "0.81"},
        {"the value follows the rounded quantity", PriceMode::Net, ValueSide::DocumentMode,
         "12345.67", "1.00", "0.0001", "1.23"},
        {"gross typed on a net document, quantity cut", PriceMode::Net, ValueSide::OtherMode,
         "0.13", "1.00", "6.2307", "0.81"},
        {"gross typed on a net document", PriceMode::Net, ValueSide::OtherMode, "10", "12.30", "1",
         "10"},
        {"gross value", PriceMode::Gross, ValueSide::DocumentMode, "12.30", "24.60", "2", "24.60"},
        {"net typed on a gross document", PriceMode::Gross, ValueSide::OtherMode, "12.30", "10.00",
         "1", "12.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinePricing pricing(c.mode, 2);
        DocumentLine l = lineAt(c.mode, c.price, "1", 2300);
        ASSERT_EQ(pricing.recalculate(l), Recalculation::Done);
        EXPECT_EQ(pricing.valueTyped(l, c.side, money(c.typed)), Recalculation::Done);
        EXPECT_EQ(l.quantity, money(c.quantity));
        EXPECT_EQ(l.value.in(c.mode), money(c.value));
    }
}

// A zero price after discount yields no quantity: valueTyped answers nullopt instead of a
// Recalculation and changes nothing. In the second pair, 0.01 less 99.999 % is 0.0000001, which is
// zero at two decimals.
TEST(LinePricingTest, NoQuantityFollowsFromAValueWithoutAPrice) {
    const LinePricing pricing(PriceMode::Net, 2);
    // No price at all, and a price that the discount takes down to nothing.
    for (const auto& [price, discount] : {std::pair{"0", "0"}, std::pair{"0.01", "99.999"}}) {
        SCOPED_TRACE(std::string(price) + " less " + discount + " %");
        DocumentLine l = lineAt(PriceMode::Net, price, "3", 2300, discount);
        ASSERT_EQ(pricing.recalculate(l), Recalculation::Done);
        const DocumentLine before = l;
        EXPECT_EQ(pricing.valueTyped(l, ValueSide::DocumentMode, money("5")), std::nullopt);
        EXPECT_EQ(l, before);
    }
}

// Prices are kept on both sides, so only the values move with the mode. The net value is 8.99 × 3
// = 26.97 before the switch, 26.98 once derived from the gross value, and 26.97 again after net
// revalues.
TEST(LinePricingTest, SwitchingNetToGrossAndBackRestoresEveryPriceAndValue) {
    const LinePricing net(PriceMode::Net, 2);
    const LinePricing gross(PriceMode::Gross, 2);
    DocumentLine l = lineAt(PriceMode::Net, "9.99", "3", 2300, "10");
    // lineAt fills only the net price before discount. Setting it through the pricing also fills
    // the gross counterpart, 9.99 × 1.23 = 12.2877 → 12.29, which the comparisons with `original`
    // then cover.
    net.setPriceBeforeDiscount(l, money("9.99"));
    ASSERT_EQ(net.recalculate(l), Recalculation::Done);
    const DocumentLine original = l;

    gross.revalue(l);
    EXPECT_EQ(l.value.gross, money("33.18")) << "11.06 x 3";
    EXPECT_EQ(l.value.net, money("26.98")) << "33.18 / 1.23";
    EXPECT_EQ(l.priceBeforeDiscount, original.priceBeforeDiscount);
    EXPECT_EQ(l.priceAfterDiscount, original.priceAfterDiscount);

    net.revalue(l);
    EXPECT_EQ(l, original);
}

// Gross 12.30 less 10 % is 11.07, its net is 11.07 / 1.23 = 9.00, and the value is 11.07 × 2 =
// 22.14.
TEST(LinePricingTest, ADiscountForTheWholeDocument) {
    const LinePricing pricing(PriceMode::Gross, 2);
    DocumentLine l = lineAt(PriceMode::Gross, "12.30", "2", 2300);
    ASSERT_EQ(pricing.recalculate(l), Recalculation::Done);
    EXPECT_EQ(pricing.withDiscount(l, money("10")), Recalculation::Done);
    EXPECT_EQ(l.discount, money("10"));
    EXPECT_EQ(l.priceAfterDiscount.gross, money("11.07"));
    EXPECT_EQ(l.priceAfterDiscount.net, money("9.00"));
    EXPECT_EQ(l.value.gross, money("22.14"));
}

// In gross mode with no discount, the two amounts passed become the gross and net of both prices,
// 12.30 and 10. The values are those amounts times the quantity 2, and the VAT is 24.60 − 20 =
// 4.60.
TEST(LinePricingTest, AStoredLineReadBack) {
    DocumentLine l = lineAt(PriceMode::Gross, "0", "2", 2300, "0");
    LinePricing(PriceMode::Gross, 2).restore(l, money("12.30"), money("10"));
    EXPECT_EQ(l.priceAfterDiscount, (NetGross{money("10"), money("12.30")}));
    EXPECT_EQ(l.priceBeforeDiscount, (NetGross{money("10"), money("12.30")}));
    EXPECT_EQ(l.value, (NetGross{money("20"), money("24.60")}));
    EXPECT_EQ(l.vat, money("4.60"));
}

// A comma is the decimal sign, so 550 reads "5,5%". The flag turns -1 from "ZW" into "---", while
// 0 still reads "0%". Both -10 and -10000 read "NP".
TEST(LinePricingTest, RateTextsOfStoredCodes) {
    EXPECT_EQ(rateTextOfCode(2300, false), "23%");
    EXPECT_EQ(rateTextOfCode(550, false), "5,5%");
    EXPECT_EQ(rateTextOfCode(0, true), "0%");
    EXPECT_EQ(rateTextOfCode(-1, false), "ZW");
    EXPECT_EQ(rateTextOfCode(-10, false), "NP");
    EXPECT_EQ(rateTextOfCode(-10000, false), "NP");
    EXPECT_EQ(rateTextOfCode(-1, true), "---");
}

}  // namespace
