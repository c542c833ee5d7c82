// Database files damaged behind the engine's back: the damage is reported as such, and nothing
// is read through a definition that does not hold together.

#include "support/file_damage.h"
#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine_fixture.h"

using engine::Database;
using engine::Error;
using engine::Table;
using namespace enginetest;

class DamagedFileTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        db().createTable(peopleDef());
        Table t(db(), "people");
        t.open();
        for (const char* name : {"Adam", "Ewa", "Jan"})
            addPerson(t, name, "Kraków");
    }

    // Where the pages of an index begin in the file, read by a plain connection of its own.
    qint64 indexRootOffset(const QString& index) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        qint64 offset = -1;
        {
            engine::Statement size(raw, QStringLiteral("PRAGMA page_size"));
            size.step();
            engine::Statement root(
                raw, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            root.bindText(1, QStringLiteral("people#") + index);
            EXPECT_TRUE(root.step());
            offset = (root.columnInt(0) - 1) * size.columnInt(0);
        }
        sqlite3_close(raw);
        return offset;
    }
};

TEST_F(DamagedFileTest, StoredDefinitionThatDoesNotHoldTogetherFailsTheOpening) {
    db_.reset();
    const QString original = dir_.filePath("original.db");
    ASSERT_TRUE(QFile::copy(path(), original));
    const struct {
        const char* what;
        QByteArray from, to;
    } cases[] = {
        {"an index naming a field the table lacks", R"("f":["City","Name"])",
         R"("f":["Ctiy","Name"])"},
        {"an unknown field type", R"({"n":"Born","t":"DateTime"})",
         R"({"n":"Born","t":"DateTimX"})"},
        {"a definition that is no longer readable", R"({"fields":[)", R"({"fields":{)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        ASSERT_TRUE(QFile::copy(original, path()));
        ASSERT_GE(testsupport::replaceBytesInFile(path(), c.from, c.to), 1);

        Database damaged(path());
        EXPECT_EQ(codeOf([&] { damaged.tableDef("people"); }), Error::Code::Corrupt);
        Table t(damaged, "people");
        t.setIndexName("bycity");
        EXPECT_EQ(codeOf([&] { t.open(); }), Error::Code::Corrupt);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(DamagedFileTest, DamagedPagesFailTheWriteAsDamage) {
    const qint64 offset = indexRootOffset("byname");
    db_.reset();
    testsupport::overwriteWithJunk(path(), offset, 512);

    // The table opens on an index that is whole; adding a record has to touch the damaged one.
    Database damaged(path());
    Table t(damaged, "people");
    t.setIndexName("main");
    t.open();
    damaged.startTransaction(true);
    t.append();
    t.fieldByName("Name").setString("Olga");
    EXPECT_EQ(codeOf([&] { t.post(); }), Error::Code::Corrupt);
    t.cancel();
    damaged.rollback();
}

TEST_F(DamagedFileTest, FileThatIsNoDatabaseIsDamage) {
    db_.reset();
    testsupport::overwriteWithJunk(path(), 0, 4096);
    EXPECT_EQ(codeOf([&] { Database again(path()); }), Error::Code::Corrupt);
}
