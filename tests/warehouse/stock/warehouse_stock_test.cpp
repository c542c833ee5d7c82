// Approving and withdrawing warehouse documents: lots taken oldest first, shortages against the
// available stock, and withdrawals that restore every figure or refuse.

#include <gtest/gtest.h>

#include "warehouse/stock/stock_fixture.h"

using namespace stocktest;
using warehouse::Direction;

namespace {

// Every date in these tests falls in one month, so the day alone orders events: receipts on days 1
// to 3, the reserving order on day 10, and issues on day 20, after every receipt.
QDate march(int day) {
    return QDate(2024, 3, day);
}

// One delivery in a case: the day of receipt and the quantity as decimal text, which the test
// parses with q.
struct Receipt {
    int day;
    const char* quantity;
};

// One expected consumption from a lot, naming the lot by the position of its receipt in the case.
struct Taken {
    int receipt;  // index into the case's receipts
    const char* quantity;
};

// One scenario for the loop below. When shortage is true, the test rolls back and moves to the
// next case before it reads leftInLots, taken or firstLot, so those fields stay empty.
struct LotCase {
    const char* name;
    QList<Receipt> receipts;
    // A value of "0" means no order is made at all.
    const char* reserved;  // by an order before the issue
    const char* issue;
    bool shortage;
    // When there is no shortage:
    QList<const char*> leftInLots;  // per receipt
    QList<Taken> taken;             // in the order taken
    // The lot that the issue line's KodP is expected to name after approval, given as a receipt
    // index.
    int firstLot;                   // receipt index
};

// One row a case: receipts (day, quantity), reserved, issue, shortage; then, without a
// shortage, what is left in each lot, what was taken from which lot, and the first lot taken.
// clang-format off
const QList<LotCase> kLotCases{
    {"the older lot is emptied first",
     {{1, "5"}, {2, "3"}}, "0", "7", false, {"0", "1"}, {{0, "5"}, {1, "2"}}, 0},
    {"an issue of all empties every lot",
     {{1, "5"}, {2, "3"}}, "0", "8", false, {"0", "0"}, {{0, "5"}, {1, "3"}}, 0},
    {"more than the stock is short",
     {{1, "5"}, {2, "3"}}, "0", "9", true, {}, {}, 0},
    {"lots of one day go in the order they were made",
     {{1, "3"}, {1, "5"}}, "0", "4", false, {"0", "4"}, {{0, "3"}, {1, "1"}}, 0},
    {"an older lot made later goes first",
     {{2, "5"}, {1, "3"}}, "0", "4", false, {"4", "0"}, {{1, "3"}, {0, "1"}}, 1},
    {"reserved goods are not available: 6 of 10 with 4 reserved",
     {{1, "10"}}, "4", "6", false, {"4"}, {{0, "6"}}, 0},
    {"reserved goods are not available: 7 of 10 with 4 reserved",
     {{1, "10"}}, "4", "7", true, {}, {}, 0},
    {"fractions are compared exactly",
     {{1, "0.0003"}, {2, "1.9996"}}, "0", "2", true, {}, {}, 0},
    {"fractions are taken exactly to the last unit",
     {{1, "0.0003"}, {2, "1.9997"}}, "0", "2", false, {"0", "0"}, {{0, "0.0003"}, {1, "1.9997"}}, 0},
};
// clang-format on

class WarehouseStockTest : public StockTest {
  protected:
    // An order of `quantity` reserving goods.
    void reserve(qint64 goods, Currency quantity) {
        // The order is placed before the issue. Its reservation lowers what the issue may take,
        // but it leaves the lots untouched.
        const qint64 order = addSale(QStringLiteral("Z"), march(10), QStringLiteral("Z 1"));
        addSaleLine(order, 1, goods, quantity);
        ASSERT_TRUE(stock().salesStockUpdate({order, QStringLiteral("Z")}).ok());
    }
};

}  // namespace

