// A process killed inside a fail-safe transaction, and what the next start finds.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <QDir>
#include <QFile>

#include <optional>

#include "engine/journal.h"
#include "engine/lock_file.h"
#include "engine/recovery.h"
#include "engine/session.h"
#include "engine_fixture.h"

using engine::Database;
using engine::Table;
using Step = engine::Database::FailSafeStep;
using namespace enginetest;

namespace {

// Runs `work` in a child process that is expected to die by SIGKILL.
void runChildUntilKilled(const std::function<void(int readyFd)>& work, bool parentKills) {
    // The pipe lets the child tell the parent when it has reached the point where it may be
    // killed.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The child ends with _exit, exiting 3 if work threw and 0 if it returned. Either exit fails
    // the final check, which passes only on death by SIGKILL. _exit also skips the exit handlers
    // and static destructors the child copied from the test process.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFds[0]);
        try {
            work(pipeFds[1]);
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    // The parent closes its write end so that the read below sees end of file, and does not block,
    // if the child dies without writing.
    close(pipeFds[1]);
    // With parentKills false the child is expected to kill itself, through raise or a step hook,
    // and the parent only waits.
    if (parentKills) {
        char c = 0;
        ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "the child died before it was ready";
        kill(pid, SIGKILL);
    }
    close(pipeFds[0]);
    int status = 0;
    // Reaps the child and fills status for the check of how it ended.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

void insertPeople(Database& db, int count, const QString& prefix) {
    Table t(db, "people");
    t.open();
    for (int i = 0; i < count; ++i) {
        t.append();
        t.fieldByName("Name").setString(prefix + QString::number(i));
        t.fieldByName("Notes").setString(QString(2000, QLatin1Char('x')));  // fills pages fast
        t.post();
    }
}

int64_t countPeople(const QString& path) {
    // Each count opens its own Database, which is closed on return, so it sees only what reached
    // the file.
    Database db(path);
    Table t(db, "people");
    t.open();
    return t.recordCount();
}

// A fail-safe save of a few people in a process of its own that waits, with its transaction
// open, until it is told to commit.
class SaveInAnotherProcess {
  public:
    // Two pipes run opposite ways: "ready" tells the parent the records are in and the transaction
    // is still open, and "go" tells the child to commit. The constructor returns only once ready
    // has arrived.
    explicit SaveInAnotherProcess(const QString& file) {
        int ready[2];
        int go[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(go), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(go[1]);
            try {
                Database db(file);
                db.startTransaction(true);
                insertPeople(db, 5, "b");
                write(ready[1], "r", 1);
                char c = 0;
                // Fewer than one byte means the go end was closed without a word, and the child
                // then leaves with 4 and no commit.
                if (read(go[0], &c, 1) != 1)
                    _exit(4);
                db.commit();
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        close(ready[1]);
        close(go[0]);
        // The parent keeps only the go write end. commit writes on it and closes it.
        goFd_ = go[1];
        char c = 0;
        EXPECT_EQ(read(ready[0], &c, 1), 1) << "the save did not start";
        close(ready[0]);
    }

    // Lets it commit; true when it ended well.
    bool commit() {
        // The child passes 0 to _exit only after commit returned; a throw gives 3, and no byte
        // gives 4.
        write(goFd_, "g", 1);
        close(goFd_);
        int status = 0;
        waitpid(pid_, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    pid_t pid_ = -1;
    int goFd_ = -1;
};

QStringList journalsOf(const QString& file) {
    QStringList out;
    // Keeps only journals whose database has the same file name as `file`, since the folder may
    // hold journals of other databases.
    for (const QString& journal : engine::journalFilesIn(QFileInfo(file).absolutePath()))
        if (QFileInfo(engine::databasePathOfJournal(journal)).fileName() ==
            QFileInfo(file).fileName())
            out << journal;
    return out;
}

}  // namespace

class RecoveryTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        db().createTable(peopleDef());
        db_.reset();  // the children write; this process only looks afterwards
    }
};

TEST_F(RecoveryTest, KilledInTheMiddleOfAWriteLeavesNothingOfIt) {
    const QString file = path();
    runChildUntilKilled(
        [&](int readyFd) {
            Database db(file);
            db.startTransaction(true);
            // This transaction commits before the kill, so its one record must survive recovery.
            insertPeople(db, 1, "committed-before");  // a transaction within: not this one
            db.commit();
            db.startTransaction(true);
            insertPeople(db, 500, "half");
            write(readyFd, "r", 1);
            // A million records cannot finish before the parent, woken by the ready byte, kills
            // the child.
            insertPeople(db, 1000000, "more");  // killed while still writing
        },
        true);

    const auto found = engine::findInterruptedTransactionsOf(file);
    ASSERT_EQ(found.size(), 1);
    // The journal was written but the commit never happened, so it is reported as not complete.
    EXPECT_FALSE(found.first().complete);
    engine::finishRecovery(found.first());
    EXPECT_TRUE(journalsOf(file).isEmpty());
    EXPECT_TRUE(engine::findInterruptedTransactionsOf(file).isEmpty());
    // Recovery drops the 500 uncommitted records and leaves only the one committed earlier.
    EXPECT_EQ(countPeople(file), 1);
}

TEST_F(RecoveryTest, KilledAfterTheCommitKeepsTheWholeTransaction) {
    const QString file = path();
    runChildUntilKilled(
        [&](int) {
            Database db(file);
            // The hook kills the child right after the Committed step, before commit can return.
            db.setFailSafeStepHookForTests([](Step step) {
                if (step == Step::Committed)
                    raise(SIGKILL);
            });
            db.startTransaction(true);
            insertPeople(db, 300, "all");
            db.commit();
        },
        false);

    engine::Session session;
    // The alias points the session at the temp folder, so its search reaches this file's journal.
    session.addAlias("@Rolvanm@X", dir_.path());
    const auto found = session.findInterruptedTransactions();
    ASSERT_EQ(found.size(), 1);
    // It was killed after committing, so the journal is reported as complete and recovery keeps
    // all 300 records.
    EXPECT_TRUE(found.first().complete);
    engine::finishRecovery(found.first());
    EXPECT_EQ(countPeople(file), 300);
    EXPECT_TRUE(session.findInterruptedTransactions().isEmpty());
}

TEST_F(RecoveryTest, RunningTransactionIsNotTakenForAnInterruptedOne) {
    Database live(path());
    live.startTransaction(true);
    // The open transaction has a journal, yet it is not reported while its Database is alive.
    EXPECT_EQ(journalsOf(path()).size(), 1);
    EXPECT_TRUE(engine::findInterruptedTransactionsOf(path()).isEmpty());
    live.commit();
    EXPECT_TRUE(journalsOf(path()).isEmpty());
}

TEST_F(RecoveryTest, InterruptedSaveIsStillReportedAfterAnotherProcessSaved) {
    const struct {
        const char* killed;
        std::optional<Step> atStep;  // none: while writing its records
        bool reported;
        bool complete;
    } cases[] = {
        {"before its journal was written", Step::Started, false, false},
        {"after its journal was written", Step::JournalWritten, true, false},
        {"inside the transaction", std::nullopt, true, false},
        {"after the commit, before the journal was removed", Step::Committed, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killed);
        // `&c - cases` is the case's index, so the four cases use case0.db to case3.db and none
        // sees another's journal.
        const QString file = dir_.filePath(QStringLiteral("case%1.db").arg(&c - cases));
        // A temporary Database creates the table and is closed at the end of the statement, before
        // the child opens the file.
        Database(file).createTable(peopleDef());
        runChildUntilKilled(
            [&](int) {
                Database db(file);
                // When atStep is empty the comparison is never true, and the child kills itself
                // after its inserts instead.
                db.setFailSafeStepHookForTests([&](Step step) {
                    if (step == c.atStep)
                        raise(SIGKILL);
                });
                db.startTransaction(true);
                insertPeople(db, 20, "a");
                if (!c.atStep)
                    raise(SIGKILL);
                db.commit();
            },
            false);
        {
            // A second save, finished and closed in this process, comes between the kill and the
            // search.
            Database other(file);
            other.startTransaction(true);
            insertPeople(other, 3, "b");
            other.commit();
        }

        const auto found = engine::findInterruptedTransactionsOf(file);
        // Killed at Started, before any journal, so there is nothing to report; the other cases
        // leave one.
        ASSERT_EQ(found.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(found.first().complete, c.complete);
            engine::finishRecovery(found.first());
        }
        // Worked: killed after the commit gives 20 + 3 = 23, and the other cases give only the 3
        // of the later save.
        EXPECT_EQ(countPeople(file), (c.complete ? 20 : 0) + 3);
        EXPECT_TRUE(journalsOf(file).isEmpty());
        EXPECT_TRUE(engine::findInterruptedTransactionsOf(file).isEmpty());
    }
}

TEST_F(RecoveryTest, RecoveryLeavesTheJournalOfARunningSaveAlone) {
    const QString file = path();
    runChildUntilKilled(
        [&](int) {
            Database db(file);
            db.startTransaction(true);
            insertPeople(db, 20, "a");
            raise(SIGKILL);
        },
        false);
    const auto found = engine::findInterruptedTransactionsOf(file);
    ASSERT_EQ(found.size(), 1);
    // Kept to tell the abandoned journal apart from the running save's, which also has a journal.
    const QString abandoned = found.first().journal->path();

    // Another process starts a save while the interrupted one is being reported.
    SaveInAnotherProcess running(file);
    ASSERT_EQ(journalsOf(file).size(), 2);
    // A second recovery meanwhile finds nothing: one journal is being recovered, one is live.
    EXPECT_TRUE(engine::findInterruptedTransactionsIn(dir_.path()).isEmpty());

    engine::finishRecovery(found.first());
    const QStringList left = journalsOf(file);
    ASSERT_EQ(left.size(), 1);
    // The journal left belongs to the running save, not the abandoned one.
    EXPECT_NE(left.first(), abandoned);

    EXPECT_TRUE(running.commit());
    EXPECT_TRUE(journalsOf(file).isEmpty());
    // The 20 interrupted records were rolled back, leaving only the running save's 5.
    EXPECT_EQ(countPeople(file), 5);
}

TEST_F(RecoveryTest, JournalThatWasNeverFinishedIsClearedAwayUnlessItsWriterLives) {
    // What a writer leaves that ended while still making its journal, and one being made now.
    const QString left = path() + "-rvjdraft-00000000000000aa";
    const QString beingMade = path() + "-rvjdraft-00000000000000bb";
    for (const QString& draft : {left, beingMade}) {
        QFile f(draft);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int writer = ::open(QFile::encodeName(beingMade).constData(), O_RDWR | O_CLOEXEC);
    // The draft being made is held open with byte 0 locked, as by a writer still working. The
    // other draft has no lock.
    ASSERT_TRUE(engine::tryLockByte(writer, 0, true));

    // The search reports no interrupted transaction from drafts. It removes the unlocked draft and
    // leaves the locked one.
    EXPECT_TRUE(engine::findInterruptedTransactionsIn(dir_.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(beingMade));
    ::close(writer);
}
