/*
 * Wraps the shared write helper for the users database and checks, before the editor opens, that a
 * user's record is present and not locked. Every failure path shows its own message and returns
 * false, so callers only stop.
 */
#include "shell/users/users_write.h"

#include <QString>

#include <exception>

#include "engine/database.h"
#include "engine/error.h"
#include "engine/table.h"
#include "shell/company/write_helpers.h"
#include "messages/messages.h"

namespace shell {

namespace {

void showDeleted() {
    showMessage(company::kRecordDeletedMessage);
}
void showLocked() {
    showMessage(company::kRecordLockedMessage);
}
void showReadError() {
    showMessage(company::kCommunicationErrorMessage);
}

}  // namespace

// The users database is written like any other: through the shared write helpers.
bool beginUsersWrite(engine::Database& db, bool failSafe) {
    // A temporary helper is made for each call and holds no cursors.
    return company::WriteHelper(&db, {}).beginWrite(failSafe);
}

void rollbackUsersWrite(engine::Database& db, std::initializer_list<engine::Table*> cursors) {
    company::WriteHelper(&db, QList<engine::Table*>(cursors)).rollbackWrite();
}

bool probeUserEdit(engine::Table& users, int kod) {
    try {
        if (users.state() != engine::Table::State::Browse)
            users.cancel();
        users.refresh();
        if (users.isEmpty() || !users.locate({QStringLiteral("Kod")}, {kod})) {
            showDeleted();
            return false;
        }
        // tryEdit takes the lock only to test it; the cancel that follows at once releases it, so
        // nothing stays locked once this returns.
        if (!users.tryEdit()) {
            showLocked();
            return false;
        }
        users.cancel();
        return true;
    } catch (const engine::Error& e) {
        // Engine errors are sorted by code: NoRecord and Locked get their own messages, and
        // anything else gets the communication error.
        switch (e.code()) {
            case engine::Error::Code::NoRecord:
                showDeleted();
                break;
            case engine::Error::Code::Locked:
                showLocked();
                break;
            default:
                showReadError();
        }
    } catch (const std::exception&) {
        showReadError();
    }
    return false;
}

}  // namespace shell
