// What a page records: texts fitted into boxes and cells, the origin, shapes and the page state.

#include <gtest/gtest.h>

#include <QFontInfo>

#include <cmath>

#include "print/engine/fake_printer.h"
#include "print/engine/recorded_items.h"
#include "print/engine/ry_printer.h"
#include "print/engine/text_metrics.h"

namespace print {
namespace {

using testing::FakePrinter;
using testing::itemsOf;

// SetUp begins a document, so each test draws on page 1, and texts() reads page 1 unless told
// otherwise.
class Recording : public ::testing::Test {
  protected:
    void SetUp() override { engine.beginDocument(QStringLiteral("Faktura")); }
    std::vector<TextItem> texts(int page = 1) const { return itemsOf<TextItem>(engine, page); }

    FakePrinter printer;
    TRyPrinter engine{printer, false};
};

// The '|' splits the text into three lines. The box's middle is (1000 + 3000) / 2 = 2000, and a
// left-aligned line starts half an x's width inside the left edge.
TEST_F(Recording, TextBoxCentresItsLinesOnTheBoxMiddle) {
    engine.setFontSize(40);
    const int lh = engine.lineHeight();
    engine.textBox(1000, 1000, 9000, 3000, kAlignLeft, QStringLiteral("Jeden|Dwa|Trzy"));
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 3u);
    // The middle of three lines sits on the box's middle, the others 0.9 line heights apart.
    EXPECT_NEAR(lines[1].topLeft.y() + 0.9 * lh / 2, 2000 - 2, 1.0);
    EXPECT_NEAR(lines[1].topLeft.y() - lines[0].topLeft.y(), 0.9 * lh, 1.0);
    EXPECT_NEAR(lines[2].topLeft.y() - lines[1].topLeft.y(), 0.9 * lh, 1.0);
    EXPECT_EQ(lines[0].text, QStringLiteral("Jeden"));
    EXPECT_EQ(lines[0].topLeft.x(), 1000 + engine.textWidth(QStringLiteral("x")) / 2);
}

// Right alignment leaves the same half-x gap from the right edge, and centring puts the text's
// middle on (1000 + 9000) / 2 = 5000. Alignment 7 is none of the three and draws nothing. Each
// case sets its font again on its new page, because a new page starts from the default drawing
// state.
TEST_F(Recording, TextBoxPlacesOneLineByAlignment) {
    engine.setFontSize(40);
    const QString text = QStringLiteral("Razem");
    const int w = engine.textWidth(text);
    const int g = engine.textWidth(QStringLiteral("x")) / 2;
    const struct {
        int alignment;
        int left;  // -1: nothing drawn
    } cases[] = {
        {kAlignLeft, 1000 + g}, {kAlignRight, 9000 - g - w}, {kAlignCenter, 5000 - w / 2}, {7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        engine.newPage();
        engine.setFontSize(40);
        engine.textBox(1000, 1000, 9000, 3000, c.alignment, text);
        const auto lines = texts(engine.currentPage());
        if (c.left < 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].topLeft.x(), c.left);
        EXPECT_NEAR(lines[0].topLeft.y() + 0.9 * engine.lineHeight() / 2, 2000 - 2, 1.0);
    }
}

// The font shrinks to the largest size at which the text plus an x fits, so one size more must not
// fit. A 300-wide box fits no size and gets the floor of 3, a zero-wide box draws nothing, and the
// earlier size comes back afterwards.
TEST_F(Recording, TextBoxShrinksTheFontToFitButNotBelowThreeAndRestoresIt) {
    engine.setFontSize(40);
    const QString text = QStringLiteral("Przedsiębiorstwo Handlowe");
    const int narrow = engine.textWidth(text) / 2;
    engine.textBox(0, 0, narrow, 500, kAlignLeft, text);
    engine.textBox(0, 1000, 300, 1500, kAlignLeft, text);  // fits at no size
    engine.textBox(0, 2000, 0, 2500, kAlignLeft, text);    // no width: nothing drawn
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(lines[0].font.size, 40);
    EXPECT_LE(textWidth(lines[0].font, text + "x"), narrow);
    FontSetting oneLarger = lines[0].font;
    ++oneLarger.size;
    EXPECT_GT(textWidth(oneLarger, text + "x"), narrow);
    EXPECT_EQ(lines[1].font.size, 3);
    EXPECT_EQ(engine.fontSize(), 40);
}

// textBoxUpper upper-cases the Polish letters too. textBoxWrapped cuts the long text after its
// first word into two lines, the given 400 apart, and keeps it whole in a wide box.
TEST_F(Recording, TextBoxUpperAndWrappedCutOnlyWhatDoesNotFit) {
    engine.setFontSize(40);
    engine.textBoxUpper(0, 0, 20000, 500, kAlignLeft, QStringLiteral("łódź"), true);
    const QString longText = QStringLiteral("Usługa transportowa krajowa");
    // Narrow enough to cut, wide enough for each half without shrinking.
    const int narrow = engine.textWidth(longText) * 9 / 10;
    engine.textBoxWrapped(0, 1000, narrow, 1500, 400, kAlignLeft, longText);
    engine.textBoxWrapped(0, 3000, 20000, 3500, 400, kAlignLeft, longText);
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(lines[1].text, QStringLiteral("Usługa"));
    EXPECT_EQ(lines[2].text, QStringLiteral("transportowa krajowa"));
    EXPECT_EQ(lines[2].topLeft.y() - lines[1].topLeft.y(), 400);
    EXPECT_EQ(lines[3].text, longText);
}

// At two thirds of its width the name is cut into two lines that join back with a space, each
// fitting the cell less half a full stop. A fitting text is centred on the cell's height: its top
// is (1000 + 1600 − line height) / 2. The font size is still 32 after the cut.
TEST_F(Recording, TextCellCutsATooWideTextIntoTwoLinesThatFit) {
    engine.setFontSize(32);
    const QString name = QStringLiteral("Kabel miedziany YDY 3x2,5");
    const int width = engine.textWidth(name) * 2 / 3;
    engine.textCell(1000, 0, 1000 + width, 600, kAlignLeft, name);
    engine.textCell(1000, 1000, 20000, 1600, kAlignRight, QStringLiteral("12,50"));
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text + " " + lines[1].text, name);
    EXPECT_LT(lines[0].topLeft.y(), lines[1].topLeft.y());
    const int available = width - engine.textWidth(QStringLiteral(".")) / 2;
    for (int i : {0, 1})
        EXPECT_LE(textWidth(lines[i].font, lines[i].text), available);
    // A text that fits stays whole, right-aligned and centred in the cell's height.
    EXPECT_EQ(lines[2].topLeft.x() + engine.textWidth(QStringLiteral("12,50")),
              20000 - engine.textWidth(QStringLiteral(".")) / 2);
    EXPECT_EQ(lines[2].topLeft.y(), (2600 - engine.lineHeight()) / 2);
    EXPECT_EQ(engine.fontSize(), 32);
}

