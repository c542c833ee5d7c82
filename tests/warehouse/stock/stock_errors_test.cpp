// A database error in the middle of a stock update reaches the caller, whose rollback then
// leaves every table as it was; the service is fit for the next update afterwards.

#include <gtest/gtest.h>

#include "engine/error.h"
#include "warehouse/stock/stock_fixture.h"

using namespace stocktest;
using warehouse::Direction;

namespace {

const QDate kDay(2024, 3, 4);

class StockErrorsTest : public StockTest {};

}  // namespace

TEST_F(StockErrorsTest, AnErrorHalfWayIsRolledBackWhole) {
    addGoods(1);
    receive(1, q("5"), kDay);
    const qint64 secondLot = receive(1, q("3"), kDay.addDays(1));
    struct Case {
        const char* name;
        std::function<void()> update;
    };
    const qint64 wz = addDocument("WZ", kDay.addDays(2));
    addLine(wz, 1, 1, q("7"));
    const qint64 invoice = addSale("F", kDay.addDays(2), "F 1");
    addSaleLine(invoice, 1, 1, q("7"));
    const QList<Case> cases{
        {"approving an issue", [&] { stock().applyStockUpdate(wz, Direction::Issue); }},
        {"an invoice's WZ",
         [&] {
             warehouse::SalesStockRequest request{invoice, "F"};
             request.withWz = true;
             request.wzDate = kDay.addDays(2);
             stock().salesStockUpdate(request);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = snapshot();
        // Another user edits the second lot, which the issue reaches after it has changed the
        // stock, emptied the first lot and recorded what it took.
        engine::Table otherUser(db(), QStringLiteral("partie"));
        otherUser.open();
        ASSERT_TRUE(otherUser.gotoBookmark({lotOf(secondLot)->kodP}));
        otherUser.edit();

        db().startTransaction(true);
        try {
            c.update();
            ADD_FAILURE() << "no error";
        } catch (const engine::Error& e) {
            EXPECT_EQ(e.code(), engine::Error::Code::Locked);
        }
        db().rollback();
        otherUser.cancel();
        EXPECT_EQ(snapshot(), before);

        db().startTransaction(true);
        EXPECT_NO_THROW(c.update());
        db().rollback();
    }
}

TEST_F(StockErrorsTest, AnErrorWhileARecordIsChangedLeavesNoRecordHeld) {
    addGoods(1);
    receive(1, q("1"), kDay);
    engine::Table otherUser(db(), QStringLiteral("stany"));
    otherUser.open();
    otherUser.first();
    otherUser.edit();
    otherUser.fieldByName(QStringLiteral("Stan")).setCurrency(Currency::largest());
    otherUser.post();
    const qint64 pz = addDocument("PZ", kDay);
    addLine(pz, 1, 1, q("1"));

    db().startTransaction(true);
    EXPECT_THROW(stock().applyStockUpdate(pz, Direction::Receipt), engine::Error);
    db().rollback();

    // The stock record is free for others, and the service goes on working.
    ASSERT_TRUE(otherUser.tryEdit());
    otherUser.fieldByName(QStringLiteral("Stan")).setCurrency(q("1"));
    otherUser.post();
    db().startTransaction(true);
    EXPECT_TRUE(stock().applyStockUpdate(pz, Direction::Receipt).ok());
    db().commit();
    EXPECT_EQ(stockOf(1).stan, q("2"));
}
