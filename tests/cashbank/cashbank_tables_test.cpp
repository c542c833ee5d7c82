// The cash book's and bank register's table objects: their numbers and the documents an entry
// paid.

#include <gtest/gtest.h>

#include <QDate>

#include "cashbank/cashbank_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using cashbank::CashBankTables;
using engine::Table;
using shell::company::CompanyData;
using namespace companytest;

namespace {

// Opens a company whose rows were added before CompanyData reads it, and checks what the
// cash-and-bank part computes while opening. The register entry's DispNumer joins kind and number.
// Each payment line of entry Kod 1 gets the paid document's description and dates: a sales invoice
// by its kind and number, a purchase by its own document number, and an empty description for a
// KodFaktury that matches no record.
class CashBankTablesTest : public CompanyTest {};

}  // namespace

TEST_F(CashBankTablesTest, ACashEntryNamesTheDocumentsItPaid) {
    createCompany();
    add("faktury", {{"RodzajDok", "F"},
                    {"Numer", "1/2013"},
                    {"DataWyst", QDate(2013, 1, 2)},
                    {"DataPlat", QDate(2013, 1, 16)}});
    add("zakupy", {{"NumerDokumentu", "FV/77/2013"},
                   {"DataWyst", QDate(2013, 2, 1)},
                   {"DataPlat", QDate(2013, 2, 15)}});
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KP"}, {"Numer", "5/2013"}});
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", 1}, {"Data", 1.0}});
    add("plspec", {{"KodFaktury", 1000000001}, {"KodPlat", 1}, {"Data", 2.0}});
    add("plspec", {{"KodFaktury", 55}, {"KodPlat", 1}, {"Data", 5.0}});

    CompanyData company(path());
    auto& cashbank = company.addPart<CashBankTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(cashbank.TablePlSpecK.indexFields().first(), "KodPlat");
    ASSERT_EQ(textOf(cashbank.TableKasa, "DispNumer"), "KP 5/2013");
    // The first record as the opening computed it.
    Table& k = cashbank.TablePlSpecK;
    EXPECT_EQ(textOf(k, "Dokument"), "Faktura VAT 1/2013");
    EXPECT_EQ(k.fieldByName("DataDok").asDate(), QDate(2013, 1, 2));
    EXPECT_EQ(k.fieldByName("DataPlatDok").asDate(), QDate(2013, 1, 16));
    k.next();
    EXPECT_EQ(textOf(k, "Dokument"), "FV/77/2013");
    EXPECT_EQ(k.fieldByName("DataPlatDok").asDate(), QDate(2013, 2, 15));
    k.next();
    EXPECT_EQ(textOf(k, "Dokument"), "");  // a document that no longer exists
    // A line whose document is gone may leave DataDok either null or zero, and the test accepts
    // both.
    EXPECT_TRUE(k.fieldByName("DataDok").isNull() || k.fieldByName("DataDok").asFloat() == 0);
}