// An empty string measures 0; otherwise each '|' piece is measured on its own.
TEST_F(Recording, MaxLineWidthIsTheWidestPiece) {
    engine.setFontSize(40);
    EXPECT_EQ(engine.maxLineWidth(QString()), 0);
    EXPECT_EQ(engine.maxLineWidth(QStringLiteral("ab|abcdef|abc")),
              engine.textWidth(QStringLiteral("abcdef")));
}

// A position at or below the offset less the margin is too close, and the origin is then that
// difference. Otherwise it is the position less the offset: 1000 − 500 = 500, 401 − 500 = −99. The
// shift adds 250 to the x origin, and textAt adds the origin to its coordinates.
TEST_F(Recording, SetOriginCompensatesThePrinterOffset) {
    // The fake printer's printable area starts 5 mm in: 500 logical units.
    ASSERT_EQ(engine.printerOffset(), QPoint(500, 500));
    const struct {
        int position, margin, origin;
    } cases[] = {
        {1000, 0, 500},   // far enough in: measured from the paper's edge
        {200, 100, 400},  // too close to the edge: the offset less the margin
        {400, 100, 400},  // exactly at the offset counts as too close
        {401, 100, -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        engine.setOriginX(c.position, c.margin);
        engine.setOriginY(c.position, c.margin);
        EXPECT_EQ(engine.originX(), c.origin);
        EXPECT_EQ(engine.originY(), c.origin);
    }
    engine.shiftOriginX(250);
    engine.textAt(10, 20, QStringLiteral("a"));
    EXPECT_EQ(texts().at(0).topLeft, QPoint(10 - 99 + 250, 20 - 99));
}

// The first dash starts at the centre plus the radius in y, (5000, 6000), and ends π/22 round, at
// x = centre + r·sin and y = centre + r·cos.
TEST_F(Recording, DashedCircleHasEighteenDashes) {
    engine.dashedCircle(5000, 5000, 1000);
    const auto dashes = itemsOf<LineItem>(engine, 1);
    ASSERT_EQ(dashes.size(), 18u);
    EXPECT_EQ(dashes[0].from, QPoint(5000, 6000));
    EXPECT_EQ(dashes[0].to, QPoint(5000 + static_cast<int>(1000 * std::sin(M_PI / 22)),
                                   5000 + static_cast<int>(1000 * std::cos(M_PI / 22))));
    // Halfway round, dash 9 starts straight above the centre.
    EXPECT_EQ(dashes[9].from, QPoint(5000, 4000));
}

// On page 1 the text takes the grey brush as its background and fillBox records a rectangle. Page
// 2 starts with the default font, no background, a clear brush and a 1-wide pen. selectPage(1)
// brings page 1's state back, so the later text is again size 50 and bold.
TEST_F(Recording, DrawingStateBelongsToThePage) {
    engine.setFontSize(50);
    engine.boldOn();
    engine.setPenWidth(20);
    engine.setBrushColor(QColor(230, 230, 230));
    engine.textAt(0, 0, QStringLiteral("na tle"));
    engine.fillBox(0, 0, 100, 100);
    engine.newPage();
    engine.textAt(0, 0, QStringLiteral("bez tła"));
    engine.fillBox(0, 0, 100, 100);  // a clear brush fills nothing
    engine.horzLine(0, 100, 0);
    // Back on page 1 (the page-number pass) its own state is still in force.
    engine.selectPage(1);
    engine.textAt(0, 500, QStringLiteral("1/2"));

    const auto first = texts(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].background, QColor(230, 230, 230));
    EXPECT_EQ(first[1].font.size, 50);
    EXPECT_TRUE(first[1].font.bold);
    EXPECT_EQ(itemsOf<RectItem>(engine, 1).size(), 1u);

    const auto second = texts(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].background.isValid());
    EXPECT_EQ(second[0].font, FontSetting{});
    EXPECT_TRUE(itemsOf<RectItem>(engine, 2).empty());
    EXPECT_EQ(itemsOf<LineItem>(engine, 2).at(0).pen.width, 1);
}

