// The goods' table objects: upgrades of old tables, the prices and stock the goods list shows,
// and the documents of a goods item.

#include <gtest/gtest.h>

#include "catalogs/goods/goods_tables.h"
#include "engine/currency.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using catalogs::goods::GoodsTables;
using engine::Currency;
using engine::Table;
using shell::company::CompanyData;
using namespace companytest;

namespace {

// Adds nothing to CompanyTest, so each test builds its own company files with createCompany before
// opening them through CompanyData.
class GoodsTablesTest : public CompanyTest {};

}  // namespace

// A company created in the current layout must open with no upgrade step logged and with every
// goods table active.
TEST_F(GoodsTablesTest, CurrentTablesOpenAsTheyAre) {
    createCompany();
    CompanyData company(path());
    auto& goods = company.addPart<GoodsTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_TRUE(company.upgradeLog().isEmpty());
    for (Table* t : goods.tables())
        EXPECT_TRUE(t->isActive()) << t->tableName().toStdString();
    // Pins the index each table object is opened on: TableTowary by symbol, TableTowaryBis with no
    // index name, and TableTowSpec keyed first on the goods number.
    EXPECT_EQ(goods.TableTowary.indexName(), "tsymbol");
    EXPECT_EQ(goods.TableTowaryBis.indexName(), "");
    EXPECT_EQ(goods.TableTowSpec.indexFields().first(), "NumerTowaru");
}

