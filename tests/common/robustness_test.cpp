// Whatever a user types or a file holds, the helpers either answer or raise ConversionError;
// nothing else escapes and nothing crashes.

#include "common/amount_words.h"
#include "common/amounts.h"
#include "common/conversion_error.h"
#include "common/dates.h"
#include "common/formats.h"
#include "common/holidays.h"
#include "common/identifiers.h"
#include "common/password.h"
#include "common/text_utils.h"
#include "common/xml_text.h"
#include "settings_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace common {
namespace {

// Builds the hostile inputs: null and empty strings, lone signs and separators, labels without
// numbers, exponents far out of range, a hex float, impossible dates, full-width and Arabic-Indic
// digits, an emoji with Polish letters, a no-break space, a lone surrogate and a NUL. Very long
// runs of digits, zeros, dashes and spaces test length handling.
std::vector<QString> garbageTexts() {
    std::vector<QString> texts = {
        QString(),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral("-"),
        QStringLiteral("--"),
        QStringLiteral(","),
        QStringLiteral(",,"),
        QStringLiteral("%"),
        QStringLiteral("PL"),
        QStringLiteral("PESEL"),
        QStringLiteral("PESEL:"),
        QStringLiteral("REGON"),
        QStringLiteral("1e99999"),
        QStringLiteral("-1e-99999"),
        QStringLiteral("0x1p3"),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral("  .  .  "),
        QStringLiteral("99.99.9999"),
        QStringLiteral("1.1.1"),
        QStringLiteral("x.y.z"),
        QString::fromUtf16(u"１２３,４"),
        QString::fromUtf16(u"٣٤%"),
        QString::fromUtf16(u"😀 Łódź ß"),
        QString::fromUtf16(u"ZW\u00A0NP"),
        QString(1, QChar(0xD800)),  // a lone surrogate
        QString(1, QChar(0)),
        QString(100000, u'9'),
        QString(400, u'9') + QStringLiteral(",5"),
        QStringLiteral("0,") + QString(500, u'0') + QStringLiteral("1"),
        QString(10000, u'-'),
        QString(5000, u' ') + QStringLiteral("a"),
    };
    // The last text holds every UTF-16 code unit from 0 to 0x2FF in order. This sends control
    // characters, ASCII, Latin-1 and the Latin Extended ranges through every helper in one string.
    QString allCodes;
    for (char16_t u = 0; u < 0x300; ++u)
        allCodes.append(QChar(u));
    texts.push_back(allCodes);
    return texts;
}

// Runs f and fails the test when it raises anything but ConversionError.
void onlyConversionError(const char* what, const QString& text, const std::function<void()>& f) {
    // ConversionError is caught and ignored. Any other exception is recorded with ADD_FAILURE
    // rather than rethrown, so the loop carries on with the remaining texts.
    try {
        f();
    } catch (const ConversionError&) {
    } catch (const std::exception& e) {
        // Only the first 40 characters of the text are printed, so the 100000-character inputs do
        // not flood the output.
        ADD_FAILURE() << what << " raised " << e.what() << " for " << text.left(40).toStdString();
    } catch (...) {
        ADD_FAILURE() << what << " raised an unknown exception for " << text.left(40).toStdString();
    }
}

// Every text is tried under both date separators, because date parsing depends on the program-wide
// separator. SettingsGuard puts the separator and the today date back when the test ends, so later
// tests start from the defaults.
TEST(Robustness, TextsNeverEscapeAsOtherErrors) {
    testing::SettingsGuard guard;
    for (QChar separator : {QChar(u'.'), QChar(u'/')}) {
        setDateSeparator(separator);
        for (const QString& t : garbageTexts()) {
            // The parsers may refuse a text, but only with ConversionError. Any other exception is
            // a failure.
            onlyConversionError("parseAmount", t, [&] { parseAmount(t); });
            onlyConversionError("textToFloat", t, [&] { textToFloat(t); });
            onlyConversionError("vatRateCode", t, [&] { vatRateCode(t); });
            onlyConversionError("vatRatePercent", t, [&] { vatRatePercent(t); });
            onlyConversionError("parseDate", t, [&] { parseDate(t); });
            onlyConversionError("parseDateWord", t, [&] { parseDateWord(t); });

            // These never raise at all.
            EXPECT_NO_THROW({
                isDateText(t, true);
                isDateText(t, false);
                isValidPESEL(t);
                isValidNIP(t);
                isValidREGON(t);
                isPESELEntry(t);
                isREGONEntry(t);
                formatPESELEntry(t);
                formatREGONEntry(t);
                stripIdPrefix(t);
                xmlText(t);
                xmlNumber(t);
                keepAlphanumeric(t);
                passwordDigest(t);
                trim(t);
                trimRightBlank(t);
                isBlank(t);
                isBlankOrStars(t);
                isDigits(t);
                sameTextIgnoreCase(t, t.toUpper());
                removeSpaces(t);
                removeSpacesAndDashes(t);
                joinLines(t);
                memoText(t);
                memoLines(t, 5);
                memoLines(t, -1);
                splitInTwo(t);
                splitAtHardSpace(t);
            }) << t.left(40).toStdString();
        }
    }
}

// Non-finite values, the extremes of double, subnormals, values at the edge of the 64-bit integer
// range, a large amount with cents and negative zero go through several helpers. These are
// rounding, amount in words, and the date and time conversions that read a double as a date. None
// may raise.
TEST(Robustness, NumbersNeverRaise) {
    testing::SettingsGuard guard;
    const double values[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        1e300,
        -1e300,
        9.2233720368547758e18,
        -9.2233720368547758e18,
        999999999999999.99,
        -0.0,
    };
    // Only roundAmount takes the number of decimals. The other calls simply repeat on each of the
    // three passes.
    for (int decimals : {2, 3, 4}) {
        for (double x : values) {
            EXPECT_NO_THROW({
                roundAmount(x, decimals);
                amountInWords(QString(), QString(), false, x);
                amountInWords(QStringLiteral("EUR"), QStringLiteral("ct"), true, x);
                dateOf(x);
                timeOf(x);
                formatDate(x);
                formatDateISO(x);
                formatDateUnderscore(x);
                formatTime(x);
                yearOf(x);
                monthOf(x);
            }) << x;
        }
    }
    // Each whole number is passed as year, month and day at once, so impossible months, days and
    // years reach the number-word and calendar helpers.
    for (int n : {std::numeric_limits<int>::min(), -1, 1000, std::numeric_limits<int>::max()}) {
        EXPECT_NO_THROW({
            numberWords(n);
            daysInMonth(n, n);
            easterDates(n);
            isHoliday(n, n, n);
        }) << n;
    }
}

// Infinity and NaN both come out as the same fixed phrase rather than as digits or an exception.
TEST(Robustness, NonFiniteAmountsAreNamed) {
    EXPECT_EQ(amountInWords(QString(), QString(), false, std::numeric_limits<double>::infinity()),
              QStringLiteral("za duża liczba"));
    EXPECT_EQ(amountInWords(QString(), QString(), false, std::numeric_limits<double>::quiet_NaN()),
              QStringLiteral("za duża liczba"));
}

// Writing an amount out never raises, also where rounding it goes past the largest amount.
TEST(Robustness, AmountsAtTheEndsOfTheRangeNeverRaise) {
    // The amounts at both ends of the range, the INT64_MIN unit count, minus one unit and the
    // default value are tried. formatAmount gets -1 to 5 decimals, so rounding the largest amount
    // up to fewer decimals is covered. The words and the coded form are checked too.
    const Currency values[] = {Currency::largest(), Currency::smallest(),
                               Currency::fromUnits(std::numeric_limits<int64_t>::min()),
                               Currency::fromUnits(-1), Currency()};
    for (const Currency x : values) {
        for (int decimals : {-1, 0, 2, 3, 4, 5}) {
            EXPECT_NO_THROW(formatAmount(x, decimals)) << x.toDecimalText() << " " << decimals;
        }
        EXPECT_NO_THROW({
            amountInWords(QString(), QString(), false, x);
            amountInWords(QStringLiteral("EUR"), QStringLiteral("ct"), true, x);
            codedAmount(x);
        }) << x.toDecimalText();
    }
}

}  // namespace
}  // namespace common
