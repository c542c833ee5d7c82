/*
 * Checks the amount helpers against the exact Currency type. roundAmount, which rounds a double,
 * must give the double of Currency::rounded, which rounds exactly. The test also covers
 * formatAmount's grouped output and parseAmount's reading of typed text. textToFloat, VAT-rate
 * codes and percentages, validPriceDecimals and formatQuantity follow. Expected amounts are given
 * as decimal text so they are exact rather than the nearest double.
 */
#include "common/amounts.h"
#include "common/conversion_error.h"
#include "common/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace common {
namespace {

// Decimal text is read exactly, so the expected value does not carry a double's error.
Currency money(const char* text) {
    return Currency::fromDecimalText(text).value();
}

// The rounding of amounts held as doubles agrees with the exact rounding of the amount: halves
// go away from zero although the double lies slightly inside them (1.005 is held as
// 1.00499999...), and the answer does not drift as the whole part grows.
TEST(RoundAmount, AgreesWithExactRoundingOfTheAmount) {
    const struct {
        const char* amount;
        int decimals;
        const char* rounded;
    } cases[] = {
        {"0.125", 2, "0.13"},
        {"-0.125", 2, "-0.13"},
        {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"},
        {"1.005", 2, "1.01"},
        {"-1.005", 2, "-1.01"},
        {"2.675", 2, "2.68"},
        {"-2.675", 2, "-2.68"},
        {"1.0049", 2, "1"},
        {"-1.0049", 2, "-1"},
        {"1.0051", 2, "1.01"},
        {"-0.0049", 2, "0"},
        {"1.2345", 3, "1.235"},
        {"-1.2345", 3, "-1.235"},
        {"1.2345", 4, "1.2345"},
        {"1.2345", 2, "1.23"},
        {"1000001.0049", 2, "1000001"},
        {"10000001.005", 2, "10000001.01"},
        // A guard of a fixed size lost these halves: the doubles lie further inside them.
        {"6450558.9195", 3, "6450558.92"},
        {"-6450558.9195", 3, "-6450558.92"},
        {"8706541802.005", 2, "8706541802.01"},
        {"-8706541802.005", 2, "-8706541802.01"},
        {"43980465111.045", 2, "43980465111.05"},
        {"99999999999.995", 2, "100000000000"},
        {"99999999999.9949", 2, "99999999999.99"},
        {"123456789012.345", 2, "123456789012.35"},
        // The largest amounts. Their doubles cannot tell a hundredth apart, so the rounded
        // double is the double of the exact result.
        {"922337203685477.5807", 2, "922337203685477.58"},
        {"-922337203685477.5807", 2, "-922337203685477.58"},
        {"922337203685477.575", 2, "922337203685477.58"},
        {"922337203685477.5749", 2, "922337203685477.57"},
        {"922337203685477.5807", 4, "922337203685477.5807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " to " << c.decimals);
        const Currency amount = money(c.amount);
        // The exact rounding is the reference; halves go away from zero for both signs.
        EXPECT_EQ(amount.rounded(c.decimals), money(c.rounded));
        // EXPECT_EQ on doubles requires the very same double, not a close one.
        EXPECT_EQ(roundAmount(amount.toDouble(), c.decimals), money(c.rounded).toDouble());
    }
}

// Every ten-thousandth after a few whole parts up to the largest that a double holds to the
// ten-thousandth (15 significant digits), both signs, all decimals.
TEST(RoundAmount, AgreesWithExactRoundingOnEveryFraction) {
    // These wholes reach 99999999999, whose ten-thousandths still fit in 15 significant digits.
    // Each one is checked with every fraction, both signs and 2, 3 and 4 decimals, which is 10 ×
    // kScale × 2 × 3 comparisons.
    const int64_t wholes[] = {0,       1,        7,          999,         123456,
                              6450558, 99999999, 8706541802, 43980465111, 99999999999};
    int mismatches = 0;
    for (int64_t whole : wholes) {
        for (int64_t fraction = 0; fraction < Currency::kScale; ++fraction) {
            for (int64_t sign : {1, -1}) {
                const Currency amount =
                    Currency::fromUnits(sign * (whole * Currency::kScale + fraction));
                for (int decimals : {2, 3, 4}) {
                    const Currency viaDouble =
                        Currency::fromDouble(roundAmount(amount.toDouble(), decimals));
                    // Only the first five mismatches are reported so the output stays short, but
                    // every mismatch is counted and the final check fails on any.
                    if (viaDouble != amount.rounded(decimals) && ++mismatches <= 5)
                        ADD_FAILURE() << amount.toDecimalText() << " to " << decimals << " gives "
                                      << viaDouble.toDecimalText();
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Doubles with more decimals than an amount holds are still rounded to the decimals asked for.
// Values far outside the amount range, and infinity, come back unchanged, and NaN stays NaN.
TEST(RoundAmount, DoublesThatAreNoAmount) {
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {1.23456, 3, 1.235},
        {1.23456, 4, 1.2346},
        {1.23456, 2, 1.23},
        {-0.00005, 4, -0.0001},
        {-0.00004, 4, 0.0},
        {1e20, 2, 1e20},
        {-1e300, 2, -1e300},
        {std::numeric_limits<double>::infinity(), 2, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundAmount(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
    EXPECT_TRUE(std::isnan(roundAmount(std::numeric_limits<double>::quiet_NaN(), 2)));
    // With its default decimals, -0.004 rounds to zero, and the result is +0 rather than -0, as is
    // -0.0 itself.
    EXPECT_FALSE(std::signbit(roundAmount(-0.004)));
    EXPECT_FALSE(std::signbit(roundAmount(-0.0)));
}

// Groups of three are split by a space, the decimal separator is a comma and the decimals are
// padded with zeros. Rounding can carry into a new group, as 999.999 becomes "1 000,00", and a
// negative that rounds to zero loses its minus.
TEST(FormatAmount, WritesGroupsAndFixedDecimals) {
    const struct {
        const char* x;
        int decimals;
        const char16_t* expected;
    } cases[] = {
        {"1234567.5", 2, u"1 234 567,50"},
        {"-0.005", 2, u"-0,01"},
        {"-0.004", 2, u"0,00"},
        {"0", 2, u"0,00"},
        {"12", 2, u"12,00"},
        {"100", 2, u"100,00"},
        {"999.999", 2, u"1 000,00"},
        {"-1234.5", 2, u"-1 234,50"},
        {"123456.78", 2, u"123 456,78"},
        {"922337203685477.5807", 2, u"922 337 203 685 477,58"},
        {"-922337203685477.5807", 2, u"-922 337 203 685 477,58"},
        // Rounding up past the largest amount still writes the rounded number.
        {"922337203685477.5807", 3, u"922 337 203 685 477,581"},
        {"922337203685477.5807", 0, u"922 337 203 685 478"},
        {"1.2346", 4, u"1,2346"},
        {"1.2345", 3, u"1,235"},
        {"1000", 3, u"1 000,000"},
        {"1.2345", 2, u"1,23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatAmount(money(c.x), c.decimals), QString::fromUtf16(c.expected))
            << c.x << " with " << c.decimals;
    // INT64_MIN units are -922337203685477.5808, and .5808 rounds to ",58".
    EXPECT_EQ(formatAmount(Currency::fromUnits(INT64_MIN)),
              QString::fromUtf16(u"-922 337 203 685 477,58"));
}

// Blanks, no-break spaces and other characters such as "zł" or a point are dropped, and the comma
// marks the decimals. Empty or letters-only text reads as zero, and more than four decimals round,
// so 0,00005 becomes 0.0001.
TEST(ParseAmount, KeepsSignDigitsAndDecimalComma) {
    const struct {
        const char16_t* text;
        const char* expected;
    } cases[] = {
        {u"1 234,50 zł", "1234.5"},
        {u"", "0"},
        {u"abc", "0"},
        {u"-12,5", "-12.5"},
        {u"0,01", "0.01"},
        {u",5", "0.5"},
        {u"12.50", "1250"},  // a point is not the decimal separator and is dropped
        {u"1\u00A0000,00", "1000"},
        {u"0,00005", "0.0001"},
        {u"922 337 203 685 477,5807", "922337203685477.5807"},  // read exactly, not as a double
        {u"-922 337 203 685 477,5807", "-922337203685477.5807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAmount(QString::fromUtf16(c.text)), money(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ParseAmount, RejectsWhatStillDoesNotRead) {
    // Refused texts are a minus that is not first or repeated, a second comma, a bare sign or
    // separator, and values past the largest amount: ...477,5808 is one unit beyond it.
    for (const char16_t* text : {u"--1", u"1-", u"1,2,3", u"-", u",", u"-,",
                                 u"922 337 203 685 477,5808", u"100000000000000000000"})
        EXPECT_THROW(parseAmount(QString::fromUtf16(text)), ConversionError)
            << QString::fromUtf16(text).toStdString();
}

// Surrounding blanks are trimmed. A leading plus, an exponent with E or e, a trailing comma and
// leading zeros are all accepted.
TEST(TextToFloat, AcceptsTheProgramsNumberForms) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {" 1,5 ", 1.5},   {"+2", 2.0}, {"-0,25", -0.25}, {"1E3", 1000.0},
        {"1,5e-1", 0.15}, {"7,", 7.0}, {"007", 7.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textToFloat(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextToFloat, RejectsOtherForms) {
    // A point as separator, an incomplete exponent, inf, nan, hex, a double that overflows, inner
    // blanks, two signs, a trailing second comma and non-ASCII digits are all refused.
    for (const char* text :
         {"", " ", "1.5", "1e", "e5", "inf", "nan", "0x10", "1e400", "1 000", "+-1", "1,5,", "٣"}) {
        EXPECT_THROW(textToFloat(QString::fromUtf8(text)), ConversionError) << text;
    }
}

TEST(TextToFloat, ErrorNamesTheText) {
    try {
        textToFloat(QStringLiteral("1a"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        // The message quotes the offending text, and text() returns it unchanged.
        EXPECT_STREQ(e.what(), "'1a' is not a valid floating point value");
        EXPECT_EQ(e.text(), QStringLiteral("1a"));
    }
}

// The code is the percentage times 100, rounded, so 12,345% gives 1235 while the percent keeps
// 12.345 exactly. ZW and "-" give -1, NP and N give -10 and BRAK gives -10000, each with a zero
// percent.
TEST(VatRate, CodesAndPercentages) {
    const struct {
        const char16_t* text;
        int code;
        const char* percent;
    } cases[] = {
        {u"23%", 2300, "23"},
        {u"8%", 800, "8"},
        {u"0%", 0, "0"},
        {u"5,5%", 550, "5.5"},
        {u"ZW", -1, "0"},
        {u"-", -1, "0"},
        {u"NP", -10, "0"},
        {u"N", -10, "0"},
        {u"23", 200, "2"},  // the last character is cut
        {u"12,345%", 1235, "12.345"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(vatRateCode(text), c.code) << text.toStdString();
        EXPECT_EQ(vatRatePercent(text), money(c.percent)) << text.toStdString();
    }
    EXPECT_EQ(vatRateCode(QStringLiteral("BRAK")), -10000);
    EXPECT_EQ(vatRatePercent(QStringLiteral("BRAK")), Currency());
}

TEST(VatRate, UnreadableRatesRaiseConversionError) {
    for (const char16_t* text : {u"", u"%", u"abc%", u"x", u"2 3%", u"1e20%"}) {
        EXPECT_THROW(vatRateCode(QString::fromUtf16(text)), ConversionError);
        EXPECT_THROW(vatRatePercent(QString::fromUtf16(text)), ConversionError);
    }
    // Readable, but no 16-bit code holds it.
    EXPECT_THROW(vatRateCode(QStringLiteral("1e10%")), ConversionError);
}

TEST(PriceDecimals, OnlyTwoThreeOrFour) {
    // Only 2, 3 and 4 are kept, and anything else gives 2. 1<<32|3 has 3 in its low 32 bits yet
    // still gives 2, so the whole 64-bit value is checked.
    const qint64 cases[][2] = {{2, 2}, {3, 3}, {4, 4}, {5, 2}, {0, 2}, {-1, 2}, {1LL << 32 | 3, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(validPriceDecimals(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace common

// Units are ten-thousandths, so 25000 is 2,5. Trailing zeros are dropped, and no thousands groups
// are written, as 123456780000 shows as "12345678".
TEST(Amounts, QuantitiesShowTheirDigitsAndNoMore) {
    const struct {
        int64_t units;
        const char* shown;
    } cases[] = {{50000, "5"},      {25000, "2,5"}, {-1250, "-0,125"},
                 {12345, "1,2345"}, {0, "0"},       {123456780000, "12345678"}};
    for (const auto& c : cases)
        EXPECT_EQ(common::formatQuantity(engine::Currency::fromUnits(c.units)), c.shown) << c.units;
}
