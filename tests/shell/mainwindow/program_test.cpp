// The program as a person meets it: first start, log-in, companies, end of work. Modal windows
// are answered from inside their own event loops; messages go to a script.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../dialogs/modal_driver.h"
#include "common/clock.h"
#include "common/dates.h"
#include "data/company_database.h"
#include "data/settings_store.h"
#include "engine/database.h"
#include "engine/error.h"
#include "engine/journal.h"
#include "engine/table.h"
#include "platform/machine_settings.h"
#include "shell/dialogs/input_dialog.h"
#include "shell/mainwindow/companies.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program.h"
#include "shell/users/log_in_dialog.h"
#include "shell/users/user_editing.h"
#include "shell/users/user_editor.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"
#include "support/file_damage.h"
#include "support/probe_part.h"
#include "support/scripted_messages.h"

using shell::Program;
using shell::TMainFoRolvan;
using shell::testing::onNextModal;

namespace {

// Answers the next modal window by typing into its focused field and pressing Enter.
void typeAndEnter(const QString& text) {
    // Types into keyTarget(w) rather than into w, so the keys reach the field meant to take them,
    // then presses Return to accept the window.
    onNextModal([text](QWidget* w) {
        QTest::keyClicks(shell::testing::keyTarget(w), text);
        QTest::keyClick(shell::testing::keyTarget(w), Qt::Key_Return);
    });
}

// then runs before Return is pressed, so a follow-up onNextModal is registered while this window
// is still open and is in place when the next window opens.
void pressEnterOnNext(std::function<void()> then = {}) {
    onNextModal([then](QWidget* w) {
        if (then)
            then();
        QTest::keyClick(w, Qt::Key_Return);
    });
}

// Users entered as the editor would enter them.
void addUser(const QString& folder, const QString& ident, const QString& password,
             const QStringList& refusedRights = {}) {
    // Writes straight into the folder's users database, creating its table for the first user,
    // then saves through the same session and draft that the editor uses.
    engine::Database db(data::usersDatabasePath(folder));
    if (!db.tableExists("uzytkowf"))
        data::createUsersTable(db);
    shell::UserSession session(db);
    shell::UserDraft draft;
    draft.name = ident + " Kowalski";
    draft.ident = ident;
    draft.password = draft.repeat = password;
    draft.active = true;
    // Every right known to the editor is granted except those listed in refusedRights.
    for (const QString& field : shell::editorRightFields())
        draft.rights.insert(field, !refusedRights.contains(field));
    ASSERT_TRUE(shell::saveUser(session, 0, draft, QString()).saved);
}

// Answers the log-in dialog once for each password, in turn.
void answerLogIn(QStringList passwords) {
    // An empty list registers nothing, which ends the chain.
    if (passwords.isEmpty())
        return;
    // Each answer registers the next one before clicking OK, because a wrong password can reopen
    // the dialog inside this click; mutable lets takeFirst consume the captured copy.
    onNextModal([passwords](QWidget* w) mutable {
        auto* login = qobject_cast<shell::LogInDialog*>(w);
        ASSERT_NE(login, nullptr);
        login->passwordEdit()->setText(passwords.takeFirst());
        answerLogIn(passwords);
        login->okButton()->click();
    });
}

// Closes every modal window that opens while it lives, failing the test for each.
class NoWindowsExpected {
  public:
    // Polls every 5 ms. Any modal widget it finds is reported as a failure and then rejected or
    // closed, so an unexpected window fails the test instead of blocking it.
    NoWindowsExpected() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            ADD_FAILURE() << "a window opened: " << modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

class ProgramTest : public ::testing::Test {
  protected:
    QString folder() const { return dir_.path(); }
    QTemporaryDir dir_;
    shell::ScriptedMessages messages_;
};

}  // namespace

TEST_F(ProgramTest, FirstRunEntersTheAdministratorAndTheFirstCompany) {
    Program program(folder());
    // About, welcome, the administrator's editor, then the symbol of the first company.
    pressEnterOnNext([] {
        // Each pressEnterOnNext registers the next callback before closing its own window, so the
        // about, welcome and editor windows are answered in turn.
        pressEnterOnNext([] {
            onNextModal([](QWidget* w) {
                auto* editor = qobject_cast<shell::TNowyUzytkownik*>(w);
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->windowTitle(), u"Wprowadź dane administratora"_qs);
                // The rights group is disabled while the administrator is being entered.
                EXPECT_FALSE(editor->rightsGroup()->isEnabled());
                QTest::keyClicks(editor->nameEdit(), u"Anna Nowak"_qs);
                QTest::keyClicks(editor->identEdit(), "admin");
                QTest::keyClicks(editor->passwordEdit(), "tajne");
                QTest::keyClicks(editor->repeatEdit(), "tajne");
                // Registered before saving, because saving the administrator opens the prompt for
                // the first company's symbol.
                typeAndEnter("Abc");
                editor->saveButton()->click();
            });
        });
    });
    ASSERT_TRUE(program.start());

