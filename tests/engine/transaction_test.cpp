/*
 * Tests the engine's concurrency rules on one database file opened through separate Database
 * objects. A second connection cannot start a write while another holds one, and a plain post
 * counts as a write. A rollback discards appended records, and a commit makes them visible to a
 * fresh connection. An edit locks its record against every other cursor, whether on the same
 * connection or another. An exclusive table open or a restructure fails with InUse while another
 * cursor has the table open.
 */
#include "engine/error.h"
#include "engine_fixture.h"

using engine::Database;
using engine::Error;
using engine::Table;
using namespace enginetest;

using TransactionTest = EngineTest;

TEST_F(TransactionTest, SecondWriterIsRefusedAtOnce) {
    db().createTable(peopleDef());
    Database other(path());
    db().startTransaction(true);
    // The try form reports the conflict as false, while the throwing form fails with Busy straight
    // away.
    EXPECT_FALSE(other.tryStartTransaction());
    EXPECT_EQ(codeOf([&] { other.startTransaction(); }), Error::Code::Busy);

    // A post outside a transaction is a write too.
    Table t(other, "people");
    t.open();
    t.append();
    t.fieldByName("Name").setString("x");
    EXPECT_EQ(codeOf([&] { t.post(); }), Error::Code::Busy);
    // Cancel drops the append whose post was refused, so t is not left in an edit.
    t.cancel();

    db().commit();
    // Once the first writer commits, the second connection can take the write.
    EXPECT_TRUE(other.tryStartTransaction());
    other.rollback();
}

TEST_F(TransactionTest, RollbackLeavesNothingAndCommitIsSeenByOthers) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    db().startTransaction(true);
    addPerson(t, "gone");
    db().rollback();
    // Refresh makes the cursor re-read the table, so it no longer shows the row that was rolled
    // back.
    t.refresh();
    EXPECT_EQ(t.recordCount(), 0);

    db().startTransaction(true);
    addPerson(t, "kept");
    db().commit();
    // A fresh connection on the same path sees only the committed row.
    Database other(path());
    Table seen(other, "people");
    seen.open();
    EXPECT_EQ(seen.recordCount(), 1);
    EXPECT_EQ(seen.fieldByName("Name").asString(), "kept");
}

TEST_F(TransactionTest, RecordLocksHoldAcrossCursorsAndConnections) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    addPerson(t, "a");
    addPerson(t, "b");
    t.first();
    t.edit();

    Table sameConnection(db(), "people");  // a second cursor of the same program
    sameConnection.open();
    // The lock from t.edit() on the first record stops both an edit and a delete, even from a
    // second cursor on the same Database.
    EXPECT_FALSE(sameConnection.tryEdit());
    EXPECT_EQ(codeOf([&] { sameConnection.deleteRecord(); }), Error::Code::Locked);

    Database otherDb(path());
    Table otherConnection(otherDb, "people");
    otherConnection.open();
    EXPECT_EQ(codeOf([&] { otherConnection.edit(); }), Error::Code::Locked);
    otherConnection.next();  // another record is free
    EXPECT_TRUE(otherConnection.tryEdit());
    otherConnection.cancel();

    t.fieldByName("Name").setString("a2");
    t.post();  // releases the lock
    otherConnection.first();
    // After the post, the record is free again, and the new edit shows "a2" even though this
    // cursor was positioned before the change.
    EXPECT_TRUE(otherConnection.tryEdit());
    EXPECT_EQ(otherConnection.fieldByName("Name").asString(), "a2");  // edit reads afresh
    otherConnection.cancel();
    EXPECT_TRUE(sameConnection.tryEdit());
    sameConnection.cancel();
}

TEST_F(TransactionTest, ExclusiveUseAndInUse) {
    db().createTable(peopleDef());
    Table shared(db(), "people");
    shared.open();
    Database otherDb(path());
    Table exclusive(otherDb, "people");
    exclusive.setExclusive(true);
    // While `shared` has the table open, both the exclusive open and the restructure are refused
    // with InUse.
    EXPECT_EQ(codeOf([&] { exclusive.open(); }), Error::Code::InUse);
    EXPECT_EQ(codeOf([&] { otherDb.restructure("people", peopleDef(), {}); }), Error::Code::InUse);
    shared.close();
    EXPECT_NO_THROW(exclusive.open());

    EXPECT_TRUE(Database::isInUse(path()));
    exclusive.close();
    // The fixture's connection is dropped, yet the file still counts as in use because otherDb is
    // alive.
    db_.reset();
    EXPECT_TRUE(Database::isInUse(path()));  // otherDb still holds it
}
