// The page layout of printed documents: the stored texts read over a layout, the limits an
// element is moved within, and the checks made before the layout is saved.

#include "sales/options/page_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace sales {
// PrintTo in namespace sales is found by argument-dependent lookup, so gtest prints a failing
// PanelPlace as "left, top printed" or "not printed" rather than as raw bytes.
inline void PrintTo(const PanelPlace& p, std::ostream* out) {
    *out << p.left << ", " << p.top << (p.printed ? " printed" : " not printed");
}
}  // namespace sales

namespace {

using namespace sales;

TEST(PageLayout, StoredTextsRoundTripAndReadForgivingly) {
    PageLayout moved = PageLayout::withLogo();
    moved[Panel::DaneO] = {140, 100, false};
    PageLayout read = PageLayout::withoutLogo();
    // Texts written from a logo layout, read over a layout without one, must rebuild it exactly:
    // DaneO's moved, unprinted place and the logo's visibility included.
    read.applyCoordinates(moved.coordinatesText());
    read.applyVisibility(moved.visibilityText());
    EXPECT_EQ(read, moved);
    // The stored order puts the elements added later at the end.
    EXPECT_TRUE(PageLayout::withLogo().coordinatesText().startsWith("14 10 78 15 78 30 148 20"));
    EXPECT_TRUE(PageLayout::withLogo().coordinatesText().endsWith("148 10 148 30 121 86"));
    // Without a logo only the first number, the logo's, is 1, and every other element is 2.
    EXPECT_EQ(PageLayout::withoutLogo().visibilityText(),
              "1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2");

    struct Case {
        const char* name;
        QString coordinates;
        QString visibility;
        std::function<void(PageLayout&)> expected;  // applied to "Bez logo"
    };
    const QString fullVisibility = PageLayout::withLogo().visibilityText();
    const Case cases[]{
        {"two numbers move the logo; the recipient takes field 1's place", "20 30", fullVisibility,
         [](PageLayout& l) {
             // Just two numbers replace only the logo's place, and DaneO moves to 14, 64 since
             // field 1's spot is the recipient's when the logo is printed.
             l[Panel::Logo] = {20, 30, true};
             l[Panel::DaneO] = {14, 64, true};
         }},
        {"what is no whole number, or off the page, keeps the place",
         "x 30 1.5 16 +78 -1 170 295 148 21", fullVisibility,
         [](PageLayout& l) {
             // Pair by pair: "x" keeps the logo's left at 10 and 30 is taken; "1.5" is refused but
             // 16 is not; "+78 -1" and "170 295" change nothing; "148 21" gives DataW's top 21.
             l[Panel::Logo] = {10, 30, true};
             l[Panel::Numer].top = 16;
             l[Panel::DataW].top = 21;
             l[Panel::DaneO] = {14, 64, true};
         }},
        {"a double blank is an empty run that counts as a number", "11  13", fullVisibility,
         [](PageLayout& l) {
             // The double blank yields an empty run that fills the logo's top slot, so 13 lands on
             // the number's left; the logo's top comes out as 15.
             l[Panel::Logo] = {11, 15, true};
             l[Panel::Numer].left = 13;
             l[Panel::DaneO] = {14, 64, true};
         }},
        {"visibility without its last three numbers leaves the late elements off",
         PageLayout::withoutLogo().coordinatesText(), "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2",
         [](PageLayout& l) {
             // Seventeen numbers stop short of the three late elements, which end up unprinted,
             // while the leading 2 now prints the logo.
             l[Panel::Logo].printed = true;
             l[Panel::Miasto].printed = false;
             l[Panel::Zamowienie].printed = false;
             l[Panel::DaneO].printed = false;
         }},
        {"0 or a non-number leaves, anything but 2 takes off",
         PageLayout::withoutLogo().coordinatesText(), "0 3 x -1 1 2 2 2 2 2 2 2 2 2 2 2 2 0 2 2",
         [](PageLayout& l) {
             l[Panel::Numer].printed = false;
             l[Panel::DataS].printed = false;
             l[Panel::DataW].printed = false;
             l[Panel::Miasto].printed = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayout expected = PageLayout::withoutLogo();
        c.expected(expected);
        PageLayout l = PageLayout::withoutLogo();
        l.applyCoordinates(c.coordinates);
        l.applyVisibility(c.visibility);
        // Panels are compared one at a time so a failure is labelled with the panel's objectName.
        for (int i = 0; i < kPanelCount; ++i)
            EXPECT_EQ(l[panelAt(i)], expected[panelAt(i)]) << panelInfo(panelAt(i)).objectName;
    }
}

TEST(PageLayout, ElementsMoveWithinTheirBounds) {
    const PageLayout l = PageLayout::withoutLogo();  // item list 104-165, summary 168-188,
                                                     // amount 192-207, signatures at 227
    struct Case {
        Panel panel;
        PanelBounds bounds;
    };
    // Read with the layout comment above: the summary sits between the item list's bottom, 165,
    // and the amount's top, 192. The amount-in-words panel sits between the summary's bottom, 188,
    // and the signatures, 227.
    const Case cases[]{
        {Panel::Numer, {10, 130, 10, 130}},    {Panel::Wykaz, {10, 17, 70, 190}},
        {Panel::Podsum, {10, 103, 165, 192}},  {Panel::Slownie, {10, 50, 188, 227}},
        {Panel::Dodat2, {10, 72, 188, 287}},   {Panel::Wystawil, {10, 140, 207, 287}},
        {Panel::Odebral, {10, 140, 207, 287}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(l.bounds(c.panel), c.bounds) << panelInfo(c.panel).objectName;

    // The number's top stops at 115 even though its bounds allow 130; clamped() narrows further
    // than bounds() alone.
    EXPECT_EQ(l.clamped(Panel::Numer, 0, 500), QPoint(10, 115));
    EXPECT_EQ(l.clamped(Panel::Numer, 200, -5), QPoint(130, 10));
    // Left 12 is within 10 to 17, so it stays; top 50 is raised to the 70 minimum.
    EXPECT_EQ(l.clamped(Panel::Wykaz, 12, 50), QPoint(12, 70));
    // Squeezed between its neighbours, the summary never climbs over the item list.
    PageLayout squeezed = l;
    squeezed[Panel::Slownie].top = 170;
    // With Slownie raised to 170 the upper limit falls below 165, and the lower limit, the item
    // list's bottom, wins.
    EXPECT_EQ(squeezed.clamped(Panel::Podsum, 102, 100), QPoint(102, 165));

    PageLayout moving = l;
    // Bank starts at 14, 45: -3, 1 gives 11, 46. The next -3 is stopped at the 10 margin but still
    // reports a move; only a step that changes nothing returns false.
    EXPECT_TRUE(moving.moveBy(Panel::Bank, -3, 1));
    EXPECT_EQ(moving[Panel::Bank], (PanelPlace{11, 46, true}));
    EXPECT_TRUE(moving.moveBy(Panel::Bank, -3, 0));
    EXPECT_FALSE(moving.moveBy(Panel::Bank, -1, 0)) << "at the left margin";
    EXPECT_EQ(moving[Panel::Bank].left, 10);
}

TEST(PageLayout, OverlapsAndField2AboveTheAmount) {
    EXPECT_TRUE(PageLayout::withoutLogo().overlaps().isEmpty());
    EXPECT_TRUE(PageLayout::withLogo().overlaps().isEmpty());
    EXPECT_FALSE(PageLayout::withLogo().field2AboveAmount());

    struct Case {
        const char* name;
        std::function<void(PageLayout&)> change;  // to "Z logo"
        QList<std::pair<Panel, Panel>> overlaps;
        bool field2Above;
    };
    const Case cases[]{
        {"touching edges do not overlap: the number's bottom is the label's top",
         [](PageLayout&) {},
         {},
         false},
        {"one millimetre more does",
         [](PageLayout& l) {
             // At top 15 the number's bottom just meets Oryginal's top; one millimetre lower makes
             // the pair overlap.
             l[Panel::Numer] = {78, 16, true};
         },
         {{Panel::Numer, Panel::Oryginal}},
         false},
        {"the logo overlapping counts for nothing",
         [](PageLayout& l) {
             // The logo moved over other elements is left out of the overlap check.
             l[Panel::Logo] = {14, 33, true};
         },
         {},
         false},
        {"an element left off the printout counts for nothing",
         [](PageLayout& l) {
             l[Panel::Numer] = {78, 16, true};
             l[Panel::Oryginal].printed = false;
         },
         {},
         false},
        {"field 2 above the amount without overlapping anything",
         [](PageLayout& l) {
             // Field 2 at top 201 with the amount moved down to 222 puts field 2 above the amount,
             // with no overlaps.
             l[Panel::Dodat2] = {10, 201, true};
             l[Panel::Slownie] = {31, 222, true};
         },
         {},
         true},
        {"field 2 left off may stand anywhere",
         [](PageLayout& l) {
             l[Panel::Dodat2] = {10, 201, false};
             l[Panel::Slownie] = {31, 222, true};
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayout l = PageLayout::withLogo();
        c.change(l);
        // overlaps() returns pairs in a fixed order, and the list is compared as a whole.
        EXPECT_EQ(l.overlaps(), c.overlaps);
        EXPECT_EQ(l.field2AboveAmount(), c.field2Above);
    }
}

}  // namespace
