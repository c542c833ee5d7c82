/*
 * Validates Polish PESEL, NIP, REGON and bank account numbers by their check digits, and builds,
 * recognises and strips the labelled PESEL and REGON forms. Each validator first removes the
 * separators it tolerates. weightedSum then rejects a wrong length or any non-digit and weights
 * every digit but the last. The validator turns that sum into the expected check digit and
 * compares it with the last digit.
 */
#include "common/identifiers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace common {
namespace {

QString without(const QString& text, std::initializer_list<QChar> dropped) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (std::find(dropped.begin(), dropped.end(), c) == dropped.end())
            out.append(c);
    return out;
}

bool isAsciiDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The weighted digit sum of the first weights.size() characters, or -1 when the text is not
// exactly expectedLength ASCII digits.
int weightedSum(const QString& digits, qsizetype expectedLength, std::span<const int> weights) {
    // Length is checked first so the weight loop never reads past the text; an empty text fails
    // here, though isAsciiDigits alone would accept it.
    if (digits.size() != expectedLength || !isAsciiDigits(digits))
        return -1;
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (digits.at(static_cast<qsizetype>(i)).unicode() - u'0') * weights[i];
    return sum;
}

// The size must exceed two, so a bare "PL" is returned unchanged and then fails the digit test.
QString withoutCountryCode(QString digits) {
    if (digits.size() > 2 && digits.left(2).compare(u"PL", Qt::CaseInsensitive) == 0)
        digits.remove(0, 2);
    return digits;
}

int lastDigit(const QString& digits) {
    return digits.back().unicode() - u'0';
}

QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out.append(c);
    return out;
}

// The rest after a "label:" or "label" prefix of the text with leading blanks removed and taken
// in capitals; false when the text carries neither.
bool afterLabel(const QString& text, const QString& label, QString* rest) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    const QString upper = text.mid(i).toUpper();
    // The colon form is tried first; otherwise "PESEL:" would match the bare label and leave a
    // rest starting with a colon, which no validator accepts.
    if (upper.startsWith(label + u':')) {
        *rest = upper.mid(label.size() + 1);
        return true;
    }
    if (upper.startsWith(label)) {
        *rest = upper.mid(label.size());
        return true;
    }
    return false;
}

}  // namespace

bool isValidPESEL(const QString& text) {
    static constexpr std::array<int, 10> kWeights = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    const QString digits = without(text, {u' '});
    const int sum = weightedSum(digits, 11, kWeights);
    if (sum < 0)
        return false;
    // E.g. a sum of 101 leaves 1 and asks for check digit 9; a sum of 100 asks for 0.
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return lastDigit(digits) == check;
}

bool isValidNIP(const QString& text) {
    static constexpr std::array<int, 9> kWeights = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    const QString digits = withoutCountryCode(without(text, {u' ', u'-'}));
    const int sum = weightedSum(digits, 10, kWeights);
    if (sum < 0)
        return false;
    // E.g. a sum of 123 leaves 2, so the last digit must be 2; a remainder of 10 can match no
    // single digit and is refused outright.
    const int check = sum % 11;
    return check != 10 && lastDigit(digits) == check;
}

bool isValidREGON(const QString& text) {
    static constexpr std::array<int, 8> kWeights = {8, 9, 2, 3, 4, 5, 6, 7};
    const QString digits = without(text, {u' '});
    const int sum = weightedSum(digits, 9, kWeights);
    if (sum < 0)
        return false;
    // A remainder of 10 becomes 0: a sum of 142 leaves 10, so the check digit must be 0.
    return lastDigit(digits) == sum % 11 % 10;
}

bool isPESELEntry(const QString& text) {
    QString rest;
    return afterLabel(text, QStringLiteral("PESEL"), &rest) && isValidPESEL(rest);
}

bool isREGONEntry(const QString& text) {
    QString rest;
    return afterLabel(text, QStringLiteral("REGON"), &rest) && isValidREGON(rest);
}

QString formatPESELEntry(const QString& text) {
    return QStringLiteral("PESEL:") + digitsOf(text);
}

QString formatREGONEntry(const QString& text) {
    return QStringLiteral("REGON: ") + digitsOf(text);
}

QString stripIdPrefix(const QString& text) {
    // Matching is case-sensitive, and the colon forms come first so the colon goes with the label;
    // "REGON: 123" leaves " 123" with its blank.
    for (const char16_t* prefix : {u"PESEL:", u"REGON:", u"PESEL", u"REGON"}) {
        const QString p = QString::fromUtf16(prefix);
        if (text.startsWith(p))
            return text.mid(p.size());
    }
    return text;
}

NRBCheck checkNRB(const QString& text) {
    static constexpr qsizetype kLength = 26;
    const QString digits = withoutCountryCode(without(text, {u' '}));
    if (digits.size() != kLength || !isAsciiDigits(digits))
        return NRBCheck::NotNRB;
    // The IBAN with its first four characters moved to the end and the letters of "PL" written
    // as 25 and 21 leaves 1 modulo 97.
    const QString rearranged = digits.mid(2) + QStringLiteral("2521") + digits.left(2);
    // Reduces the 30-digit number one digit at a time, so rest stays below 97 and rest * 10 + 9
    // never exceeds 969, well within int.
    int rest = 0;
    for (QChar c : rearranged)
        rest = (rest * 10 + (c.unicode() - u'0')) % 97;
    return rest == 1 ? NRBCheck::Valid : NRBCheck::WrongCheckDigits;
}

}  // namespace common
