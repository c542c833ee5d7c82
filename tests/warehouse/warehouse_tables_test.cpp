// The warehouse's table objects: the upgrade of old documents, their titles, and what the lines
// of a document show.

#include <gtest/gtest.h>

#include "shell/company/company_data.h"
#include "support/company_fixture.h"
#include "warehouse/warehouse_tables.h"

using engine::Table;
using shell::company::CompanyData;
using warehouse::WarehouseTables;
using namespace companytest;

namespace {

// The company fixture is used as it is, with nothing added.
class WarehouseTablesTest : public CompanyTest {};

}  // namespace

// The company is created without the Opis field in magazynowe, so opening the tables must upgrade
// that table, log it once, and still read the old record.
TEST_F(WarehouseTablesTest, OldDocumentsGetTheirDescription) {
    createCompany({withoutFields(layoutOf("magazynowe"), {"Opis"})});
    add("magazynowe", {{"RodzajDok", "PZ"}, {"Numer", "1/2013"}, {"Sprzedaz", 0}});
    CompanyData company(path());
    auto& warehouse = company.addPart<WarehouseTables>();
    ASSERT_TRUE(company.openCompanyTables());
    // The log names the table together with the count of upgrades made to it.
    EXPECT_EQ(company.upgradeLog(), QStringList({"magazynowe 1"}));
    EXPECT_GE(company.database().tableDef("magazynowe").fieldIndex("Opis"), 0);
    for (Table* t : warehouse.tables()) {
        // The stocktaking opens its sheet itself.
        EXPECT_EQ(t->isActive(), t != &warehouse.TableRemanent) << t->tableName().toStdString();
    }
    EXPECT_EQ(textOf(warehouse.TableMagazynowe, "Numer"), "1/2013");
}

// For this record, with Magazyn false, the main table shows a star before the kind and number,
// while TableMagazynoweLook shows them plain. FullNumer gives the long title.
TEST_F(WarehouseTablesTest, DocumentsShowTheirNumbersAndTitles) {
    createCompany();
    add("magazynowe", {{"RodzajDok", "PW"},
                       {"Numer", "3/2013"},
                       {"Sprzedaz", 0},
                       {"Magazyn", false},
                       {"DataWyst", 1.0}});
    CompanyData company(path());
    auto& warehouse = company.addPart<WarehouseTables>();
    ASSERT_TRUE(company.openCompanyTables());
    Table& m = warehouse.TableMagazynowe;
    EXPECT_EQ(textOf(m, "DispNumer"), "*PW 3/2013");
    EXPECT_EQ(textOf(m, "FullNumer"), "Przychód wewnętrzny (PM) 3/2013");
    EXPECT_EQ(textOf(warehouse.TableMagazynoweLook, "DispNumer"), "PW 3/2013");
}

// The line reads its name from the goods record through KodTowaru 1, and its discount text from
// the callback set before opening.
TEST_F(WarehouseTablesTest, LinesShowTheirGoodsValuesAndDiscount) {
    createCompany();
    add("towary", {{"Symbol", "KLUCZ"}, {"NazwaShort", "Klucz płaski"}, {"Jm", "szt"}});
    add("magazynowe", {{"RodzajDok", "WZ"}, {"Numer", "1/2013"}});
    add("magspec", {{"Kod", 1},
                    {"Lp", 2},
                    {"KodTowaru", 1},
                    {"Ilosc", 2.0},
                    {"CenaJed", 10.0},
                    {"VAT", 800},
                    {"Brutto", "N"}});

    CompanyData company(path());
    auto& warehouse = company.addPart<WarehouseTables>();
    warehouse.setLineDiscountText(
        [](Table& l) { return QStringLiteral("poz. %1").arg(l.fieldByName("Lp").asInteger()); });
    ASSERT_TRUE(company.openCompanyTables());
    Table& line = warehouse.TableMagazynoweSpec;
    EXPECT_EQ(textOf(line, "RabatC"), "poz. 2");
    EXPECT_EQ(textOf(line, "Nazwa"), "Klucz płaski");
    // The net value is quantity times unit price: 2 × 10 = 20. The gross value expected for this
    // line is 21.60.
    EXPECT_EQ(line.fieldByName("WartoscN").asCurrency(), money(20));
    EXPECT_EQ(line.fieldByName("WartoscB").asCurrency(), money(21.60));
}
