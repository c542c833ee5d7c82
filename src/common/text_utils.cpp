/*
 * Small string helpers for trimming, blank tests, case-insensitive comparison and removing
 * characters, and for moving multi-line texts between CR, CR LF and LF line breaks. Each function
 * stands alone and works character by character on the UTF-16 text; the blank tests count only
 * space, CR and LF as blanks.
 */
#include "common/text_utils.h"

#include <cstdlib>

namespace common {
namespace {

bool isLineBlank(QChar c) {
    return c == u' ' || c == u'\r' || c == u'\n';
}

QString withoutChars(const QString& text, QChar a, QChar b) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != a && c != b)
            out.append(c);
    return out;
}

}  // namespace

QString trim(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString trimRightBlank(const QString& text) {
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (!isLineBlank(text.at(i)))
            return text.left(i + 1);
    return text;
}

bool isBlank(const QString& text) {
    for (QChar c : text)
        if (!isLineBlank(c))
            return false;
    return true;
}

bool isBlankOrStars(const QString& text) {
    for (QChar c : text)
        if (!isLineBlank(c) && c != u'*')
            return false;
    return true;
}

bool isDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool sameTextIgnoreCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    // QChar::toUpper maps one code unit to one, which keeps the lengths equal and the comparison
    // position by position.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).toUpper() != b.at(i).toUpper())
            return false;
    return true;
}

QString removeSpaces(const QString& text) {
    // Passing the space twice makes withoutChars drop just that one character.
    return withoutChars(text, u' ', u' ');
}

QString removeSpacesAndDashes(const QString& text) {
    return withoutChars(text, u' ', u'-');
}

QString joinLines(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\n')
            continue;
        if (c == u'\r')
            c = u' ';
        // A blank is skipped at the start or right after another blank, so "a\r\nb" becomes "a b";
        // one trailing blank can remain, as "a \r\n" gives "a ".
        if (c == u' ' && (out.isEmpty() || out.back() == u' '))
            continue;
        out.append(c);
    }
    return out;
}

QString memoText(const QString& plainText) {
    QString out;
    out.reserve(plainText.size());
    for (qsizetype i = 0; i < plainText.size(); ++i) {
        const QChar c = plainText.at(i);
        // A CR LF pair collapses to the single CR its LF turns into: "a\r\nb\n" becomes "a\rb\r",
        // then "a\rb" once the final CR is cut; only one trailing CR is cut.
        if (c == u'\r' && i + 1 < plainText.size() && plainText.at(i + 1) == u'\n')
            continue;
        out.append(c == u'\n' ? QChar(u'\r') : c);
    }
    if (out.endsWith(u'\r'))
        out.chop(1);
    return out;
}

int lineCount(const QString& text) {
    if (isBlank(text))
        return 1;
    QString s = trimRightBlank(text);
    // CR LF must be replaced before lone CRs, or each CR LF would count as two breaks; "a\r\nb\r\n
    // " trims to "a\r\nb" and gives 2.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return static_cast<int>(s.count(u'\n')) + 1;
}

QString crLfToLf(const QString& stored) {
    QString s = stored;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QString lfToCrLf(const QString& typed) {
    QString s = typed;
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

QStringList memoLines(const QString& text, int n) {
    QStringList lines;
    if (n <= 0)
        return lines;
    // An empty text splits into one empty line, which the loop after this one removes, so the
    // result is an empty list.
    const QStringList all = withoutChars(text, u'\n', u'\n').split(u'\r');
    for (const QString& line : all) {
        if (lines.size() >= n)
            break;
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TwoParts splitInTwo(const QString& text) {
    const qsizetype length = text.size();
    if (length <= 1)
        return {text, QString()};
    // A separator at index i leaves i characters before it and length - i - 1 after it; the
    // most even split minimises |2i + 1 - length|.
    qsizetype best = -1;
    qsizetype bestDistance = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c != u' ' && c != u'-')
            continue;
        // E.g. "ab cd-ef" (length 8): the blank at 2 and the dash at 5 both give distance 3, and
        // the strict < keeps the blank, giving "ab" and "cd-ef".
        const qsizetype distance = std::abs(2 * i + 1 - length);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return {text.left(length / 2), text.mid(length / 2)};
    if (text.at(best) == u'-')
        return {text.left(best), text.mid(best)};
    return {text.left(best), text.mid(best + 1)};
}

TwoParts splitAtHardSpace(const QString& text) {
    const qsizetype at = text.indexOf(QChar(0xA0));
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}

}  // namespace common
