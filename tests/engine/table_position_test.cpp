// Measurements of large views (bounded counts, samples, jumps) checked against a cursor walking
// the same view, and the cursor noticing what other cursors and connections write.

#include "engine_fixture.h"

#include <QStringList>

#include <cmath>
#include <random>

namespace enginetest {
namespace {

class TablePositionTest : public EngineTest {
  protected:
    // 600 people in 6 cities, in no regular pattern; Name is unique, City repeats (equal keys
    // on "bycity").
    void SetUp() override {
        // The rng seed is fixed, so every run gets the same cities and amounts.
        EngineTest::SetUp();
        db().createTable(peopleDef());
        engine::Table t(db(), "people");
        t.open();
        std::mt19937 rng(7);
        // One transaction for all 600 inserts. Names N0000 to N0599 are zero-padded, so text order
        // matches number order.
        db().startTransaction(false);
        for (int i = 0; i < 600; ++i)
            addPerson(t, QStringLiteral("N%1").arg(i, 4, 10, QChar('0')),
                      QStringLiteral("C%1").arg(rng() % 6), rng() % 10);
        db().commit();
    }

    // A view to measure: its index, an optional key range, and an optional filter expression.
    struct ViewCase {
        const char* name;
        QString index;
        QVariantList from, to;
        QString filter;
    };
    // Four views: the whole table, one with equal keys, a key range, and a filter keeping about
    // one in ten.
    static QList<ViewCase> views() {
        return {{"whole table by name", "byname", {}, {}, {}},
                {"equal keys", "bycity", {}, {}, {}},
                {"range", "bycity", {"C2"}, {"C4"}, {}},
                {"filter", "byname", {}, {}, "(Amount = 3)"}};
    }
    static void apply(engine::Table& t, const ViewCase& c) {
        t.setIndexName(c.index);
        // A range is set only when it has a lower bound; "to" is used with it.
        if (!c.from.isEmpty())
            t.setRange(c.from, c.to);
        if (!c.filter.isEmpty()) {
            t.setFilter(c.filter);
            t.setFiltered(true);
        }
    }
    // The record ids in the order a cursor walks them, as the reference for every measurement
    // below.
    static QList<int64_t> walk(engine::Table& t) {
        QList<int64_t> rids;
        for (t.first(); !t.eof(); t.next())
            rids << t.bookmark().rid;
        return rids;
    }
};

TEST_F(TablePositionTest, BoundedCountsAreExactWithinTheirLimitAndGiveUpBeyondIt) {
    using Side = engine::Table::Side;
    for (const ViewCase& c : views()) {
        SCOPED_TRACE(c.name);
        engine::Table t(db(), "people");
        t.open();
        apply(t, c);
        const QList<int64_t> all = walk(t);
        ASSERT_FALSE(all.isEmpty());
        // A limit above the 600 rows gives an exact count; a limit of 10 is below every view's
        // size, so the count gives up.
        EXPECT_EQ(t.countWithin(Side::Whole, 601), all.size());
        EXPECT_EQ(t.countWithin(Side::Whole, 10), std::nullopt);
        const qsizetype middle = all.size() / 3;
        ASSERT_TRUE(t.gotoBookmark({all[middle]}));
        // Traced on the whole table: middle is 600 / 3 = 200, so 200 records lie before it and 600
        // - 1 - 200 = 399 after.
        EXPECT_EQ(t.countWithin(Side::Before, 601), middle);
        EXPECT_EQ(t.countWithin(Side::After, 601), all.size() - 1 - middle);
        // The limit counts index entries read, not records matched: a filter matching one in
        // ten must not read on to find ten matches.
        EXPECT_EQ(t.countWithin(Side::After, 5), std::nullopt);
    }
}

TEST_F(TablePositionTest, OrdinalJumpsLandWhereAWalkCountsAndStopAtTheirLimit) {
    for (const ViewCase& c : views()) {
        SCOPED_TRACE(c.name);
        engine::Table t(db(), "people");
        t.open();
        apply(t, c);
        const QList<int64_t> all = walk(t);
        for (int64_t n : {int64_t{0}, int64_t{7}, static_cast<int64_t>(all.size() / 2)}) {
            // With false the ordinal counts from the start; with true it counts from the end, so n
            // = 0 lands on the last record walked.
            ASSERT_TRUE(t.moveToOrdinal(n, false, 601)) << n;
            EXPECT_EQ(t.bookmark().rid, all[n]);
            ASSERT_TRUE(t.moveToOrdinal(n, true, 601)) << n;
            EXPECT_EQ(t.bookmark().rid, all[all.size() - 1 - n]);
        }
        // An ordinal equal to the size is one past the last record.
        EXPECT_FALSE(t.moveToOrdinal(all.size(), false, 601));
        // A limit of 20 cannot reach ordinal 50.
        EXPECT_FALSE(t.moveToOrdinal(50, false, 20));
    }
}

TEST_F(TablePositionTest, SamplesEstimateTheViewAndWhereTheRecordLies) {
    for (const ViewCase& c : views()) {
        SCOPED_TRACE(c.name);
        engine::Table t(db(), "people");
        t.open();
        apply(t, c);
        const QList<int64_t> all = walk(t);
        // Stands three quarters of the way along, so the sample should put about 75% of its hits
        // before the cursor.
        ASSERT_TRUE(t.gotoBookmark({all[all.size() * 3 / 4]}));
        const engine::Table::Sample s = t.sample(200);
        const double estimate = static_cast<double>(s.hits) * s.scale;
        // hits times scale estimates the view's size, within 25% plus 6 for small views such as
        // the filtered one.
        EXPECT_NEAR(estimate, all.size(), all.size() * 0.25 + 6);
        ASSERT_GT(s.hits, 0);
        EXPECT_NEAR(static_cast<double>(s.hitsBefore) / s.hits, 0.75, 0.15);
        // Probing every identity counts exactly.
        const engine::Table::Sample full = t.sample(600);
        // 600 probes for 600 rows count exactly.
        EXPECT_EQ(full.hits, all.size());
        EXPECT_EQ(full.hitsBefore, all.size() * 3 / 4);

        ASSERT_TRUE(t.moveToFraction(0.5, 600));
        const qsizetype at = all.indexOf(t.bookmark().rid);
        // moveToFraction(0.5) must land within one record of the middle of the walk.
        EXPECT_NEAR(static_cast<double>(at), all.size() / 2.0, 1.0);
    }
}

TEST_F(TablePositionTest, ReadingOnFromAKeyMarkOutlivesTheRecord) {
    engine::Table t(db(), "people");
    t.open();
    t.setIndexName("byname");
    ASSERT_TRUE(t.findKey({"N0100"}));
    // The mark holds the key "N0100", so it stays usable after that record is deleted below.
    const engine::Table::KeyMark mark = t.keyMark();
    t.deleteRecord();
    ASSERT_TRUE(t.moveFrom(mark, true));
    // Forward from the deleted key, the next key is "N0101", and reading continues in order from
    // there.
    EXPECT_EQ(t.fieldByName("Name").asString(), "N0101");
    t.next();
    EXPECT_EQ(t.fieldByName("Name").asString(), "N0102");
    ASSERT_TRUE(t.moveFrom(mark, false));
    // Backward from the same mark gives the key before it.
    EXPECT_EQ(t.fieldByName("Name").asString(), "N0099");
    t.last();
    // Nothing lies past the last key, so the move fails and the cursor stays put.
    EXPECT_FALSE(t.moveFrom(t.keyMark(), true));
    EXPECT_EQ(t.fieldByName("Name").asString(), "N0599");
}

TEST_F(TablePositionTest, ReadAheadSeesWhatAnotherConnectionCommitted) {
    engine::Table t(db(), "people");
    t.open();
    t.setIndexName("byname");
    ASSERT_TRUE(t.findKey({"N0100"}));
    t.next();  // reads ahead N0102, N0103, ...
    ASSERT_EQ(t.fieldByName("Name").asString(), "N0101");
    {
        // Another connection on the same file, closed at the end of the block, so its record is
        // committed before t moves.
        engine::Database other(path());
        engine::Table o(other, "people");
        o.open();
        addPerson(o, "N0101b");
    }
    t.next();
    // "N0101b" sorts between "N0101" and "N0102", so next must show it even though "N0102" was
    // already read ahead.
    EXPECT_EQ(t.fieldByName("Name").asString(), "N0101b");
}

TEST_F(TablePositionTest, ListenersHearWhichTablesAWriteChangedWhenItEnds) {
    QList<QStringList> heard;
    // The listener gets the table names each write changed; id is needed to remove it.
    const int id = db().addChangeListener([&](const QStringList& tables) { heard << tables; });
    engine::Table t(db(), "people");
    t.open();
    addPerson(t, "Solo");  // a write of its own: heard at once
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.last(), QStringList{"people"});

    db().startTransaction(false);
    addPerson(t, "A");
    addPerson(t, "B");
    EXPECT_EQ(heard.size(), 1);  // nothing while the transaction runs
    db().commit();
    // The commit tells the listener once for both records.
    ASSERT_EQ(heard.size(), 2);

    db().startTransaction(false);
    addPerson(t, "C");
    db().rollback();  // lists showed C: they must hear it went
    EXPECT_EQ(heard.size(), 3);

    db().startTransaction(false);
    db().commit();  // nothing written, nothing heard
    // A transaction that wrote nothing tells nothing.
    EXPECT_EQ(heard.size(), 3);

    db().removeChangeListener(id);
    addPerson(t, "D");
    // After removeChangeListener the listener hears nothing more.
    EXPECT_EQ(heard.size(), 3);
}

}  // namespace
}  // namespace enginetest