    EXPECT_TRUE(messages_.texts().contains(
        u"Program poprosi teraz o podanie symbolu firmy, którą ma obsługiwać."_qs));
    EXPECT_TRUE(messages_.texts().contains(u"Firma Abc została założona."_qs));
    // The only company opens without a dialog.
    ASSERT_TRUE(program.companyOpen());
    // The company symbol appears in upper case in the title.
    EXPECT_EQ(program.mainWindow().windowTitle(), "Rolvan M - admin - ABC");
    EXPECT_TRUE(program.mainWindow().action(TMainFoRolvan::Command::ChooseCompany)->isEnabled());
    // Database set to TRUE in the machine settings marks a finished first run; the later tests
    // write it themselves so that a run counts as a later one.
    EXPECT_EQ(platform::MachineSettings(folder()).readValue("Database"), "TRUE");
}

TEST_F(ProgramTest, LeavingTheAdministratorOutEndsAndLeavesNoUsersBehind) {
    Program program(folder());
    messages_.answers = {shell::Answer::Ok, shell::Answer::No};  // "Wpisz", then "Zakończ"
    pressEnterOnNext([] {
        pressEnterOnNext([] {
            onNextModal([](QWidget* w) {
                onNextModal([](QWidget* again) { QTest::keyClick(again, Qt::Key_Escape); });
                // Escape on the editor brings up the question about the missing administrator. The
                // first Escape is answered Ok and reopens the editor; the second is answered No,
                // and start fails.
                QTest::keyClick(w, Qt::Key_Escape);
            });
        });
    });
    EXPECT_FALSE(program.start());
    EXPECT_EQ(messages_.shown.size(), 2);
    EXPECT_TRUE(
        messages_.last().startsWith(u"Bez danych Administratora program nie będzie działał."_qs));
    EXPECT_FALSE(QFile::exists(data::usersDatabasePath(folder())));
}

TEST_F(ProgramTest, LogInAllowsThreeAttempts) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings(folder()).writeValue("Database", "TRUE");
    {
        Program program(folder());
        // Three wrong passwords use up all the attempts, so start returns false.
        answerLogIn({"zle1", "zle2", "zle3"});
        EXPECT_FALSE(program.start());
    }
    // The right one on the second attempt lets the user in and opens the only company.
    shell::addCompany(folder(), "Firma1", {}, false);
    Program program(folder());
    answerLogIn({"Dobre", "dobre"});  // letter case counts
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.mainWindow().windowTitle(), "Rolvan M - admin - FIRMA1");
}

TEST_F(ProgramTest, ChoosingCompaniesAndTheirMessages) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings machine(folder());
    machine.writeValue("Database", "TRUE");
    for (const char* symbol : {"Alfa", "Beta"})
        shell::addCompany(folder(), symbol, {}, false);
    // The remembered symbol matches the Beta folder regardless of letter case.
    machine.writeValue("Firma", "beta");
    machine.writeValue(u"PytajKtóraFirma"_qs, "Nie");  // the last company opens at once

    Program program(folder());
    answerLogIn({"dobre"});
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.companySymbol(), "Beta");

    // The menu always shows the dialog; choosing the open company again changes nothing.
    onNextModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Zmiana firmy");
        auto* combo = w->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), "Beta");
        QTest::keyClick(w, Qt::Key_Return);
    });
    // Accepting with the open company still selected only reports that the same company was chosen
    // again.
    program.chooseCompany();
    EXPECT_EQ(messages_.last(), u"Wybrano ponownie tę samą firmę."_qs);

    onNextModal([](QWidget* w) {
        // Index 0 picks Alfa, as the checks after the call confirm.
        w->findChild<QComboBox*>()->setCurrentIndex(0);
        QTest::keyClick(w, Qt::Key_Return);
    });
    program.chooseCompany();
    EXPECT_EQ(program.companySymbol(), "Alfa");
    // The chosen company's symbol, in its real letter case, is remembered on the machine.
    EXPECT_EQ(machine.readValue("Firma"), "Alfa");

    // The tables of the company closed before were left with their last-use date.
    engine::Database beta(data::companyDatabasePath(shell::findCompanyFolder(folder(), "Beta")));
    engine::Table opcje(beta, "opcjef");
    opcje.setIndexName("main");
    opcje.open();
    // Closing Beta wrote its last-use date into its options table, which is found here by its
    // three-part key.
    EXPECT_TRUE(opcje.findKey({"Rolvan", u"Ogólne"_qs, "Ostatnia data"}));
}

