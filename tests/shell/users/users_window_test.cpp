/*
 * Tests the users window through a subclass that records each editor the window asks to run
 * instead of running it modally. Each test fills the users table through the fixture, opens a
 * window on the session, drives its buttons, keys or list, and then checks three things: the
 * recorded openings, the scripted messages, and the rows the list shows. A test that sets inEditor
 * can type into the shown editor and save, so the window's follow-up (list reread, buttons
 * enabled) is checked too.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QTest>

#include "common/controls/grid_plus.h"

#include <optional>

#include "shell/users/users_window.h"
#include "users_fixture.h"

using shell::TNowyUzytkownik;
using shell::TUzytkownicy;
using shell::UserSession;
using userstest::click;
using userstest::UsersTest;
using Mode = TNowyUzytkownik::Mode;

namespace {

// The window with the editor taken over: the test sees which editor would open and may save it.
class RecordingWindow : public TUzytkownicy {
  public:
    using TUzytkownicy::TUzytkownicy;

    // What the window asked for, taken before inEditor can change the editor's fields.
    struct Opened {
        Mode mode;
        QString title;
        QString name;
    };
    QList<Opened> opened;
    std::function<void(TNowyUzytkownik&)> inEditor;

  protected:
    // Shows the editor without a modal loop, so the test never blocks; with no inEditor set the
    // editor is left unanswered and its result is returned at once.
    int runEditor(TNowyUzytkownik& editor) override {
        opened.append({editor.mode(), editor.windowTitle(), editor.nameEdit()->text()});
        editor.show();
        if (inEditor)
            inEditor(editor);
        return editor.result();
    }
};

class WindowTest : public UsersTest {
  protected:
    // Four users in stored order. Zenon, added first, is the administrator on row 0 in later
    // cases. Ewa is inactive, Adam is refused the right to look at users, and Ola has every right.
    // ewa_ keeps Ewa's Kod for tests that reach her record from another connection.
    void addStaff() {
        addUser("Zenon Wolny", "zenon", "admin1");
        ewa_ = addUser("Ewa Kot", "ewa", "haslo1", false);
        addUser("Adam Bury", "adam", "haslo2", true, {"Przeglad_uzytkownikow"});
        addUser("Ola Lis", "ola", "haslo3");
    }

    // Reads the display text of column c for every row of the list's model.
    static QStringList column(const QTableView* list, int c) {
        QStringList out;
        const QAbstractItemModel* model = list->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->data(model->index(r, c)).toString();
        return out;
    }
    static int rows(const QTableView* list) { return list->model()->rowCount(); }

    // Moves the list's current index; the window's buttons and keys act on that row.
    static void selectRow(TUzytkownicy& window, int row) {
        window.list()->setCurrentIndex(window.list()->model()->index(row, 0));
    }

    int ewa_ = 0;
};

// Rows follow the order the users were added, not their names; the list is read-only.
TEST_F(WindowTest, ListsEveryUserInStoredOrder) {
    addStaff();
    RecordingWindow window(session());
    EXPECT_EQ(window.windowTitle(), "Użytkownicy");
    const QTableView* list = window.list();
    ASSERT_EQ(list->model()->columnCount(), 3);
    const auto title = [&](int c) {
        return list->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(title(0), "Imię i Nazwisko");
    EXPECT_EQ(title(1), "Identyfikator");
    EXPECT_EQ(title(2), "Aktywny");
    EXPECT_EQ(column(list, 0), QStringList({"Zenon Wolny", "Ewa Kot", "Adam Bury", "Ola Lis"}));
    EXPECT_EQ(column(list, 1), QStringList({"zenon", "ewa", "adam", "ola"}));
    EXPECT_EQ(column(list, 2), QStringList({"TAK", "NIE", "TAK", "TAK"}));
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// On an empty list, edit and delete are disabled, and calling their slots directly opens nothing
// and shows no message.
TEST_F(WindowTest, EditAndDeleteNeedSomeoneOnTheList) {
    RecordingWindow window(session());
    window.show();
    EXPECT_FALSE(window.editButton()->isEnabled());
    EXPECT_FALSE(window.deleteButton()->isEnabled());
    window.EditBClick();
    window.DeleteBClick();
    EXPECT_TRUE(window.opened.isEmpty());
    EXPECT_TRUE(messages_.shown.isEmpty());

    // The first user is entered from the window itself.
    window.inEditor = [](TNowyUzytkownik& editor) {
        userstest::type(editor.nameEdit(), "Zenon Wolny");
        userstest::type(editor.identEdit(), "zenon");
        userstest::type(editor.passwordEdit(), "admin1");
        userstest::type(editor.repeatEdit(), "admin1");
        click(editor.saveButton());
    };
    // With no users yet, New opens the editor for the administrator, as its title shows.
    click(window.newButton());
    ASSERT_EQ(window.opened.size(), 1);
    EXPECT_EQ(window.opened[0].title, "Wprowadź dane administratora");
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    EXPECT_EQ(rows(window.list()), 1);
    EXPECT_TRUE(window.editButton()->isEnabled());
    EXPECT_TRUE(window.deleteButton()->isEnabled());

    // A user saved outside the window appears only after a refresh.
    addUser("Ewa Kot", "ewa", "haslo1");
    click(window.refreshButton());
    EXPECT_EQ(rows(window.list()), 2);
}

// Each case logs in, selects a row and presses a button. An empty message means none is expected,
// and no mode means no editor may open.
TEST_F(WindowTest, WhoMayOpenWhichEditor) {
    addStaff();
    const struct {
        const char* ident;
        const char* password;
        const char* button;
        int row;
        const char* message;  // empty: none
        std::optional<Mode> opens;
        const char* title;
    } cases[] = {
        {"zenon", "admin1", "new", 1, "", Mode::New, "Nowy użytkownik"},
        {"zenon", "admin1", "edit", 1, "", Mode::Edit, "Zmiana danych użytkownika"},
        {"zenon", "admin1", "edit", 0, "", Mode::Edit, "Zmiana danych administratora"},
        {"zenon", "admin1", "delete", 1, "", Mode::Delete, "Kasowanie użytkownika"},
        {"zenon", "admin1", "delete", 0, "Nie można usunąć administratora.", std::nullopt, ""},
        {"ola", "haslo3", "new", 1, "Nie masz uprawnień do wykonania tej czynności.", std::nullopt,
         ""},
        {"ola", "haslo3", "edit", 1, "", Mode::Edit, "Dane użytkownika"},
        {"ola", "haslo3", "delete", 1, "Nie masz uprawnień do wykonania tej czynności.",
         std::nullopt, ""},
        // Without the right to look at users, not even one's own data.
        {"adam", "haslo2", "edit", 2, "Nie masz uprawnień do wykonania tej czynności.",
         std::nullopt, ""},
    };
    // A fresh window per case, built after the login, so each case sees that user's rights.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ident) + " " + c.button);
        ASSERT_TRUE(session().checkLogIn(c.ident, c.password));
        messages_.shown.clear();
        RecordingWindow window(session());
        window.show();
        selectRow(window, c.row);
        const QString button = c.button;
        click(button == "new"    ? window.newButton()
              : button == "edit" ? window.editButton()
                                 : window.deleteButton());
        EXPECT_EQ(messages_.texts(),
                  QString(c.message).isEmpty() ? QStringList() : QStringList(c.message));
        ASSERT_EQ(window.opened.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(window.opened[0].mode, *c.opens);
            EXPECT_EQ(window.opened[0].title, c.title);
        }
    }
    // No case saves an editor, so the number of users is unchanged.
    EXPECT_EQ(userCount(), 4);
}

// Four openings come from three keys and a double click; the single click before it moves the
// current row to Ewa.
TEST_F(WindowTest, KeysAndDoubleClickOfTheList) {
    addStaff();
    RecordingWindow window(session());
    window.show();
    selectRow(window, 3);
    QTest::keyClick(window.list(), Qt::Key_Return);
    QTest::keyClick(window.list(), Qt::Key_Minus);
    QTest::keyClick(window.list(), Qt::Key_Enter);
    const QRect cell = window.list()->visualRect(window.list()->model()->index(1, 0));
    // A double click reaches a widget after the press and release of the first click.
    QTest::mouseClick(window.list()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window.list()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(window.opened.size(), 4);
    EXPECT_EQ(window.opened[0].mode, Mode::Edit);
    EXPECT_EQ(window.opened[0].name, "Ola Lis");
    EXPECT_EQ(window.opened[1].mode, Mode::New);
    // Leaving the new user's editor keeps the selection where it was.
    EXPECT_EQ(window.opened[2].mode, Mode::Edit);
    EXPECT_EQ(window.opened[2].name, "Ola Lis");
    EXPECT_EQ(window.opened[3].name, "Ewa Kot");
}

// Another connection putting Ewa's record into edit holds it, so the window reports it locked and
// opens nothing.
TEST_F(WindowTest, AUserLockedOrDeletedElsewhereIsNotOpened) {
    addStaff();
    RecordingWindow window(session());
    window.show();
    selectRow(window, 1);

    engine::Database other(path());
    engine::Table users(other, "uzytkowf");
    users.open();
    ASSERT_TRUE(users.locate({"Kod"}, {ewa_}));
    users.edit();
    click(window.editButton());
    EXPECT_EQ(messages_.last(),
              "Wybrana pozycja jest chwilowo zablokowana przez innego użytkownika.");
    EXPECT_TRUE(window.opened.isEmpty());

    // Once the other cursor cancels and deletes the record, the report changes to deleted and the
    // list is read again.
    users.cancel();
    users.deleteRecord();
    click(window.editButton());
    EXPECT_EQ(messages_.last(), "Wybrana pozycja została skasowana przez innego użytkownika.");
    EXPECT_TRUE(window.opened.isEmpty());
    // The list was read again and no longer shows her.
    EXPECT_EQ(rows(window.list()), 3);
    // Neither refusal leaves a transaction open on the session's database.
    EXPECT_FALSE(db().inTransaction());
}

// Saving the delete editor removes Ewa, and the list is reread without her.
TEST_F(WindowTest, DeletingFromTheWindowRemovesTheUserFromTheList) {
    addStaff();
    RecordingWindow window(session());
    window.show();
    window.inEditor = [](TNowyUzytkownik& editor) { click(editor.saveButton()); };
    selectRow(window, 1);
    click(window.deleteButton());
    ASSERT_EQ(window.opened.size(), 1);
    EXPECT_EQ(window.opened[0].name, "Ewa Kot");
    EXPECT_EQ(column(window.list(), 1), QStringList({"zenon", "adam", "ola"}));
}

}  // namespace
