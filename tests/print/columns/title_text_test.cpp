/*
 * Runs titleFromEditor over a table of typed texts and expects line feeds to become CR LF pairs,
 * any third line to be dropped, the result to be cut to twenty-five characters without keeping
 * part of a line break, and a null string to stay null.
 */
#include <gtest/gtest.h>

#include "print/columns/title_text.h"

using print::columns::titleFromEditor;

TEST(ColumnTitle, EditorTextBecomesATitleOfTwoLinesAndTwentyFiveCharacters) {
    // Counting CR LF as two characters, "bez po" plus a break reaches 26, so the cut at 25 falls
    // between CR and LF; "bez p" plus a break is exactly 25, while "bez", a break and "xy" fit and
    // survive.
    const struct {
        QString typed;
        QString title;
    } cases[] = {
        {u"Cena"_qs, u"Cena"_qs},
        {u"Cena\nnetto"_qs, u"Cena\r\nnetto"_qs},
        {u"Cena\nnetto\nza sztukę"_qs, u"Cena\r\nnetto"_qs},
        {u"Cena\r\nnetto"_qs, u"Cena\r\nnetto"_qs},
        {u"Wartość sprzedaży bez podatku"_qs, u"Wartość sprzedaży bez pod"_qs},
        // A cut between CR and LF, or just after them, leaves no line break behind.
        {u"Wartość sprzedaży bez po\nx"_qs, u"Wartość sprzedaży bez po"_qs},
        {u"Wartość sprzedaży bez p\nx"_qs, u"Wartość sprzedaży bez p"_qs},
        {u"Wartość sprzedaży bez\nxy"_qs, u"Wartość sprzedaży bez\r\nxy"_qs},
        {u"\nnetto"_qs, u"\r\nnetto"_qs},
        {QString(), QString()},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(titleFromEditor(tc.typed), tc.title) << tc.typed.toStdString();
}
