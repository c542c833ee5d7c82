// The purchases' table objects: what the payments of a purchase show.

#include <gtest/gtest.h>

#include "purchases/purchase_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using engine::Table;
using purchases::PurchaseTables;
using shell::company::CompanyData;
using namespace companytest;

namespace {

class PurchaseTablesTest : public CompanyTest {};

}  // namespace

TEST_F(PurchaseTablesTest, PaymentsNameTheCashOrBankEntryOrTheTransfer) {
    createCompany();
    add("zakupy", {{"NumerDokumentu", "FV/77/2013"}});
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KP"}, {"Numer", "5/2013"}});
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KW"}, {"Numer", "6/2013"}, {"Data", 1.0}});
    add("przelewy", {{"Tytul", "Zapłata"}});
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", 1}, {"Data", 2.0}});
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", 2}, {"Data", 3.0}});
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", 1000000001}, {"Data", 4.0}});
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", 1}, {"Data", 5.0}});  // a sales document's

    CompanyData company(path());
    auto& purchases = company.addPart<PurchaseTables>();
    ASSERT_TRUE(company.openCompanyTables());
    // Every table of the part is open once the company tables are opened.
    for (Table* t : purchases.tables())
        EXPECT_TRUE(t->isActive()) << t->tableName().toStdString();
    Table& z = purchases.TablePlSpecZ;
    // Only the lines whose KodFaktury is 1000000001 are walked. The line with KodFaktury 1 falls
    // outside this range and is not shown.
    z.setRange({1000000001}, {1000000001});
    QStringList shown;
    for (z.first(); !z.eof(); z.next())
        shown << z.fieldByName("DisplayDokument").asString();
    // The lines carried by kasabank entries 1 and 2 show their Rodzaj and Numer. The line whose
    // KodPlat is 1000000001 shows "Przelew".
    EXPECT_EQ(shown, QStringList({"KP 5/2013", "KW 6/2013", "Przelew"}));
}
