/*
 * Writes amounts of money in Polish words, with the grammatical form chosen by the number.
 * numberWords spells 0 to 999. wordsOf splits the whole złoty into groups of three digits, spells
 * each group with its scale word and always ends with the grosze. spelledOut adds a leading minus
 * and the optional replacements: digits for the grosze and other currency and grosz words. The two
 * amountInWords entry points only turn their argument into rounded parts, and codedAmount writes
 * each digit as a short code instead.
 */
#include "common/amount_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace common {
namespace {

constexpr std::array<const char16_t*, 10> kHundreds = {
    u"",        u"sto",      u"dwieście",  u"trzysta",  u"czterysta",
    u"pięćset", u"sześćset", u"siedemset", u"osiemset", u"dziewięćset"};

constexpr std::array<const char16_t*, 20> kUnits = {
    u"zero",       u"jeden",      u"dwa",          u"trzy",        u"cztery",
    u"pięć",       u"sześć",      u"siedem",       u"osiem",       u"dziewięć",
    u"dziesięć",   u"jedenaście", u"dwanaście",    u"trzynaście",  u"czternaście",
    u"piętnaście", u"szesnaście", u"siedemnaście", u"osiemnaście", u"dziewiętnaście"};

constexpr std::array<const char16_t*, 10> kTens = {u"",
                                                   u"",
                                                   u"dwadzieścia",
                                                   u"trzydzieści",
                                                   u"czterdzieści",
                                                   u"pięćdziesiąt",
                                                   u"sześćdziesiąt",
                                                   u"siedemdziesiąt",
                                                   u"osiemdziesiąt",
                                                   u"dziewięćdziesiąt"};

// Scale words by grammatical form: for one; two to four; five and more.
struct ScaleWords {
    const char16_t* one;
    const char16_t* few;
    const char16_t* many;
};

// Positions from the largest group down: 10^12, 10^9, 10^6, 10^3, złoty, grosz.
constexpr std::array<ScaleWords, 6> kScales = {{
    {u"bilion", u"biliony", u"bilionów"},
    {u"miliard", u"miliardy", u"miliardów"},
    {u"milion", u"miliony", u"milionów"},
    {u"tysiąc", u"tysiące", u"tysięcy"},
    {u"złoty", u"złote", u"złotych"},
    {u"grosz", u"grosze", u"groszy"},
}};
constexpr int kZlotyPosition = 4;
constexpr int kGroszPosition = 5;

const char16_t* scaleWord(const ScaleWords& words, int64_t number) {
    if (number == 1)
        return words.one;
    const int64_t last = number % 10;
    const int64_t lastTwo = number % 100;
    // 1 alone takes "one". A last digit of 2 to 4 outside the teens takes "few", e.g. 3, 22 or
    // 104. Anything else takes "many", e.g. 0, 5, 12, 21 or 111.
    if (last == 0 || last == 1 || (lastTwo >= 11 && lastTwo <= 19) || last >= 5)
        return words.many;
    return words.few;
}

// The amount rounded to grosze: its sign, whole złoty and grosze.
using ZlotyGrosz = engine::Currency::Parts;

const QString kTooLarge = QStringLiteral("za duża liczba");

QString wordsOf(const ZlotyGrosz& parts) {
    const int64_t whole = static_cast<int64_t>(parts.whole);
    const int64_t grosz = static_cast<int64_t>(parts.fraction);

    std::array<int64_t, 6> numbers{};
    int64_t rest = whole;
    // Fills the groups from złoty upward: 1 234 567 gives numbers[2]=1, numbers[3]=234 and
    // numbers[4]=567.
    for (int pos = kZlotyPosition; pos >= 0; --pos) {
        numbers[static_cast<size_t>(pos)] = rest % 1000;
        rest /= 1000;
    }
    // Anything left after five groups means the whole is 10^15 or more.
    if (rest != 0)
        return kTooLarge;
    numbers[kGroszPosition] = grosz;

    QString out;
    for (int pos = 0; pos < 6; ++pos) {
        const int64_t number = numbers[static_cast<size_t>(pos)];
        // When the whole złoty end in a zero group, e.g. 1000, that group is skipped, so "złotych"
        // is added here: 1000.05 reads "jeden tysiąc złotych pięć groszy".
        if (pos == kGroszPosition && numbers[kZlotyPosition] == 0 && whole != 0)
            out += QStringLiteral(" złotych");
        // Zero groups are skipped, with two exceptions: the grosze are always written, and the
        // złoty group is written when the whole is 0, which gives "zero złotych".
        const bool written =
            number != 0 || pos == kGroszPosition || (pos == kZlotyPosition && whole == 0);
        if (!written)
            continue;
        if (!out.isEmpty())
            out += u' ';
        // numberWords ends with a space, so the scale word is appended straight after it.
        out += numberWords(static_cast<int>(number));
        const ScaleWords& words = kScales[static_cast<size_t>(pos)];
        if (pos == kZlotyPosition && number == 1 && whole != 1)
            out += QString::fromUtf16(words.many);  // "tysiąc jeden złotych", never "złoty"
        else
            out += QString::fromUtf16(scaleWord(words, number));
    }
    return out;
}

// The start of the first złoty word and its length: "złotych" before "złoty"/"złote".
qsizetype findZlotyWord(const QString& text, qsizetype* length) {
    qsizetype at = text.indexOf(QStringLiteral("złotych"));
    if (at >= 0) {
        *length = 7;
        return at;
    }
    const qsizetype a = text.indexOf(QStringLiteral("złoty"));
    const qsizetype b = text.indexOf(QStringLiteral("złote"));
    // Takes the earlier of the two hits, or -1 when neither occurs.
    at = a < 0 ? b : (b < 0 ? a : std::min(a, b));
    *length = 5;
    return at;
}

// The words of an amount already rounded to grosze, with the replacements asked for.
QString spelledOut(const QString& currencyWord, const QString& groszWord, bool groszAsDigits,
                   const ZlotyGrosz& parts) {
    // A negative amount is spelled with the flag cleared, so the minus appears once.
    if (parts.negative)
        return QStringLiteral("minus ") + spelledOut(currencyWord, groszWord, groszAsDigits,
                                                     {false, parts.whole, parts.fraction});
    QString out = wordsOf(parts);
    // The too-large text has no złoty or grosz word, so no replacement is tried.
    if (out == kTooLarge)
        return out;

    if (groszAsDigits) {
        qsizetype length = 0;
        const qsizetype at = findZlotyWord(out, &length);
        if (at >= 0)
            out.truncate(at + length);
        // Everything after the złoty word is dropped, and the grosze follow as unpadded digits: 5
        // grosze give "5/100".
        out += u' ' + QString::number(parts.fraction) + QStringLiteral("/100");
    }
    if (!currencyWord.isEmpty()) {
        qsizetype length = 0;
        const qsizetype at = findZlotyWord(out, &length);
        // Only the first złoty word is replaced.
        if (at >= 0)
            out.replace(at, length, currencyWord);
    }
    if (!groszWord.isEmpty() && !groszAsDigits) {
        for (const char16_t* word : {u"groszy", u"grosze", u"grosz"}) {
            const QString w = QString::fromUtf16(word);
            if (out.endsWith(w)) {
                // Only a grosz word at the very end is replaced, and only once.
                out.replace(out.size() - w.size(), w.size(), groszWord);
                break;
            }
        }
    }
    return out;
}

}  // namespace