// Each case gets its own goods number, so lots and stock left by earlier cases never count toward
// a later one.
TEST_F(WarehouseStockTest, IssuesTakeLotsOldestFirstAndWithdrawingGivesThemBack) {
    qint64 goods = 0;
    for (const LotCase& c : kLotCases) {
        SCOPED_TRACE(c.name);
        addGoods(++goods);
        QList<qint64> receipts;
        // The total of the case's receipts, which is the stock expected before the issue: 5 + 3 =
        // 8 in the first case.
        Currency received;
        for (const Receipt& r : c.receipts) {
            receipts << receive(goods, q(r.quantity), march(r.day));
            received += q(r.quantity);
        }
        if (!q(c.reserved).isZero())
            reserve(goods, q(c.reserved));
        // The tables are taken before the issue, so that after a rollback the lots table can be
        // compared whole.
        const auto before = snapshot();

        const qint64 wz = addDocument(QStringLiteral("WZ"), march(20));
        const qint64 line = addLine(wz, 1, goods, q(c.issue));
        // The update runs in a transaction. On a shortage the test rolls it back and expects lots
        // and stock as they were; otherwise it commits.
        db().startTransaction();
        const auto applied = stock().applyStockUpdate(wz, Direction::Issue);
        if (c.shortage) {
            // Shortage is judged against received minus reserved. 9 of 8 is short, and 7 of 10
            // with 4 reserved is short because only 6 are available.
            EXPECT_EQ(applied.shortLines, QList<int>{1});
            db().rollback();
            EXPECT_EQ(snapshot().value("partie"), before.value("partie"));
            // After the rollback the stock is still the full receipt, and the reservation is
            // unchanged.
            EXPECT_EQ(stockOf(goods), (Stock{received, q(c.reserved)}));
            continue;
        }
        EXPECT_TRUE(applied.ok());
        db().commit();

        // Receipt indices are turned into lot keys through each receipt line's lot, so
        // consumptions compare by kodP and quantity, in the order taken.
        QList<Consumption> expectedTaken;
        for (const Taken& t : c.taken)
            expectedTaken << Consumption{lotOf(receipts[t.receipt])->kodP, q(t.quantity)};
        EXPECT_EQ(consumptionsOf(line), expectedTaken);
        // Each lot's remainder is checked, and its usedUp flag must be set exactly when nothing is
        // left. In the first case lot 0 gives all 5 and is used up, while lot 1 keeps 3 − 2 = 1.
        for (int i = 0; i < receipts.size(); ++i) {
            const Lot lot = *lotOf(receipts[i]);
            EXPECT_EQ(lot.left, q(c.leftInLots[i])) << "lot " << i;
            EXPECT_EQ(lot.usedUp, lot.left.isZero()) << "lot " << i;
        }
        // The line names the first lot taken. In "an older lot made later goes first", receipt 1
        // is dated day 1, so its lot is index 1.
        EXPECT_EQ(valueOf("magspec", line, "KodP").toLongLong(), lotOf(receipts[c.firstLot])->kodP);
        EXPECT_EQ(valueOf("magspec", line, "Mag").toLongLong(), 1);
        // Stock drops by the issue while the reservation stays, for example 8 − 7 = 1 with 0
        // reserved.
        EXPECT_EQ(stockOf(goods), (Stock{received - q(c.issue), q(c.reserved)}));

        // Withdrawal must undo all of the approval: the line's KodP goes back to 0, its
        // consumptions go, every lot is refilled to its received quantity and is no longer used
        // up, and the stock returns to the full receipt.
        db().startTransaction();
        EXPECT_TRUE(stock().withdrawStockUpdate(wz, Direction::Issue));
        db().commit();
        EXPECT_EQ(valueOf("magspec", line, "KodP").toLongLong(), 0);
        EXPECT_TRUE(consumptionsOf(line).isEmpty());
        for (int i = 0; i < receipts.size(); ++i) {
            const Lot lot = *lotOf(receipts[i]);
            EXPECT_EQ(lot.left, lot.received) << "lot " << i;
            EXPECT_FALSE(lot.usedUp) << "lot " << i;
        }
        EXPECT_EQ(stockOf(goods), (Stock{received, q(c.reserved)}));
    }
}

