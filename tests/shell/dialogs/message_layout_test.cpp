/*
 * Checks layoutMessage, which takes a message text, font metrics, a button size, a button count
 * and optionally a title width, and returns a MessageLayout. That layout holds the shown lines,
 * their rectangles, the window size and one or two button rectangles. The parameterised cases fix
 * how the text is cut into lines. The other tests pin the geometry: a 140-pixel minimum width,
 * 20-pixel side margins around the widest line, 8 pixels between the last line and the buttons,
 * and two buttons 10 pixels either side of the centre.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include <cstdlib>

#include "shell/dialogs/message_layout.h"

namespace shell {
namespace {

// Every test uses this 75 by 25 button unless a case gives its own, so expected numbers such as
// (140 - 75) / 2 = 32 come from it.
const QSize kButton(75, 25);

// A pixel-sized font gives the same metrics whatever the screen resolution, so widths measured in
// the tests agree with those measured inside layoutMessage.
QFontMetrics metrics() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    return QFontMetrics(font);
}

struct LinesCase {
    const char* name;
    QString text;
    QStringList expected;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MessageLines, CutAtBreaksWithoutEmptyLinesAndAtMostEight) {
    const LinesCase& c = GetParam();
    // Only the lines matter here, so one button is enough.
    EXPECT_EQ(layoutMessage(c.text, metrics(), kButton, 1).lines, c.expected);
}

// The cases show that CR, CRLF and LF all break a line, that runs of breaks and empty lines vanish
// without counting towards the limit, that a line holding only a blank is kept, and that lines
// after the eighth are lost.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageLines,
    ::testing::Values(LinesCase{"TenLinesShowTheFirstEight",
                                "l1\rl2\rl3\rl4\rl5\rl6\rl7\rl8\rl9\rl10",
                                {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"}},
                      LinesCase{"RunOfBreaksIsOneBreak", "Ala\r\r\rkot", {"Ala", "kot"}},
                      LinesCase{"EmptyLinesDoNotCountTowardsEight",
                                "\r1\r\r2\r3\r\r4\r5\r6\r7\r\r8\r9\r",
                                {"1", "2", "3", "4", "5", "6", "7", "8"}},
                      LinesCase{"SingleLine", "Brak nazwy firmy.", {"Brak nazwy firmy."}},
                      LinesCase{"LineFeedOfASystemErrorTextBreaksToo",
                                "Błąd:\r\nplik\nzajęty",
                                {"Błąd:", "plik", "zajęty"}},
                      LinesCase{"BlankLineIsKept", "a\r \rb", {"a", " ", "b"}},
                      LinesCase{"NothingToShow", "\r\r", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a short text the 140-pixel minimum decides the width, so the single button's left edge is
// (140 - 75) / 2 = 32, and the unused second button stays a null rectangle.
TEST(MessageLayout, OneButtonWindowIsAtLeast140WideWithTheButtonCentred) {
    const MessageLayout l = layoutMessage(QStringLiteral("Ok."), metrics(), kButton, 1);
    EXPECT_EQ(l.windowSize.width(), 140);
    EXPECT_EQ(l.firstButton.size(), kButton);
    EXPECT_EQ(l.firstButton.left(), (140 - 75) / 2);
    EXPECT_TRUE(l.secondButton.isNull());
}

TEST(MessageLayout, WindowIsAtLeastTheWidthOfItsTitle) {
    for (int buttons : {1, 2}) {
        // The fifth argument is the title's width; at 400 it outgrows both text and buttons, so
        // the window takes exactly that width.
        const MessageLayout l =
            layoutMessage(QStringLiteral("Ok."), metrics(), kButton, buttons, 400);
        EXPECT_EQ(l.windowSize.width(), 400) << buttons;
        // The buttons stay centred.
        const QRect& last = buttons == 1 ? l.firstButton : l.secondButton;
        // QRect::right() is left + width - 1, so 400 - right - 1 is the gap to the right edge; it
        // may differ from the left gap by one pixel when the leftover width is odd.
        EXPECT_LE(std::abs(l.firstButton.left() - (400 - last.right() - 1)), 1) << buttons;
        // Lines keep their 20-pixel left margin even when the title, not the text, widens the
        // window.
        EXPECT_EQ(l.lineRects.first().left(), 20);
    }
}

TEST(MessageLayout, WindowIsTheWidestLinePlus40) {
    const QString longLine = QStringLiteral(
        "Dla tej firmy należy wpisać dane potrzebne do "
        "wystawiania dokumentów i dokonać");
    const QFontMetrics fm = metrics();
    const int widest = fm.horizontalAdvance(longLine);
    // Makes sure the long line and not the 140 minimum decides the width, otherwise the check
    // below would prove nothing.
    ASSERT_GT(widest + 40, 140);
    for (int buttons : {1, 2}) {
        const MessageLayout l = layoutMessage(
            QStringLiteral("krótka\r") + longLine + QStringLiteral("\rx"), fm, kButton, buttons);
        EXPECT_EQ(l.windowSize.width(), widest + 40) << buttons;
        // Every line rectangle starts at the margin and is as wide as the widest line, not just as
        // wide as its own text.
        for (const QRect& r : l.lineRects) {
            EXPECT_EQ(r.left(), 20);
            EXPECT_EQ(r.width(), widest);
        }
    }
}

TEST(MessageLayout, HeightIsTextPlusTwiceTheButtonPlus16WithButtons8BelowTheLastLine) {
    const QFontMetrics fm = metrics();
    for (int count : {1, 3, 8}) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("wiersz %1").arg(i);
        const MessageLayout l = layoutMessage(lines.join(u'\r'), fm, kButton, 2);
        ASSERT_EQ(l.lineRects.size(), count);
        // Lines are stacked without gaps: each top is the previous top plus its height.
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(l.lineRects[i].top(), l.lineRects[i - 1].top() + l.lineRects[i - 1].height());
        // bottom() is top + height - 1, hence the + 1 when measuring the text block.
        const int textHeight = l.lineRects.last().bottom() + 1 - l.lineRects.first().top();
        EXPECT_EQ(l.windowSize.height(), textHeight + 2 * 25 + 16) << count;
        EXPECT_EQ(l.firstButton.top(), l.lineRects.last().bottom() + 1 + 8) << count;
        EXPECT_EQ(l.secondButton.top(), l.firstButton.top());
        // The margin above the text and the one below the buttons differ by a rounding at most.
        const int below = l.windowSize.height() - l.firstButton.bottom() - 1;
        EXPECT_LE(std::abs(l.lineRects.first().top() - below), 1);
    }
}

TEST(MessageLayout, TwoButtonsStand10PixelsEitherSideOfTheCentreLine) {
    struct Case {
        QString text;
        QSize button;
    };
    const QString wide = QStringLiteral(
        "Bez danych Administratora program nie będzie działał. Należy je wpisać teraz");
    for (const Case& c : {Case{QStringLiteral("Tak?"), kButton},
                          Case{QStringLiteral("Tak?"), QSize(90, 30)}, Case{wide, kButton}}) {
        const MessageLayout l = layoutMessage(c.text, metrics(), c.button, 2);
        const int width = l.windowSize.width();
        EXPECT_GE(width, 2 * c.button.width() + 50);
        // For the short question the width is 2 * 75 + 50 = 200 and the centre is 100. The first
        // button spans 15 to 89, so left + width is 90, and the second starts at 110, which leaves
        // 15 pixels on each outer side.
        const int centre = width / 2;
        EXPECT_EQ(l.firstButton.left() + l.firstButton.width(), centre - 10);
        EXPECT_EQ(l.secondButton.left(), centre + 10);
        EXPECT_EQ(l.firstButton.size(), c.button);
        EXPECT_EQ(l.secondButton.size(), c.button);
    }
    // A short question is exactly as wide as two buttons and their gaps need.
    EXPECT_EQ(layoutMessage(QStringLiteral("Tak?"), metrics(), kButton, 2).windowSize.width(),
              2 * 75 + 50);
}

}  // namespace
}  // namespace shell
