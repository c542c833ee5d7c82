#pragma once
// The journal of a fail-safe transaction: a small file beside the database, one for every
// transaction, named after the transaction's identity and holding it.
//
// Ownership is a lock, not a name: the writer of a journal takes an open-file-description lock on
// it before the file bears its journal name, and keeps it until the file is removed. The
// operating system drops the lock when the writer ends, however it ends. So a journal whose lock
// can be taken belongs to a process that has gone, and only such a journal is reported and
// removed by recovery, which in turn keeps the lock while it does so.

#include <QString>
#include <QStringList>

#include <memory>

namespace engine {

class Journal {
  public:
    // Writes, makes durable and locks the journal of a new transaction on a database. Throws
    // Error(Io) when any of it fails; nothing is left behind then.
    static std::unique_ptr<Journal> begin(const QString& databasePath);
    // Takes over a journal whose writer has gone: nullptr while its writer, or another recovery,
    // holds it, and when it is no longer there.
    static std::unique_ptr<Journal> claimAbandoned(const QString& journalPath);

    ~Journal();  // releases the lock; the file stays
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const QString& path() const { return path_; }
    // The identity of the transaction; empty when an abandoned journal held none.
    const QString& transactionId() const { return transactionId_; }
    // Deletes the file, then releases the lock.
    void remove();

  private:
    Journal(QString path, QString transactionId, int fd);

    QString path_;
    QString transactionId_;
    int fd_;
};

// The journal file of a transaction on a database.
QString journalPathOf(const QString& databasePath, const QString& transactionId);
// The database a journal file belongs to.
QString databasePathOfJournal(const QString& journalPath);
// The journal files in a folder, of all its databases, running or abandoned; links are passed
// over.
QStringList journalFilesIn(const QString& folder);
// Removes what a writer that ended while still making its journal left in a folder.
void removeAbandonedJournalDrafts(const QString& folder);

}  // namespace engine
