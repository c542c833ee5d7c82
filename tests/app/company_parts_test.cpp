// Every part of the program in one company, as the program opens it: each part upgrades its own
// old tables while no other part's cursor holds them, and what a part reads of another part's
// tables is there from the first record on.

#include <gtest/gtest.h>

#include "app/company_parts.h"
#include "cashbank/cashbank_tables.h"
#include "catalogs/goods/goods_tables.h"
#include "sales/documents/sales_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"
#include "warehouse/warehouse_tables.h"

using engine::Table;
using shell::company::CompanyData;
using namespace companytest;

namespace {

class CompanyPartsTest : public CompanyTest {
  protected:
    // Every object is open but those opened by whoever uses them.
    static void expectOpen(CompanyData& company) {
        const QList<Table*> openedByUsers{
            &company.part<sales::SalesTables>().TableFakturyPomoc,
            &company.part<warehouse::WarehouseTables>().TableRemanent};
        for (Table* t : company.tableObjects())
            EXPECT_EQ(t->isActive(), !openedByUsers.contains(t)) << t->tableName().toStdString();
    }
};

}  // namespace

TEST_F(CompanyPartsTest, ACurrentCompanyOpensWithoutUpgrades) {
    createCompany();
    CompanyData company(path());
    addCompanyParts(company);
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_TRUE(company.upgradeLog().isEmpty());
    expectOpen(company);
}

TEST_F(CompanyPartsTest, AnOldCompanyHasEveryTableUpgradedInTurn) {
    createCompany({
        withSize(withoutFields(layoutOf("firmy"), {"Odbiera", "KrotkaNazwa"}), "Nazwa", 120),
        withSize(withSize(withoutFields(layoutOf("towary"),
                                        {"OpakowanieZwrotne", "NIPUE", "Info1", "Info2"}),
                          "Symbol", 20),
                 "SWWKU", 12),
        withoutIndex(withoutFields(layoutOf("faktury"), {"Magazyn", "WZ", "Uwagi"}), "fnab"),
        withoutFields(layoutOf("fspec"), {"Mag", "KodP"}),
        withoutFields(layoutOf("magazynowe"), {"Opis"}),
        withSize(withoutFields(layoutOf("przelewy"), {"KodPodatnika", "NumerPodatnika"}), "Tytul",
                 60),
    });
    add("towary", {{"Symbol", "A"}, {"Numer", 1}, {"Last", true}});
    add("faktury", {{"RodzajDok", "F"}, {"Numer", "1/2013"}});
    add("towspec", {{"NumerTowaru", 1}, {"KodFaktury", 1}, {"DataWyst", 1.0}});
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KP"}, {"Numer", "5/2013"}});
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", 1}, {"Data", 1.0}});

    CompanyData company(path());
    addCompanyParts(company);
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(company.upgradeLog(),
              QStringList({"firmy 1", "firmy 2", "towary 1", "towary 2", "faktury 1", "faktury 2",
                           "faktury fnab", "fspec 1", "fspec 2", "magazynowe 1", "przelewy 1",
                           "przelewy 2"}));
    expectOpen(company);
    // Read through the parts' own cursors on the sales documents, as the opening computed them.
    EXPECT_EQ(textOf(company.part<catalogs::goods::GoodsTables>().TableTowSpec, "Dokument"),
              "F 1/2013");
    EXPECT_EQ(textOf(company.part<cashbank::CashBankTables>().TablePlSpecK, "Dokument"),
              "Faktura VAT 1/2013");

    company.closeCompanyTables();
    expectAllClosed(company);
    // Closed objects leave the tables free for exclusive work.
    EXPECT_NO_THROW(company.database().restructure("faktury", layoutOf("faktury"), {"Kod"}));
}

TEST_F(CompanyPartsTest, AMissingTableFailsTheOpeningAndLeavesNothingOpen) {
    createCompanyWithout("plspec");
    CompanyData company(path());
    addCompanyParts(company);
    EXPECT_FALSE(company.openCompanyTables());
    expectAllClosed(company);
}
