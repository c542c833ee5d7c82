/*
 * Shows the users table in the shared register window and decides what may be done from it. The
 * declaration fixes the columns and buttons. mayOpen decides by the session's rights, probe checks
 * the record's lock before a change, and showEditor runs TNowyUzytkownik on the selected user's
 * Kod. The window's own writer and change watcher are built on the session's users database and
 * cursor.
 */
#include "shell/users/users_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/controls/grid_plus.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/users/user_session.h"
#include "shell/users/users_write.h"

namespace shell {

namespace {

using registers::Column;
using registers::EditorMode;

registers::RegisterWindow::Declaration declaration() {
    registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("Uzytkownicy");
    d.caption = QStringLiteral("Użytkownicy");
    d.columns = {Column{QStringLiteral("Imie_Nazwisko"), QStringLiteral("Imię i Nazwisko"), 260},
                 Column{QStringLiteral("Ident"), QStringLiteral("Identyfikator"), 110},
                 Column{QStringLiteral("Aktywny"), QStringLiteral("Aktywny"), 70}};
    d.add = {QStringLiteral("&Nowy"), QStringLiteral("Nowy użytkownik")};
    d.edit = {QStringLiteral("&Edycja"), QStringLiteral("Edycja danych użytkownika")};
    d.remove = {QStringLiteral("&Kasowanie"), QStringLiteral("Kasowanie użytkownika")};
    d.refresh = {QStringLiteral("&Odśwież"), QStringLiteral("Odśwież dane")};
    d.refreshShown = true;
    d.navigation = false;
    d.newKey = Qt::Key_Minus;
    d.deleteKey = 0;
    return d;
}

}  // namespace

TUzytkownicy::TUzytkownicy(UserSession& session, QWidget* parent)
    : RegisterWindow(session.usersCursor(), writer_, session, declaration(), parent),
      session_(session),
      writer_(&session.database(), {&session.usersCursor()}),
      changes_(session.database()) {
    // With SetFixedSize the window takes its layout's size hint and cannot be resized.
    grid()->setFixedSize(470, 300);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(toolBar());
    buttons->addWidget(closeButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(grid());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // followChanges is hooked up before rebuildView fills the list for the first time.
    RegisterWindow::list().followChanges(changes_);
    rebuildView();
    grid()->setFocus();
}

QAbstractButton* TUzytkownicy::closeButton() const {
    return RegisterWindow::closeButton();
}

registers::View TUzytkownicy::currentView() const {
    return {};  // every user, in the table's stored order
}

int TUzytkownicy::currentKod() const {
    engine::Table& users = session_.usersCursor();
    // The result is 0 when the table has no users; otherwise it is the Kod of the record the users
    // cursor stands on.
    return users.isEmpty() ? 0
                           : static_cast<int>(users.fieldByName(QStringLiteral("Kod")).asInteger());
}

bool TUzytkownicy::mayOpen(EditorMode mode) {
    switch (mode) {
        case EditorMode::Edit:
        case EditorMode::View:
            // The administrator is let in before requireRight is asked, so no refusal message is
            // shown; others need the Przeglad_uzytkownikow field right.
            return session_.currentUserIsAdministrator() ||
                   session_.requireRight(QStringLiteral("Przeglad_uzytkownikow"));
        case EditorMode::Delete:
            // An empty list refuses silently, because the short-circuit skips requireRight and its
            // message.
            if (browse().isEmpty() || !session_.requireRight(UserSession::kEditUsersRight))
                return false;
            // Kod 1 is never deleted, not even by the administrator, who alone passes the check
            // above.
            if (currentKod() == UserSession::kAdministratorKod) {
                showMessage(QStringLiteral("Nie można usunąć administratora."));
                return false;
            }
            return true;
        case EditorMode::New:
        case EditorMode::Duplicate:
            // Only the administrator holds kEditUsersRight, so only the administrator may add or
            // duplicate users.
            return session_.requireRight(UserSession::kEditUsersRight);
    }
    return false;
}

bool TUzytkownicy::probe(EditorMode mode) {
    // Opening for a change needs the record free; the delete opens on what the list shows.
    return mode != EditorMode::Edit || probeUserEdit(session_.usersCursor(), currentKod());
}

int TUzytkownicy::runEditor(TNowyUzytkownik& editor) {
    return editor.exec();
}

TUzytkownicy::EditorResult TUzytkownicy::showEditor(EditorMode mode) {
    // A new user gets Kod 0; every other mode opens on the selected row's Kod.
    TNowyUzytkownik editor(session_, mode, mode == EditorMode::New ? 0 : currentKod(), this);
    // When the user could not be loaded, the default result is returned and no editor runs.
    if (!editor.loaded())
        return {};
    const bool done = runEditor(editor) == QDialog::Accepted;
    // A new user is shown; after anything else the list stays on the user it showed.
    if (done && mode == EditorMode::New)
        return {true, editor.saved()};
    return {done, {}};
}

}  // namespace shell
