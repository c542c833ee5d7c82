/*
 * Checks how numbers and amounts are written out in Polish words. numberWords covers one group of
 * three digits. amountInWords is run on both a double and a Currency, and the test checks the
 * złoty and grosz word forms, the minus sign, the too-large text and the currency and grosz
 * options. codedAmount writes each digit as a three-letter code.
 */
#include "common/amount_words.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

// Only 0 to 999 are spelt, each result ending in one blank; -1 and 1000 both give empty text.
TEST(NumberWords, WordsWithTrailingBlank) {
    const struct {
        int n;
        const char16_t* expected;
    } cases[] = {
        {0, u"zero "},
        {7, u"siedem "},
        {15, u"piętnaście "},
        {20, u"dwadzieścia "},
        {21, u"dwadzieścia jeden "},
        {100, u"sto "},
        {115, u"sto piętnaście "},
        {310, u"trzysta dziesięć "},
        {999, u"dziewięćset dziewięćdziesiąt dziewięć "},
        {-1, u""},
        {1000, u""},
    };
    // Streaming the number makes a failure name the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ(numberWords(c.n), QString::fromUtf16(c.expected)) << c.n;
}

struct WordsCase {
    double x;
    const char16_t* expected;
};

// The noun form follows the number: "złoty" only for exactly one, "złote" for 2, 22 and 1234,
// "złotych" for 12, 21, 101 and 1001, and likewise "grosz", "grosze" and "groszy" for 1, 22 and 5.
TEST(AmountInWords, PlainZlotyAndGrosz) {
    const WordsCase cases[] = {
        {1.00, u"jeden złoty zero groszy"},
        {2.05, u"dwa złote pięć groszy"},
        {12.00, u"dwanaście złotych zero groszy"},
        {22.22, u"dwadzieścia dwa złote dwadzieścia dwa grosze"},
        {1000.00, u"jeden tysiąc złotych zero groszy"},
        {0.50, u"zero złotych pięćdziesiąt groszy"},
        {0.01, u"zero złotych jeden grosz"},
        {-5.00, u"minus pięć złotych zero groszy"},
        {21.00, u"dwadzieścia jeden złotych zero groszy"},
        {1000000.00, u"jeden milion złotych zero groszy"},
        {2000000.00, u"dwa miliony złotych zero groszy"},
        {2000.00, u"dwa tysiące złotych zero groszy"},
        {5000000000.0, u"pięć miliardów złotych zero groszy"},
        {1e12, u"jeden bilion złotych zero groszy"},
        {112.13, u"sto dwanaście złotych trzynaście groszy"},
        {1234567.89,
         u"jeden milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem złotych "
         u"osiemdziesiąt dziewięć groszy"},
        {1001.00, u"jeden tysiąc jeden złotych zero groszy"},  // "złoty" only for exactly one
        {101.00, u"sto jeden złotych zero groszy"},
        {1.999, u"dwa złote zero groszy"},  // rounded to grosze first
        {-0.004, u"zero złotych zero groszy"},
        {1e15, u"za duża liczba"},
        {999999999999999.0,
         u"dziewięćset dziewięćdziesiąt dziewięć bilionów dziewięćset dziewięćdziesiąt dziewięć "
         u"miliardów dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
         u"dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych zero groszy"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf16(c.expected);
        // The double overload must round to grosze first, so 1.999 gives two złote and -0.004
        // gives zero with no minus.
        EXPECT_EQ(amountInWords(QString(), QString(), false, c.x), expected) << c.x;
        // The Currency overload is checked only when tryFromDouble yields an amount, so 1e15 and
        // the largest double cases test the double path alone.
        if (const auto amount = engine::Currency::tryFromDouble(c.x)) {
            EXPECT_EQ(amountInWords(QString(), QString(), false, *amount), expected) << c.x;
        }
    }
}

// The minus is written first, then the words of the amount without it.
TEST(AmountInWords, TooLargeKeepsItsSign) {
    // NaN gets no minus, while -1e300 and negative infinity do.
    const WordsCase cases[] = {
        {1e15, u"za duża liczba"},
        {-1e15, u"minus za duża liczba"},
        {-1e300, u"minus za duża liczba"},
        {-std::numeric_limits<double>::infinity(), u"minus za duża liczba"},
        {std::numeric_limits<double>::infinity(), u"za duża liczba"},
        {std::numeric_limits<double>::quiet_NaN(), u"za duża liczba"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amountInWords(QString(), QString(), false, c.x), QString::fromUtf16(c.expected))
            << c.x;
}

TEST(AmountInWords, LargestAmounts) {
    // Currency::smallest() spells to -922 337 203 685 477 złotych and 58 groszy, its four decimals
    // .5808 rounded to whole grosze.
    EXPECT_EQ(amountInWords(QString(), QString(), false, engine::Currency::smallest()),
              QString::fromUtf16(
                  u"minus dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem "
                  u"miliardów dwieście trzy miliony sześćset osiemdziesiąt pięć tysięcy czterysta "
                  u"siedemdziesiąt siedem złotych pięćdziesiąt osiem groszy"));
}

// An empty currency word keeps the złoty forms, and "EUR" is used unchanged for every count.
// groszAsDigits writes the grosze as n/100 with no grosz word, and a given grosz word such as
// "centów" is used as written even for 22.
TEST(AmountInWords, CurrencyOptions) {
    const struct {
        const char16_t* currencyWord;
        const char16_t* groszWord;
        bool groszAsDigits;
        double x;
        const char16_t* expected;
    } cases[] = {
        {u"", u"", true, 1234.56, u"jeden tysiąc dwieście trzydzieści cztery złote 56/100"},
        {u"", u"", true, 1000.00, u"jeden tysiąc złotych 0/100"},
        {u"", u"", true, 1.05, u"jeden złoty 5/100"},
        {u"", u"", true, -1.01, u"minus jeden złoty 1/100"},
        {u"EUR", u"ct", false, 2.05, u"dwa EUR pięć ct"},
        {u"EUR", u"", false, 1000.00, u"jeden tysiąc EUR zero groszy"},
        {u"EUR", u"", true, 1234.56, u"jeden tysiąc dwieście trzydzieści cztery EUR 56/100"},
        {u"", u"centów", false, 0.22, u"zero złotych dwadzieścia dwa centów"},
        {u"", u"gr", true, 1.50, u"jeden złoty 50/100"},  // the grosz word is gone already
    };
    for (const auto& c : cases)
        EXPECT_EQ(amountInWords(QString::fromUtf16(c.currencyWord), QString::fromUtf16(c.groszWord),
                                c.groszAsDigits, c.x),
                  QString::fromUtf16(c.expected))
            << c.x;
}

// The codes are the first three letters of each digit's word, joined by '*': "zł" follows the
// whole part and "gr" follows exactly two grosz digits, so 3.4 gives "czt*zer" and 1.005 rounds up
// to "zer*jed".
TEST(CodedAmount, DigitCodes) {
    const WordsCase cases[] = {
        {1205.50, u"jed*dwa*zer*pie*zł*pie*zer*gr"},
        {0.0, u"zer*zł*zer*zer*gr"},
        {3.4, u"trz*zł*czt*zer*gr"},
        {67.89, u"sze*sie*zł*osi*dzi*gr"},
        {1.005, u"jed*zł*zer*jed*gr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codedAmount(engine::Currency::fromDouble(c.x)), QString::fromUtf16(c.expected))
            << c.x;
    // -125000 units is -12.50, and the minus comes before the first code with no '*'.
    EXPECT_EQ(codedAmount(engine::Currency::fromUnits(-125000)),
              QString::fromUtf16(u"-jed*dwa*zł*pie*zer*gr"));
}

}  // namespace
}  // namespace common
