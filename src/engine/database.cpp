#include "engine/database.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#include "engine/cell_binding.h"
#include "engine/collation.h"
#include "engine/filter_functions.h"
#include "engine/journal.h"
#include "engine/lock_file.h"
#include "engine/sqlite_util.h"
#include "engine/table_sql.h"

namespace engine {
namespace {

// Byte offsets in the lock file: 0 marks an open connection; each table has a range of its own
// whose first byte marks the table's use by cursors and whose other bytes are its records.
constexpr uint64_t kDatabaseInUseOffset = 0;
// Each table's range is 2^33 bytes wide, so lock id 1 starts at byte 8 589 934 592. Because lock
// ids start at 1, no range starts at byte 0.
uint64_t tableOffset(int lockId) {
    return static_cast<uint64_t>(lockId) << 33;
}
// The +1 keeps records off the table's first byte: record 5 of lock id 1 is byte 8 589 934 598.
uint64_t recordOffset(int lockId, int64_t rid) {
    return tableOffset(lockId) + 1 + static_cast<uint64_t>(rid);
}

}  // namespace

QString lockPathOf(const QString& databasePath) {
    return databasePath + QStringLiteral("-rvlocks");
}

Database::Database(const QString& filePath) : filePath_(filePath) {
    // NOMUTEX opens the connection without SQLite's serializing mutex, so the connection must not
    // be used from two threads at once.
    const int rc =
        sqlite3_open_v2(filePath.toUtf8().constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open may still leave a handle; it carries the message and must be closed.
    if (rc != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(Error::Code::Io, QStringLiteral("cannot open %1: %2").arg(filePath, msg));
    }
    try {
        registerCollation(db_);
        registerFilterFunctions(db_);
        sqlite3_extended_result_codes(db_, 1);
        // No waiting for another writer: a busy database is reported at once.
        sqlite3_busy_timeout(db_, 0);
        execSql(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
        execSql(db_, QStringLiteral("PRAGMA foreign_keys=OFF"));
        // Lists of a large company jump around its indexes; 32 MB of pages keeps them in memory.
        execSql(db_, QStringLiteral("PRAGMA cache_size=-32768"));
        locks_ = std::make_unique<LockFile>(lockPathOf(filePath));
        // The shared lock on byte 0 is what isInUse() probes for.
        locks_->tryLock(kDatabaseInUseOffset, false);
        // The catalog comes first, because checkCollationVersion() reads _rv_meta, which
        // ensureCatalog() creates.
        ensureCatalog();
        checkCollationVersion();
    } catch (...) {
        locks_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

Database::~Database() {
    // Errors are swallowed here because a destructor must not throw.
    if (inTransaction_) {
        try {
            rollback();
        } catch (...) {
        }
    }
    // The cached statements go before the connection closes.
    statements_.clear();
    if (db_)
        sqlite3_close_v2(db_);
}

bool Database::isInUse(const QString& filePath) {
    if (!QFile::exists(lockPathOf(filePath)))
        return false;
    try {
        LockFile probe(lockPathOf(filePath));
        // The exclusive probe fails while any connection holds its shared mark; when it succeeds,
        // it is released at once. A lock file that cannot be opened counts as not in use.
        if (!probe.tryLock(kDatabaseInUseOffset, true))
            return true;
        probe.unlock(kDatabaseInUseOffset);
        return false;
    } catch (const Error&) {
        return false;
    }
}

QStringList Database::tableNamesIn(const QString& filePath) {
    QStringList names;
    if (!QFile::exists(filePath))
        return names;
    sqlite3* db = nullptr;
    // The database is opened read-only and without the lock file, so listing neither marks it as
    // used nor creates it. On failure the list is empty or holds the names read so far.
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT tbl FROM _rv_catalog ORDER BY seq", -1, &st, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                names << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // sqlite3_close accepts nullptr as well as a handle left by a failed open.
    sqlite3_close(db);
    return names;
}

void Database::ensureCatalog() {
    // Only the catalog's presence is checked, so a database that already has it keeps its stored
    // collation version.
    Statement probe(db_,
                    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='_rv_catalog'"));
    probe.step();
    if (probe.columnInt(0) > 0)
        return;
    inWriteTransaction([this] {
        execSql(db_,
                QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS _rv_catalog (tbl TEXT PRIMARY KEY COLLATE "
                    "NOCASE, lockid INTEGER NOT NULL, seq INTEGER NOT NULL, def TEXT NOT NULL)"));
        execSql(db_, QStringLiteral(
                         "CREATE TABLE IF NOT EXISTS _rv_meta (key TEXT PRIMARY KEY, value TEXT)"));
        execSql(db_, QStringLiteral(
                         "CREATE TABLE IF NOT EXISTS _rv_txn (k INTEGER PRIMARY KEY, id TEXT)"));
        Statement set(db_,
                      QStringLiteral("INSERT OR IGNORE INTO _rv_meta VALUES ('collation', ?)"));
        set.bindText(1, collationVersion());
        set.step();
    });
}

void Database::checkCollationVersion() {
    Statement get(db_, QStringLiteral("SELECT value FROM _rv_meta WHERE key='collation'"));
    const QString stored = get.step() ? get.columnText(0) : QString();
    get.reset();
    if (stored == collationVersion())
        return;
    // Indexes built under other collation rules would be out of order: rebuild them. When
    // another connection is writing just now, the next opening tries again.
    try {
        inWriteTransaction([this] {
            execSql(db_, QStringLiteral("REINDEX PL"));
            Statement set(
                db_, QStringLiteral("INSERT OR REPLACE INTO _rv_meta VALUES ('collation', ?)"));
            set.bindText(1, collationVersion());
            set.step();
        });
    } catch (const Error& e) {
        if (e.code() != Error::Code::Busy)
            throw;
    }
}

// --- transactions ---

bool Database::tryStartTransaction(bool failSafe) {
    if (inTransaction_)
        throw Error(Error::Code::Busy, QStringLiteral("a transaction is already active"));
    // Durability is chosen per transaction: FULL for fail-safe transactions and NORMAL otherwise.
    execSql(db_, failSafe ? QStringLiteral("PRAGMA synchronous=FULL")
                          : QStringLiteral("PRAGMA synchronous=NORMAL"));
    // IMMEDIATE takes the write lock at once, so a busy database shows here and not at a later
    // write.
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // With extended result codes on, the primary code is the low byte. Busy or locked means
    // another writer and gives false instead of an error.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return false;
    if (rc != SQLITE_OK)
        throwSqlite(db_, rc, QStringLiteral("BEGIN"));
    inTransaction_ = true;
    failSafe_ = failSafe;
    // Ids from nextRecordId() are cached for one transaction only, so each transaction reads them
    // afresh.
    nextIds_.clear();
    if (failSafe) {
        reachedStep(FailSafeStep::Started);
        try {
            // If the journal cannot be written, the transaction is rolled back before the error
            // leaves, so no writes run without a journal.
            writeJournal();
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            inTransaction_ = false;
            throw;
        }
        reachedStep(FailSafeStep::JournalWritten);
    }
    return true;
}

void Database::startTransaction(bool failSafe) {
    if (!tryStartTransaction(failSafe))
        throw Error(Error::Code::Busy, QStringLiteral("the database is busy: ") + filePath_);
}

void Database::commit() {
    if (!inTransaction_)
        throw Error(Error::Code::NotEditing, QStringLiteral("no transaction"));
    try {
        // The mark is written inside the transaction, so it reaches the database together with the
        // data or not at all.
        if (failSafe_)
            markCommitted();
        execSql(db_, QStringLiteral("COMMIT"));
    } catch (...) {
        rollback();
        throw;
    }
    inTransaction_ = false;
    nextIds_.clear();
    ++changeCount_;
    if (failSafe_) {
        // The journal is removed only after the commit and its hook, so a stop in between leaves a
        // journal whose mark is present.
        reachedStep(FailSafeStep::Committed);
        removeJournal();
    }
    announceChanges();
}

void Database::rollback() {
    if (!inTransaction_)
        return;
    // State is cleared before ROLLBACK runs, so the connection counts as outside a transaction
    // even when ROLLBACK fails.
    inTransaction_ = false;
    nextIds_.clear();
    ++changeCount_;
    const int rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (failSafe_)
        removeJournal();
    // Readers of this connection saw the undone records: they must read again.
    announceChanges();
    // An error is thrown only while SQLite still holds the transaction open; if SQLite has already
    // rolled back on its own, the failure is ignored.
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db_) == 0)
        throwSqlite(db_, rc, QStringLiteral("ROLLBACK"));
}

void Database::writeJournal() {
    journal_ = Journal::begin(filePath_);
}

// The transaction's own mark: present after a restart exactly when the commit reached the
// database, which is how recovery tells the two outcomes apart. Each transaction has a mark of
// its own, so a later commit of another process leaves the answer for an interrupted one as it
// was; marks whose journals are gone answer nothing any more and go.
void Database::markCommitted() {
    QList<qint64> answered;
    // Answered marks are collected first and deleted only after this SELECT has finished.
    Statement marks(db_, QStringLiteral("SELECT k, id FROM _rv_txn"));
    while (marks.step())
        if (!QFileInfo::exists(journalPathOf(filePath_, marks.columnText(1))))
            answered << marks.columnInt(0);
    Statement drop(db_, QStringLiteral("DELETE FROM _rv_txn WHERE k = ?"));
    for (const qint64 k : answered) {
        drop.bindInt(1, k);
        drop.step();
        drop.reset();
    }
    Statement mark(db_, QStringLiteral("INSERT INTO _rv_txn (id) VALUES (?)"));
    mark.bindText(1, journal_->transactionId());
    mark.step();
}

void Database::removeJournal() {
    if (journal_)
        journal_->remove();
    journal_.reset();
}

void Database::reachedStep(FailSafeStep step) {
    if (failSafeStepHook_)
        failSafeStepHook_(step);
}

void Database::inWriteTransaction(const std::function<void()>& work) {
    // Inside a caller's transaction the work joins it, and the caller's commit or rollback decides
    // the outcome. The counter still moves, so change stamps differ.
    if (inTransaction_) {
        work();
        ++changeCount_;
        return;
    }
    startTransaction(false);
    try {
        work();
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

// --- changes ---

Database::ChangeStamp Database::changeStamp() {
    // data_version moves when another connection commits; this connection's own writes are
    // counted by the cursors that make them.
    Statement& st = cachedStatement(QStringLiteral("PRAGMA data_version"));
    st.step();
    const int64_t others = st.columnInt(0);
    st.reset();
    // Comparing two stamps tells whether either this connection's counter or data_version has
    // moved.
    return {changeCount_, others};
}

void Database::noteChange(const QString& table) {
    ++changeCount_;
    if (!writtenTables_.contains(table))
        writtenTables_ << table;
    // Inside a transaction the tables accumulate until commit or rollback announces them together.
    if (!inTransaction_)
        announceChanges();
}

int Database::addChangeListener(ChangeListener listener) {
    // Ids only grow, so a removed id never reaches a new listener.
    const int id = nextListenerId_++;
    changeListeners_.insert(id, std::move(listener));
    return id;
}

void Database::removeChangeListener(int id) {
    changeListeners_.remove(id);
}

void Database::announceChanges() {
    if (writtenTables_.isEmpty())
        return;
    // The list is emptied before listeners run, so tables written by a listener start a new list.
    const QStringList tables = std::exchange(writtenTables_, {});
    // A listener may remove itself or others while it runs.
    const QList<int> ids = changeListeners_.keys();
    for (int id : ids) {
        const auto it = changeListeners_.constFind(id);
        if (it == changeListeners_.constEnd())
            continue;
        try {
            (*it)(tables);
        } catch (...) {
            // Hearing of a change must never undo the change itself.
        }
    }
}

Statement& Database::cachedStatement(const QString& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        // Past 256 entries the whole cache is dropped, not a single entry.
        if (statements_.size() > 256)
            statements_.clear();
        it = statements_.insert(sql, std::make_shared<Statement>(db_, sql));
    }
    return **it;
}

int64_t Database::nextRecordId(int lockId, const QString& table) {
    auto it = nextIds_.find(lockId);
    if (it == nextIds_.end()) {
        // The AUTOINCREMENT counter never goes back, so identities of deleted records stay used.
        Statement seq(
            db_,
            QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), "
                           "0), coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                .arg(QLatin1String(kRowIdColumn), quoteIdent(table)));
        seq.bindText(1, table);
        seq.step();
        // The first id of a table in a transaction is read from the database, and later ones count
        // on in memory. For example, a sequence of 40 and a largest stored id of 37 give 41, then
        // 42 and 43.
        it = nextIds_.insert(lockId, seq.columnInt(0));
    }
    return (*it)++;
}

// --- structure ---

bool Database::tableExists(const QString& name) const {
    Statement q(db_, QStringLiteral("SELECT 1 FROM _rv_catalog WHERE tbl = ?"));
    q.bindText(1, name);
    return q.step();
}

QStringList Database::tableNames() const {
    Statement q(db_, QStringLiteral("SELECT tbl FROM _rv_catalog ORDER BY seq"));
    QStringList names;
    while (q.step())
        names << q.columnText(0);
    return names;
}

TableDef Database::tableDef(const QString& name) const {
    Statement q(db_, QStringLiteral("SELECT def FROM _rv_catalog WHERE tbl = ?"));
    q.bindText(1, name);
    if (!q.step())
        throw Error(Error::Code::NoSuchTable, QStringLiteral("no table ") + name);
    const QString stored = q.columnText(0);
    // Every cursor reads its table's definition as it opens, and a save opens many: the text is
    // parsed again only when it differs from the one parsed last (after a restructure, by this
    // program or another).
    const auto parsed = parsedDefs_.constFind(name);
    if (parsed != parsedDefs_.constEnd() && parsed->first == stored)
        return parsed->second;
    TableDef def = definitionFromJson(stored);
    // A changed definition text replaces the cached entry, so each name keeps one parse.
    parsedDefs_.insert(name, {stored, def});
    return def;
}

int Database::tableLockId(const QString& table) const {
    Statement q(db_, QStringLiteral("SELECT lockid FROM _rv_catalog WHERE tbl = ?"));
    q.bindText(1, table);
    if (!q.step())
        throw Error(Error::Code::NoSuchTable, QStringLiteral("no table ") + table);
    return static_cast<int>(q.columnInt(0));
}

int Database::allocateLockId() {
    // The first table gets 1. createTable() also stores this number as seq, the order that
    // tableNames() lists.
    Statement q(db_, QStringLiteral("SELECT coalesce(max(lockid), 0) + 1 FROM _rv_catalog"));
    q.step();
    return static_cast<int>(q.columnInt(0));
}

void Database::createTableIn(const TableDef& def, const QString& sqlName) {
    execSql(db_, createTableSql(def, sqlName));
}

void Database::createIndexesOf(const TableDef& def) {
    for (const auto& index : def.indexes)
        execSql(db_, createIndexSql(def, index));
}

void Database::createTable(const TableDef& def) {
    validateDefinition(def);
    inWriteTransaction([&] {
        // _rv_catalog compares names with NOCASE, so a name differing only in case already exists;
        // the stored name is lowercased.
        if (tableExists(def.name))
            throw Error(Error::Code::AlreadyExists, QStringLiteral("table exists: ") + def.name);
        TableDef stored = def;
        stored.name = def.name.toLower();
        createTableIn(stored, stored.name);
        createIndexesOf(stored);
        const int lockId = allocateLockId();
        Statement add(db_, QStringLiteral("INSERT INTO _rv_catalog VALUES (?, ?, ?, ?)"));
        add.bindText(1, stored.name);
        add.bindInt(2, lockId);
        add.bindInt(3, lockId);
        add.bindText(4, definitionToJson(stored));
        add.step();
    });
}

void Database::addIndex(const QString& table, const IndexDef& index) {
    TableDef def = tableDef(table);
    def.indexes.append(index);
    // The extended definition is validated before anything is locked or written.
    validateDefinition(def);
    // The exclusive lock is taken before the transaction and fails with InUse while any
    // connection's cursors use the table.
    const ExclusiveTable exclusive(*this, table);
    inWriteTransaction([&] {
        for (const auto& f : index.fields) {
            const FieldDef& fd = def.fields[def.fieldIndex(f)];
            // Indexed fields still NULL in older records get their type's empty value first, so no
            // record enters the index with NULL.
            Statement fill(db_, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL")
                                    .arg(quoteIdent(def.name), quoteIdent(fd.name)));
            bindCell(fill.get(), 1, emptyCell(fd.type));
            fill.step();
        }
        execSql(db_, createIndexSql(def, index));
        Statement upd(db_, QStringLiteral("UPDATE _rv_catalog SET def = ? WHERE tbl = ?"));
        upd.bindText(1, definitionToJson(def));
        upd.bindText(2, def.name);
        upd.step();
    });
}

// --- locks ---

Database::ExclusiveTable::ExclusiveTable(Database& db, const QString& table)
    : db_(db), lockId_(db.tableLockId(table)) {
    if (!db_.acquireTable(lockId_, true))
        throw Error(Error::Code::InUse, QStringLiteral("table in use: ") + table);
}

bool Database::acquireTable(int lockId, bool exclusive) {
    // operator[] inserts an entry for a new lock id, and the failure path below removes it, so no
    // zero-count entry remains.
    TableUse& use = tableUse_[lockId];
    // Uses are counted per connection, and the file lock is taken only for the first. An exclusive
    // use admits no other use, and a shared use admits only more shared uses.
    if (use.count > 0) {
        if (exclusive || use.exclusive)
            return false;
        ++use.count;
        return true;
    }
    if (!locks_->tryLock(tableOffset(lockId), exclusive)) {
        tableUse_.remove(lockId);
        return false;
    }
    use.count = 1;
    use.exclusive = exclusive;
    return true;
}

void Database::releaseTable(int lockId) {
    auto it = tableUse_.find(lockId);
    if (it == tableUse_.end())
        return;
    // The file byte is unlocked only when the last use ends; unknown ids are ignored.
    if (--it->count <= 0) {
        locks_->unlock(tableOffset(lockId));
        tableUse_.erase(it);
    }
}

bool Database::lockRecord(int lockId, int64_t rid, const void* owner) {
    const auto key = qMakePair(lockId, rid);
    auto it = recordOwners_.find(key);
    // A record already locked by this connection is granted again only to the same owner. Another
    // owner is refused without touching the file.
    if (it != recordOwners_.end())
        return it.value() == owner;
    if (!locks_->tryLock(recordOffset(lockId, rid), true))
        return false;
    recordOwners_.insert(key, owner);
    return true;
}

void Database::unlockRecord(int lockId, int64_t rid, const void* owner) {
    const auto key = qMakePair(lockId, rid);
    auto it = recordOwners_.find(key);
    // Only the owner that locked a record can unlock it; other calls change nothing.
    if (it == recordOwners_.end() || it.value() != owner)
        return;
    recordOwners_.erase(it);
    locks_->unlock(recordOffset(lockId, rid));
}

}  // namespace engine
