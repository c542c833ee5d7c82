#include "shell/registers/register_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

#include "data/company_database.h"
#include "engine/database.h"

namespace {

using shell::registers::Column;
using shell::registers::RegisterModel;
using shell::registers::View;

// Rows of a view with many equal keys, read in blocks: every row's record, and back from the
// record to its row, must agree with a cursor walking the same view.
TEST(RegisterModel, RowsAndRecordsAgreeWithTheViewAcrossBlocksAndEqualKeys) {
    QTemporaryDir dir;
    engine::Database db(dir.filePath("baza.db"));
    data::createCompanyTable(db, "firmy");
    {
        engine::Table t(db, "firmy");
        t.open();
        db.startTransaction(false);
        for (int i = 0; i < 500; ++i) {
            t.append();
            t.fieldByName("Numer").setInteger(i + 1);
            t.fieldByName("Last").setBoolean(i % 10 != 0);  // some superseded: outside the range
            t.fieldByName("NIP").setString(QString::number(i % 7));
            t.fieldByName("Symbol").setString(QStringLiteral("S%1").arg(i, 3, 10, QChar('0')));
            t.post();
        }
        db.commit();
    }
    RegisterModel model(db, "firmy", {Column{"Numer", "Kod"}, Column{"Symbol", "Symbol"}});
    struct Case {
        const char* name;
        View view;
    };
    const auto current = [](const QString& index) {
        View v;
        v.indexName = index;
        v.rangeStart = v.rangeEnd = {true};
        return v;
    };
    const View byNip = current("fnip");
    View filtered = byNip;
    filtered.filter = "(Symbol='*1')";
    filtered.filtered = true;
    const QList<Case> cases = {
        {"equal keys", byNip}, {"unique keys", current("main")}, {"filter", filtered}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setView(c.view);
        engine::Table walk(db, "firmy");
        walk.open();
        shell::registers::applyView(walk, c.view);
        QList<int64_t> expected;
        for (walk.first(); !walk.isEmpty(); walk.next()) {
            expected << walk.bookmark().rid;
            if (!walk.hasNeighbour(true))
                break;
        }
        ASSERT_EQ(model.rowCount(), expected.size());
        // Backwards as well, so that blocks are also reached from below.
        for (int r = model.rowCount() - 1; r >= 0; --r) {
            ASSERT_EQ(model.bookmarkAt(r).rid, expected[r]) << r;
            ASSERT_EQ(model.rowOf(model.bookmarkAt(r)), r);
        }
        walk.first();
        walk.moveBy(static_cast<int>(expected.size() / 2));
        EXPECT_EQ(model.data(model.index(static_cast<int>(expected.size() / 2), 0), Qt::DisplayRole)
                      .toLongLong(),
                  walk.fieldByName("Numer").asInteger());
    }
    // A superseded record is in no view.
    engine::Table t(db, "firmy");
    t.open();
    t.first();
    EXPECT_EQ(model.rowOf(t.bookmark()), -1);
}

// The same at a size where the model must estimate: its limits are made small, so that a few
// thousand records stand for a million. Whatever the estimates, reading on from either end or
// from a record found in the middle must give the view's records in order, and the row count
// must settle on the exact number once an end is reached.
class LargeViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = std::make_unique<engine::Database>(dir_.filePath("baza.db"));
        data::createCompanyTable(*db_, "firmy");
        engine::Table t(*db_, "firmy");
        t.open();
        std::mt19937 rng(3);
        db_->startTransaction(false);
        for (int i = 0; i < 3000; ++i) {
            t.append();
            t.fieldByName("Numer").setInteger(i + 1);
            t.fieldByName("Last").setBoolean(rng() % 8 != 0);
            t.fieldByName("NIP").setString(QString::number(rng() % 40));
            t.fieldByName("Symbol").setString(
                QStringLiteral("S%1").arg(rng() % 100000, 6, 10, QChar('0')));
            t.post();
        }
        db_->commit();
        model_ =
            std::make_unique<RegisterModel>(*db_, "firmy", QList<Column>{Column{"Numer", "Kod"}});
        RegisterModel::Limits small;
        small.scan = 100;
        small.filteredScan = 60;
        small.probes = 128;
        small.page = 16;
        small.cached = 64;
        model_->setLimits(small);
        QObject::connect(model_.get(), &RegisterModel::rowsShiftedAbove,
                         [this](int delta) { shift_ += delta; });
    }

    static QList<View> views() {
        View symbol;
        symbol.indexName = "fsymbol";
        symbol.rangeStart = symbol.rangeEnd = {true};
        View nip = symbol;
        nip.indexName = "fnip";
        View filtered = symbol;
        filtered.filter = "(NIP='*7*')";
        filtered.filtered = true;
        return {symbol, nip, filtered};
    }

    QList<int64_t> walk(const View& view) {
        engine::Table t(*db_, "firmy");
        t.open();
        shell::registers::applyView(t, view);
        QList<int64_t> rids;
        for (t.first(); !t.eof(); t.next())
            rids << t.bookmark().rid;
        return rids;
    }

    // Lets the model correct its rows, as it does when the event loop runs; `row` follows rows
    // added or taken away above it, as a grid's scroll position does.
    void settle(int& row) {
        shift_ = 0;
        QCoreApplication::processEvents();
        row += shift_;
    }

    // Reads from `row` towards the end (or the start) of the view until there is nothing more.
    QList<int64_t> readOn(int row, bool forward) {
        QList<int64_t> rids;
        for (;;) {
            settle(row);
            if (row < 0 || row >= model_->rowCount())
                break;
            const int64_t rid = model_->bookmarkAt(row).rid;
            if (rid == 0) {
                // Past an end the model had estimated wrongly: it corrects its count.
                settle(row);
                if (row < 0 || row >= model_->rowCount() || model_->bookmarkAt(row).rid == 0)
                    break;
                continue;
            }
            forward ? rids.append(rid) : rids.prepend(rid);
            row += forward ? 1 : -1;
        }
        return rids;
    }

    QTemporaryDir dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<RegisterModel> model_;
    int shift_ = 0;
};

