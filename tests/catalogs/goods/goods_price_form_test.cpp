// The prices of the goods editor: each event of the form and what it recomputes, exactly, at
// every number of price decimals.

#include "catalogs/goods/goods_price_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogs/goods/goods_fixture.h"
#include "common/amounts.h"

namespace {

using catalogs::goods::GoodsPriceForm;
using engine::Currency;
using goodstest::money;

// The default "23" rate, as a percentage.
const Currency k23 = money("23");

// A form with an item of no prices, priced at 23 % (nothing typed yet).
GoodsPriceForm emptyForm(int decimals) {
    // The decimals are the number of price decimals the form rounds the level prices to.
    GoodsPriceForm f(decimals);
    f.load({}, {}, {}, k23);
    return f;
}

// Each case replays its events on a fresh empty form and checks the prices shown after the last
// event.
TEST(GoodsPriceForm, EachEventRecomputesWhatDependsOnIt) {
    struct Case {
        const char* name;
        int decimals;
        std::function<void(GoodsPriceForm&)> events;
        // Expected afterwards: purchase net and gross, level 1 net and gross.
        const char *purchaseNet, *purchaseGross, *net, *gross;
    };
    // Nets round half up: 1.2345 gives 1.23, 1.235 or 1.2345 at 2, 3 or 4 decimals. The gross is
    // worked out from the rounded net: 1.235 × 1.23 = 1.51905 → 1.519, and 1.2345 × 1.23 =
    // 1.518435 → 1.5184. A gross of 10 at 4 decimals gives 10 / 1.23 → 8.1301.
    const QList<Case> cases = {
        {"margin 20 % on 10.00", 2,
         [](GoodsPriceForm& f) {
             // The purchase gross is 10 × 1.23 = 12.30. The 20 % margin gives level 1 net 12.00
             // and gross 12 × 1.23 = 14.76.
             f.purchaseNetLeft(money("10"));
             f.marginChosen(0, money("20"));
         },
         "10", "12.3", "12", "14.76"},
        {"the margin follows the purchase price typed later", 2,
         [](GoodsPriceForm& f) {
             f.marginChosen(0, money("20"));
             f.purchaseNetLeft(money("10"));
         },
         "10", "12.3", "12", "14.76"},
        {"a price typed at a level with a margin is ignored", 2,
         [](GoodsPriceForm& f) {
             f.purchaseNetLeft(money("10"));
             f.marginChosen(0, money("20"));
             // At a level priced by a margin, the net and gross left events change nothing.
             f.netLeft(0, money("50"));
             f.grossLeft(0, money("60"));
         },
         "10", "12.3", "12", "14.76"},
        {"no margin again keeps the price, now typed", 2,
         [](GoodsPriceForm& f) {
             f.purchaseNetLeft(money("10"));
             f.marginChosen(0, money("20"));
             // Dropping the margin keeps 12.00 as a typed price, so the later purchase price of 20
             // no longer moves it. Only the purchase gross follows: 20 × 1.23 = 24.60.
             f.marginChosen(0, std::nullopt);
             f.purchaseNetLeft(money("20"));
         },
         "20", "24.6", "12", "14.76"},
        {"gross purchase price 12.30", 2,
         [](GoodsPriceForm& f) {
             f.marginChosen(0, money("20"));
             // A gross of 12.30 / 1.23 gives net 10.00, and the margin is applied to that: 12.00.
             f.purchaseGrossLeft(money("12.30"));
         },
         "10", "12.3", "12", "14.76"},
        {"gross 12.30 gives net 10.00", 2,
         [](GoodsPriceForm& f) { f.grossLeft(0, money("12.30")); }, "0", "0", "10", "12.3"},
        {"gross 10.00 gives net 8.13", 2, [](GoodsPriceForm& f) { f.grossLeft(0, money("10")); },
         "0", "0", "8.13", "10"},
        {"gross 10.00 at 3 decimals", 3, [](GoodsPriceForm& f) { f.grossLeft(0, money("10")); },
         "0", "0", "8.13", "10"},
        {"gross 10.00 at 4 decimals", 4, [](GoodsPriceForm& f) { f.grossLeft(0, money("10")); },
         "0", "0", "8.1301", "10"},
        {"net 1.2345 at 2 decimals", 2, [](GoodsPriceForm& f) { f.netLeft(0, money("1.2345")); },
         "0", "0", "1.23", "1.51"},
        {"net 1.2345 at 3 decimals", 3, [](GoodsPriceForm& f) { f.netLeft(0, money("1.2345")); },
         "0", "0", "1.235", "1.519"},
        {"net 1.2345 at 4 decimals", 4, [](GoodsPriceForm& f) { f.netLeft(0, money("1.2345")); },
         "0", "0", "1.2345", "1.5184"},
        {"purchase 1.2345 at 3 decimals is kept as typed", 3,
         [](GoodsPriceForm& f) {
             // The purchase price 1.2345 stays unrounded. Its gross 1.518435 rounds to 1.518, the
             // 10 % margin gives 1.35795 → 1.358, and that price's gross 1.67034 rounds to 1.670.
             f.purchaseNetLeft(money("1.2345"));
             f.marginChosen(0, money("10"));
         },
         "1.2345", "1.518", "1.358", "1.67"},
        {"gross purchase 1.52 at 3 decimals", 3,
         [](GoodsPriceForm& f) { f.purchaseGrossLeft(money("1.52")); }, "1.236", "1.52", "0", "0"},
        {"the rate changes every gross price from its net price", 2,
         [](GoodsPriceForm& f) {
             f.purchaseNetLeft(money("10"));
             // Gross 12.30 gives level 1 a net of 10. The 8 % rate then recomputes every gross
             // from its net: 10 × 1.08 = 10.80 for both the purchase price and level 1.
             f.grossLeft(0, money("12.30"));
             f.rateChanged(money("8"));
         },
         "10", "10.8", "10", "10.8"},
        {"a rate of 0 (ZW, NP or none)", 2,
         [](GoodsPriceForm& f) {
             // An empty rate counts as 0 %, so the gross equals the net.
             f.rateChanged({});
             f.grossLeft(0, money("7.77"));
         },
         "0", "0", "7.77", "7.77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsPriceForm f = emptyForm(c.decimals);
        c.events(f);
        // The expected texts are parsed at full precision, so a result off by one unit in its last
        // decimal fails.
        EXPECT_EQ(f.purchaseNet(), money(c.purchaseNet));
        EXPECT_EQ(f.purchaseGross(), money(c.purchaseGross));
        EXPECT_EQ(f.level(0).net, money(c.net));
        EXPECT_EQ(f.level(0).gross, money(c.gross));
        // The other levels never follow level 1.
        EXPECT_EQ(f.level(1).net, Currency());
    }
}

TEST(GoodsPriceForm, AStoredItemShowsWhatTheListShows) {
    GoodsPriceForm f(2);
    // Level 1 stores a net of 99, but its 25 % margin recomputes the net from the purchase price:
    // 10 × 1.25 = 12.50, with gross 15.375 → 15.38.
    f.load(money("10"), {money("99"), money("5"), money("1.2345")},
           {money("25"), std::nullopt, std::nullopt}, k23);
    EXPECT_EQ(f.purchaseGross(), money("12.3"));
    EXPECT_EQ(f.level(0).net, money("12.5"));
    EXPECT_EQ(f.level(0).gross, money("15.38"));
    EXPECT_FALSE(f.typed(0));
    // Level 2 has no margin and counts as typed: its net of 5 gives a gross of 6.15.
    EXPECT_EQ(f.level(1).gross, money("6.15"));
    EXPECT_TRUE(f.typed(1));
    // A stored net with more decimals than the form's two is shown unrounded.
    EXPECT_EQ(f.level(2).net, money("1.2345"));
}

// What is typed is stored rounded to the decimals; read back it shows as it was typed.
TEST(GoodsPriceForm, APriceTypedShowsTheSameAfterItIsStored) {
    // 999999.9999 rounds up to 1000000 at two or three decimals, the longest carry among these
    // values.
    for (const char* typed : {"1234.5", "0.07", "12.345", "12.3456", "999999.9999"}) {
        for (int decimals : {2, 3, 4}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(typed).arg(decimals).toStdString());
            GoodsPriceForm editing = emptyForm(decimals);
            editing.netLeft(0, money(typed));
            const QString shown = common::formatAmount(editing.level(0).net, decimals);
            GoodsPriceForm reopened(decimals);
            // Reopening loads the rounded net as a stored price. It must neither round that price
            // to a different value nor compute a different gross.
            reopened.load({}, {editing.level(0).net, {}, {}}, {}, k23);
            EXPECT_EQ(common::formatAmount(reopened.level(0).net, decimals), shown);
            EXPECT_EQ(reopened.level(0).gross, editing.level(0).gross);
            // Rounding the typed value straight to the decimals gives the same shown text.
            EXPECT_EQ(common::formatAmount(money(typed), decimals), shown);
        }
    }
}

}  // namespace
