/*
 * Checks probeUserEdit, which decides whether the user with a given Kod can be opened for editing
 * from the users list. It returns false with the deleted message when no record has that Kod, and
 * false with the locked message while another connection holds the record in edit. Once released,
 * it returns true and leaves the list on that record. Every outcome ends with no transaction open.
 */
#include "shell/users/users_write.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/users_data.h"
#include "shell/company/write_helpers.h"
#include "support/scripted_messages.h"

namespace {

using engine::Database;
using engine::Table;
using namespace shell::company;

TEST(UserProbe, UsersTableRecordsAreProbedAndTheTransactionEnded) {
    QTemporaryDir dir;
    const QString path = data::usersDatabasePath(dir.path());
    {
        Database db(path);
        data::createUsersTable(db);
    }
    shell::ScriptedMessages messages;
    UsersData users(path);
    ASSERT_TRUE(users.open());
    Table& list = users.TableUzytkow;

    EXPECT_FALSE(shell::probeUserEdit(list, 1));
    EXPECT_EQ(messages.last(), kRecordDeletedMessage);
    EXPECT_FALSE(users.database().inTransaction());

    qint64 kod = 0;
    {
        Database other(path);
        Table t(other, "uzytkowf");
        t.open();
        t.append();
        t.fieldByName("Ident").setString("jan");
        t.post();
        kod = t.fieldByName("Kod").asInteger();
        t.edit();
        // The list has not seen the new user yet: the probe re-reads it, and finds it locked.
        EXPECT_FALSE(shell::probeUserEdit(list, static_cast<int>(kod)));
        EXPECT_EQ(messages.last(), kRecordLockedMessage);
        EXPECT_FALSE(users.database().inTransaction());
    }
    // The other connection is gone with its edit, so the probe succeeds and the list stands on
    // jan.
    EXPECT_TRUE(shell::probeUserEdit(list, static_cast<int>(kod)));
    EXPECT_FALSE(users.database().inTransaction());
    EXPECT_EQ(list.fieldByName("Ident").asString(), "jan");
    // Only the two refusals showed a message.
    EXPECT_EQ(messages.shown.size(), 2);
}

}  // namespace
