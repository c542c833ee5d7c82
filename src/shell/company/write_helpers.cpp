/*
 * Implements the write helpers: starting, committing and rolling back a transaction, probing a
 * record lock, and running a save inside one transaction. Engine errors are turned into user
 * messages by their code. A lost database and any error that does not come from the engine go to
 * the installed error sink. The sink and the busy indicator are single process-wide function
 * objects, and the setters replace them.
 */
#include "shell/company/write_helpers.h"

#include <exception>
#include <utility>

#include "engine/database.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"

namespace shell::company {
namespace {

using Code = engine::Error::Code;

// A function-local static, created on first use, so a setter works whenever it is called.
ErrorSink& errorSink() {
    static ErrorSink sink;
    return sink;
}

BusyIndicator& busyIndicator() {
    static BusyIndicator indicator;
    return indicator;
}

// Switches the busy indicator on when constructed and off when destroyed, so it goes off on a
// return and on a throw alike. With no indicator installed it does nothing.
class Hourglass {
  public:
    Hourglass() { set(true); }
    ~Hourglass() { set(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

  private:
    static void set(bool on) {
        if (busyIndicator())
            busyIndicator()(on);
    }
};

// Without a sink, the error text is dropped and only the generic unexpected-error message is
// shown.
void passOn(const QString& errorText, bool databaseLost) {
    if (errorSink())
        errorSink()(errorText, databaseLost);
    else
        showUnexpectedDbError();
}

// A file that fails under the program is this engine's lost connection.
bool isDatabaseLost(const engine::Error& e) {
    return e.code() == Code::Io;
}

void rollbackQuietly(engine::Database& db) {
    try {
        db.rollback();
    } catch (...) {
        // The transaction is over either way; nothing better can be done here.
    }
}

}  // namespace

void setErrorSink(ErrorSink sink) {
    errorSink() = std::move(sink);
}

void setBusyIndicator(BusyIndicator indicator) {
    busyIndicator() = std::move(indicator);
}

void showUnexpectedDbError() {
    showMessage(kUnexpectedDbErrorMessage);
}

WriteHelper::WriteHelper(engine::Database* db, QList<engine::Table*> tables)
    : db_(db), tables_(std::move(tables)) {}

bool WriteHelper::begin(bool failSafe, bool reportErrors) {
    if (!db_)
        return false;
    // The indicator stays on until return, which covers both the start and any message shown after
    // a failure.
    Hourglass hourglass;
    try {
        db_->startTransaction(failSafe);
        return true;
    } catch (const engine::Error& e) {
        if (!reportErrors)
            return false;
        if (e.code() == Code::Busy)
            showMessage(kDatabaseBusyMessage);
        else if (isDatabaseLost(e))
            passOn(QString::fromStdString(e.what()), true);
        else
            showMessage(kCommunicationErrorMessage);
        return false;
    }
}

bool WriteHelper::beginWrite(bool failSafe) {
    return begin(failSafe, true);
}

bool WriteHelper::tryBeginWrite(bool failSafe) {
    return begin(failSafe, false);
}

void WriteHelper::commitWrite() {
    if (!db_)
        return;
    Hourglass hourglass;
    db_->commit();
}

void WriteHelper::rollbackWrite() {
    for (engine::Table* t : tables_) {
        if (!t->isActive())
            continue;
        const engine::Table::State s = t->state();
        // Only objects in Edit or Insert have a pending change to cancel. Inactive objects are
        // skipped before their state is read.
        if (s != engine::Table::State::Edit && s != engine::Table::State::Insert)
            continue;
        try {
            t->cancel();
        } catch (...) {
            // One object that cannot cancel must not keep the others from it.
        }
    }
    if (db_)
        rollbackQuietly(*db_);
}

bool WriteHelper::probeEdit(engine::Table& table) {
    if (!beginWrite(false))
        return false;
    try {
        // A failing edit shows a message only for NoRecord or Locked. Any other engine error rolls
        // back and returns false silently.
        table.edit();
        table.cancel();
        return true;
    } catch (const engine::Error& e) {
        rollbackQuietly(*db_);
        if (e.code() == Code::NoRecord)
            showMessage(kRecordChangedMessage);
        else if (e.code() == Code::Locked)
            showMessage(kRecordLockedMessage);
        return false;
    } catch (...) {
        rollbackQuietly(*db_);
        // An error that does not come from the engine still rolls back before it propagates, so no
        // transaction is left open behind it.
        throw;
    }
}

bool WriteHelper::saveInTransaction(const std::function<void()>& work) {
    // Wraps work so it always returns true; false can then come only from a failed start or an
    // error.
    return saveInTransactionUnless([&work] {
        work();
        return true;
    });
}

bool WriteHelper::saveInTransactionUnless(const std::function<bool()>& work) {
    if (!beginWrite(true))
        return false;
    try {
        if (!work()) {
            // rollbackWrite also cancels the table objects' pending edits, which a plain rollback
            // would leave behind.
            rollbackWrite();
            return false;
        }
        commitWrite();
        return true;
    } catch (const engine::Error& e) {
        rollbackWrite();
        // Corrupt and Locked get their own messages, Io goes to the sink as a lost database, and
        // every other code gets the generic message.
        if (e.code() == Code::Corrupt)
            showMessage(kCompanyDataDamagedMessage);
        else if (e.code() == Code::Locked)
            showMessage(kRecordLockedMessage);
        else if (isDatabaseLost(e))
            passOn(QString::fromStdString(e.what()), true);
        else
            showUnexpectedDbError();
    } catch (const std::exception& e) {
        rollbackWrite();
        passOn(QString::fromStdString(e.what()), false);
    } catch (...) {
        rollbackWrite();
        passOn(QStringLiteral("unknown error"), false);
    }
    return false;
}

}  // namespace shell::company
