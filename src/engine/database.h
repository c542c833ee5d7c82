#pragma once
// One database file of the table engine (a company database or the users database), reached
// through one SQLite connection. It creates and restructures tables, runs transactions and keeps
// the table and record locks of its cursors.
//
// Transactions: a write transaction that cannot start at once because another connection is
// writing fails with Error::Code::Busy; nothing waits. A fail-safe transaction keeps a journal of
// its own beside the file while it runs, so that a run interrupted in the middle can tell at the
// next start whether the transaction was completed (see journal.h and recovery.h).

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/definitions.h"

struct sqlite3;

namespace engine {

class Journal;
class LockFile;
class Statement;

class Database {
  public:
    // Opens the file, creating an empty database when it does not exist. Throws Error(Io).
    explicit Database(const QString& filePath);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& filePath() const { return filePath_; }

    // --- transactions ---
    void startTransaction(bool failSafe = false);     // throws Error(Busy)
    bool tryStartTransaction(bool failSafe = false);  // false when another connection writes
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // --- structure ---
    bool tableExists(const QString& name) const;
    QStringList tableNames() const;  // in creation order
    // Creates a table; throws Error(AlreadyExists) when one of that name exists.
    void createTable(const TableDef& def);
    TableDef tableDef(const QString& name) const;  // throws Error(NoSuchTable)
    // Adds an index to a table that no cursor has open.
    void addIndex(const QString& table, const IndexDef& index);
    // Rebuilds a table to a new field list, carrying values over by the field map: entries
    // "New=Old" (or a bare name for the same name on both sides). Fields without an entry start
    // empty; text fields are cut to their new size. All records keep their identity and order,
    // and AutoInc values are not reused afterwards. Needs the table closed everywhere
    // (Error(InUse)); runs in one transaction of its own or of the caller.
    void restructure(const QString& table, const TableDef& newDef, const QStringList& fieldMap);

    // True when some connection, of this or another process, holds the database open.
    static bool isInUse(const QString& filePath);
    // The tables of a database file, read without changing it; empty when the file is missing
    // or is not a database of this engine.
    static QStringList tableNamesIn(const QString& filePath);

    // Test seam: runs at each step of a fail-safe transaction, so that a test can stop its
    // process exactly there.
    enum class FailSafeStep {
        Started,         // the transaction has begun; its journal is not written yet
        JournalWritten,  // the journal is in place; nothing of the transaction is written yet
        Committed,       // the commit reached the database; the journal is still there
    };
    void setFailSafeStepHookForTests(std::function<void(FailSafeStep)> hook) {
        failSafeStepHook_ = std::move(hook);
    }

    // --- changes ---
    // Changes whenever this connection writes or another connection commits: a reader that
    // keeps records compares it to tell whether they may be stale.
    struct ChangeStamp {
        uint64_t own = 0;
        int64_t others = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    ChangeStamp changeStamp();
    // Listeners hear, after every transaction of this connection that wrote records has ended
    // (committed or rolled back), the names of the tables it wrote. Returns an id for removal.
    using ChangeListener = std::function<void(const QStringList& tables)>;
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int id);

  private:
    // What cursors need of the connection; nothing above the engine sees it.
    friend class Table;
    sqlite3* handle() const { return db_; }
    // This connection wrote records of `table`.
    void noteChange(const QString& table);
    int tableLockId(const QString& table) const;
    // Use of a table by a cursor: shared, or exclusive (no other cursor anywhere).
    bool acquireTable(int lockId, bool exclusive);
    void releaseTable(int lockId);
    // Record locks: one owner per record among all connections.
    bool lockRecord(int lockId, int64_t rid, const void* owner);
    void unlockRecord(int lockId, int64_t rid, const void* owner);
    // The identity of the next record appended to a table (inside a write transaction).
    int64_t nextRecordId(int lockId, const QString& table);
    // A prepared statement shared by the cursors of this connection; callers reset it after use
    // and never step two uses of one text at once.
    Statement& cachedStatement(const QString& sql);
    // Runs `work` inside the caller's transaction, or in one of its own.
    void inWriteTransaction(const std::function<void()>& work);
    // Tells the listeners which tables the transaction that just ended wrote.
    void announceChanges();

    // Holds a table for this connection alone while its structure changes; Error(InUse) when a
    // cursor anywhere has it open.
    class ExclusiveTable {
      public:
        ExclusiveTable(Database& db, const QString& table);
        ~ExclusiveTable() { db_.releaseTable(lockId_); }
        ExclusiveTable(const ExclusiveTable&) = delete;
        ExclusiveTable& operator=(const ExclusiveTable&) = delete;

      private:
        Database& db_;
        int lockId_;
    };

    void ensureCatalog();
    void checkCollationVersion();
    void writeJournal();
    void markCommitted();
    void removeJournal();
    void reachedStep(FailSafeStep step);
    void createTableIn(const TableDef& def, const QString& sqlName);
    void createIndexesOf(const TableDef& def);
    int allocateLockId();

    QString filePath_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<LockFile> locks_;
    bool inTransaction_ = false;
    bool failSafe_ = false;
    std::unique_ptr<Journal> journal_;  // of the running fail-safe transaction
    uint64_t changeCount_ = 0;
    QStringList writtenTables_;
    QHash<int, ChangeListener> changeListeners_;
    int nextListenerId_ = 1;
    std::function<void(FailSafeStep)> failSafeStepHook_;

    struct TableUse {
        int count = 0;
        bool exclusive = false;
    };
    QHash<int, TableUse> tableUse_;
    // Next identities per table, valid while this connection holds the write lock.
    QHash<int, int64_t> nextIds_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    // The definitions of tables as last parsed, with the stored text they were parsed from.
    mutable QHash<QString, std::pair<QString, TableDef>> parsedDefs_;
    QHash<QPair<int, int64_t>, const void*> recordOwners_;
};

// The name of the engine's lock file beside a database file.
QString lockPathOf(const QString& databasePath);

}  // namespace engine
