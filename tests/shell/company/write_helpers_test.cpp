/*
 * Tests WriteHelper, which guards writes to a company Database. Starting a write reports a busy
 * database at once instead of waiting. An edit probe checks that the current record can still be
 * written before the transaction is kept. A rollback cancels the pending edits of every table
 * registered with the helper. saveInTransaction runs a body and rolls it back on any exception.
 * Several connections to one file act as other users, ScriptedMessages records the messages shown,
 * and setErrorSink routes errors that are not the database's to a handler.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

#include "common/conversion_error.h"
#include "data/company_database.h"
#include "engine/error.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "support/company_fixture.h"
#include "support/probe_part.h"
#include "support/scripted_messages.h"

using engine::Database;
using engine::Table;
using shell::ScriptedMessages;
using namespace shell::company;
using namespace companytest;

namespace {

// Each test starts from a company with a single counterparty "ABC", with messages_ collecting
// every message the helpers show.
class WriteHelpersTest : public CompanyTest {
  protected:
    void SetUp() override {
        createCompany();
        add("firmy", {{"Symbol", "ABC"}});
    }
    // The sink installed in a test captures that test's local list by reference, so it is cleared
    // before the list goes away.
    void TearDown() override { setErrorSink({}); }

    // The counterparties as another connection reads them.
    QStringList symbols() {
        // A fresh connection reads only committed rows, so the result shows what really reached
        // the file.
        Database db(path());
        Table t(db, "firmy");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("Symbol").asString();
        return out;
    }

    ScriptedMessages messages_;
};

}  // namespace

TEST_F(WriteHelpersTest, ABusyDatabaseIsReportedAtOnce) {
    Database first(path());
    Database second(path());
    WriteHelper writer(&second, {});
    // While first holds a transaction, second cannot start one.
    first.startTransaction();

    EXPECT_FALSE(writer.beginWrite(true));
    EXPECT_EQ(messages_.texts(), QStringList({kDatabaseBusyMessage}));
    // Called with false, the second failed attempt shows no further message, and neither attempt
    // leaves a transaction open.
    EXPECT_FALSE(writer.tryBeginWrite(false));
    EXPECT_EQ(messages_.shown.size(), 1);
    EXPECT_FALSE(second.inTransaction());

    first.commit();
    EXPECT_TRUE(writer.beginWrite(true));
    writer.commitWrite();
    EXPECT_EQ(messages_.shown.size(), 1);

    // With no Database the write cannot begin; called with false it adds no message.
    WriteHelper noCompany(nullptr, {});
    EXPECT_FALSE(noCompany.beginWrite(false));
    EXPECT_EQ(messages_.shown.size(), 1);
}

TEST_F(WriteHelpersTest, ProbeEditReportsLockedAndVanishedRecords) {
    Database other(path());
    Table theirs(other, "firmy");
    theirs.open();
    Database mine(path());
    Table firmy(mine, "firmy");
    firmy.open();
    WriteHelper writer(&mine, {&firmy});

    // The other connection's edit locks the record, so the probe fails with the locked message and
    // leaves no transaction behind.
    theirs.edit();
    EXPECT_FALSE(writer.probeEdit(firmy));
    EXPECT_EQ(messages_.last(), kRecordLockedMessage);
    EXPECT_FALSE(mine.inTransaction());

    theirs.cancel();
    // A successful probe keeps the transaction open but returns the table to Browse.
    ASSERT_TRUE(writer.probeEdit(firmy));
    EXPECT_TRUE(mine.inTransaction());
    EXPECT_EQ(firmy.state(), Table::State::Browse);
    writer.commitWrite();
    // The probe released its lock.
    EXPECT_TRUE(theirs.tryEdit());
    theirs.cancel();

    // The record is deleted elsewhere while firmy still shows it, so the probe reports it as
    // changed. After a refresh the empty table is reported the same way.
    theirs.deleteRecord();
    EXPECT_FALSE(writer.probeEdit(firmy));
    EXPECT_EQ(messages_.last(), kRecordChangedMessage);
    EXPECT_FALSE(mine.inTransaction());
    firmy.refresh();
    ASSERT_TRUE(firmy.isEmpty());
    EXPECT_FALSE(writer.probeEdit(firmy));
    EXPECT_EQ(messages_.shown.size(), 3);
    EXPECT_EQ(messages_.last(), kRecordChangedMessage);
}

TEST_F(WriteHelpersTest, RollbackCancelsPendingEditsOfEveryObject) {
    CompanyData company(path());
    // The helpers are made with the company; the objects of parts join them as parts are added.
    auto& counterparties = company.addPart<Probe<1>>();
    Table& firmyBis = counterparties.add("firmy");
    Table& firmyLook = counterparties.add("firmy");
    Table& towaryBis = company.addPart<Probe<2>>().add("towary");
    ASSERT_TRUE(company.openCompanyTables());
    WriteHelper& writer = company.writer();

    ASSERT_TRUE(writer.beginWrite(true));
    // One append is posted inside the transaction, one edit is left open and one append is never
    // posted, so rollbackWrite must undo all three states.
    firmyBis.append();
    firmyBis.fieldByName("Symbol").setString("NOWY");
    firmyBis.post();
    firmyLook.edit();
    firmyLook.fieldByName("Symbol").setString("ZMIENIONY");
    towaryBis.append();

    writer.rollbackWrite();
    EXPECT_FALSE(company.database().inTransaction());
    EXPECT_EQ(firmyLook.state(), Table::State::Browse);
    EXPECT_EQ(towaryBis.state(), Table::State::Browse);
    EXPECT_EQ(symbols(), QStringList({"ABC"}));
    // Nothing is left locked: another user may edit and write at once.
    Database other(path());
    Table theirs(other, "firmy");
    theirs.open();
    EXPECT_TRUE(theirs.tryEdit());
    EXPECT_TRUE(other.tryStartTransaction());
    other.rollback();
}

TEST_F(WriteHelpersTest, AnyErrorInsideASaveRollsItBack) {
    CompanyData company(path());
    Table& firmyBis = company.addPart<Probe<1>>().add("firmy");
    ASSERT_TRUE(company.openCompanyTables());
    WriteHelper& writer = company.writer();
    // The body posts a row and reopens the table in edit before it throws, so the rollback has to
    // cancel the edit as well as undo the row.
    auto addAndFail = [&](auto error) {
        return writer.saveInTransaction([&] {
            firmyBis.append();
            firmyBis.fieldByName("Symbol").setString("NOWY");
            firmyBis.post();
            firmyBis.edit();
            throw error;
        });
    };

    // A counter that is no number, the engine failing, and the company's file found damaged.
    EXPECT_FALSE(addAndFail(common::ConversionError("1a", "'1a' is not a valid integer value")));
    EXPECT_FALSE(addAndFail(engine::Error(engine::Error::Code::NoRecord, "gone")));
    EXPECT_FALSE(addAndFail(
        engine::Error(engine::Error::Code::Corrupt, "database disk image is malformed")));
    EXPECT_EQ(messages_.texts(), QStringList({kUnexpectedDbErrorMessage, kUnexpectedDbErrorMessage,
                                              kCompanyDataDamagedMessage}));
    EXPECT_EQ(symbols(), QStringList({"ABC"}));
    EXPECT_FALSE(company.database().inTransaction());
    EXPECT_EQ(firmyBis.state(), Table::State::Browse);

    // With the application's handler installed, errors that are not the database's reach it.
    QStringList handled;
    // Once a sink is set, the runtime_error and the Io error go to it instead of to messages_, and
    // the Io error arrives with lost set to true.
    setErrorSink(
        [&](const QString& text, bool lost) { handled << text + (lost ? " (lost)" : ""); });
    EXPECT_FALSE(addAndFail(std::runtime_error("counter")));
    EXPECT_FALSE(addAndFail(engine::Error(engine::Error::Code::Io, "disk gone")));
    EXPECT_EQ(handled, QStringList({"counter", "disk gone (lost)"}));
    EXPECT_EQ(messages_.shown.size(), 3);

    // The next save works.
    EXPECT_TRUE(writer.saveInTransaction([&] {
        firmyBis.append();
        firmyBis.fieldByName("Symbol").setString("DRUGI");
        firmyBis.post();
    }));
    EXPECT_EQ(symbols(), QStringList({"ABC", "DRUGI"}));

    // A save that starts no transaction does no work.
    Database other(path());
    // The other connection's transaction keeps the save from starting, so its body never runs and
    // the busy message is shown.
    other.startTransaction();
    bool ran = false;
    EXPECT_FALSE(writer.saveInTransaction([&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages_.last(), kDatabaseBusyMessage);
    other.rollback();
}