TEST_F(WarehouseStockTest, AllShortLinesOfADocumentAreReported) {
    addGoods(1);
    addGoods(2);
    receive(1, q("5"), march(1));
    const qint64 rw = addDocument(QStringLiteral("RW"), march(2));
    addLine(rw, 1, 1, q("3"));
    addLine(rw, 2, 2, q("1"));
    addLine(rw, 3, 1, q("3"));
    addLine(rw, 4, 1, q("-1"));
    db().startTransaction();
    EXPECT_EQ(stock().applyStockUpdate(rw, Direction::Issue).shortLines, (QList<int>{2, 3}));
    // Nothing from the failed update is kept.
    db().rollback();
}

// Goods 1 is added with addGoods' second argument true, and goods 2 exists only as a towary record
// with Last false. Neither kind of line keeps stock in either direction.
TEST_F(WarehouseStockTest, ServicesAndGoodsWithoutCurrentVersionKeepNoStock) {
    addGoods(1, true);
    add("towary", {{"Numer", 2}, {"Last", false}});
    // The same PW kind is used both ways, because the direction is passed to the update
    // explicitly; each pass makes a new document.
    for (const Direction direction : {Direction::Receipt, Direction::Issue}) {
        const qint64 doc = addDocument(QStringLiteral("PW"), march(1));
        const qint64 service = addLine(doc, 1, 1, q("4"));
        const qint64 superseded = addLine(doc, 2, 2, q("4"));
        EXPECT_TRUE(stock().applyStockUpdate(doc, direction).ok());
        for (const qint64 line : {service, superseded}) {
            // Both lines are marked with Mag 1, as approved lines are, but they name no lot.
            EXPECT_EQ(valueOf("magspec", line, "Mag").toLongLong(), 1);
            EXPECT_EQ(valueOf("magspec", line, "KodP").toLongLong(), 0);
        }
        EXPECT_TRUE(stock().withdrawStockUpdate(doc, direction));
    }
    // Neither pass left a stock record or a lot behind.
    EXPECT_TRUE(recordsOf("stany").isEmpty());
    EXPECT_TRUE(lots().isEmpty());
}

TEST_F(WarehouseStockTest, AReceiptIsWithdrawnOnlyWhileNothingOfItIsUsed) {
    struct Case {
        const char* name;
        // Runs between the receipt's approval and its withdrawal, given the case's goods and the
        // receipt line.
        std::function<void(qint64 goods, qint64 receiptLine)> after;
        bool withdrawn;
        bool lotDeleted;
    };
    const QList<Case> cases{
        {"untouched", [](qint64, qint64) {}, true, true},
        {"something issued",
         [this](qint64 goods, qint64) {
             const qint64 wz = addDocument(QStringLiteral("WZ"), march(3));
             addLine(wz, 1, goods, q("1"));
             EXPECT_TRUE(stock().applyStockUpdate(wz, Direction::Issue).ok());
         },
         false, false},
        {"the stock reserved",
         [this](qint64 goods, qint64) {
             const qint64 order = addSale(QStringLiteral("Z"), march(3), QStringLiteral("Z 1"));
             addSaleLine(order, 1, goods, q("1"));
             EXPECT_TRUE(stock().salesStockUpdate({order, QStringLiteral("Z")}).ok());
         },
         false, true},
        // Lines whose lot is gone, or that name none, must not keep the document approved.
        {"its lot gone",
         [this](qint64, qint64 receiptLine) {
             // The lot the receipt line names is deleted, so the line's KodP points to a missing
             // record.
             engine::Table lots(db(), QStringLiteral("partie"));
             lots.open();
             ASSERT_TRUE(lots.gotoBookmark({lotOf(receiptLine)->kodP}));
             lots.deleteRecord();
         },
         true, true},
        {"no lot named",
         [this](qint64, qint64 receiptLine) {
             // The receipt line's KodP is set to 0, so it names no lot while its lot record stays.
             engine::Table lines(db(), QStringLiteral("magspec"));
             lines.open();
             ASSERT_TRUE(lines.gotoBookmark({receiptLine}));
             lines.edit();
             lines.fieldByName(QStringLiteral("KodP")).setInteger(0);
             lines.post();
         },
         true, false},
    };
    qint64 goods = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addGoods(++goods);
        const qint64 pz = addDocument(QStringLiteral("PZ"), march(1));
        // A receipt line of 5 at price 12.5; the lot takes its purchase price from the line and
        // its date from the PZ.
        const qint64 line = addLine(pz, 1, goods, q("5"), q("12.5"));
        ASSERT_TRUE(stock().applyStockUpdate(pz, Direction::Receipt).ok());
        const Lot lot = *lotOf(line);
        EXPECT_EQ(valueOf("magspec", line, "KodP").toLongLong(), lot.kodP);
        EXPECT_EQ(valueOf("partie", lot.kodP, "CenaZakupu").value<Currency>(), q("12.5"));
        EXPECT_EQ(dayOf(valueOf("partie", lot.kodP, "DataZakupu")), march(1));
        // The stock is read only after the case's action, so it includes any issue or reservation
        // that action made.
        c.after(goods, line);
        const Stock before = stockOf(goods);

        db().startTransaction();
        EXPECT_EQ(stock().withdrawStockUpdate(pz, Direction::Receipt), c.withdrawn);
        db().commit();
        EXPECT_EQ(stockOf(goods), (Stock{before.stan - q("5"), before.reserved}));
        EXPECT_EQ(valueOf("magspec", line, "KodP").toLongLong(), 0);
        EXPECT_EQ(!lotOf(line), c.lotDeleted);
    }
}

