#pragma once
// Reading the cash printouts back from the recorded pages: which texts a page holds and where.

#include <QStringList>

#include <optional>

#include "print/engine/recorded_items.h"

namespace print::cash::testing {

inline QStringList textsOf(const TRyPrinter& pr, int page) {
    QStringList out;
    for (const TextItem& t : print::testing::itemsOf<TextItem>(pr, page))
        out << t.text;
    return out;
}

// Every item drawing exactly `text` on the page, in drawing order.
inline std::vector<TextItem> itemsWithText(const TRyPrinter& pr, int page, const QString& text) {
    std::vector<TextItem> out;
    for (const TextItem& t : print::testing::itemsOf<TextItem>(pr, page))
        if (t.text == text)
            out.push_back(t);
    return out;
}

// The text drawn right after `label` on the page (the value of a label-value pair).
inline std::optional<QString> textAfter(const TRyPrinter& pr, int page, const QString& label) {
    const QStringList texts = textsOf(pr, page);
    const qsizetype at = texts.indexOf(label);
    if (at < 0 || at + 1 >= texts.size())
        return std::nullopt;
    return texts.at(at + 1);
}

}  // namespace print::cash::testing
