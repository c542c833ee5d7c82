// The save every editor shares, with two users at one record: what the second one loaded must
// still be what is stored when their save begins, or nothing of it is written.

#include "shell/registers/editor_save.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/company_database.h"
#include "engine/database.h"
#include "shell/company/write_helpers.h"
#include "support/scripted_messages.h"

namespace {

using shell::registers::EditedRecord;
using shell::registers::saveWithChecks;

class EditorSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { startAgain(); }

    // A new company with one counterparty.
    void startAgain() {
        db_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        db_ = std::make_unique<engine::Database>(dir_->filePath("baza.db"));
        data::createCompanyTable(*db_, "firmy");
        engine::Table t(*db_, "firmy");
        t.open();
        t.append();
        t.fieldByName("Numer").setInteger(1);
        t.fieldByName("Last").setBoolean(true);
        t.fieldByName("Symbol").setString("ABC");
        t.fieldByName("Tel1").setString("111");
        t.post();
    }

    // Another user's change of the record, through a connection of its own.
    void otherUser(const std::function<void(engine::Table&)>& change) {
        engine::Database other(dir_->filePath("baza.db"));
        engine::Table t(other, "firmy");
        t.open();
        t.first();
        change(t);
    }

    // A's save of a new phone number, over the record A loaded before.
    bool saveTel(const EditedRecord& loaded, const QString& tel) {
        engine::Table writer(*db_, "firmy");
        writer.open();
        shell::company::WriteHelper helper(db_.get(), {&writer});
        return saveWithChecks(
                   helper, {}, {},
                   [&] {
                       writer.gotoBookmark({loaded.loaded.rid});
                       writer.edit();
                       writer.fieldByName("Tel1").setString(tel);
                       writer.post();
                   },
                   "Zmiana danych kontrahenta", loaded)
            .saved;
    }

    QString stored(const QString& field) {
        engine::Table t(*db_, "firmy");
        t.open();
        t.first();
        return t.fieldByName(field).asString();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<engine::Database> db_;
    shell::ScriptedMessages messages_;
};

TEST_F(EditorSaveTest, ARecordChangedOrDeletedSinceItWasLoadedIsNotOverwritten) {
    const struct {
        const char* what;
        std::function<void(engine::Table&)> change;
    } cases[] = {
        {"another field changed",
         [](engine::Table& t) {
             t.edit();
             t.fieldByName("EMail").setString("a@b.pl");
             t.post();
         }},
        {"retired for a new version",
         [](engine::Table& t) {
             t.edit();
             t.fieldByName("Last").setBoolean(false);
             t.post();
         }},
        {"deleted", [](engine::Table& t) { t.deleteRecord(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        engine::Table list(*db_, "firmy");
        list.open();
        list.first();
        const EditedRecord loaded = EditedRecord::of(list);
        otherUser(c.change);
        messages_.shown.clear();
        EXPECT_FALSE(saveTel(loaded, "222"));
        EXPECT_EQ(messages_.texts(),
                  QStringList{"Wybrana pozycja została zmieniona lub skasowana przez innego "
                              "użytkownika."});
        EXPECT_FALSE(db_->inTransaction());
        if (QString(c.what) != "deleted") {
            EXPECT_EQ(stored("Tel1"), "111");
        }
    }
}

TEST_F(EditorSaveTest, ARecordAsLoadedIsSaved) {
    engine::Table list(*db_, "firmy");
    list.open();
    list.first();
    EXPECT_TRUE(saveTel(EditedRecord::of(list), "222"));
    EXPECT_TRUE(messages_.shown.isEmpty());
    EXPECT_EQ(stored("Tel1"), "222");
}

TEST_F(EditorSaveTest, AWriteThatRefusesHalfWayLeavesNothingWritten) {
    engine::Table writer(*db_, "firmy");
    writer.open();
    shell::company::WriteHelper helper(db_.get(), {&writer});
    const auto outcome = saveWithChecks(
        helper, {}, {},
        [&] {
            writer.first();
            writer.edit();
            writer.fieldByName("Tel1").setString("222");
            writer.post();
            throw shell::registers::RefusedWrite{{"Za mało towaru.", "Ilosc"}};
        },
        "Nowy dokument");
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.refused);
    EXPECT_EQ(outcome.field, "Ilosc");
    EXPECT_EQ(messages_.texts(), QStringList{"Za mało towaru."});
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(stored("Tel1"), "111");
}

}  // namespace
