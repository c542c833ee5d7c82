// The rates and margins in memory: what a new company gets, how rates are ordered and repaired,
// and what the rate and margin lists offer.

#include "catalogs/goods/price_catalog.h"

#include <gtest/gtest.h>

#include "catalogs/goods/goods_tables.h"
#include "engine/table.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using namespace catalogs::goods;
using engine::Currency;
using namespace companytest;

namespace {

class PriceCatalogTest : public CompanyTest {
  protected:
    // The catalog as the goods part loads it when the company opens.
    PriceCatalog opened() {
        shell::company::CompanyData company(path());
        auto& goods = company.addPart<GoodsTables>();
        EXPECT_TRUE(company.openCompanyTables());
        return goods.prices();
    }
    QStringList stored(const QString& field) {
        engine::Database db(path());
        engine::Table t(db, "stawki");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(field).asString();
        return out;
    }
    static QStringList names(const VatRates& rates) { return rates.listNames(true); }
};

TEST_F(PriceCatalogTest, ANewCompanyGetsSixRatesWithNotSubjectInactive) {
    createCompany();
    const PriceCatalog p = opened();
    EXPECT_EQ(names(p.rates), (QStringList{"23", "8", "5", "0", "ZW", "NP"}));
    EXPECT_EQ(p.rates.listNames(false), (QStringList{"23", "8", "5", "0", "ZW"}));
    EXPECT_EQ(p.rates.displayOf(p.rates.kodOfName("zw")), "ZW");
    EXPECT_EQ(p.rates.percentOfName("8"), Currency::fromWhole(8));
    EXPECT_EQ(p.rates.percentOfName("NP"), Currency());
    EXPECT_EQ(p.rates.percentOf(999), Currency());
    EXPECT_TRUE(p.margins.margins().isEmpty());
    // Opened again, nothing is written twice.
    EXPECT_EQ(stored("Stawka").size(), 6);
    EXPECT_EQ(names(opened().rates).size(), 6);
}

// The order is that of a selection sort that swaps: rates of equal value are not kept in the
// table's order ("5b" comes before "5a" here), and rate lists have always shown them so.
TEST_F(PriceCatalogTest, RatesAreOrderedHighestFirstAsASelectionSortSwapsThem) {
    createCompany();
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ZW", "0%"},
                                                                    {"5a", "5%"},
                                                                    {"0", "0%"},
                                                                    {"np", "0%"},
                                                                    {"23", "23%"},
                                                                    {"5b", "5%"},
                                                                    {"7,5", "7,5%"}})
        add("stawki", {{"Stawka", name}, {"Wartosc", value}, {"Aktywna", "TAK"}});
    const PriceCatalog p = opened();
    EXPECT_EQ(names(p.rates), (QStringList{"23", "7,5", "5b", "5a", "0", "ZW", "NP"}));
    EXPECT_EQ(p.rates.percentOfName("7,5"), Currency::fromUnits(75000));
    // The "np" written in small letters is stored back as "NP".
    EXPECT_TRUE(stored("Stawka").contains("NP"));
    EXPECT_FALSE(stored("Stawka").contains("np"));
}

TEST_F(PriceCatalogTest, AMissingNotSubjectRateIsAppendedForTheNextLoad) {
    createCompany();
    add("stawki", {{"Stawka", "23"}, {"Wartosc", "23%"}, {"Aktywna", "TAK"}});
    const PriceCatalog first = opened();
    EXPECT_EQ(names(first.rates), QStringList{"23"});
    EXPECT_EQ(stored("Stawka"), (QStringList{"23", "NP"}));
    EXPECT_EQ(stored("Aktywna"), (QStringList{"TAK", "NIE"}));
    EXPECT_EQ(names(opened().rates), (QStringList{"23", "NP"}));

    // Seven rates without "NP" leave no room: nothing is appended, and an eighth is not read.
    newFolder();
    createCompany();
    for (int i = 1; i <= 8; ++i)
        add("stawki", {{"Stawka", QString::number(i)}, {"Wartosc", QStringLiteral("%1%").arg(i)}});
    EXPECT_EQ(names(opened().rates).size(), VatRates::kMaxRates);
    EXPECT_FALSE(stored("Stawka").contains("NP"));
}

TEST_F(PriceCatalogTest, ListsOfferActiveEntriesAndTheItemsOwn) {
    createCompany();
    add("marze", {{"Nazwa", "M10"}, {"Wartosc", "10%"}, {"Aktywna", "TAK"}});
    add("marze", {{"Nazwa", "STARA"}, {"Wartosc", "30%"}, {"Aktywna", "NIE"}});
    const PriceCatalog p = opened();
    const qint64 np = p.rates.kodOfName("NP");
    EXPECT_EQ(p.rates.listNames(false, np), (QStringList{"23", "8", "5", "0", "ZW", "NP"}));
    EXPECT_EQ(p.margins.listNames(false), (QStringList{Margins::kNone, "M10"}));
    const qint64 stara = p.margins.kodOfName("STARA");
    EXPECT_EQ(p.margins.listNames(false, stara), (QStringList{Margins::kNone, "M10", "STARA"}));
    EXPECT_EQ(p.margins.kodOfName(Margins::kNone), 0);
    EXPECT_EQ(p.margins.kodOfName("m10"), 0);  // margins are named exactly
    EXPECT_EQ(p.margins.percentOf(stara), Currency::fromWhole(30));
    EXPECT_EQ(p.margins.displayOf(stara), "STARA");
}

}  // namespace
