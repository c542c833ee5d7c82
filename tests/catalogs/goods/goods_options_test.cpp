// The goods options as stored, what a new item takes from them, and the goods list filter.

#include "catalogs/goods/goods_options.h"

#include "catalogs/goods/goods_filter.h"
#include "catalogs/goods/goods_fixture.h"
#include "data/settings_store.h"

namespace {

using namespace catalogs::goods;
using goodstest::GoodsTest;
using goodstest::money;

class GoodsOptionsTest : public GoodsTest {
  protected:
    // Writes one raw setting text into the group "Towary"/"Wprowadzanie", to test how load() reads
    // texts it did not write itself.
    void store(const QString& name, const QString& value) {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(s.writeSetting("Towary", "Wprowadzanie", name, value));
    }
};

TEST_F(GoodsOptionsTest, MissingOptionsHaveTheirDefaultsSavedOnesReadBack) {
    GoodsOptions defaults;
    defaults.showBarcode = defaults.showReceiptName = defaults.showPkwiu = defaults.margins = true;
    defaults.jm = "szt";
    defaults.priceDecimals = 2;
    // An empty options table loads as these defaults: every show flag and margins on, unit "szt"
    // and two price decimals. Every other field keeps its default-constructed value.
    EXPECT_TRUE(GoodsOptions::load(company_->TableOpcje) == defaults);

    GoodsOptions o;
    o.usluga = true;
    o.showBarcode = false;
    o.showReceiptName = false;
    o.showPkwiu = false;
    o.jm = "kg";
    o.stawka = "8";
    o.taby = PriceTabbing::GrossOnly;
    o.margins = false;
    o.marze = {"M1", "", "M3"};
    o.priceDecimals = 4;
    // The options are written inside the company writer's transaction.
    ASSERT_TRUE(company_->writer().saveInTransaction([&] {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(o.save(s));
    }));
    // Every field changed from its default survives a save and a load, including the empty second
    // margin name.
    EXPECT_TRUE(GoodsOptions::load(company_->TableOpcje) == o);

    // The stored texts as other versions of the program wrote and read them.
    data::SettingsStore s(company_->TableOpcje);
    // GrossOnly is stored as "B", and margins off as "Nie".
    EXPECT_EQ(s.readSetting("Towary", "Wprowadzanie", "Taby"), "B");
    EXPECT_EQ(s.readSetting("Towary", "Wprowadzanie", "Marże"), "Nie");
    EXPECT_EQ(s.readSetting("Towary", "Wprowadzanie", "IleCyfr"), "4");
    EXPECT_EQ(s.readSetting("Towary", "Wprowadzanie", "Marża 3"), "M3");

    // Any text other than "N" or "B" loads as NetAndGross, including an unknown one such as "x".
    for (const auto& [stored, tabbing] : {std::pair{"N", PriceTabbing::NetOnly},
                                          {"NB", PriceTabbing::NetAndGross},
                                          {"x", PriceTabbing::NetAndGross}}) {
        store("Taby", stored);
        EXPECT_EQ(GoodsOptions::load(company_->TableOpcje).taby, tabbing) << stored;
    }
}

TEST_F(GoodsOptionsTest, ANewItemTakesTheActiveRateAndMarginsNamed) {
    // M10 gets margin Kod 1, and the inactive STARA gets Kod 2.
    addMargin("M10", "10%");
    addMargin("STARA", "5%", false);
    const PriceCatalog& prices = goods().prices();
    struct Case {
        const char* name;
        QString stawka;
        bool margins;
        std::array<QString, 3> marze;
        qint64 rate;
        std::array<qint64, 3> margin;
    };
    // The rate name is matched without regard to case, so "zw" finds ZW, Kod 5. Margins that are
    // inactive or unknown give 0, an inactive rate gives 0 even when it is named, and margins
    // turned off give all zeros even when names are set.
    const QList<Case> cases = {
        {"nothing chosen: the first rate", "", true, {}, 1, {0, 0, 0}},
        {"a rate named in another case", "zw", true, {"M10", "STARA", "nic"}, 5, {1, 0, 0}},
        {"an inactive rate", "NP", true, {}, 0, {0, 0, 0}},
        {"margins not used", "8", false, {"M10", "M10", "M10"}, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsOptions o;
        o.stawka = c.stawka;
        o.margins = c.margins;
        o.marze = c.marze;
        EXPECT_EQ(o.newItemRate(prices.rates), c.rate);
        EXPECT_EQ(o.newItemMargins(prices.margins), c.margin);
    }
}

TEST(GoodsFilter, PatternsInTheirOrderAndTheQuantityOfGoodsOnly) {
    GoodsFilterPatterns p{"młot'ek", "*", "", "590", "*"};
    // Patterns that are "*" or empty are skipped, an apostrophe is doubled, and each pattern is
    // prefixed with "*". The name pattern is matched against NazwaShort.
    EXPECT_EQ(goodsFilterExpression(p, FilterMode::All),
              "(NazwaShort='*młot''ek') and (KodKres='*590')");
    p = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(goodsFilterExpression(p, FilterMode::None),
              "not ((NazwaShort='*a') or (Symbol='*b') or (NazwaParag='*c') or (KodKres='*d') "
              "or (SWWKU='*e'))");
    // A single blank also counts as no pattern, so nothing left to filter gives an empty
    // expression.
    EXPECT_EQ(goodsFilterExpression({"*", "", " ", "*", ""}, FilterMode::Any), "");
}

}  // namespace