TEST_F(LargeViewTest, ReadingFromEitherEndGivesTheViewAndSettlesTheCount) {
    for (const View& view : views()) {
        SCOPED_TRACE(view.indexName.toStdString() + " " + view.filter.toStdString());
        const QList<int64_t> expected = walk(view);
        model_->setView(view);
        EXPECT_FALSE(model_->rowCountIsExact());
        EXPECT_EQ(readOn(0, true), expected);
        EXPECT_EQ(model_->rowCount(), expected.size());
        EXPECT_TRUE(model_->rowCountIsExact());

        model_->setView(view);
        EXPECT_EQ(readOn(model_->rowCount() - 1, false), expected);
        EXPECT_EQ(model_->rowCount(), expected.size());
        EXPECT_EQ(model_->bookmarkAt(0).rid, expected.first());
    }
}

TEST_F(LargeViewTest, ARecordFoundInTheMiddleHasItsNeighboursAroundItAndKeepsItsRow) {
    for (const View& view : views()) {
        SCOPED_TRACE(view.indexName.toStdString() + " " + view.filter.toStdString());
        const QList<int64_t> expected = walk(view);
        model_->setView(view);
        for (qsizetype k : {expected.size() / 3, expected.size() / 2, expected.size() - 3}) {
            const int row = model_->rowOf({expected[k]});
            ASSERT_GE(row, 0);
            EXPECT_EQ(model_->bookmarkAt(row - 1).rid, expected[k - 1]);
            EXPECT_EQ(model_->bookmarkAt(row + 1).rid, expected[k + 1]);
            // Next and Prior move by one row, reading on past the rows already read.
            EXPECT_EQ(model_->rowOf({expected[k + 2]}), row + 2);
            // A reload (after a save) shows the record on the row it had.
            model_->reload({expected[k]});
            EXPECT_EQ(model_->rowOf({expected[k]}), row);
        }
        // Counted near the ends (within the entries a count may read), so exact there.
        EXPECT_EQ(model_->rowOf({expected[1]}), 1);
        EXPECT_EQ(model_->rowOf({expected.last()}), model_->rowCount() - 1);
    }
}

TEST_F(LargeViewTest, ScrollingUpFromTheMiddleReachesTheFirstRecordOnRowZero) {
    for (const View& view : views()) {
        SCOPED_TRACE(view.indexName.toStdString() + " " + view.filter.toStdString());
        const QList<int64_t> expected = walk(view);
        model_->setView(view);
        const qsizetype k = expected.size() / 2;
        const int row = model_->rowOf({expected[k]});
        // A far jump of the scroll bar, then back: both read consistent runs.
        const int far = model_->rowCount() * 3 / 4;
        const int64_t there = model_->bookmarkAt(far).rid;
        const qsizetype j = expected.indexOf(there);
        ASSERT_GE(j, 0);
        EXPECT_EQ(model_->bookmarkAt(far + 1).rid, expected.value(j + 1));
        ASSERT_EQ(model_->rowOf({expected[k]}), row);
        EXPECT_EQ(readOn(row, false), expected.mid(0, k + 1));
        EXPECT_EQ(model_->bookmarkAt(0).rid, expected.first());
    }
}

}  // namespace
