// The sales documents' table objects: upgrades of old tables, the numbers, titles and balances
// of the sales list, and what the lines and payments of a document show.

#include <gtest/gtest.h>

#include <QDate>

#include "sales/documents/sales_tables.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"

using engine::Table;
using sales::SalesTables;
using shell::company::CompanyData;
using namespace companytest;

namespace {

// Tests `SalesTables` as opened through `CompanyData`. Each test writes a company with
// `createCompany` and `add`, registers the part with `addPart` before `openCompanyTables`, and
// then reads the tables. Current layouts open with an empty upgrade log. Older `faktury` and
// `fspec` layouts are upgraded with one log entry per step, and their rows survive. The rest check
// the calculated fields: document numbers and titles, balances and buyer, line goods data and
// values, and the cash entry behind a payment.
class SalesTablesTest : public CompanyTest {};

}  // namespace

TEST_F(SalesTablesTest, CurrentTablesOpenAsTheyAre) {
    createCompany();
    add("fspec", {{"Kod", 1}, {"Lp", 1}, {"Mag", 3}, {"KodP", 7}});
    CompanyData company(path());
    auto& sales = company.addPart<SalesTables>();
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_TRUE(company.upgradeLog().isEmpty());
    // Every table the part owns is expected open after `openCompanyTables`, except
    // `TableFakturyPomoc`.
    for (Table* t : sales.tables()) {
        // The spare cursor is opened by those who use it.
        EXPECT_EQ(t->isActive(), t != &sales.TableFakturyPomoc) << t->tableName().toStdString();
    }
    EXPECT_EQ(sales.TableFaktury.indexName(), "fdatan");
    EXPECT_EQ(sales.TableFSpec.indexFields(), QStringList({"Kod", "Lp"}));
    EXPECT_EQ(sales.TablePlSpec.indexFields().first(), "KodFaktury");
    // `TableFSpecBis` is keyed by Kod and Lp, so the line added as (1, 1) is found with its Mag
    // and KodP intact.
    ASSERT_TRUE(sales.TableFSpecBis.findKey({1, 1}));
    EXPECT_EQ(sales.TableFSpecBis.fieldByName("KodP").asInteger(), 7);
    EXPECT_EQ(sales.TableFSpecBis.fieldByName("Mag").asInteger(), 3);
}

TEST_F(SalesTablesTest, OldSalesDocumentsGetTheirFieldsAndTheBuyerIndex) {
    createCompany(
        {withoutIndex(withoutFields(layoutOf("faktury"), {"Magazyn", "WZ", "Uwagi"}), "fnab")});
    add("faktury", {{"RodzajDok", "F"}, {"Numer", "1/2013"}, {"Miasto", "T"}, {"Nabywca", 9}});
    CompanyData company(path());
    Table& faktury = company.addPart<SalesTables>().TableFaktury;
    ASSERT_TRUE(company.openCompanyTables());
    // Two field upgrades of `faktury` are logged first, then the rebuilt `fnab` index.
    EXPECT_EQ(company.upgradeLog(), QStringList({"faktury 1", "faktury 2", "faktury fnab"}));
    EXPECT_TRUE(faktury.isActive());
    EXPECT_EQ(faktury.indexName(), "fdatan");
    EXPECT_EQ(textOf(faktury, "Miasto"), "T");
    // DispNumer joins the kind and the number with a space.
    EXPECT_EQ(textOf(faktury, "DispNumer"), "F 1/2013");
    faktury.setIndexName("fnab");
    // The recreated `fnab` index is keyed on the buyer, so Nabywca 9 is found.
    EXPECT_TRUE(faktury.findKey({9}));
}

