// What the purchase register shows for its filter, and the totals of that view.

#include "purchases/purchase_view.h"

#include <gtest/gtest.h>

#include "engine/datetime.h"
#include "purchase_fixture.h"

namespace {

using namespace purchases;
using purchasetest::money;
using purchasetest::PurchaseTest;
using purchasetest::samplePurchase;

// The date kind picks the index, and choosing a counterparty switches to the variant prefixed with
// "k". The range keys are then [date] or [counterparty, date], with the dates converted by
// engine::toDateTime.
TEST(PurchaseViewTest, TheDateKindAndTheSupplierChooseTheIndex) {
    const QDate from(2024, 1, 1);
    const QDate to(2024, 1, 31);
    const double f = engine::toDateTime(from);
    const double t = engine::toDateTime(to);
    const struct {
        DateKind by;
        qint64 counterparty;
        const char* index;
    } cases[] = {
        {DateKind::Issue, 0, "datawy"},    {DateKind::Receipt, 0, "datawp"},
        {DateKind::Payment, 0, "datapl"},  {DateKind::Issue, 7, "kdatawy"},
        {DateKind::Receipt, 7, "kdatawp"}, {DateKind::Payment, 7, "kdatapl"},
    };
    for (const auto& c : cases) {
        const shell::registers::View v = purchaseView({from, to, c.by, c.counterparty, false});
        EXPECT_EQ(v.indexName, c.index);
        if (c.counterparty == 0) {
            EXPECT_EQ(v.rangeStart, QVariantList({f}));
            EXPECT_EQ(v.rangeEnd, QVariantList({t}));
        } else {
            EXPECT_EQ(v.rangeStart, QVariantList({qint64(7), f}));
            EXPECT_EQ(v.rangeEnd, QVariantList({qint64(7), t}));
        }
        EXPECT_FALSE(v.filtered);
    }
    // Only the unpaid switch sets a filter, and that filter is on Zaplacony.
    const shell::registers::View unpaid = purchaseView({from, to, DateKind::Issue, 0, true});
    EXPECT_TRUE(unpaid.filtered);
    EXPECT_EQ(unpaid.filter, "Zaplacony = 'NIE'");
}

class PurchaseTotalsTest : public PurchaseTest {
  protected:
    // Stores the sample purchase with its amounts in slot 0. The VAT is gross − net, so the three
    // always agree.
    void purchase(const QDate& issued, qint64 supplier, const char* net, const char* gross,
                  const char* paid, bool settled) {
        PurchaseData d = samplePurchase();
        d.dataWyst = issued;
        d.kontrahent = supplier;
        d.amounts.netto[0] = money(net);
        d.amounts.vat[0] = money(gross) - money(net);
        d.amounts.brutto = money(gross);
        d.zaplacono = money(paid);
        d.zaplacony = settled ? QStringLiteral("TAK") : QStringLiteral("NIE");
        store(d);
    }
    shell::registers::DocumentTotals totals(const PurchaseFilter& f) {
        return purchaseTotals(company_->database(), purchaseView(f));
    }
};

// Net 81.30 − 40.65 = 40.65 and gross 100 − 50 = 50. The 50 paid on the correction counts as a
// refund of -50. "Do zapłaty" is then 50 − (−50) = 100,00, and "Zwrócono" shows the refund as
// 50,00.
TEST_F(PurchaseTotalsTest, RefundsCountAgainstThePaymentsAsTheListShowsThem) {
    const QDate day(2024, 5, 10);
    purchase(day, 1, "81.30", "100", "0", false);
    purchase(day, 1, "-40.65", "-50", "50", true);  // a correction, 50,00 refunded
    const shell::registers::DocumentTotals all =
        totals({QDate(1500, 1, 1), day, DateKind::Issue, 0, false});
    EXPECT_EQ(all.count, 2);
    EXPECT_EQ(all.net, money("40.65"));
    EXPECT_EQ(all.gross, money("50"));
    EXPECT_EQ(all.paid, money("-50"));
    const QList<shell::registers::TotalsRow> rows = shell::registers::totalsRows(all, true);
    EXPECT_EQ(rows[4].caption, "Zwrócono");
    EXPECT_EQ(rows[4].value, "50,00");
    EXPECT_EQ(rows[5].caption, "Do zapłaty");
    EXPECT_EQ(rows[5].value, "100,00");
}

// In February by issue date: 24.60 + 36.90 = 61.50, with 6.90 paid. Supplier 1 in February has
// only 24.60. Unpaid up to 29 February leaves out the settled January purchase, so it is again
// 61.50. Supplier 1 unpaid over the whole year gives 24.60 + 49.20 = 73.80, with nothing paid.
TEST_F(PurchaseTotalsTest, TheTotalsFollowTheRangeTheSupplierAndTheUnpaidFilter) {
    purchase(QDate(2024, 1, 5), 1, "10", "12.30", "12.30", true);
    purchase(QDate(2024, 2, 5), 1, "20", "24.60", "0", false);
    purchase(QDate(2024, 2, 6), 2, "30", "36.90", "6.90", false);
    purchase(QDate(2024, 3, 5), 1, "40", "49.20", "0", false);
    const auto check = [&](const PurchaseFilter& f, qint64 count, const char* gross,
                           const char* paid) {
        const shell::registers::DocumentTotals t = totals(f);
        EXPECT_EQ(t.count, count);
        EXPECT_EQ(t.gross, money(gross));
        EXPECT_EQ(t.paid, money(paid));
    };
    const QDate feb1(2024, 2, 1), feb29(2024, 2, 29);
    check({feb1, feb29, DateKind::Issue, 0, false}, 2, "61.50", "6.90");
    check({feb1, feb29, DateKind::Issue, 1, false}, 1, "24.60", "0");
    check({QDate(1500, 1, 1), feb29, DateKind::Issue, 0, true}, 2, "61.50", "6.90");
    check({QDate(1500, 1, 1), QDate(2024, 12, 31), DateKind::Issue, 1, true}, 2, "73.80", "0");
    // An empty view: nothing, and "Do zapłaty" 0,00.
    const shell::registers::DocumentTotals none = totals({feb29, feb1, DateKind::Issue, 0, false});
    // The range is reversed, from 29 to 1 February, so the view is empty. The count reads "0" and
    // the money rows read "0,00".
    EXPECT_EQ(none.count, 0);
    const QList<shell::registers::TotalsRow> rows = shell::registers::totalsRows(none, true);
    EXPECT_EQ(rows[0].value, "0");
    EXPECT_EQ(rows[3].value, "0,00");
    EXPECT_EQ(rows[5].caption, "Do zapłaty");
    EXPECT_EQ(rows[5].value, "0,00");
}

}  // namespace