TEST_F(ProgramTest, CompanyWhoseTablesDoNotOpenLeavesNoneOpen) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings machine(folder());
    machine.writeValue("Database", "TRUE");
    machine.writeValue(u"PytajKtóraFirma"_qs, "Nie");  // the remembered company opens at once
    QDir().mkpath(QDir(shell::dataFolder(folder())).filePath("Pusta"));  // a folder without tables
    // A company whose stored index of groups names a field the table does not have.
    shell::addCompany(folder(), "Zla", {}, false);
    // The replacement renames a field inside the stored index definition, so the gnazwa index
    // names a field the table lacks; at least one occurrence must be replaced, or the case would
    // prove nothing.
    ASSERT_GE(testsupport::replaceBytesInFile(
                  data::companyDatabasePath(shell::findCompanyFolder(folder(), "Zla")),
                  R"("f":["Nazwa"],"n":"gnazwa")", R"("f":["Nazwx"],"n":"gnazwa")"),
              1);

    for (const char* symbol : {"Pusta", "Zla"}) {
        SCOPED_TRACE(symbol);
        machine.writeValue("Firma", symbol);
        Program program(folder());
        answerLogIn({"dobre"});
        // start still succeeds; only the company stays closed, with its controls off and no symbol
        // in the title.
        ASSERT_TRUE(program.start());
        EXPECT_FALSE(program.companyOpen());
        EXPECT_EQ(messages_.last(), u"Próba otwarcia bazy danych nie powiodła się."_qs);
        EXPECT_FALSE(program.mainWindow().companyControlsEnabled());
        EXPECT_EQ(program.mainWindow().windowTitle(), "Rolvan M - admin");
    }
}

TEST_F(ProgramTest, EveryCompanyOpensWithThePartsOfTheProgram) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings machine(folder());
    machine.writeValue("Database", "TRUE");
    for (const char* symbol : {"Alfa", "Beta"})
        shell::addCompany(folder(), symbol, {}, false);
    machine.writeValue("Firma", "alfa");
    machine.writeValue(u"PytajKtóraFirma"_qs, "Nie");

    Program program(folder());
    int partsAdded = 0;
    bool partFails = false;
    engine::Table* firmy = nullptr;
    // The callback runs on each company opening and adds a probe part with one table; the captured
    // locals let the test count the calls and make the part fail later.
    program.setCompanyParts([&](shell::company::CompanyData& company) {
        ++partsAdded;
        auto& part = company.addPart<companytest::Probe<1>>();
        firmy = &part.add("firmy");
        if (partFails)
            part.onOpen = [](shell::company::TableOpening&) {
                throw engine::Error(engine::Error::Code::Corrupt, "damaged");
            };
    });
    answerLogIn({"dobre"});
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.companyOpen());
    EXPECT_EQ(partsAdded, 1);
    // The part's table is opened together with the company.
    EXPECT_TRUE(firmy->isActive());

    // A part that cannot open its tables leaves no company open.
    partFails = true;
    // partFails is already true, so the part added during this opening throws a Corrupt error when
    // its tables open.
    onNextModal([](QWidget* w) {
        w->findChild<QComboBox*>()->setCurrentIndex(1);
        QTest::keyClick(w, Qt::Key_Return);
    });
    program.chooseCompany();
    // The callback runs for the second company too, and its failure leaves no company open at all.
    EXPECT_EQ(partsAdded, 2);
    EXPECT_FALSE(program.companyOpen());
    EXPECT_EQ(messages_.last(), u"Próba otwarcia bazy danych nie powiodła się."_qs);
}

