// The transfers' table objects: the upgrade of old transfers and what the transfer list shows.

#include <gtest/gtest.h>

#include "shell/company/company_data.h"
#include "support/company_fixture.h"
#include "transfers/transfer_tables.h"

using engine::Table;
using shell::company::CompanyData;
using transfers::TransferTables;
using namespace companytest;

namespace {

// Uses CompanyTest's helpers to build a company file, add records to it and read fields back; it
// has no members of its own.
class TransferTablesTest : public CompanyTest {};

}  // namespace

TEST_F(TransferTablesTest, OldTransfersGetBothStepsAndKeepTheirTitles) {
    // The stored przelewy layout lacks KodPodatnika and NumerPodatnika and has Tytul 60 wide, so
    // opening through TransferTables runs both logged upgrade steps, after which the stored
    // definition equals the current layout and the title survives.
    createCompany({withSize(withoutFields(layoutOf("przelewy"), {"KodPodatnika", "NumerPodatnika"}),
                            "Tytul", 60)});
    add("przelewy", {{"Tytul", "Zapłata za fakturę"}});
    CompanyData company(path());
    auto& transfers = company.addPart<TransferTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(company.upgradeLog(), QStringList({"przelewy 1", "przelewy 2"}));
    EXPECT_EQ(company.database().tableDef("przelewy").fields, layoutOf("przelewy").fields);
    for (Table* t : transfers.tables())
        EXPECT_TRUE(t->isActive()) << t->tableName().toStdString();
    EXPECT_EQ(textOf(transfers.TablePrzelewy, "Tytul"), "Zapłata za fakturę");
}

TEST_F(TransferTablesTest, TransfersShowTheirKindAndCounterparty) {
    createCompany();
    add("firmy", {{"Symbol", "ABC"}});
    // The counterparty added just before is the one the transfer names by KodFirmy 1; the list
    // shows its Symbol as DaneNabywcy, and Wplata 1 shows as a cash payment in Rodzaj.
    add("przelewy", {{"Wplata", 1}, {"KodFirmy", 1}});
    CompanyData company(path());
    Table& przelewy = company.addPart<TransferTables>().TablePrzelewy;
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(textOf(przelewy, "Rodzaj"), "Wpłata gotówkowa");
    EXPECT_EQ(textOf(przelewy, "DaneNabywcy"), "ABC");
}
