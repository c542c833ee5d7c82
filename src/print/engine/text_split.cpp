/*
 * Cuts a text in two for a line that would not fit, at the separator nearest the middle. `p`
 * counts from 1, so `cut - 1` is the separator's index. For example, "abc def" (half 3, space at p
 * 4) gives "abc" and "def", and "ab-cd" gives "ab" and "-cd".
 */
#include "print/engine/text_split.h"

#include <cstdlib>

namespace print {

SplitText splitNearMiddle(const QString& text) {
    if (text.size() < 4)
        return {text, QString()};
    static const QString kSeparators = QStringLiteral(" ,-./:;");
    const qsizetype half = text.size() / 2;
    qsizetype cut = 0;  // 1-based position of the cut, 0 while none found
    for (qsizetype p = 1; p <= text.size(); ++p) {
        if (!kSeparators.contains(text.at(p - 1)))
            continue;
        // The comparison is strict, so of two separators equally near the middle the earlier one
        // is kept.
        if (cut == 0 || std::llabs(half - p) < std::llabs(half - cut))
            cut = p;
    }
    if (cut == 0 || 2 * std::llabs(cut - half) > half)
        cut = half;
    const qsizetype secondStart = text.at(cut - 1) == QLatin1Char(' ') ? cut : cut - 1;
    return {text.left(cut - 1), text.mid(secondStart)};
}

}  // namespace print
