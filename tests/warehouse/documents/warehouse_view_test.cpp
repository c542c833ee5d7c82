// The warehouse register's views: a tab's kinds between two dates, one counterparty's
// documents, and their totals.

#include "warehouse/documents/warehouse_view.h"

#include <gtest/gtest.h>

#include "engine/table.h"
#include "support/session_fixture.h"
#include "warehouse/warehouse_tables.h"

namespace {

using namespace warehouse;
using engine::Currency;

class WarehouseViewTest : public sessiontest::CompanySessionTest<WarehouseTables> {
  protected:
    void SetUp() override {
        CompanySessionTest::SetUp();
        // Five headers span late February to early April, with counterparties 1, 2 and 0. Each
        // tab, date bound and counterparty filter therefore selects a different subset.
        document("PZ", "PZ 1", QDate(2026, 2, 27), 1, 100, 123);
        document("WZ", "WZ 1", QDate(2026, 3, 1), 2, 10, 12.3);
        document("PZ", "PZ 2", QDate(2026, 3, 15), 2, 50, 61.5);
        document("F", "FV 1", QDate(2026, 3, 31), 1, 20, 24.6);
        document("RW", "RW 1", QDate(2026, 4, 1), 0, 5, 5);
    }
    void document(const QString& kind, const QString& numer, const QDate& date, qint64 kontrahent,
                  double netto, double brutto) {
        add("magazynowe", {{"RodzajDok", kind},
                           {"Numer", numer},
                           {"DataWyst", date},
                           {"Kontrahent", kontrahent},
                           {"Netto", netto},
                           {"Brutto", brutto}});
    }
    QStringList numbers(const shell::registers::View& view) {
        // Applies the view to a freshly opened table and reads Numer in the resulting order. This
        // checks the view's filter and its ordering together.
        engine::Table t(company_->database(), QStringLiteral("magazynowe"));
        t.open();
        shell::registers::applyView(t, view);
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(QStringLiteral("Numer")).asString();
        return out;
    }
};

TEST_F(WarehouseViewTest, ATabShowsItsKindsBetweenTheDatesOldestFirst) {
    // Both dates are inclusive: WZ 1 on 1 March and FV 1 on 31 March are shown. Counterparty 0
    // matches any document, and a range whose start is after its end shows nothing.
    const QDate march1(2026, 3, 1), march31(2026, 3, 31);
    const struct {
        WarehouseTab tab;
        QDate from, to;
        qint64 counterparty;
        QStringList shown;
    } cases[] = {
        {WarehouseTab::All, march1, march31, 0, {"WZ 1", "PZ 2", "FV 1"}},
        {WarehouseTab::All,
         QDate(2000, 1, 1),
         QDate(2030, 1, 1),
         0,
         {"PZ 1", "WZ 1", "PZ 2", "FV 1", "RW 1"}},
        {WarehouseTab::Receipts, march1, march31, 0, {"PZ 2"}},
        {WarehouseTab::Receipts, QDate(2026, 2, 27), march31, 0, {"PZ 1", "PZ 2"}},
        {WarehouseTab::SalesWithoutWZ, march1, march31, 0, {"FV 1"}},
        {WarehouseTab::InternalIssues, march1, march31, 0, {}},
        {WarehouseTab::All, march1, march31, 2, {"WZ 1", "PZ 2"}},
        {WarehouseTab::Receipts, QDate(2000, 1, 1), march31, 1, {"PZ 1"}},
        {WarehouseTab::All, march31, march1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(numbers(warehouseView(c.tab, c.from, c.to, c.counterparty)), c.shown);
    }
}

TEST_F(WarehouseViewTest, TotalsAddUpTheViewOnly) {
    // The receipts are PZ 1 and PZ 2: net 100 + 50 = 150 and gross 123 + 61.5 = 184.5, so VAT is
    // 34.5. Counterparty 2 in March has WZ 1 and PZ 2, whose gross is 12.3 + 61.5 = 73.8.
    const shell::registers::DocumentTotals totals = warehouseTotals(
        company_->database(),
        warehouseView(WarehouseTab::Receipts, QDate(2000, 1, 1), QDate(2026, 12, 31), 0));
    EXPECT_EQ(totals.count, 2);
    EXPECT_EQ(totals.net, Currency::fromWhole(150));
    EXPECT_EQ(totals.gross, Currency::fromDecimalText("184.5"));
    EXPECT_EQ(totals.gross - totals.net, Currency::fromDecimalText("34.5"));

    const shell::registers::DocumentTotals one =
        warehouseTotals(company_->database(),
                        warehouseView(WarehouseTab::All, QDate(2026, 3, 1), QDate(2026, 3, 31), 2));
    EXPECT_EQ(one.count, 2);
    EXPECT_EQ(one.gross, Currency::fromDecimalText("73.8"));
}

TEST(WarehouseTabs, NewDocumentsFollowTheTab) {
    // SalesWithoutWZ gives an empty kind. This matches the window test, where NowaB is disabled on
    // that tab.
    EXPECT_EQ(newKindOnTab(WarehouseTab::All), "WZ");
    EXPECT_EQ(newKindOnTab(WarehouseTab::Issues), "WZ");
    EXPECT_EQ(newKindOnTab(WarehouseTab::Receipts), "PZ");
    EXPECT_EQ(newKindOnTab(WarehouseTab::Internal), "PW");
    EXPECT_EQ(newKindOnTab(WarehouseTab::InternalIssues), "RW");
    EXPECT_EQ(newKindOnTab(WarehouseTab::SalesWithoutWZ), "");
}

}  // namespace
