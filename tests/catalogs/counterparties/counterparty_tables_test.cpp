// The counterparties' table objects: upgrades of old tables and the texts the list shows.

#include <gtest/gtest.h>

#include "catalogs/counterparties/counterparty_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using catalogs::counterparties::CounterpartyTables;
using engine::Table;
using shell::company::CompanyData;
using namespace companytest;

namespace {

class CounterpartyTablesTest : public CompanyTest {};

}  // namespace

// A company created with the current layout needs no upgrade step. The log stays empty, the stored
// fields equal the layout, every table of the part opens, and the second table reads the
// KrotkaNazwa that was written.
TEST_F(CounterpartyTablesTest, CurrentTableOpensAsItIs) {
    createCompany();
    add("firmy", {{"Symbol", "ABC"}, {"Odbiera", 2}, {"KrotkaNazwa", "Abc"}});
    CompanyData company(path());
    auto& part = company.addPart<CounterpartyTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_TRUE(company.upgradeLog().isEmpty());
    EXPECT_EQ(company.database().tableDef("firmy").fields, layoutOf("firmy").fields);
    for (Table* t : part.tables())
        EXPECT_TRUE(t->isActive());
    EXPECT_EQ(part.TableFirmy.indexName(), "odbsymbol");
    EXPECT_EQ(textOf(part.TableFirmyBis, "KrotkaNazwa"), "Abc");
}

// The table lacks Odbiera and KrotkaNazwa and has Nazwa at width 120. Opening it logs both steps
// in order, "firmy 1" then "firmy 2". Afterwards the stored fields match the current layout, and
// the row's existing Symbol and Nazwa come through unchanged.
TEST_F(CounterpartyTablesTest, OldCounterpartiesGetBothStepsAndKeepTheirValues) {
    // Without Odbiera and KrotkaNazwa, and with the old shorter name.
    createCompany(
        {withSize(withoutFields(layoutOf("firmy"), {"Odbiera", "KrotkaNazwa"}), "Nazwa", 120)});
    add("firmy", {{"Symbol", "ABC"}, {"Nazwa", "Stara nazwa"}});
    CompanyData company(path());
    auto& part = company.addPart<CounterpartyTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(company.upgradeLog(), QStringList({"firmy 1", "firmy 2"}));
    EXPECT_EQ(company.database().tableDef("firmy").fields, layoutOf("firmy").fields);
    EXPECT_EQ(textOf(part.TableFirmy, "Symbol"), "ABC");
    EXPECT_EQ(textOf(part.TableFirmy, "Nazwa"), "Stara nazwa");
}

// Only KrotkaNazwa is missing, yet the log still lists both steps. Odbiera stays as stored, and
// DisplayOdbiera follows it per row: true for ABC with 1, false for XYZ with 0.
TEST_F(CounterpartyTablesTest, CounterpartiesWithOdbieraKeepItThroughBothSteps) {
    createCompany({withoutFields(layoutOf("firmy"), {"KrotkaNazwa"})});
    add("firmy", {{"Symbol", "ABC"}, {"Odb", 1}, {"Last", true}, {"Odbiera", 1}});
    add("firmy", {{"Symbol", "XYZ"}, {"Odb", 1}, {"Last", true}, {"Odbiera", 0}});
    CompanyData company(path());
    Table& firmy = company.addPart<CounterpartyTables>().TableFirmy;
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(company.upgradeLog(), QStringList({"firmy 1", "firmy 2"}));
    EXPECT_EQ(textOf(firmy, "Symbol"), "ABC");
    EXPECT_EQ(firmy.fieldByName("Odbiera").asInteger(), 1);
    EXPECT_TRUE(firmy.fieldByName("DisplayOdbiera").asBoolean());
    firmy.next();
    EXPECT_EQ(textOf(firmy, "Symbol"), "XYZ");
    EXPECT_FALSE(firmy.fieldByName("DisplayOdbiera").asBoolean());
}

// Checks the calculated fields the list shows, worked from one stored row.
TEST_F(CounterpartyTablesTest, TheListShowsAddressPriceLevelAndContact) {
    createCompany();
    add("firmy", {{"Symbol", "ABC"},
                  {"Nazwa", "Hurtownia\r\nABC"},
                  {"AUlica", "Długa 1"},
                  {"AKod", "00-001"},
                  {"APoczta", "Warszawa"},
                  {"PoziomCen", 3},
                  {"OsobaPan", "Pani"},
                  {"Osoba", "Anna Nowak"},
                  {"Odb", 1},
                  {"Last", true}});
    CompanyData company(path());
    auto& part = company.addPart<CounterpartyTables>();
    ASSERT_TRUE(company.openCompanyTables());
    Table& firmy = part.TableFirmy;
    // Adres1 is the street, then CRLF, then postcode and post town joined by a space.
    EXPECT_EQ(textOf(firmy, "Adres1"), "Długa 1\r\n00-001 Warszawa");
    // The stored PoziomCen of 3 is shown as "Ceny 2".
    EXPECT_EQ(textOf(firmy, "CenyText"), "Ceny 2");
    // OsobaCalc is OsobaPan and Osoba joined by one space.
    EXPECT_EQ(textOf(firmy, "OsobaCalc"), "Pani Anna Nowak");
    // NazwaC on the lookup table shows the two-line Nazwa with its CRLF turned into a single
    // space.
    EXPECT_EQ(textOf(part.TableFirmyLook, "NazwaC"), "Hurtownia ABC");
}
