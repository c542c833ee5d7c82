/*
 * Lets the logged-in user change their own password. changeOwnPassword first puts the session on
 * the user's record and compares its identifier with the one remembered at log-in. It then probes
 * the record's lock, and only after that runs OwnPasswordDialog. OkClick checks the three fields
 * in order and hands over to store, which writes the new digest inside a users write and then
 * commits it or rolls it back.
 */
#include "shell/users/own_password.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "engine/database.h"
#include "engine/error.h"
#include "engine/table.h"
#include "shell/company/write_helpers.h"
#include "messages/messages.h"
#include "shell/users/password_field.h"
#include "shell/users/user_session.h"
#include "shell/users/users_write.h"

namespace shell {

OwnPasswordDialog::OwnPasswordDialog(UserSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      ident_(new QLabel(session.currentUserIdent(), this)),
      current_(new QLineEdit(this)),
      new_(new QLineEdit(this)),
      repeat_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("&Ok"), this)) {
    setObjectName(QStringLiteral("ZmianaHasla"));
    setWindowTitle(QStringLiteral("Zmiana swojego hasła"));
    // The current password is whatever log-in accepted; a new one must fit the user editor.
    setUpPasswordField(current_, 20);
    setUpPasswordField(new_, 10);
    setUpPasswordField(repeat_, 10);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Identyfikator"), ident_);
    form->addRow(QStringLiteral("Tu wpisz obecne hasło"), current_);
    form->addRow(QStringLiteral("Tutaj nowe"), new_);
    form->addRow(QStringLiteral("A tu jeszcze raz nowe"), repeat_);

    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &OwnPasswordDialog::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    current_->setFocus();
}

void OwnPasswordDialog::OkClick() {
    // A wrong current password clears all three fields, so nothing typed stays after a failed
    // proof.
    if (!session_.checkOwnPassword(current_->text())) {
        showMessage(QStringLiteral("Obecne hasło jest inne."));
        current_->clear();
        new_->clear();
        repeat_->clear();
        current_->setFocus();
        return;
    }
    // Two characters or fewer are refused: "ab" fails and "abc" passes. This is the same limit
    // checkDraft applies in the user editor.
    if (new_->text().size() <= 2) {
        showMessage(QStringLiteral("Nowe hasło jest za krótkie, wymyśl coś innego."));
        new_->clear();
        repeat_->clear();
        new_->setFocus();
        return;
    }
    // An empty repeat keeps the new password as typed and only moves the focus.
    if (repeat_->text().isEmpty()) {
        showMessage(QStringLiteral("Wpisz jeszcze raz nowe hasło."));
        repeat_->setFocus();
        return;
    }
    // On a mismatch both new fields are cleared, since nothing tells which of them holds the
    // mistake.
    if (new_->text() != repeat_->text()) {
        showMessage(
            QStringLiteral("Dwie wersje nowego hasła różnią się od siebie, wpisz je jeszcze raz."));
        new_->clear();
        repeat_->clear();
        new_->setFocus();
        return;
    }
    // store has already told the user of its failure, and the dialog stays open for another try.
    if (!store())
        return;
    // The dialog closes before the confirmation appears.
    accept();
    showMessage(QStringLiteral("Hasło zostało zmienione."));
}

bool OwnPasswordDialog::store() {
    engine::Database& db = session_.database();
    // When the write cannot begin, nothing is touched and false is returned.
    if (!beginUsersWrite(db, true))
        return false;
    engine::Table& users = session_.currentUserCursor();
    try {
        // The record is looked up again inside the write. A user gone meanwhile is raised as
        // NoRecord, so it takes the same rollback path as a failed post.
        if (!session_.positionOnCurrentUser())
            throw engine::Error(engine::Error::Code::NoRecord, QStringLiteral("the user is gone"));
        users.edit();
        // Only the digest of the new password is stored, as an integer in Dane.
        users.fieldByName(QStringLiteral("Dane")).setInteger(storedPasswordDigest(new_->text()));
        users.post();
        db.commit();
        return true;
    } catch (const std::exception&) {
        // Any failure after the write began is undone together with the users cursor before the
        // user is told.
        rollbackUsersWrite(db, {&users});
        showMessage(
            QStringLiteral("W czasie próby zapisu danych wystąpił niespodziewany błąd.\r"
                           "Hasło nie zostało zmienione."));
        return false;
    }
}

OwnPasswordResult changeOwnPassword(UserSession& session, QWidget* parent) {
    // The identifier the session remembered at log-in, compared below with the record as it stands
    // now.
    const QString remembered = session.logInIdent();
    // A record that has gone, or that carries another identifier now, is no longer the one the
    // user logged in with: whoever sits here must prove again who they are.
    try {
        if (!session.positionOnCurrentUser() || session.currentUserIdent() != remembered) {
            showMessage(
                QStringLiteral("Twoje dane zostały zmienione lub skasowane przez administratora."));
            return OwnPasswordResult::LogInAgain;
        }
    } catch (const std::exception&) {
        // A failed read is reported as a communication error and changes nothing; it does not
        // force a new log-in.
        showMessage(company::kCommunicationErrorMessage);
        return OwnPasswordResult::NotChanged;
    }
    // The lock probe of the user's record. When it refuses, the dialog never opens.
    if (!probeUserEdit(session.currentUserCursor(), session.currentUserKod()))
        return OwnPasswordResult::NotChanged;

    OwnPasswordDialog dialog(session, parent);
    // Changed only when OkClick reached accept(), which happens after store committed.
    return dialog.exec() == QDialog::Accepted ? OwnPasswordResult::Changed
                                              : OwnPasswordResult::NotChanged;
}

}  // namespace shell