TEST_F(ProgramTest, UsersFileLostOnALaterRunEndsTheProgramAndMakesNoNewAdministrator) {
    // Fills the users file with junk so that it cannot be read as a database.
    const auto writeJunk = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\xff'));
    };
    // Each case loses the users file another way. Only the last case has Database unset, which
    // shows that an unreadable file ends the program even when no one has logged in on this
    // machine before.
    const struct {
        const char* what;
        bool loggedInBefore;  // "Database" = "TRUE" on this machine
        std::function<void(const QString& usersFile)> prepare;
    } cases[] = {
        {"deleted", true, [](const QString&) {}},
        {"emptied", true,
         [](const QString& f) {
             engine::Database db(f);
             data::createUsersTable(db);
         }},
        {"without its table", true, [](const QString& f) { engine::Database db(f); }},
        {"overwritten", true, writeJunk},
        {"overwritten before anyone logged in", false, writeJunk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString usersFile = data::usersDatabasePath(dir.path());
        c.prepare(usersFile);
        const bool existed = QFile::exists(usersFile);
        if (c.loggedInBefore)
            platform::MachineSettings(dir.path()).writeValue("Database", "TRUE");
        // messages_ is shared by all the loop's cases, so its record is cleared and an answer is
        // queued anew for each.
        messages_.shown.clear();
        messages_.answers = {shell::Answer::No};  // "Zakończ", were an administrator asked for
        // Any log-in or editor window that opens fails the case, since neither may show.
        NoWindowsExpected noWindows;

        Program program(dir.path());
        EXPECT_FALSE(program.start());
        EXPECT_EQ(messages_.texts(),
                  QStringList({u"Plik użytkowników jest uszkodzony lub został usunięty.\r"
                               "Odtwórz go z kopii zapasowej."_qs}));
        EXPECT_NE(program.exitStatus(), 0);
        // existed is read after prepare, so the deleted case expects no file and the other cases
        // expect theirs to be kept.
        EXPECT_EQ(QFile::exists(usersFile), existed);  // neither made anew nor removed
    }
}

TEST_F(ProgramTest, RightsShapeTheMenuAndEndOfWorkAsks) {
    addUser(folder(), "admin", "dobre");
    // jan is refused adding companies, backups, the transfers list and changing options.
    addUser(folder(), "jan", "janek",
            {"Dodawanie_firm", "Archiwizacja_danych", "Przeglad_przelew", "Zmiana_opcji"});
    platform::MachineSettings machine(folder());
    machine.writeValue("Database", "TRUE");
    // The remembered user makes the log-in list preselect jan.
    machine.writeValue(u"Użytkownik"_qs, "jan");
    shell::addCompany(folder(), "Alfa", {}, false);

    Program program(folder());
    onNextModal([](QWidget* w) {
        auto* login = qobject_cast<shell::LogInDialog*>(w);
        EXPECT_EQ(login->userList()->currentText(), "jan");
        login->passwordEdit()->setText("janek");
        login->okButton()->click();
    });
    ASSERT_TRUE(program.start());
    TMainFoRolvan& w = program.mainWindow();
    EXPECT_FALSE(w.action(TMainFoRolvan::Command::AddCompany)->isVisible());
    EXPECT_FALSE(w.action(TMainFoRolvan::Command::Backup)->isVisible());
    EXPECT_TRUE(w.action(TMainFoRolvan::Command::Restore)->isVisible());
    EXPECT_FALSE(w.action(TMainFoRolvan::Command::ListTransfers)->isVisible());
    // requireRight both refuses the action and tells the user so.
    EXPECT_FALSE(program.users()->requireRight("Zmiana_opcji"));
    EXPECT_EQ(messages_.last(), u"Nie masz uprawnień do wykonania tej czynności."_qs);

    messages_.answers = {shell::Answer::No};
    // The first end of work is answered No from the queue and the program goes on; the second
    // finds the queue empty and is answered Ok.
    program.endOfWork();
    EXPECT_EQ(messages_.last(), "Koniec pracy programu?");
    EXPECT_FALSE(program.hasEnded());
    program.endOfWork();  // answered Ok
    EXPECT_TRUE(program.hasEnded());
    // Ending the work sets the machine back to asking which company to open.
    EXPECT_EQ(machine.readValue(u"PytajKtóraFirma"_qs), "Tak");
}