QString numberWords(int n) {
    // The output carries a trailing space and is empty outside 0 to 999; 215 gives "dwieście
    // piętnaście ".
    if (n < 0 || n > 999)
        return QString();
    if (n == 0)
        return QStringLiteral("zero ");
    QString out;
    if (n > 99) {
        out += QString::fromUtf16(kHundreds[static_cast<size_t>(n / 100)]) + u' ';
        n %= 100;
    }
    if (n > 19) {
        out += QString::fromUtf16(kTens[static_cast<size_t>(n / 10)]) + u' ';
        if (n % 10 > 0)
            out += QString::fromUtf16(kUnits[static_cast<size_t>(n % 10)]) + u' ';
    } else if (n > 0) {
        out += QString::fromUtf16(kUnits[static_cast<size_t>(n)]) + u' ';
    }
    return out;
}

QString amountInWords(const QString& currencyWord, const QString& groszWord, bool groszAsDigits,
                      engine::Currency x) {
    return spelledOut(currencyWord, groszWord, groszAsDigits, x.roundedParts(2));
}

QString amountInWords(const QString& currencyWord, const QString& groszWord, bool groszAsDigits,
                      double x) {
    // NaN reads as too large, with no minus.
    if (std::isnan(x))
        return kTooLarge;
    // An infinity also has a magnitude of at least 10^15, which is where wordsOf runs out of
    // groups.
    const double magnitude = std::fabs(x);
    // The minus comes first, so a large negative amount reads "minus za duża liczba".
    if (magnitude >= 1e15)
        return (x < 0 ? QStringLiteral("minus ") : QString()) + kTooLarge;
    // The whole złoty are exact in a double this small; the grosze come from the fraction, read
    // as the decimal it stands for.
    const double whole = std::trunc(magnitude);
    const ZlotyGrosz fraction = engine::Currency::fromDouble(magnitude - whole).roundedParts(2);
    // A fraction that rounds up carries into the złoty: 0.999 becomes 1 złoty and 0 grosze.
    const ZlotyGrosz parts{false, static_cast<uint64_t>(whole) + fraction.whole, fraction.fraction};
    // The minus is kept only when the rounded amount is not zero, so -0.001 reads "zero złotych
    // zero groszy".
    return spelledOut(
        currencyWord, groszWord, groszAsDigits,
        {x < 0 && (parts.whole != 0 || parts.fraction != 0), parts.whole, parts.fraction});
}

QString codedAmount(engine::Currency x) {
    static constexpr std::array<const char*, 10> kCodes = {"zer*", "jed*", "dwa*", "trz*", "czt*",
                                                           "pie*", "sze*", "sie*", "osi*", "dzi*"};
    const engine::Currency::Parts parts = x.roundedParts(2);
    // The grosze are padded to two digits, unlike the "/100" form of amountInWords.
    const QString plain = (parts.negative ? QStringLiteral("-") : QString()) +
                          QString::number(parts.whole) + u',' +
                          QString::number(parts.fraction).rightJustified(2, u'0');
    QString out;
    out.reserve(plain.size() * 4 + 2);
    // Each digit becomes its code and the decimal comma becomes "zł*"; the minus stays as it is.
    // So 12.05 gives "jed*dwa*zł*zer*pie*gr".
    for (QChar c : plain) {
        if (c >= u'0' && c <= u'9')
            out += QLatin1StringView(kCodes[static_cast<size_t>(c.unicode() - u'0')]);
        else if (c == u',')
            out += QStringLiteral("zł*");
        else
            out += c;
    }
    out += QStringLiteral("gr");
    return out;
}

}  // namespace common
