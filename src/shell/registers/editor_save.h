#pragma once
// The save of a register's editor, the same for every register: checks in a fixed order, the
// first failing one stops the save with its message and puts the focus on its field; then one
// fail-safe transaction in which the record being edited is read again (another user may have
// changed or deleted it since the editor loaded it) and the checks that other users could have
// invalidated meanwhile (unique symbols, numbers) run again before anything is written.
//
// A check either refuses (an information box titled with the editor's caption) or asks (a
// yes/no question with the application's title, where "Tak" stops the save and "Nie" goes on).

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "engine/table.h"
#include "shell/registers/rights.h"

namespace shell::company {
class WriteHelper;
}

namespace shell::registers {

// What an editor was opened for.
enum class EditorMode { New, Edit, Duplicate, View, Delete };

struct Problem {
    QString message;
    QString field;          // the control that gets the focus
    bool question = false;  // ask instead of refusing
};
using Check = std::function<std::optional<Problem>()>;

// Thrown by a save's write when something found on the way (stock that runs short, a delivery
// already sold) forbids the save: everything written so far is rolled back and the problem is
// shown like a check's.
struct RefusedWrite {
    Problem problem;
};

// A refusal when `condition` holds, for the checks of a list.
std::optional<Problem> problemIf(bool condition, const QString& message, const QString& field);

// Runs `checks` in order. Returns the field of the check that stopped, or nothing when all passed.
std::optional<QString> runChecks(const QList<Check>& checks, const QString& caption);

struct SaveOutcome {
    bool saved = false;
    bool refused = false;  // a check said no (else, when not saved, the database failed)
    QString field;         // where the focus goes after a refusal
};

// What a register's save tells its editor: saved, or the field of the check that refused; the
// record written (its identity, the entry's number where the register has one, and where it is).
struct SavedRecord {
    bool saved = false;
    QString field;
    qint64 kod = 0;
    qint64 numer = 0;
    engine::Bookmark mark;
};

// How a delete ended. Retired: the record left the register but stays for the documents that
// name it.
enum class DeleteOutcome { Deleted, Retired, Refused, Failed };

// The record an editor changes, as it loaded it: `reader` is any cursor on its table.
struct EditedRecord {
    engine::Table* reader = nullptr;
    engine::Table::StoredRecord loaded;

    static EditedRecord of(engine::Table& current) { return {&current, current.storedRecord()}; }
};

// runChecks(before); then, inside one fail-safe transaction: the edited record (when given)
// must still be stored as it was loaded, else "Wybrana pozycja została zmieniona lub skasowana
// przez innego użytkownika."; the checks of `inside` (which may only refuse); and `write`, which
// may refuse by throwing RefusedWrite. A refusal inside leaves nothing written; an error of
// `write` rolls everything back and is reported by the write helper.
SaveOutcome saveWithChecks(company::WriteHelper& writer, const QList<Check>& before,
                           const QList<Check>& inside, const std::function<void()>& write,
                           const QString& caption, const EditedRecord& edited = {});

// The right an editor mode needs ("Nowe_<x>", "Zmiana_<x>", "Kasowanie_<x>" for the register's
// suffix; duplicating counts as new, viewing needs none), checked with the rights message.
bool requireModeRight(Rights& session, EditorMode mode, const QString& rightSuffix);

}  // namespace shell::registers
