// What the sales list shows and totals: the tabs of each kind of seller, the index and filter of
// a view, and "Policz" with documents of negative gross and with pro formas and orders.

#include <gtest/gtest.h>

#include <QDate>

#include "engine/datetime.h"
#include "engine/table.h"
#include "sales/list/sales_view.h"
#include "support/company_fixture.h"

namespace {

using namespace sales;
using engine::Currency;
using shell::companydata::SellerKind;

Currency money(const char* text) {
    return *Currency::fromDecimalText(text);
}

// Maps tabs to their titles so that whole tab lists can be compared as strings.
QStringList titles(const QList<SalesTab>& tabs) {
    QStringList out;
    for (SalesTab tab : tabs)
        out << tabTitle(tab);
    return out;
}

TEST(SalesTabs, FollowTheKindOfSellerAndReceipts) {
    // withReceipts puts "Paragony" at index 2, right after "Faktury". Bills append "Rachunki"
    // last. A bills-only seller has only the bills tab, with the receipts tab before it when
    // receipts are on.
    const QStringList vatTabs{"Wszystkie", "Faktury", "Korekty", "Faktury proforma",
                              "Zamówienia od klientów"};
    QStringList withReceipts = vatTabs;
    withReceipts.insert(2, "Paragony");
    struct Case {
        SellerKind seller;
        bool receipts;
        QStringList tabs;
    } cases[] = {
        {SellerKind::VatInvoices, false, vatTabs},
        {SellerKind::VatInvoices, true, withReceipts},
        {SellerKind::VatInvoicesAndBills, false, vatTabs + QStringList{"Rachunki"}},
        {SellerKind::VatInvoicesAndBills, true, withReceipts + QStringList{"Rachunki"}},
        {SellerKind::BillsOnly, false, {"Rachunki"}},
        {SellerKind::BillsOnly, true, {"Paragony", "Rachunki"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titles(tabsFor(c.seller, c.receipts)), c.tabs)
            << static_cast<int>(c.seller) << " " << c.receipts;
}

// The Corrections tab gives no kind for a new document, and the window test shows NowaB disabled
// there.
TEST(SalesTabs, NewDocumentKinds) {
    EXPECT_EQ(newKindOnTab(SalesTab::All), "F");
    EXPECT_EQ(newKindOnTab(SalesTab::Corrections), "");
    EXPECT_EQ(newKindOnTab(SalesTab::ProForma), "PF");
    EXPECT_EQ(newKindOnTab(SalesTab::Orders), "Z");
    EXPECT_EQ(newKindOnTab(SalesTab::Receipts), "P");
    EXPECT_EQ(newKindOnTab(SalesTab::Bills), "R");
}

// Buyer 0 adds no buyer condition. The unpaid flag also limits the list to kinds F, R, K and P, so
// pro formas and orders never show as unpaid. With neither flag set, the filter is empty.
TEST(SalesFilterText, BuyerAndUnpaid) {
    const QString paidKinds =
        " and ((RodzajDok = 'F') or (RodzajDok = 'R') or (RodzajDok = 'K') or (RodzajDok = 'P'))";
    struct Case {
        qint64 buyer;
        bool unpaid;
        QString filter;
    } cases[] = {
        {0, true, "(Zaplacona = 'NIE')" + paidKinds},
        {12, true, "(Zaplacona = 'NIE') and (Nabywca = 12)" + paidKinds},
        {12, false, "(Nabywca = 12)"},
        {0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buyerAndPaymentFilter(c.buyer, c.unpaid), c.filter) << c.buyer << c.unpaid;
}

// The All tab uses the date indexes, and its range starts with the date alone. Any other tab uses
// the "fr" indexes, whose range starts with the kind letter and then the date. Only the last part
// of the range end, the `to` date, is checked.
TEST(SalesViewIndex, ByTabAndDateKind) {
    const QDate from(2024, 1, 1), to(2024, 1, 31);
    struct Case {
        SalesTab tab;
        DateKind by;
        QString index;
        QVariantList start;
    } cases[] = {
        {SalesTab::All, DateKind::Issue, "fdatan", {from}},
        {SalesTab::All, DateKind::Sale, "fdatasn", {from}},
        {SalesTab::All, DateKind::Payment, "fdatapn", {from}},
        {SalesTab::Invoices, DateKind::Issue, "frdatan", {"F", from}},
        {SalesTab::Orders, DateKind::Sale, "frdatasn", {"Z", from}},
        {SalesTab::Corrections, DateKind::Payment, "frdatapn", {"K", from}},
    };
    for (const Case& c : cases) {
        SalesFilter f{c.tab, from, to, c.by, 0, false};
        const shell::registers::View v = salesView(f);
        EXPECT_EQ(v.indexName, c.index);
        EXPECT_EQ(v.rangeStart, c.start);
        EXPECT_EQ(v.rangeEnd.last(), QVariant(to));
        EXPECT_FALSE(v.filtered);
    }
}

// Each case needs an empty company, so startAgain drops the database handle, makes a new folder
// and company, and then reopens the database.
class SalesTotalsTest : public companytest::CompanyTest {
  protected:
    void SetUp() override { startAgain(); }
    void startAgain() {
        db_.reset();
        newFolder();
        createCompany();
        db_ = std::make_unique<engine::Database>(path());
    }
    // Rows are written straight into "faktury". Netto is the gross less 23 % VAT, and every row is
    // marked unpaid whatever was paid.
    void document(const char* kind, const char* brutto, const char* zaplacono,
                  const QDate& date = QDate(2024, 3, 10)) {
        engine::Table t(*db_, "faktury");
        t.open();
        t.append();
        t.fieldByName("RodzajDok").setString(kind);
        t.fieldByName("DataWyst").setFloat(engine::toDateTime(date));
        const Currency gross = money(brutto);
        t.fieldByName("Brutto").setCurrency(gross);
        t.fieldByName("Netto").setCurrency(gross.netFromGross(2300));
        t.fieldByName("Zaplacono").setCurrency(money(zaplacono));
        t.fieldByName("Zaplacona").setString("NIE");
        t.post();
    }
    shell::registers::DocumentTotals totals(bool withProForma = true) {
        const SalesFilter all{SalesTab::All, QDate(2024, 1, 1), QDate(2024, 12, 31)};
        return salesTotals(*db_, salesView(all), withProForma);
    }
    std::unique_ptr<engine::Database> db_;
};

// Paid amounts take the sign of the gross, whatever the kind. The correction of -100 with 40 paid
// counts as -40, and invoice 100/100 plus correction -30/30 gives 70 and 70. Paid may exceed
// gross: 100 + 0 paid against 100 − 50 gross.
TEST_F(SalesTotalsTest, PaidAmountsSignedAsTheListShowsThem) {
    struct Case {
        const char* name;
        QList<std::array<const char*, 3>> documents;  // kind, gross, paid
        const char* gross;
        const char* paid;
    } cases[] = {
        {"invoice", {{"F", "100", "30"}}, "100", "30"},
        {"refunding correction", {{"K", "-100", "40"}}, "-100", "-40"},
        {"invoice and its correction", {{"F", "100", "100"}, {"K", "-30", "30"}}, "70", "70"},
        {"paid beyond the gross", {{"F", "100", "100"}, {"K", "-50", "0"}}, "50", "100"},
        {"negative invoice", {{"F", "-20", "20"}}, "-20", "-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        for (const auto& d : c.documents)
            document(d[0], d[1], d[2]);
        const shell::registers::DocumentTotals t = totals();
        EXPECT_EQ(t.count, c.documents.size());
        EXPECT_EQ(t.gross, money(c.gross));
        EXPECT_EQ(t.paid, money(c.paid));
    }
}

// With pro formas, the total is F 100 + PF 200 + Z 400 + P 10 = 710 over four documents; the 2025
// invoice falls outside the 2024 range. Without them only F and P remain, with 110 gross and 10
// paid.
TEST_F(SalesTotalsTest, ProFormasAndOrdersLeftOutOnRequest) {
    document("F", "100", "0");
    document("PF", "200", "0");
    document("Z", "400", "0");
    document("P", "10", "10");
    document("F", "1000", "0", QDate(2025, 1, 1));  // outside the range
    EXPECT_EQ(totals(true).count, 4);
    EXPECT_EQ(totals(true).gross, Currency::fromWhole(710));
    const shell::registers::DocumentTotals paidKinds = totals(false);
    EXPECT_EQ(paidKinds.count, 2);
    EXPECT_EQ(paidKinds.gross, Currency::fromWhole(110));
    EXPECT_EQ(paidKinds.paid, Currency::fromWhole(10));
}

// The choice is offered only on the All tab, and only with the second flag set and the third
// clear.
TEST(ProFormaChoice, OfferedOnEveryKindWithPaymentsShownOnly) {
    EXPECT_TRUE(proFormaChoiceOffered(SalesTab::All, true, false));
    EXPECT_FALSE(proFormaChoiceOffered(SalesTab::All, false, false));
    EXPECT_FALSE(proFormaChoiceOffered(SalesTab::All, true, true));
    EXPECT_FALSE(proFormaChoiceOffered(SalesTab::Invoices, true, false));
}

}  // namespace