// Each case builds an older "towary" layout, with the listed fields removed, Symbol 20 wide and
// SWWKU 12 wide, and then checks which upgrade steps opening logs.
TEST_F(GoodsTablesTest, OldGoodsTablesAreWidenedAndCompleted) {
    struct Case {
        const char* name;
        QStringList missing;
        QStringList expectedLog;
    };
    // The steps logged depend on which fields are missing: four missing fields give "towary 1" and
    // "towary 2", while only OpakowanieZwrotne missing gives "towary 1" alone.
    const Case cases[]{
        {"before returnable packaging",
         {"OpakowanieZwrotne", "NIPUE", "Info1", "Info2"},
         {"towary 1", "towary 2"}},
        {"only returnable packaging missing", {"OpakowanieZwrotne"}, {"towary 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case keeps one case's upgraded tables from being seen by the next.
        newFolder();
        createCompany({withSize(
            withSize(withoutFields(layoutOf("towary"), c.missing), "Symbol", 20), "SWWKU", 12)});
        add("towary", {{"Symbol", "STARY-SYMBOL-20-ZNAKOW"}, {"Last", true}});
        CompanyData company(path());
        auto& goods = company.addPart<GoodsTables>();
        ASSERT_TRUE(company.openCompanyTables());
        EXPECT_EQ(company.upgradeLog(), c.expectedLog);
        const engine::TableDef def = company.database().tableDef("towary");
        // After opening, Symbol is widened from 20 to 25 and SWWKU from 12 to 20.
        EXPECT_EQ(def.fields[def.fieldIndex("Symbol")].size, 25);
        EXPECT_EQ(def.fields[def.fieldIndex("SWWKU")].size, 20);
        EXPECT_EQ(textOf(goods.TableTowary, "Symbol"), "STARY-SYMBOL-20-ZNAK");

        // Writes through TableTowaryBis inside a write on the company's writer, then reads through
        // TableTowary, so both table objects must see the same upgraded table.
        ASSERT_TRUE(company.writer().beginWrite(false));
        goods.TableTowaryBis.append();
        // This symbol is exactly 25 characters, the full widened size, so it is kept whole only if
        // the widening took effect.
        goods.TableTowaryBis.fieldByName("Symbol").setString("SYMBOL-NA-DWADZIESCIA-PIE");
        goods.TableTowaryBis.fieldByName("Last").setBoolean(true);
        goods.TableTowaryBis.post();
        company.writer().commitWrite();
        // On the symbol index "SY…" sorts after "ST…", so last() lands on the record just written.
        goods.TableTowary.last();
        EXPECT_EQ(textOf(goods.TableTowary, "Symbol"), "SYMBOL-NA-DWADZIESCIA-PIE");
    }
}

// The goods list shows values that are computed when the tables open: margin, rate and group
// names, prices derived from margins and VAT, and the stock of warehouse 1.
TEST_F(GoodsTablesTest, GoodsShowPricesAndStockOfTheFirstWarehouse) {
    createCompany();
    add("marze", {{"Nazwa", "M25"}, {"Wartosc", "25%"}});
    // A margin whose value cannot be read ("x%"); goods AB refers to it.
    add("marze", {{"Nazwa", "ZLA"}, {"Wartosc", "x%"}});
    add("stawki", {{"Stawka", "23"}, {"Wartosc", "23%"}});
    add("grupy", {{"Nazwa", "Narzędzia"}});
    auto goods = [&](const QString& symbol, int numer, int margin) {
        add("towary", {{"Symbol", symbol},
                       {"Numer", numer},
                       {"Last", true},
                       {"CenaZakupu", 10.0},
                       {"CenaSprzedA", 99.0},
                       {"CenaSprzedB", 11.11},
                       {"MarzaA", margin},
                       {"StawkaVAT", 1},
                       {"Grupa", 1},
                       {"Stan", 1000.0}});
    };
    // For A, the net price is 10 plus the 25% of M25 = 12.50, the gross is 12.50 × 1.23 = 15.375 →
    // 15.38, and the gross purchase price is 10 × 1.23 = 12.30.
    goods("A", 1, 1);   // no stock record at all
    goods("AB", 2, 2);  // its margin does not read: nothing can be shown
    goods("B", 3, 0);
    goods("C", 4, 0);
    add("stany", {{"Magazyn", 1}, {"Numer", 2}, {"Stan", 5.0}, {"NaZamowieniach", 1.0}});
    add("stany", {{"Magazyn", 1}, {"Numer", 3}, {"Stan", 5.0}, {"NaZamowieniach", 7.0}});
    // C's record in warehouse 2 is added before its record in warehouse 1, so reading the first
    // matching record by number alone would give 50 instead of 9.
    add("stany", {{"Magazyn", 2}, {"Numer", 4}, {"Stan", 50.0}});
    add("stany", {{"Magazyn", 1}, {"Numer", 4}, {"Stan", 9.0}, {"NaZamowieniach", 4.0}});

    CompanyData company(path());
    Table& t = company.addPart<GoodsTables>().TableTowary;
    ASSERT_TRUE(company.openCompanyTables());
    // The first record as the opening computed it.
    EXPECT_EQ(textOf(t, "Symbol"), "A");
    EXPECT_EQ(textOf(t, "DisplayMarzaA"), "M25");
    EXPECT_EQ(textOf(t, "DisplayMarzaB"), "");
    EXPECT_EQ(textOf(t, "DisplayVAT"), "23%");
    EXPECT_EQ(textOf(t, "DisplayGrupa"), "Narzędzia");
    EXPECT_EQ(currencyOf(t, "CenaSprzedMA"), money(12.50));
    // With no margin B set, the stored CenaSprzedB of 11.11 is shown as it stands.
    EXPECT_EQ(currencyOf(t, "CenaSprzedMB"), money(11.11));
    EXPECT_EQ(currencyOf(t, "CenaBruttoA"), money(15.38));
    EXPECT_EQ(currencyOf(t, "CenaZakBrut"), money(12.30));
    // A has no stock record, and the 1000 stored in towary's own Stan is not shown.
    EXPECT_EQ(currencyOf(t, "Stan"), Currency());
    EXPECT_EQ(currencyOf(t, "NaZamowieniach"), Currency());
    EXPECT_EQ(currencyOf(t, "DostepC"), Currency());

    // Read right after a record whose fields were all filled.
    t.next();
    // AB has a stock record in warehouse 1, yet nothing is shown, and values from A must not carry
    // over.
    EXPECT_EQ(textOf(t, "Symbol"), "AB");
    for (const char* field : {"DisplayMarzaA", "DisplayVAT", "DisplayGrupa"})
        EXPECT_EQ(textOf(t, field), "") << field;
    for (const char* field : {"CenaSprzedMA", "CenaBruttoA", "CenaZakBrut", "Stan", "DostepC"})
        EXPECT_EQ(currencyOf(t, field), Currency()) << field;

    t.next();
    EXPECT_EQ(textOf(t, "Symbol"), "B");
    // With margin 0, the stored sale price of 99 is shown unchanged.
    EXPECT_EQ(currencyOf(t, "CenaSprzedMA"), money(99));
    EXPECT_EQ(currencyOf(t, "Stan"), money(5));
    EXPECT_EQ(currencyOf(t, "NaZamowieniach"), money(7));
    // For B, 5 in stock minus 7 on order is −2, and availability stays empty.
    EXPECT_EQ(currencyOf(t, "DostepC"), Currency());
    t.next();
    EXPECT_EQ(currencyOf(t, "Stan"), money(9));
    // For C, 9 in warehouse 1 minus 4 on order gives 5; the 50 in warehouse 2 is ignored.
    EXPECT_EQ(currencyOf(t, "DostepC"), money(5));
}

// The goods list prices to the decimals the company's goods options name.
TEST_F(GoodsTablesTest, PricesTakeTheCompanysPriceDecimals) {
    // The price is 10 plus a 23,45% margin = 12.345, and the gross is worked out from the rounded
    // net: at 2 decimals 12.35 × 1.23 = 15.1905 → 15.19, while at 3 decimals 12.345 × 1.23 =
    // 15.18435 → 15.184 (15.1844 at 4); "5" and " 3" fall back to 2.
    const struct {
        const char* stored;  // nullptr: the option is missing
        int decimals;
        Currency net, gross;
    } cases[] = {
        {nullptr, 2, money(12.35), money(15.19)}, {"3", 3, money(12.345), money(15.184)},
        {"4", 4, money(12.345), money(15.1844)},  {"5", 2, money(12.35), money(15.19)},
        {" 3", 2, money(12.35), money(15.19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        newFolder();
        createCompany();
        if (c.stored)
            add("opcjef", {{"Grupa", "Towary"},
                           {"Podgrupa", "Wprowadzanie"},
                           {"Nazwa", "IleCyfr"},
                           {"Wartosc", c.stored}});
        // The margin is written with a decimal comma.
        add("marze", {{"Nazwa", "M"}, {"Wartosc", "23,45%"}});
        add("stawki", {{"Stawka", "23"}, {"Wartosc", "23%"}});
        add("towary", {{"Symbol", "A"},
                       {"Numer", 1},
                       {"Last", true},
                       {"CenaZakupu", 10.0},
                       {"MarzaA", 1},
                       {"StawkaVAT", 1}});

        CompanyData company(path());
        Table& towary = company.addPart<GoodsTables>().TableTowary;
        ASSERT_TRUE(company.openCompanyTables());
        EXPECT_EQ(company.priceDecimals(), c.decimals);
        towary.first();
        EXPECT_EQ(currencyOf(towary, "CenaSprzedMA"), c.net);
        EXPECT_EQ(currencyOf(towary, "CenaBruttoA"), c.gross);
    }
}

// Each goods document row must show its document as kind and number, and the client's symbol, for
// both a sales invoice and a warehouse document.
TEST_F(GoodsTablesTest, DocumentsOfAGoodsItemNameTheirSalesAndWarehouseDocuments) {
    createCompany();
    add("towary", {{"Symbol", "A"}, {"Numer", 1}, {"Last", true}});
    add("firmy", {{"Symbol", "KLIENT"}});
    add("faktury", {{"RodzajDok", "F"}, {"Numer", "1/2013"}, {"Magazyn", -1}});
    add("magazynowe", {{"RodzajDok", "PW"},
                       {"Numer", "3/2013"},
                       {"Sprzedaz", 0},
                       {"Magazyn", false},
                       {"DataWyst", 1.0}});
    add("towspec", {{"NumerTowaru", 1}, {"KodFaktury", 1}, {"DataWyst", 1.0}, {"NumerKlienta", 1}});
    // The large KodFaktury 400000001 is resolved to the warehouse document "PW 3/2013" rather than
    // to an invoice.
    add("towspec", {{"NumerTowaru", 1}, {"KodFaktury", 400000001}, {"DataWyst", 2.0}});

    CompanyData company(path());
    Table& docs = company.addPart<GoodsTables>().TableTowSpec;
    ASSERT_TRUE(company.openCompanyTables());
    // The first record as the opening computed it.
    EXPECT_EQ(textOf(docs, "Dokument"), "F 1/2013");
    EXPECT_EQ(textOf(docs, "DaneKlienta"), "KLIENT");
    QStringList shown;
    // Walking all rows checks that each row's Dokument is recomputed as the cursor moves, not only
    // the first row's.
    for (docs.first(); !docs.eof(); docs.next())
        shown << textOf(docs, "Dokument");
    EXPECT_EQ(shown, QStringList({"F 1/2013", "PW 3/2013"}));
}
