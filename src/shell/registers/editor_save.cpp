/*
 * Runs an editor's save. runChecks walks a list, stopping at the first refusal or the first
 * question answered yes. saveWithChecks runs the `before` checks outside the database, then,
 * within the writer's transaction, the stored-record test, the `inside` checks and the write.
 * Problems found inside are carried out of the lambda in locals and shown only after
 * saveInTransactionUnless returns.
 */
#include "shell/registers/editor_save.h"

#include "messages/messages.h"
#include "shell/company/write_helpers.h"

namespace shell::registers {

std::optional<Problem> problemIf(bool condition, const QString& message, const QString& field) {
    if (!condition)
        return std::nullopt;
    return Problem{message, field};
}

std::optional<QString> runChecks(const QList<Check>& checks, const QString& caption) {
    for (const Check& check : checks) {
        const std::optional<Problem> problem = check();
        if (!problem)
            continue;
        // A refusal always stops; a question stops only on yes, and a no goes on to the next
        // check.
        if (!problem->question) {
            showMessage(problem->message, caption);
            return problem->field;
        }
        if (askYes(problem->message))
            return problem->field;
    }
    return std::nullopt;
}

SaveOutcome saveWithChecks(company::WriteHelper& writer, const QList<Check>& before,
                           const QList<Check>& inside, const std::function<void()>& write,
                           const QString& caption, const EditedRecord& edited) {
    // A refusal here returns its field before any transaction is opened.
    if (std::optional<QString> field = runChecks(before, caption))
        return {false, true, *field};
    std::optional<Problem> refused;
    bool changedMeanwhile = false;
    const bool done = writer.saveInTransactionUnless([&] {
        // Read inside the transaction, so that nobody can change it between this look and the
        // write.
        if (edited.reader && !edited.reader->isStoredAs(edited.loaded)) {
            changedMeanwhile = true;
            return false;
        }
        for (const Check& check : inside) {
            refused = check();
            if (refused)
                return false;
        }
        try {
            write();
        } catch (const RefusedWrite& r) {
            // Only RefusedWrite is caught; other exceptions of `write` reach the write helper,
            // which rolls back and reports them.
            refused = r.problem;
            return false;
        }
        return true;
    });
    if (changedMeanwhile) {
        showMessage(company::kRecordChangedMessage);
        return {false, true, QString()};
    }
    if (refused) {
        showMessage(refused->message, caption);
        return {false, true, refused->field};
    }
    // With no refusal, `saved` follows the transaction and `refused` stays false, so an unsaved
    // outcome here means the database failed.
    return {done, false, QString()};
}

bool requireModeRight(Rights& session, EditorMode mode, const QString& rightSuffix) {
    switch (mode) {
        case EditorMode::New:
        case EditorMode::Duplicate:
            return session.requireRight(QStringLiteral("Nowe_") + rightSuffix);
        case EditorMode::Edit:
            return session.requireRight(QStringLiteral("Zmiana_") + rightSuffix);
        case EditorMode::Delete:
            return session.requireRight(QStringLiteral("Kasowanie_") + rightSuffix);
        case EditorMode::View:
            return true;
    }
    return false;
}

}  // namespace shell::registers
