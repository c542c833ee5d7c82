// Where the document references of goods lines point.

#include "catalogs/goods/goods_documents.h"

#include <gtest/gtest.h>

#include <QDate>

#include "catalogs/goods/goods_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using namespace catalogs::goods;
using namespace companytest;

namespace {

class GoodsDocumentsTest : public CompanyTest {};

TEST_F(GoodsDocumentsTest, ALineReferenceFindsItsSalesOrWarehouseDocument) {
    createCompany();
    add("firmy", {{"Symbol", "ABC"}, {"Last", true}});
    add("faktury", {{"RodzajDok", "F"},
                    {"Numer", "7/2024"},
                    {"DataWyst", QDate(2024, 3, 5)},
                    {"NabywcaKod", 1}});
    add("magazynowe", {{"RodzajDok", "PZ"},
                       {"Numer", "2/2024"},
                       {"DataWyst", QDate(2024, 4, 1)},
                       {"KontrahentKod", 1}});
    shell::company::CompanyData company(path());
    company.addPart<GoodsTables>();
    ASSERT_TRUE(company.openCompanyTables());

    const LineDocument sale = findLineDocument(company, 1);
    ASSERT_TRUE(sale.found);
    EXPECT_FALSE(sale.warehouse);
    EXPECT_EQ(sale.kind, "F");
    EXPECT_EQ(sale.date, QDate(2024, 3, 5));
    EXPECT_EQ(sale.counterparty, "ABC");
    EXPECT_TRUE(sale.title.endsWith("7/2024")) << sale.title.toStdString();

    // A receipt's reference is its number raised by 400000000.
    const LineDocument receipt = findLineDocument(company, 400000001);
    ASSERT_TRUE(receipt.found);
    EXPECT_TRUE(receipt.warehouse);
    EXPECT_EQ(receipt.kind, "PZ");
    EXPECT_EQ(receipt.date, QDate(2024, 4, 1));

    EXPECT_FALSE(findLineDocument(company, 2).found);
    EXPECT_FALSE(findLineDocument(company, 100000009).found);
}

}  // namespace