TEST_F(ProgramTest, InterruptedChangeIsReportedBeforeTheLogIn) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings(folder()).writeValue("Database", "TRUE");
    // A journal nobody holds: a run stopped inside a change that never reached its commit.
    const auto leaveAbandonedJournal = [](const QString& companyFolder) {
        // The journal path is derived from the company database path and an identifier, and the
        // same identifier is written as the file's content.
        const QString journal =
            engine::journalPathOf(data::companyDatabasePath(companyFolder), "0123456789abcdef");
        QFile file(journal);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0123456789abcdef");
        return journal;
    };
    shell::addCompany(folder(), "Alfa", {}, false);
    const QString journal = leaveAbandonedJournal(shell::findCompanyFolder(folder(), "Alfa"));
    // A company of another program folder linked into ours is none of ours to recover.
    QTemporaryDir elsewhere;
    shell::addCompany(elsewhere.path(), "Obca", {}, false);
    const QString foreign = shell::findCompanyFolder(elsewhere.path(), "Obca");
    const QString foreignJournal = leaveAbandonedJournal(foreign);
    // The foreign company is linked into this data folder, and its journal must survive the start.
    ASSERT_TRUE(QFile::link(foreign, QDir(shell::dataFolder(folder())).filePath("Obca")));

    Program program(folder());
    QStringList shown;
    onNextModal([&shown](QWidget* w) {
        EXPECT_EQ(w->objectName(), "JournalForm");
        for (QLabel* label : w->findChildren<QLabel*>())
            shown << label->text();
        // The log-in follows the journal report, so its answer is registered before Return closes
        // the report.
        answerLogIn({"dobre"});
        QTest::keyClick(w, Qt::Key_Return);
    });
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(shown.contains(u"Firma: @Rolvanm@Alfa"_qs));
    EXPECT_TRUE(shown.contains(
        u"Przerwana czynność została w całości anulowana i powinna zostać powtórzona."_qs));
    // The local journal is gone after the report, while the linked company's journal is left as it
    // was.
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_TRUE(QFile::exists(foreignJournal));
    EXPECT_TRUE(program.companyOpen());
}

TEST_F(ProgramTest, FirstOpeningInANewYearOffersTheNumberingWindow) {
    addUser(folder(), "admin", "dobre");
    platform::MachineSettings(folder()).writeValue("Database", "TRUE");
    shell::addCompany(folder(), "Alfa", {}, false);
    const QString companyDb = data::companyDatabasePath(shell::findCompanyFolder(folder(), "Alfa"));
    auto writeSettings = [&](const QString& lastDate) {
        engine::Database db(companyDb);
        engine::Table opcje(db, "opcjef");
        opcje.open();
        data::SettingsStore store(opcje);
        for (int i = 0; i < 30; ++i)
            store.writeSetting("Test", "Klucze", QString::number(i), "x");
        // An empty lastDate writes no last-use date, which is the case of a company that was never
        // closed.
        if (!lastDate.isEmpty())
            store.writeSetting("Rolvan", u"Ogólne"_qs, "Ostatnia data", lastDate);
    };
    const QString question =
        u"Dla tej firmy program został uruchomiony po raz pierwszy w tym roku."_qs;
    // Only questions count, and their text need only start with the fixed sentence.
    auto questionAsked = [&] {
        for (const auto& s : messages_.shown)
            if (s.question && s.text.startsWith(question))
                return true;
        return false;
    };

    // Never closed before (no last-use date): nothing to ask, and no error.
    writeSettings({});
    int opened = 0;
    {
        Program program(folder());
        // The numbering window is replaced by a counter, so opened tells whether the program
        // offered it.
        program.setNumberingWindow([&] { ++opened; });
        answerLogIn({"dobre"});
        ASSERT_TRUE(program.start());
        EXPECT_TRUE(program.companyOpen());
        EXPECT_FALSE(questionAsked());
    }
    // Last used in an earlier year, numbering restarting every year: asked, with the company's
    // symbol as the title.
    writeSettings(common::formatDate(QDate(common::today().year() - 1, 12, 30)));
    // The date written just above, December 30 of the previous year, is always earlier than this
    // year; clearing the record keeps the first run's messages out of questionAsked.
    messages_.shown.clear();
    Program program(folder());
    program.setNumberingWindow([&] { ++opened; });
    answerLogIn({"dobre"});
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(questionAsked());
    EXPECT_EQ(messages_.shown.last().title, "ALFA");
    // opened is shared by both runs, so a count of 1 also shows that the first run never opened
    // the window.
    EXPECT_EQ(opened, 1);
}
