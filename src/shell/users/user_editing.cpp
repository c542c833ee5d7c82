/*
 * Checks, reads, writes and deletes user records for the user editor. checkDraft holds the checks
 * that need no database, and findDuplicate the ones that scan the users table. saveUser passes
 * both to registers::saveWithChecks together with a write step on the session's users cursor, and
 * records which field a refusal concerns so the editor can move the focus there. deleteUser runs
 * the same machinery with no checks, after refusing the administrator.
 */
#include "shell/users/user_editing.h"

#include <QStringList>

#include <exception>

#include "common/text_utils.h"
#include "engine/database.h"
#include "engine/error.h"
#include "engine/table.h"
#include "shell/company/write_helpers.h"
#include "messages/messages.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"

namespace shell {

namespace {

const QString kKod = QStringLiteral("Kod");
const QString kName = QStringLiteral("Imie_Nazwisko");
const QString kIdent = QStringLiteral("Ident");

// Turns a missing user into an engine::Error, so the write or delete step stops before it edits or
// deletes anything.
void positionOn(engine::Table& users, int kod) {
    if (!users.locate({kKod}, {kod}))
        throw engine::Error(engine::Error::Code::NoRecord,
                            QStringLiteral("user %1 is gone").arg(kod));
}

// Checks 8 and 9 against every user but the one being saved; texts compare exactly, as typed.
std::optional<DraftProblem> findDuplicate(engine::Database& db, int kod, const UserDraft& draft) {
    // A cursor of its own, so the scan moves only this cursor and not the session's users cursor
    // that the write step uses.
    engine::Table others(db, QStringLiteral("uzytkowf"));
    others.open();
    bool sameName = false;
    bool sameIdent = false;
    // The whole table is read every time, and both flags are gathered in one pass.
    for (others.first(); !others.eof(); others.next()) {
        // Skips the record being saved, so an unchanged name or identifier does not count as its
        // own duplicate.
        if (others.fieldByName(kKod).asInteger() == kod)
            continue;
        sameName = sameName || others.fieldByName(kName).asString() == draft.name;
        sameIdent = sameIdent || others.fieldByName(kIdent).asString() == draft.ident;
    }
    // When both the name and the identifier clash, only the name is reported.
    if (sameName)
        return DraftProblem{QStringLiteral("Na liście jest już osoba o takim imieniu i nazwisku."),
                            UserField::Name};
    if (sameIdent)
        return DraftProblem{QStringLiteral("Na liście jest już osoba o takim identyfikatorze."),
                            UserField::Ident};
    return std::nullopt;
}

}  // namespace

std::optional<DraftProblem> checkDraft(const UserDraft& draft) {
    // A draft with a blank name and a blank identifier is told only about the name, since the
    // first failing check wins.
    if (common::isBlank(draft.name))
        return DraftProblem{QStringLiteral("Brak imienia i nazwiska."), UserField::Name};
    if (common::isBlank(draft.ident))
        return DraftProblem{QStringLiteral("Brak identyfikatora."), UserField::Ident};
    // With an untouched password, the remaining password checks are skipped.
    if (!draft.passwordEdited)
        return std::nullopt;
    if (common::isBlank(draft.password))
        return DraftProblem{QStringLiteral("Brak hasła."), UserField::Password};
    // Two characters or fewer are refused, as in the own-password dialog.
    if (draft.password.size() <= 2)
        return DraftProblem{QStringLiteral("Za krótkie hasło."), UserField::Password};
    if (common::isBlank(draft.repeat))
        return DraftProblem{QStringLiteral("Wpisz hasło jeszcze raz w polu \"Powtórz hasło\"."),
                            UserField::Repeat};
    if (draft.password != draft.repeat)
        return DraftProblem{QStringLiteral("Wpisane hasła są różne."), UserField::Repeat};
    return std::nullopt;
}

std::optional<StoredUser> readUser(UserSession& session, int kod) {
    engine::Table& users = session.usersCursor();
    // Any unposted edit or insert on the shared cursor is dropped before locating, so the fields
    // read are the stored ones.
    if (users.state() != engine::Table::State::Browse)
        users.cancel();
    if (!users.locate({kKod}, {kod}))
        return std::nullopt;
    StoredUser user;
    user.kod = kod;
    user.name = users.fieldByName(kName).asString();
    user.ident = users.fieldByName(kIdent).asString();
    // Only the exact text TAK counts as active.
    user.active = users.fieldByName(QStringLiteral("Aktywny")).asString() == QLatin1String("TAK");
    for (const QString& field : editorRightFields()) {
        const engine::Field right = users.fieldByName(field);
        // A right holding no value counts as granted.
        user.rights.insert(field, right.isNull() || right.asBoolean());
    }
    return user;
}

SaveOutcome saveUser(UserSession& session, int kod, const UserDraft& draft, const QString& title,
                     const registers::EditedRecord& edited) {
    engine::Database& db = session.database();
    engine::Table& users = session.usersCursor();
    // Set only by the refusal lambda. It stays None when saving failed for another reason, such as
    // a failed write.
    UserField focus = UserField::None;
    // Converts the first problem into the refusal the save machinery expects, and remembers its
    // field for the focus.
    const auto refusal =
        [&](const std::optional<DraftProblem>& p) -> std::optional<registers::Problem> {
        if (!p)
            return std::nullopt;
        focus = p->field;
        return registers::Problem{p->message, {}};
    };
    const auto write = [&] {
        // The shared cursor may still be in edit or insert from an earlier attempt, so it is put
        // back into browse before positioning.
        if (users.state() != engine::Table::State::Browse)
            users.cancel();
        // Kod 0 means a new record, which is appended; any other kod is located and edited.
        if (kod != 0) {
            positionOn(users, kod);
            users.edit();
        } else {
            users.append();
        }
        users.fieldByName(kName).setString(draft.name);
        users.fieldByName(kIdent).setString(draft.ident);
        // The stored digest stays as it is unless the password was edited.
        if (draft.passwordEdited)
            users.fieldByName(QStringLiteral("Dane"))
                .setInteger(storedPasswordDigest(draft.password));
        users.fieldByName(QStringLiteral("Aktywny"))
            .setString(draft.active ? QStringLiteral("TAK") : QStringLiteral("NIE"));
        for (const QString& field : editorRightFields())
            users.fieldByName(field).setBoolean(draft.rights.value(field, true));
        users.post();
    };
    company::WriteHelper writer(&db, {&users});
    // The first list holds the checks without the database; the second holds the duplicate scan
    // over it.
    const registers::SaveOutcome outcome = registers::saveWithChecks(
        writer, {[&] { return refusal(checkDraft(draft)); }},
        {[&] { return refusal(findDuplicate(db, kod, draft)); }}, write, title, edited);
    return {outcome.saved, outcome.saved ? UserField::None : focus};
}

bool deleteUser(UserSession& session, int kod, const registers::EditedRecord& edited) {
    // The administrator is refused before any write begins.
    if (kod == UserSession::kAdministratorKod) {
        showMessage(QStringLiteral("Nie można usunąć administratora."));
        return false;
    }
    engine::Table& users = session.usersCursor();
    company::WriteHelper writer(&session.database(), {&users});
    const auto remove = [&] {
        if (users.state() != engine::Table::State::Browse)
            users.cancel();
        positionOn(users, kod);
        users.deleteRecord();
    };
    // No checks and no title: the delete is only the write step under the same helper.
    return registers::saveWithChecks(writer, {}, {}, remove, QString(), edited).saved;
}

}  // namespace shell
