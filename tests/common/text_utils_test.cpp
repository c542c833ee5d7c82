/*
 * Table-driven tests for the plain-text helpers: trimming, blank and digit checks,
 * case-insensitive comparison, removing spaces, joining lines, the memo form with CR-separated
 * lines, counting lines, converting line breaks and splitting a text in two. The cases fix the
 * edge behaviour: which characters count as blank, how trailing empty lines are dropped, how the
 * memo form reads back, and which separator a split picks. Inputs are UTF-16 literals turned into
 * QString by q, so Polish letters and no-break spaces reach the helpers exactly.
 */
#include "common/text_utils.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// One case: the input text and the expected output.
struct TextCase {
    const char16_t* text;
    const char16_t* expected;
};

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Only spaces are cut at both ends. Tabs and line breaks stay, and a text of spaces becomes empty.
TEST(Trim, OnlyBlanks) {
    const TextCase cases[] = {
        {u"  a b  ", u"a b"},
        {u"", u""},
        {u"   ", u""},
        {u"\ta\r\n", u"\ta\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trim(q(c.text)), q(c.expected));
}

// Trailing spaces and CR/LF are cut, and a tab stops the cut. A text made only of spaces and line
// breaks is returned unchanged, not emptied.
TEST(TrimRightBlank, CutsTrailingBlanksAndLineBreaks) {
    const TextCase cases[] = {
        {u"Rachunek \r\n \r\n", u"Rachunek"},
        {u"  a b", u"  a b"},
        {u"a\tb\t ", u"a\tb\t"},
        {u" \r\n", u" \r\n"},  // nothing else: unchanged
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimRightBlank(q(c.text)), q(c.expected));
}

// Blank means empty or only spaces and line breaks, so a tab is not blank. isBlankOrStars also
// allows '*'. isDigits takes only ASCII 0–9, so Arabic-Indic digits fail. The empty text passes
// all three checks.
TEST(BlankTests, WhatCountsAsEmpty) {
    const struct {
        const char16_t* text;
        bool blank;
        bool blankOrStars;
        bool digits;
    } cases[] = {
        {u"", true, true, true},        {u" \r\n", true, true, false},
        {u" * ", false, true, false},   {u"*a", false, false, false},
        {u"\t", false, false, false},   {u"0123456789", false, false, true},
        {u"12 3", false, false, false}, {u"١٢", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isBlank(q(c.text)), c.blank) << q(c.text).toStdString();
        EXPECT_EQ(isBlankOrStars(q(c.text)), c.blankOrStars) << q(c.text).toStdString();
        EXPECT_EQ(isDigits(q(c.text)), c.digits) << q(c.text).toStdString();
    }
}

// Polish letters fold in both directions, but ß does not match "SS", and texts of different length
// never match.
TEST(SameTextIgnoreCase, PolishLettersAndLength) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool same;
    } cases[] = {
        {u"zażółć", u"ZAŻÓŁĆ", true}, {u"Łódź", u"łÓDŹ", true}, {u"abc", u"abd", false},
        {u"ß", u"SS", false},         {u"", u"", true},         {u"a", u"a ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameTextIgnoreCase(q(c.a), q(c.b)), c.same);
}

// removeSpaces keeps the dash; removeSpacesAndDashes drops both.
TEST(RemoveSpaces, AndDashes) {
    EXPECT_EQ(removeSpaces(q(u" 12 34-56 ")), q(u"1234-56"));
    EXPECT_EQ(removeSpacesAndDashes(q(u"12 1020-3456 7890")), q(u"12102034567890"));
}

// A CR LF pair becomes a space and runs of spaces shrink to one. Leading spaces and line breaks
// go, while a trailing space stays. A bare LF is removed without a space, so "a\nb" becomes "ab".
TEST(JoinLines, OneLine) {
    const TextCase cases[] = {
        {u"Firma\r\nHandlowa\r\n", u"Firma Handlowa "},
        {u"  a   b", u"a b"},
        {u"\r\n\r\na", u"a"},
        {u"a\nb", u"ab"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinLines(q(c.text)), q(c.expected));
}

// LF and CR LF each become one CR, and a single trailing break is dropped. Inner empty lines are
// kept, so "a\n\n" keeps one CR.
TEST(MemoText, JoinsLinesWithCr) {
    const TextCase cases[] = {
        {u"a\nb", u"a\rb"},     {u"a\nb\n", u"a\rb"}, {u"a\r\nb\r\n", u"a\rb"},
        {u"a\n\nb", u"a\r\rb"}, {u"a\n\n", u"a\r"},   {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memoText(q(c.text)), q(c.expected));
}

// Lines are split at CR, and an LF after the CR is skipped. Reading stops after n lines and
// trailing empty lines are dropped. An empty text or n of 0 gives an empty list.
TEST(MemoLines, ReadsAtMostNLinesWithoutTrailingEmptyOnes) {
    const struct {
        const char16_t* text;
        int n;
        QStringList expected;
    } cases[] = {
        {u"a\rb\rc", 5, {"a", "b", "c"}},
        {u"a\rb\rc", 2, {"a", "b"}},
        {u"a\r\rb\r\r", 5, {"a", "", "b"}},
        {u"a\r\nb", 5, {"a", "b"}},
        {u"", 5, {}},
        {u"a", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memoLines(q(c.text), c.n), c.expected) << c.n;
}

// An empty line inside the text survives the round trip through the memo form.
TEST(MemoLines, ReadsBackWhatMemoTextStored) {
    const QString plain = q(u"Pole 1\nlinia druga\n\nczwarta");
    EXPECT_EQ(memoLines(memoText(plain), 5).join(u'\n'), plain);
}

// Each CR, LF or CR LF separates lines. Trailing lines holding only blanks are not counted, and
// any text, even an empty one, counts as one line.
TEST(LineCount, CountsEveryKindOfLineBreakButNotTrailingOnes) {
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"", 1},        {u"  \r\n", 1},     {u"a", 1},          {u"a\r\nb", 2},
        {u"a\rb\nc", 3}, {u"a\r\n\r\n ", 1}, {u"a\r\n\r\nb", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineCount(q(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// The two conversions undo each other, empty lines included.
TEST(LineBreaks, StoredAndTypedFormsReadBack) {
    EXPECT_EQ(lfToCrLf("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(crLfToLf(lfToCrLf("a\n\nb")), "a\n\nb");
}

// The split takes the space or dash that makes the two parts most equal in length. For "Firma
// Handlowa Kowalski" the second space gives 14 and 8 against 5 and 17 for the first. A space is
// dropped, while a dash starts the second part. On a tie the earlier separator wins. Without a
// separator the text is cut in the middle, with the longer half second (5 characters give 2 and
// 3).
TEST(SplitInTwo, AtTheMostEvenSeparator) {
    const struct {
        const char16_t* text;
        const char16_t* first;
        const char16_t* second;
    } cases[] = {
        {u"Jan Kowalski", u"Jan", u"Kowalski"},
        {u"ab cd ef", u"ab", u"cd ef"},  // tie: the first
        {u"a b c", u"a", u"b c"},        // tie again
        {u"Firma Handlowa Kowalski", u"Firma Handlowa", u"Kowalski"},
        {u"Nowak-Kowalska", u"Nowak", u"-Kowalska"},
        {u"abcdef", u"abc", u"def"},
        {u"abcde", u"ab", u"cde"},
        {u"a", u"a", u""},
        {u"", u"", u""},
        {u" ", u" ", u""},
        {u"ab", u"a", u"b"},
    };
    for (const auto& c : cases) {
        const TwoParts parts = splitInTwo(q(c.text));
        EXPECT_EQ(parts.first, q(c.first)) << q(c.text).toStdString();
        EXPECT_EQ(parts.second, q(c.second)) << q(c.text).toStdString();
    }
}

// Only the first no-break space splits and is dropped; ordinary spaces never split. Without a
// no-break space everything stays in the first part.
TEST(SplitAtHardSpace, FirstNoBreakSpace) {
    const struct {
        const char16_t* text;
        const char16_t* first;
        const char16_t* second;
    } cases[] = {
        {u"ab\u00A0cd\u00A0ef", u"ab", u"cd\u00A0ef"},
        {u"ab cd", u"ab cd", u""},
        {u"\u00A0x", u"", u"x"},
    };
    for (const auto& c : cases) {
        const TwoParts parts = splitAtHardSpace(q(c.text));
        EXPECT_EQ(parts.first, q(c.first));
        EXPECT_EQ(parts.second, q(c.second));
    }
}

}  // namespace
}  // namespace common