// Lines of 0 and −1 make no lot, yet the stock figure still moves by the line: 2 + 0 − 1 = 1.
// Withdrawal brings it back to 2.
TEST_F(WarehouseStockTest, NothingReceivedMakesNoLotAndNothingIssuedTakesNone) {
    addGoods(1);
    receive(1, q("2"), march(1));
    const qint64 pz = addDocument(QStringLiteral("PZ"), march(2));
    const qint64 zero = addLine(pz, 1, 1, q("0"));
    const qint64 negative = addLine(pz, 2, 1, q("-1"));
    EXPECT_TRUE(stock().applyStockUpdate(pz, Direction::Receipt).ok());
    EXPECT_FALSE(lotOf(zero));
    EXPECT_FALSE(lotOf(negative));
    EXPECT_EQ(stockOf(1).stan, q("1"));

    for (const char* quantity : {"0", "-3"}) {
        EXPECT_EQ(stock().consumeLots(1, q(quantity), 99), 0);
        EXPECT_TRUE(consumptionsOf(99).isEmpty());
        EXPECT_EQ(lots().front().left, q("2"));
    }
    EXPECT_TRUE(stock().withdrawStockUpdate(pz, Direction::Receipt));
    EXPECT_EQ(stockOf(1).stan, q("2"));
}

// consumeLots returns the key of the first lot it takes from, or 0 when it takes nothing. With no
// lots yet it returns 0.
TEST_F(WarehouseStockTest, ConsumingWithoutOpenLotsTakesNothing) {
    addGoods(1);
    EXPECT_EQ(stock().consumeLots(1, q("3"), 50), 0);
    receive(1, q("2"), march(1));
    const qint64 first = lots().front().kodP;
    // What no lot covers is recorded nowhere.
    EXPECT_EQ(stock().consumeLots(1, q("3"), 51), first);
    EXPECT_EQ(consumptionsOf(51), (QList<Consumption>{{first, q("2")}}));
    // The only lot was emptied by the previous call, so nothing is open and nothing is recorded.
    EXPECT_EQ(stock().consumeLots(1, q("1"), 52), 0);
    EXPECT_TRUE(consumptionsOf(52).isEmpty());
}

// PZ and PW are receipts, and WZ, RW and F are issues. MM maps to no direction.
TEST(StockDirection, KindsOfWarehouseDocuments) {
    EXPECT_EQ(warehouse::directionOfKind("PZ"), Direction::Receipt);
    EXPECT_EQ(warehouse::directionOfKind("PW"), Direction::Receipt);
    EXPECT_EQ(warehouse::directionOfKind("WZ"), Direction::Issue);
    EXPECT_EQ(warehouse::directionOfKind("RW"), Direction::Issue);
    EXPECT_EQ(warehouse::directionOfKind("F"), Direction::Issue);
    EXPECT_EQ(warehouse::directionOfKind("MM"), std::nullopt);
}
