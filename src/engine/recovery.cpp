/*
 * Finds the fail-safe transactions an earlier run left unfinished and tells, for each one, whether
 * it reached its commit. The two find functions pick the candidate journal files. interruptedAmong
 * claims each file through Journal::claimAbandoned and skips any it cannot claim. reachedCommit
 * then looks for the transaction's mark in the database itself. The claimed journal travels inside
 * the result until finishRecovery checkpoints the database and removes the journal, so finding and
 * finishing must happen in that order.
 */
#include "engine/recovery.h"

#include <QFile>
#include <QFileInfo>

#include "engine/journal.h"
#include "engine/sqlite_util.h"

namespace engine {
namespace {

// Opening the database replays what its log holds of committed transactions and drops the rest;
// the transaction's own mark then says whether it got as far as its commit.
bool reachedCommit(const QString& databasePath, const QString& transactionId) {
    // An empty id or a missing database counts as not committed, and no connection is opened at
    // all.
    if (transactionId.isEmpty() || !QFile::exists(databasePath))
        return false;
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        try {
            Statement mark(db, QStringLiteral("SELECT 1 FROM _rv_txn WHERE id = ?"));
            mark.bindText(1, transactionId);
            found = mark.step();
        } catch (const Error&) {
            // No marks at all: nothing ever reached a commit.
        }
    }
    // Runs on every path: sqlite3_open_v2 can hand back a handle even when it fails, and closing a
    // null handle does nothing.
    sqlite3_close(db);
    return found;
}

QList<InterruptedTransaction> interruptedAmong(const QStringList& journalFiles) {
    QList<InterruptedTransaction> out;
    for (const QString& file : journalFiles) {
        // A journal that cannot be claimed is skipped, so it never appears in the result.
        std::shared_ptr<Journal> journal = Journal::claimAbandoned(file);
        if (!journal)
            continue;
        const QString databasePath = databasePathOfJournal(file);
        // Whether the transaction committed is judged from the database's mark table, not from the
        // journal. The journal is moved into the result so that its claim lasts until
        // finishRecovery.
        out.append({databasePath, reachedCommit(databasePath, journal->transactionId()),
                    std::move(journal)});
    }
    return out;
}

}  // namespace

QList<InterruptedTransaction> findInterruptedTransactionsOf(const QString& databasePath) {
    QStringList ours;
    // Only the database's own folder is listed. Each journal is kept only when the absolute path
    // it maps back to equals this database's, so journals of other databases in the same folder
    // drop out.
    for (const QString& file : journalFilesIn(QFileInfo(databasePath).absolutePath()))
        if (databasePathOfJournal(file) == QFileInfo(databasePath).absoluteFilePath())
            ours << file;
    return interruptedAmong(ours);
}

QList<InterruptedTransaction> findInterruptedTransactionsIn(const QString& folder) {
    // Incomplete drafts are removed before the listing, so they are never taken for journals.
    removeAbandonedJournalDrafts(folder);
    return interruptedAmong(journalFilesIn(folder));
}

void finishRecovery(const InterruptedTransaction& found) {
    sqlite3* db = nullptr;
    // A TRUNCATE checkpoint copies the write-ahead log into the database file and empties the log.
    // If the open fails nothing is checkpointed, but the journal is still removed below.
    if (sqlite3_open_v2(found.databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db);
    if (found.journal)
        found.journal->remove();
}

}  // namespace engine