// Size 40 is 10 pt, so sizes count quarter points: 10/72 inch is 3.528 mm, which is 352.8 units.
TEST(TextMetrics, TheFacesAreTheirMetricCompatibleEquivalents) {
    // Another face would fit and cut texts differently from what the layouts were made for.
    EXPECT_EQ(QFontInfo(referenceFont(FontFace::Arial, false)).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(referenceFont(FontFace::CourierNew, true)).family(),
              QStringLiteral("Liberation Mono"));
    // 10 pt is 3.53 mm.
    EXPECT_NEAR(fontPixelHeight(40), 352.8, 0.1);
}

// unrotateText returns to Courier at 30, the font in force before rotateText.
TEST_F(Recording, RotatedTextReturnsToTheFontBeforeIt) {
    engine.useCourier();
    engine.setFontSize(30);
    engine.rotateText();
    engine.textAt(0, 0, QStringLiteral("w górę"));
    engine.unrotateText();
    engine.textAt(0, 0, QStringLiteral("poziomo"));
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].font.rotated);
    EXPECT_FALSE(lines[1].font.rotated);
    EXPECT_EQ(lines[1].font.face, FontFace::CourierNew);
    EXPECT_EQ(lines[1].font.size, 30);
}

// A document begins with one page, and newPage returns the new page's number. After
// finishDocument, newPage gives −1, the count stays 2 and drawing records nothing. beginDocument
// then starts an unfinished document of one page.
TEST_F(Recording, PagesAreCountedAndClosedByFinish) {
    EXPECT_EQ(engine.pageCount(), 1);
    EXPECT_EQ(engine.newPage(), 2);
    EXPECT_EQ(engine.pageCount(), 2);
    engine.finishDocument();
    EXPECT_EQ(engine.newPage(), -1);
    EXPECT_EQ(engine.pageCount(), 2);
    engine.textAt(0, 0, QStringLiteral("za późno"));
    EXPECT_TRUE(engine.pageItems(2).empty());
    engine.beginDocument(QStringLiteral("Od nowa"));
    EXPECT_EQ(engine.pageCount(), 1);
    EXPECT_FALSE(engine.finished());
}

}  // namespace
}  // namespace print
