/*
 * Reads and writes money amounts, prices, quantities and VAT rate texts. asciiNumber checks a text
 * against the one accepted number form and rewrites it as ASCII with a point. textToFloat passes
 * that result to std::from_chars, and textToCurrency passes it to Currency::fromDecimalText, so
 * both accept exactly the same texts. Each failure throws ConversionError carrying the text as
 * given. parseAmount, vatRateCode and vatRatePercent strip or classify their text before reading
 * it through textToCurrency.
 */
#include "common/amounts.h"

#include "common/conversion_error.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace common {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void throwNotAFloat(const QString& text) {
    throw ConversionError(text,
                          QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// The number of textToFloat's form as plain ASCII with a point, for the readers below: the
// standard converters either depend on the C locale or accept forms we do not ("inf", hex).
std::string asciiNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only the plain blank is trimmed at either end; a tab or a blank between digits is left in
    // and later refused.
    while (i < n && text.at(i) == u' ')
        ++i;
    qsizetype end = n;
    while (end > i && text.at(end - 1) == u' ')
        --end;

    std::string ascii;
    ascii.reserve(static_cast<size_t>(end - i));
    // A leading "+" is dropped and "-" kept, so "+5" gives "5" and "-,5" gives "-.5".
    if (i < end && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-')
            ascii.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < end && isAsciiDigit(text.at(i))) {
        ascii.push_back(static_cast<char>(text.at(i).unicode()));
        ++mantissaDigits;
        ++i;
    }
    if (i < end && text.at(i) == kDecimalSeparator) {
        ascii.push_back('.');
        ++i;
        while (i < end && isAsciiDigit(text.at(i))) {
            ascii.push_back(static_cast<char>(text.at(i).unicode()));
            ++mantissaDigits;
            ++i;
        }
    }
    // Digits on both sides of the comma count together, so "5," and ",5" read, while "," or "-"
    // alone throws.
    if (mantissaDigits == 0)
        throwNotAFloat(text);
    if (i < end && (text.at(i) == u'E' || text.at(i) == u'e')) {
        ascii.push_back('e');
        ++i;
        if (i < end && (text.at(i) == u'+' || text.at(i) == u'-')) {
            ascii.push_back(static_cast<char>(text.at(i).unicode()));
            ++i;
        }
        int exponentDigits = 0;
        while (i < end && isAsciiDigit(text.at(i))) {
            ascii.push_back(static_cast<char>(text.at(i).unicode()));
            ++exponentDigits;
            ++i;
        }
        // An exponent mark must have digits after it: "1E" and "1E+" throw.
        if (exponentDigits == 0)
            throwNotAFloat(text);
    }
    // Anything left over throws, such as the second comma of "1,2,3" or the inner blank of "1
    // 000".
    if (i != end)
        throwNotAFloat(text);
    return ascii;
}

}  // namespace

double textToFloat(const QString& text) {
    const std::string ascii = asciiNumber(text);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports a value beyond double's range as an error, so "1E400" throws as well.
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        throwNotAFloat(text);
    return value;
}

Currency textToCurrency(const QString& text) {
    if (const std::optional<Currency> c = Currency::fromDecimalText(asciiNumber(text)))
        return *c;
    throw ConversionError(text, QStringLiteral("'%1' is out of the range of amounts").arg(text));
}

double roundAmount(double x, int decimals) {
    const std::optional<Currency> c = Currency::tryFromDouble(x);
    // A double that no Currency holds cannot be rounded exactly and comes back unchanged.
    if (!c)
        return x;
    return c->rounded(decimals).toDouble();
}

QString formatAmount(Currency x, int decimals) {
    const Currency::Parts parts = x.roundedParts(decimals);
    const QString whole = QString::number(parts.whole);
    QString out;
    out.reserve(whole.size() + whole.size() / 3 + Currency::kDecimals + 2);
    if (parts.negative)
        out.append(u'-');
    for (qsizetype k = 0; k < whole.size(); ++k) {
        // A separator goes before each digit that has a multiple of three digits after it:
        // "1234567" gets one before k=1 and k=4, giving "1 234 567".
        if (k > 0 && (whole.size() - k) % 3 == 0)
            out.append(kThousandSeparator);
        out.append(whole.at(k));
    }
    // Decimals above Currency::kDecimals are capped, and a negative count shows no decimal part at
    // all.
    const int shown = std::clamp(decimals, 0, Currency::kDecimals);
    if (shown > 0) {
        out.append(kDecimalSeparator);
        // The padding keeps leading zeros of the fraction: a fraction of 5 with two decimals is
        // written "05".
        out.append(QString::number(parts.fraction).rightJustified(shown, u'0'));
    }
    return out;
}

Currency parseAmount(const QString& text) {
    QString kept;
    for (QChar c : text)
        if (c == u'-' || isAsciiDigit(c) || c == kDecimalSeparator)
            kept.append(c);
    // A text with nothing to keep, such as "" or "abc", reads as a zero amount instead of
    // throwing.
    if (kept.isEmpty())
        return Currency();
    return textToCurrency(kept);
}

int vatRateCode(const QString& text) {
    // The prefixes are tested before any reading, so "-5%" gives -1 and not -500.
    if (text.startsWith(u'Z') || text.startsWith(u'-'))
        return -1;
    if (text.startsWith(u'N'))
        return -10;
    if (text.startsWith(u'B'))
        return -10000;
    // The percentage in hundredths is the code.
    const Currency percent = textToCurrency(text.chopped(text.isEmpty() ? 0 : 1)).rounded(2);
    const int64_t code = percent.units() / (Currency::kScale / 100);
    // Codes are stored in 16 bits, so any percentage beyond ±327.67 is refused.
    if (code < -32768 || code > 32767)
        throw ConversionError(text, QStringLiteral("'%1' is not a valid VAT rate").arg(text));
    return static_cast<int>(code);
}

Currency vatRatePercent(const QString& text) {
    // "B" (no rate) is stored as a negative code like the others, and every negative code counts
    // as rate 0; raising here would break pricing on a line whose rate is "brak".
    if (text.startsWith(u'-') || text.startsWith(u'N') || text.startsWith(u'Z') ||
        text.startsWith(u'B'))
        return Currency();
    // The same chopping as in vatRateCode applies here, so "8%" gives 8.
    return textToCurrency(text.chopped(text.isEmpty() ? 0 : 1));
}

QString formatQuantity(Currency x) {
    // toDecimalText writes a point, which is swapped for the program's decimal comma.
    return QString::fromStdString(x.toDecimalText()).replace(QLatin1Char('.'), kDecimalSeparator);
}

}  // namespace common
