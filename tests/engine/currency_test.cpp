/*
 * Tests engine::Currency, a fixed-point amount counted in units of one ten-thousandth. Covered are
 * reading doubles and decimal text, writing text, rounding and cutting to fewer decimals, products
 * and quotients rounded once, percentages, and VAT by rate code. Anything that would leave the
 * 64-bit unit range, divide by zero or cannot be read is refused with an engine Error of code
 * BadValue, or with an empty result from the try- and text readers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/currency.h"
#include "engine/error.h"

using engine::Currency;

namespace {

// value() throws std::bad_optional_access when the text is refused, so only readable literals may
// be passed here.
Currency money(const char* text) {
    return Currency::fromDecimalText(text).value();
}

void expectRefused(const char* what, const std::function<void()>& f) {
    try {
        f();
        ADD_FAILURE() << what << ": not refused";
    } catch (const engine::Error& e) {
        EXPECT_EQ(e.code(), engine::Error::Code::BadValue) << what;
    }
}

}  // namespace

// 1/3 = 0.33333… gives 3333 units and 2/3 gives 6667. The exact half 0.00005 rounds up to 1 unit.
TEST(Currency, RoundsToTenThousandthsHalfAwayFromZero) {
    EXPECT_EQ(Currency::fromDouble(1.0 / 3).units(), 3333);
    EXPECT_EQ(Currency::fromDouble(2.0 / 3).units(), 6667);
    EXPECT_EQ(Currency::fromDouble(-2.0 / 3).units(), -6667);
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 1);
    EXPECT_EQ(Currency::fromDouble(2.68).units(), 26800);
}

TEST(Currency, ReadsADoubleAsTheDecimalItStandsFor) {
    // Each double lies slightly off the decimal it was typed as; the typed decimal counts.
    const struct {
        double value;
        int64_t units;
    } cases[] = {
        {2.675, 26750},
        {-2.675, -26750},
        {1.005, 10050},
        {1.00005, 10001},
        {-1.00005, -10001},
        {0.00004999, 0},
        {-0.0, 0},
        {6450558.9195, 64505589195},
        {123456789012.3456, 1234567890123456},
        {Currency::kLargestDouble, 9223372036854775000},
        {-Currency::kLargestDouble, -9223372036854775000},
    };
    // kLargestDouble and its negation land on ±9223372036854775000 units, just inside the 64-bit
    // range.
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).units(), c.units) << c.value;
}

TEST(Currency, RefusesWhatItCannotHold) {
    for (double value :
         {1e20, -1e20, 1e15, Currency::largest().toDouble(),
          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(Currency::tryFromDouble(value)) << value;
        expectRefused("fromDouble", [&] { Currency::fromDouble(value); });
    }
    expectRefused("fromWhole", [] { Currency::fromWhole(1000000000000000); });
    expectRefused("fromWhole overflow", [] { Currency::fromWhole(INT64_MAX); });
    // The most negative whole amount that fits is 922337203685477 below zero, which is
    // -9223372036854770000 units.
    EXPECT_EQ(Currency::fromWhole(-922337203685477).units(), -9223372036854770000);
    expectRefused("sum", [] { Currency::largest() + money("0.0001"); });
    expectRefused("difference", [] { Currency::smallest() - money("0.0001"); });
    // INT64_MIN units has no positive counterpart, so negating it is refused.
    expectRefused("negation", [] { -Currency::fromUnits(INT64_MIN); });
    expectRefused("product", [] { Currency::largest().times(money("2"), 2); });
    expectRefused("rounding up past the end", [] { Currency::largest().rounded(3); });
    expectRefused("division by zero", [] { money("1").dividedBy(Currency(), 4); });
    // lessIncludedPercent divides by 1 + percent/100, which is zero at -100 %.
    expectRefused("gross of -100 %", [] { money("1").lessIncludedPercent(money("-100"), 2); });
}

// Decimal text is an optional sign, digits with an optional point on either side, and an optional
// exponent. Digits beyond four decimals round half away from zero: "15E-5" is 0.00015, giving 2
// units. "…5807" with an extra 5 still rounds to INT64_MAX, while "…5808" is past it. Commas,
// spaces, hex and "inf" are refused.
TEST(Currency, ReadsDecimalTextsExactly) {
    const struct {
        const char* text;
        std::optional<int64_t> units;
    } cases[] = {
        {"12.5", 125000},
        {"-0.00005", -1},
        {"0.000049999", 0},
        {"+7", 70000},
        {".5", 5000},
        {"5.", 50000},
        {"1e3", 10000000},
        {"15E-5", 2},
        {"0e999999999999", 0},
        {"1e-400", 0},
        {"000123.45000", 1234500},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5807", -INT64_MAX},
        {"922337203685477.58065", INT64_MAX},
        {"922337203685477.5808", std::nullopt},
        {"1e15", std::nullopt},
        {"1e400", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> read = Currency::fromDecimalText(c.text);
        ASSERT_EQ(read.has_value(), c.units.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->units(), *c.units) << c.text;
        }
    }
}

// No trailing zeros and no point for whole amounts; INT64_MIN units is written out with its extra
// 8.
TEST(Currency, WritesPlainDecimalText) {
    const struct {
        int64_t units;
        const char* text;
    } cases[] = {
        {0, "0"},
        {125000, "12.5"},
        {-1, "-0.0001"},
        {10000, "1"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromUnits(c.units).toDecimalText(), c.text) << c.units;
}

// rounded goes half away from zero, and truncated drops the extra digits toward zero. For example,
// 2.675 gives 2.68 and 2.67 at 2 decimals. Near the top of the range rounding down stays
// representable.
TEST(Currency, RoundsHalfAwayFromZeroToTheDecimalsAsked) {
    const struct {
        const char* value;
        int decimals;
        const char* rounded;
        const char* truncated;
    } cases[] = {
        {"0.005", 2, "0.01", "0"},
        {"-0.005", 2, "-0.01", "0"},
        {"-0.0049", 2, "0", "0"},
        {"1.005", 2, "1.01", "1"},
        {"-1.005", 2, "-1.01", "-1"},
        {"2.675", 2, "2.68", "2.67"},
        {"-2.675", 2, "-2.68", "-2.67"},
        {"1.2345", 3, "1.235", "1.234"},
        {"1.2345", 4, "1.2345", "1.2345"},
        {"-1.2345", 3, "-1.235", "-1.234"},
        {"2.5", 0, "3", "2"},
        {"922337203685477.5749", 2, "922337203685477.57", "922337203685477.57"},
        {"-922337203685477.5807", 2, "-922337203685477.58", "-922337203685477.58"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(money(c.value).rounded(c.decimals), money(c.rounded)) << c.value;
        EXPECT_EQ(money(c.value).truncated(c.decimals), money(c.truncated)) << c.value;
    }
    // Grosze are two decimals, so 0.125 rounds to 0.13.
    EXPECT_EQ(money("0.125").roundedToGrosze(), money("0.13"));
}

TEST(Currency, ProductsAndQuotientsAreRoundedOnce) {
    // 0.005 × 0.9999 = 0.0049995: rounding to ten-thousandths first would give 0.0050 and
    // then 0.01.
    EXPECT_EQ(money("0.005").times(money("0.9999"), 2), money("0"));
    EXPECT_EQ(money("0.333").times(money("10"), 2), money("3.33"));
    EXPECT_EQ(money("1.5").times(money("0.99"), 2), money("1.49"));  // 1.485
    EXPECT_EQ(money("-1.5").times(money("0.99"), 2), money("-1.49"));
    EXPECT_EQ(money("9999999").times(money("1001"), 2), money("10009998999"));
    // Both factors at full width: the exact product needs more than 64 bits.
    EXPECT_EQ(money("92233720368.5477").times(money("10000"), 4), money("922337203685477"));
    EXPECT_EQ(money("123.4567").times(money("0.0001"), 4), money("0.0123"));

    // dividedBy rounds the quotient half away from zero, and dividedByCut cuts it toward zero:
    // 20/3 = 6.6666… gives 6.6667 and 6.6666. For 1/-8 = -0.125 rounding goes away from zero to
    // -0.13.
    EXPECT_EQ(money("10").dividedBy(money("3"), 4), money("3.3333"));
    EXPECT_EQ(money("20").dividedBy(money("3"), 4), money("6.6667"));
    EXPECT_EQ(money("20").dividedByCut(money("3"), 4), money("6.6666"));
    EXPECT_EQ(money("-20").dividedBy(money("3"), 4), money("-6.6667"));
    EXPECT_EQ(money("-20").dividedByCut(money("3"), 4), money("-6.6666"));
    EXPECT_EQ(money("1").dividedBy(money("-8"), 2), money("-0.13"));
}

TEST(Currency, PercentagesDiscountsAndMargins) {
    const struct {
        const char* value;
        const char* percent;
        int decimals;
        const char* share;         // value × percent / 100
        const char* increased;     // value × (1 + percent / 100)
        const char* fromIncluded;  // value ÷ (1 + percent / 100)
        const char* discounted;    // value × (1 - percent / 100)
    } cases[] = {
        {"10", "20", 2, "2", "12", "8.33", "8"},
        {"12.3", "23", 2, "2.83", "15.13", "10", "9.47"},
        {"10", "23", 2, "2.3", "12.3", "8.13", "7.7"},
        {"9.99", "10", 2, "1", "10.99", "9.08", "8.99"},
        {"9.99", "10", 3, "0.999", "10.989", "9.082", "8.991"},
        {"-9.99", "10", 3, "-0.999", "-10.989", "-9.082", "-8.991"},
        {"10", "23.45", 3, "2.345", "12.345", "8.1", "7.655"},
        {"100", "0", 2, "0", "100", "100", "100"},
    };
    // Each result is rounded once to the given decimals. 9.99 at 10 % gives 0.999, which shows as
    // 1 at 2 decimals and 0.999 at 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.percent << " %");
        const Currency v = money(c.value), p = money(c.percent);
        EXPECT_EQ(v.timesPercent(p, c.decimals), money(c.share));
        EXPECT_EQ(v.plusPercent(p, c.decimals), money(c.increased));
        EXPECT_EQ(v.lessIncludedPercent(p, c.decimals), money(c.fromIncluded));
        EXPECT_EQ(v.discounted(p, c.decimals), money(c.discounted));
    }
}

// A rate code is the percent times 100, so 2300 is 23 % and 550 is 5.5 %. The results here have 2
// decimals. In these cases the VAT in a gross value equals gross minus the rounded net: 0.3 gross
// gives 0.24 net and 0.06 VAT.
TEST(Currency, VatByRateCode) {
    const struct {
        const char* value;
        int64_t code;
        const char* gross;  // value taken as net
        const char* net;    // value taken as gross
        const char* vatOfNet;
        const char* vatInGross;
    } cases[] = {
        {"100", 2300, "123", "81.3", "23", "18.7"},
        {"123", 2300, "151.29", "100", "28.29", "23"},
        {"0.3", 2300, "0.37", "0.24", "0.07", "0.06"},
        {"0.1", 2300, "0.12", "0.08", "0.02", "0.02"},
        {"10", 800, "10.8", "9.26", "0.8", "0.74"},
        {"10", 550, "10.55", "9.48", "0.55", "0.52"},
        {"-123", 2300, "-151.29", "-100", "-28.29", "-23"},
        // Exempt, not subject and no rate all count as 0 %.
        {"10", -1, "10", "10", "0", "0"},
        {"10", -10, "10", "10", "0", "0"},
        {"10", -10000, "10", "10", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " code " << c.code);
        const Currency v = money(c.value);
        EXPECT_EQ(v.grossFromNet(c.code), money(c.gross));
        EXPECT_EQ(v.netFromGross(c.code), money(c.net));
        EXPECT_EQ(v.vatOfNet(c.code), money(c.vatOfNet));
        EXPECT_EQ(v.vatInGross(c.code), money(c.vatInGross));
    }
    // Prices keep the price decimals: 12.345 net at 23 % is 15.18435 gross.
    EXPECT_EQ(money("12.345").grossFromNet(2300, 3), money("15.184"));
    // The optional last argument sets the decimals, so 4 keeps 15.1844 where 3 gives 15.184.
    EXPECT_EQ(money("12.345").grossFromNet(2300, 4), money("15.1844"));
}
