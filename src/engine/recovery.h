#pragma once
// Recovery of fail-safe transactions that an earlier run left behind. A fail-safe transaction
// keeps a journal file of its own beside its database while it runs (journal.h); a journal whose
// writer has gone means that a run stopped in the middle. The database itself is never
// half-written (its own write-ahead log sees to that); the journal only tells whether the
// interrupted transaction reached its commit.

#include <QList>
#include <QString>

#include <memory>

namespace engine {

class Journal;

struct InterruptedTransaction {
    QString databasePath;
    // True when the transaction had committed: its changes are kept and completed. False when
    // it had not: nothing of it remains.
    bool complete = false;
    // Held from the moment it is found until finishRecovery removes it, so that no other
    // recovery reports it meanwhile.
    std::shared_ptr<Journal> journal;
};

// The interrupted transactions on one database file. Journals of transactions that are still
// running, in this process or another, are passed over.
QList<InterruptedTransaction> findInterruptedTransactionsOf(const QString& databasePath);

// The same for every database file of a folder (links are passed over). Clears away what a
// writer left that ended before its journal was complete.
QList<InterruptedTransaction> findInterruptedTransactionsIn(const QString& folder);

// Completes the recovery: moves the committed changes into the database file proper and removes
// the transaction's journal, and nothing else.
void finishRecovery(const InterruptedTransaction& found);

}  // namespace engine
