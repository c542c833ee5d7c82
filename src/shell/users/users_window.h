#pragma once
// The users window: the list of users, from which the administrator enters, changes and deletes
// them, and through which others with the right may look at another user's data.

#include "shell/company/data_changes.h"
#include "shell/company/write_helpers.h"
#include "shell/registers/register_window.h"
#include "shell/users/user_editor.h"

class QAbstractButton;

namespace shell {

class UserSession;

class TUzytkownicy : public registers::RegisterWindow {
    Q_OBJECT

  public:
    explicit TUzytkownicy(UserSession& session, QWidget* parent = nullptr);

    controls::TDBGridPlus* list() const { return grid(); }
    QAbstractButton* newButton() const { return button(QStringLiteral("NowaB")); }
    QAbstractButton* editButton() const { return button(QStringLiteral("EditB")); }
    QAbstractButton* deleteButton() const { return button(QStringLiteral("DeleteB")); }
    QAbstractButton* refreshButton() const { return button(QStringLiteral("RefreshB")); }
    QAbstractButton* closeButton() const;

  public slots:
    // Re-reads the users table, keeping the selected user when it is still there.
    void refreshList() { RefreshBClick(); }

  protected:
    // Shows the editor modally; tests take its place.
    virtual int runEditor(TNowyUzytkownik& editor);

    registers::View currentView() const override;
    EditorResult showEditor(registers::EditorMode mode) override;
    bool mayOpen(registers::EditorMode mode) override;
    bool probe(registers::EditorMode mode) override;

  private:
    int currentKod() const;

    UserSession& session_;
    company::WriteHelper writer_;
    company::DataChanges changes_;
};

}  // namespace shell
