// "Znajdź dokument sprzedaży" in the documents of a goods item: a line's reference leads to its
// sales document or, raised by the step of its kind, to its warehouse document, each shown in
// its own register.

#include "catalogs/goods/goods_documents.h"

#include <gtest/gtest.h>

#include <QDate>

#include "catalogs/goods/goods_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"
#include "support/scripted_messages.h"

using namespace catalogs::goods;
using namespace companytest;

namespace {

class GoodsDocumentsTest : public CompanyTest {};

TEST_F(GoodsDocumentsTest, ALinesDocumentIsShownInItsOwnRegister) {
    createCompany();
    add("towary", {{"Numer", 7}, {"Last", true}, {"Symbol", "MLOTEK"}});
    add("towspec", {{"NumerTowaru", 7}, {"DataWyst", QDate(2024, 3, 5)}, {"KodFaktury", 5}});
    add("towspec",
        {{"NumerTowaru", 7}, {"DataWyst", QDate(2024, 3, 6)}, {"KodFaktury", 100000003}});
    add("towspec",
        {{"NumerTowaru", 7}, {"DataWyst", QDate(2024, 3, 7)}, {"KodFaktury", 400000009}});
    shell::company::CompanyData company(path());
    company.addPart<GoodsTables>();
    ASSERT_TRUE(company.openCompanyTables());
    shell::ScriptedMessages messages;

    // The lines follow the goods list's current item, as in the goods window.
    GoodsTables& tables = company.part<GoodsTables>();
    tables.TableTowary.first();
    GoodsDocuments documents(company, tables);
    QList<qint64> warehouse, sales;
    bool found = true;
    documents.setDocumentFinders(
        [&](qint64 kod) {
            warehouse << kod;
            return found;
        },
        [&](qint64 kod) {
            sales << kod;
            return found;
        });
    documents.showItem(7);
    const struct {
        GoodsDocuments::Kind tab;
        QList<qint64> warehouse, sales;
    } cases[] = {
        {GoodsDocuments::Kind::Sales, {}, {5}},
        {GoodsDocuments::Kind::Issues, {3}, {5}},
        {GoodsDocuments::Kind::Receipts, {3, 9}, {5}},
    };
    for (const auto& c : cases) {
        documents.setKind(c.tab);
        ASSERT_EQ(documents.list().model().rowCount(), 1);
        documents.list().first();
        documents.GoFakturaClick();
        EXPECT_EQ(warehouse, c.warehouse);
        EXPECT_EQ(sales, c.sales);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
    found = false;
    documents.GoFakturaClick();
    EXPECT_EQ(messages.texts(), QStringList{"Nie znaleziono dokumentu."});
}

}  // namespace