TEST_F(SalesTablesTest, SalesLinesRebuildKeepsTheWarehouseNumber) {
    struct Case {
        const char* name;
        QStringList missing;
        qint64 magAfter;
    };
    // With Mag present its value 4 survives the rebuild. Without it the rebuilt field reads 0.
    const Case cases[]{
        {"with Mag, without KodP", {"KodP"}, 4},
        {"without Mag and KodP", {"Mag", "KodP"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh folder, because `createCompany` writes its own company layout.
        newFolder();
        createCompany({withoutFields(layoutOf("fspec"), c.missing)});
        QVariantMap line{{"Kod", 5}, {"Lp", 1}, {"Ilosc", 2.5}, {"Brutto", "N"}};
        if (!c.missing.contains("Mag"))
            line.insert("Mag", 4);
        add("fspec", line);
        CompanyData company(path());
        Table& lines = company.addPart<SalesTables>().TableFSpecBis;
        ASSERT_TRUE(company.openCompanyTables());
        EXPECT_EQ(company.upgradeLog(), QStringList({"fspec 1", "fspec 2"}));
        // After both upgrade steps the stored layout equals the current one.
        EXPECT_EQ(company.database().tableDef("fspec").fields, layoutOf("fspec").fields);
        ASSERT_TRUE(lines.findKey({5, 1}));
        EXPECT_EQ(lines.fieldByName("Mag").asInteger(), c.magAfter);
        // Ilosc 2.5 keeps its value through the rebuild.
        EXPECT_EQ(currencyOf(lines, "Ilosc"), money(2.5));
        EXPECT_EQ(lines.fieldByName("KodP").asInteger(), 0);
    }
}

TEST_F(SalesTablesTest, SalesListShowsNumbersTitlesAndBalances) {
    createCompany();
    add("firmy", {{"Symbol", "NABYWCA"}});
    add("faktury", {{"RodzajDok", "F"},
                    {"Numer", "9/2012"},
                    {"DataWyst", QDate(2012, 12, 31)},
                    {"Brutto", -100.0},
                    {"Zaplacono", 30.0},
                    {"Zaplacona", "NIE"},
                    {"NabywcaKod", 1}});
    add("faktury", {{"RodzajDok", "F"},
                    {"Numer", "1/2013"},
                    {"DataWyst", QDate(2013, 1, 2)},
                    {"Brutto", 100.0},
                    {"Zaplacono", 30.0},
                    {"Magazyn", -1}});
    add("faktury", {{"RodzajDok", "Z"},
                    {"Numer", "2/2013"},
                    {"DataWyst", QDate(2013, 1, 3)},
                    {"Zaplacona", "NIE"}});

    CompanyData company(path());
    auto& sales = company.addPart<SalesTables>();
    ASSERT_TRUE(company.openCompanyTables());
    Table& f = sales.TableFaktury;
    // The 2012 document comes first.
    f.first();
    EXPECT_EQ(textOf(f, "FullNumer"), "Faktura VAT 9/2012");
    EXPECT_EQ(textOf(f, "DispNumer"), "F 9/2012");
    // Brutto -100 with 30 paid leaves 70, and the payment is shown with the document's sign as
    // -30.
    EXPECT_EQ(currencyOf(f, "Pozostaje"), money(70));
    EXPECT_EQ(currencyOf(f, "DisplayZaplacono"), money(-30));
    EXPECT_EQ(textOf(f, "DisplayZaplacona"), "NIE");
    EXPECT_EQ(textOf(f, "DaneNabywcy"), "NABYWCA");
    f.next();
    EXPECT_EQ(textOf(f, "FullNumer"), "Faktura 1/2013");
    // Magazyn -1 puts a star before the display number.
    EXPECT_EQ(textOf(f, "DispNumer"), "*F 1/2013");
    EXPECT_EQ(currencyOf(f, "Pozostaje"), money(70));
    EXPECT_EQ(currencyOf(f, "DisplayZaplacono"), money(30));
    // With no NabywcaKod the buyer text is empty.
    EXPECT_EQ(textOf(f, "DaneNabywcy"), "");
    f.next();
    EXPECT_EQ(textOf(f, "FullNumer"), "Zamówienie 2/2013");
    // An order shows "---" instead of a paid flag.
    EXPECT_EQ(textOf(f, "DisplayZaplacona"), "---");

    Table& look = sales.TableFakturyLook;
    // `TableFakturyLook` shows the same document, Kod 2, as "Faktura VAT" and without the star.
    ASSERT_TRUE(look.findKey({2}));
    EXPECT_EQ(textOf(look, "FullNumer"), "Faktura VAT 1/2013");
    EXPECT_EQ(textOf(look, "DispNumer"), "F 1/2013");
}

TEST_F(SalesTablesTest, LinesShowTheirGoodsValuesAndDiscount) {
    createCompany();
    add("towary", {{"Symbol", "KLUCZ"}, {"NazwaShort", "Klucz płaski"}, {"Jm", "szt"}});
    add("faktury", {{"RodzajDok", "F"}, {"Numer", "1/2013"}});
    add("fspec", {{"Kod", 1},
                  {"Lp", 1},
                  {"KodTowaru", 1},
                  {"Ilosc", 3.0},
                  {"CenaJed", 12.30},
                  {"VAT", 2300},
                  {"Brutto", "T"}});

    CompanyData company(path());
    auto& sales = company.addPart<SalesTables>();
    // The discount text callback is installed before the tables open, and RabatC shows whatever it
    // returns for the current line.
    sales.setLineDiscountText(
        [](Table& l) { return QStringLiteral("poz. %1").arg(l.fieldByName("Lp").asInteger()); });
    ASSERT_TRUE(company.openCompanyTables());
    Table& line = sales.TableFSpec;
    EXPECT_EQ(textOf(line, "RabatC"), "poz. 1");
    EXPECT_EQ(textOf(line, "Symbol"), "KLUCZ");
    EXPECT_EQ(textOf(line, "Nazwa"), "Klucz płaski");
    EXPECT_EQ(textOf(line, "Jm"), "szt");
    // A quantity of 3 at 12.30 with Brutto "T" gives a gross value of 36.90 and a net value of 30.
    EXPECT_EQ(currencyOf(line, "WartoscB"), money(36.90));
    EXPECT_EQ(currencyOf(line, "WartoscN"), money(30));
}

TEST_F(SalesTablesTest, PaymentsOfADocumentNameTheirCashEntry) {
    createCompany();
    add("faktury", {{"RodzajDok", "F"}, {"Numer", "1/2013"}});
    // This is Kod 1 in `kasabank`, which the payment's KodPlat refers to.
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KP"}, {"Numer", "5/2013"}});
    add("plspec", {{"KodFaktury", 1}, {"KodPlat", 1}, {"Data", 1.0}});

    CompanyData company(path());
    auto& sales = company.addPart<SalesTables>();
    ASSERT_TRUE(company.openCompanyTables());
    // Putting `faktury` on its first row puts the payment cursor on that document's payment, whose
    // DisplayDokument joins the cash entry's Rodzaj and Numer.
    sales.TableFaktury.first();
    EXPECT_EQ(textOf(sales.TablePlSpec, "DisplayDokument"), "KP 5/2013");
}
