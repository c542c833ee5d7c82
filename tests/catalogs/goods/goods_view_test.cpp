// What the goods list shows for a tab, a group and the stock filter.

#include "catalogs/goods/goods_view.h"

#include <gtest/gtest.h>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/table.h"
#include "support/company_fixture.h"

using namespace catalogs::goods;
using namespace companytest;

namespace {

class GoodsViewTest : public CompanyTest {
  protected:
    void SetUp() override {
        createCompany();
        // Goods A (group 1, stock 5), B (group 2, a stock record of 0), C (group 1, stock only in
        // warehouse 2), services S1 (stock 3) and S2 (none); X is a superseded version.
        const auto item = [&](const char* symbol, int numer, int group, bool service, bool last) {
            add("towary", {{"Symbol", symbol},
                           {"Numer", numer},
                           {"Grupa", group},
                           {"TowarUs", service ? 1 : 0},
                           {"Last", last}});
        };
        item("A", 1, 1, false, true);
        item("B", 2, 2, false, true);
        item("C", 3, 1, false, true);
        item("S1", 4, 1, true, true);
        item("S2", 5, 2, true, true);
        // X reuses A's number but is not marked Last, so it appears in none of the expected lists.
        item("X", 1, 1, false, false);
        add("stany", {{"Magazyn", 1}, {"Numer", 1}, {"Stan", 5.0}});
        add("stany", {{"Magazyn", 1}, {"Numer", 2}, {"Stan", 0.0}});
        add("stany", {{"Magazyn", 2}, {"Numer", 3}, {"Stan", 7.0}});
        add("stany", {{"Magazyn", 1}, {"Numer", 4}, {"Stan", 3.0}});
    }
    // Opens its own database on the company folder, so the result depends only on the view applied
    // to a fresh "towary" table, read in the view's order.
    QStringList shown(const shell::registers::View& view) {
        engine::Database db(path());
        engine::Table t(db, "towary");
        t.open();
        shell::registers::applyView(t, view);
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("Symbol").asString();
        return out;
    }
};

TEST_F(GoodsViewTest, TabsAndGroupsShowCurrentVersionsBySymbol) {
    // The tab filters goods against services by TowarUs, and group 0 means no group filter, while
    // 1 or 2 limits the list to that Grupa.
    EXPECT_EQ(shown(goodsView(GoodsTab::All, 0)), (QStringList{"A", "B", "C", "S1", "S2"}));
    EXPECT_EQ(shown(goodsView(GoodsTab::Goods, 0)), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(shown(goodsView(GoodsTab::Services, 0)), (QStringList{"S1", "S2"}));
    EXPECT_EQ(shown(goodsView(GoodsTab::All, 1)), (QStringList{"A", "C", "S1"}));
    EXPECT_EQ(shown(goodsView(GoodsTab::Services, 2)), QStringList{"S2"});
}

TEST_F(GoodsViewTest, TheStockFilterReadsWarehouseOneAndLetsServicesPass) {
    const auto filtered = [&](QuantityFilter q, const QString& patterns = {}) {
        shell::registers::View v = goodsView(GoodsTab::All, 0);
        filterGoodsView(v, patterns, q);
        return shown(v);
    };
    // Only the warehouse 1 stock counts: A (5) is nonzero, and B (0) and C (stock only in
    // warehouse 2) count as zero; services pass either way.
    EXPECT_EQ(filtered(QuantityFilter::NonZero), (QStringList{"A", "S1", "S2"}));
    EXPECT_EQ(filtered(QuantityFilter::Zero), (QStringList{"B", "C", "S1", "S2"}));
    EXPECT_EQ(filtered(QuantityFilter::Any), (QStringList{"A", "B", "C", "S1", "S2"}));
    // A symbol pattern combines with the stock filter, so of the zero‑stock set only the symbols
    // containing "S" remain.
    EXPECT_EQ(filtered(QuantityFilter::Zero, "(Symbol='*S*')"), (QStringList{"S1", "S2"}));
}

}  // namespace
