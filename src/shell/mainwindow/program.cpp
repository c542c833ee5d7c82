/*
 * Runs a working session around the main window. It owns the machine's settings, the users
 * database and the logged-in session, the single open company and the window. `start` recovers
 * interrupted changes, opens the users file, logs someone in (or has the first administrator
 * entered), then chooses a company. The window's commands call back into `Program` through
 * `setHandler`, and a close request goes to `endOfWork`. A company is always closed before another
 * is opened. `finish` tears everything down once, writes the preferences back and quits.
 */
#include "shell/mainwindow/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/clock.h"
#include "data/company_database.h"
#include "data/settings_store.h"
#include "engine/database.h"
#include "engine/error.h"
#include "engine/recovery.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "shell/dialogs/about_window.h"
#include "shell/dialogs/input_dialog.h"
#include "shell/dialogs/journal_form.h"
#include "shell/dialogs/message_window.h"
#include "shell/dialogs/preferences_dialog.h"
#include "shell/mainwindow/companies.h"
#include "shell/mainwindow/error_handler.h"
#include "shell/mainwindow/main_window.h"
#include "messages/messages.h"
#include "shell/users/log_in_dialog.h"
#include "shell/users/own_password.h"
#include "shell/users/user_editor.h"
#include "shell/users/user_session.h"
#include "shell/users/users_window.h"

namespace shell {
namespace {

using C = TMainFoRolvan::Command;

// These aliases name each database when the journal of an interrupted change is shown; a company's
// alias is the prefix followed by its folder name.
const QString kUsersAlias = QStringLiteral("Rolvan2000Users");
const QString kCompanyAliasPrefix = QStringLiteral("@Rolvanm@");
const QString kTrue = QStringLiteral("TRUE");

// Machine values.
const QString kDatabaseValue = QStringLiteral("Database");
const QString kUserValue = QStringLiteral("Użytkownik");
const QString kCompanyValue = QStringLiteral("Firma");

const QString kUsersFileLost = QStringLiteral(
    "Plik użytkowników jest uszkodzony lub został usunięty.\rOdtwórz go z kopii zapasowej.");

const QString kGroupRolvan = QStringLiteral("Rolvan");
const QString kSubgroupGeneral = QStringLiteral("Ogólne");
const QString kLastDate = QStringLiteral("Ostatnia data");

}  // namespace

// Only the commands that need no company get handlers here. A handler can be replaced later
// through `setHandler`, and every command without one stays disabled.
Program::Program(const QString& programFolder, QObject* parent)
    : QObject(parent),
      folder_(programFolder),
      machine_(programFolder),
      window_(std::make_unique<TMainFoRolvan>()) {
    TMainFoRolvan& w = *window_;
    w.setHandler(C::Users, [this] { showUsers(); });
    w.setHandler(C::OwnPassword, [this] { changeOwnPassword(); });
    w.setHandler(C::AddCompany, [this] { addCompanyFromMenu(); });
    w.setHandler(C::ChooseCompany, [this] { chooseCompany(); });
    w.setHandler(C::ChangeUser, [this] { changeUser(); });
    w.setHandler(C::EndOfWork, [this] { endOfWork(); });
    w.setHandler(C::Preferences, [this] { showPreferences(); });
    w.setHandler(C::About, [] { TTytul::showAbout(); });
    // Closing the window goes through the same confirmation as the "end of work" command.
    connect(&w, &TMainFoRolvan::closeRequested, this, &Program::endOfWork);

    // Errors the write helpers do not report themselves reach the application's handler; a
    // database that fails under the program ends it.
    company::setErrorSink([](const QString& errorText, bool databaseLost) {
        // A lost database gets the connection-lost prefix, so `reactionToError` recognises it and
        // the program ends after the message.
        handleUncaughtError(databaseLost ? kConnectionLostError + QStringLiteral(": ") + errorText
                                         : errorText);
    });
    company::setBusyIndicator([](bool busy) {
        // Override cursors stack in Qt, so each "busy" call must be matched by one "not busy"
        // call.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // Company controls start disabled.
    w.setCompanyControlsEnabled(false, false);
    updateTitle();
}

Program::~Program() {
    // The company's and the users' cursors go before their databases.
    company_.reset();
    users_.reset();
    usersDb_.reset();
}

bool Program::start() {
    // The preferences are read before anything else, because `chooseCompany(true)` consults them.
    preferences_ = Preferences::fromRegistryTexts(
        machine_.readValue(Preferences::kAskWhichCompanyValue.toString()),
        machine_.readValue(Preferences::kAskForBackupValue.toString()));
    QDir().mkpath(folder_);
    // Runs before any database is opened, so each one is consistent when first used.
    recoverInterruptedChanges();
    // Only this machine's own record tells the first run. Later, a users file that is missing,
    // damaged or empty has been lost: entering a new administrator then would give every right
    // to whoever removed it.
    const bool firstRun = machine_.readValue(kDatabaseValue) != kTrue;
    // The users file is rejected when it is missing outside the first run, has no table, has no
    // user, or cannot be read. The program then stops with its own exit status.
    if (!openUsers(firstRun)) {
        showMessage(kUsersFileLost);
        exitStatus_ = kUsersFileLostStatus;
        return false;
    }
    // An empty users table can only get here on the first run, since `openUsers` refuses it
    // otherwise.
    if (users_->isEmpty()) {
        if (!enterAdministrator())
            return false;
    } else if (!logIn()) {
        return false;
    }
    // The first run is marked done only after an administrator exists or a login succeeded. A
    // first run abandoned before then repeats next time.
    machine_.writeValue(kDatabaseValue, kTrue);
    afterLogIn();
    chooseCompany(true);
    firstActivation_ = false;
    return true;
}

// Collects the users' folder and every company folder; a symbolic link in DANE is skipped by
// `isCompanyFolder`. For each interrupted transaction found, the journal window is shown (complete
// or incomplete) before `finishRecovery` deals with it.
void Program::recoverInterruptedChanges() {
    // Every folder that holds a database: the program folder (users) and each company.
    QList<QPair<QString, QString>> aliases{{kUsersAlias, folder_}};
    for (const QString& entry : listCompanies(folder_)) {
        const QString path = QDir(dataFolder(folder_)).filePath(entry);
        if (isCompanyFolder(path))
            aliases.append({kCompanyAliasPrefix + entry, path});
    }
    for (const auto& [alias, path] : aliases) {
        for (const engine::InterruptedTransaction& found :
             engine::findInterruptedTransactionsIn(path)) {
            TJournalForm::showFor(
                alias, path,
                found.complete ? InterruptedChange::Complete : InterruptedChange::Incomplete);
            engine::finishRecovery(found);
        }
    }
}

// There are three cases. On the first run, the table is created if absent, and an empty session is
// accepted. Later, the table must exist and hold at least one user. Any exception counts as an
// unreadable file. Every failure path leaves `users_` and `usersDb_` empty.
bool Program::openUsers(bool firstRun) {
    const QString path = data::usersDatabasePath(folder_);
    if (!firstRun && !QFileInfo::exists(path))
        return false;
    try {
        usersDb_ = std::make_unique<engine::Database>(path);
        const bool hasTable = usersDb_->tableExists(QStringLiteral("uzytkowf"));
        if (!hasTable && firstRun)
            data::createUsersTable(*usersDb_);
        if (hasTable || firstRun) {
            users_ = std::make_unique<UserSession>(*usersDb_);
            if (firstRun || !users_->isEmpty())
                return true;
        }
    } catch (const std::exception&) {
        // Unreadable: told like a missing file.
    }
    users_.reset();
    usersDb_.reset();
    return false;
}

// Repeats the editor until a user exists. The editor is destroyed before the check, so its changes
// are settled. Choosing "Wpisz" opens it again; "Zakończ" removes the users database with its side
// files and returns false.
bool Program::enterAdministrator() {
    TTytul::showAbout();
    TWitaj::showWelcome();
    while (true) {
        {
            TNowyUzytkownik editor(*users_, TNowyUzytkownik::Mode::New, 0, window_.get());
            editor.exec();
        }
        if (!users_->isEmpty())
            break;
        const Answer answer = messages().askCustom(
            QStringLiteral("Bez danych Administratora program nie będzie działał. Należy je wpisać "
                           "teraz\ralbo zakończyć działanie programu (i wpisać dane po następnym "
                           "uruchomieniu)."),
            QString(), QStringLiteral("Wpisz"), QStringLiteral("Zakończ"));
        if (answer == Answer::Ok)
            continue;
        // Without an administrator nothing may stay behind: the next start begins afresh.
        users_.reset();
        usersDb_.reset();
        const QString path = data::usersDatabasePath(folder_);
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-rvlocks")})
            QFile::remove(path + suffix);
        return false;
    }
    return true;
}

// The user remembered for this machine is offered first, and the new ident is stored only after a
// successful login.
bool Program::logIn() {
    if (!runLogIn(*users_, machine_.readValue(kUserValue), QString(), window_.get()))
        return false;
    machine_.writeValue(kUserValue, users_->currentUserIdent());
    return true;
}

void Program::afterLogIn() {
    UserSession& u = *users_;
    // Rights are read for the current user each time, so a user change shows or hides the commands
    // afresh.
    window_->setRightsVisibility(u.hasRight(QStringLiteral("Dodawanie_firm")),
                                 u.hasRight(QStringLiteral("Archiwizacja_danych")),
                                 u.hasRight(QStringLiteral("Odtwarzanie_danych")),
                                 u.hasRight(QStringLiteral("Przeglad_przelew")));
    window_->setCompanyControlsEnabled(companyOpen(),
                                       u.hasRight(QStringLiteral("Przeglad_przelew")));
    updateTitle();
}

void Program::updateTitle() {
    window_->updateTitle(users_ ? users_->currentUserIdent() : QString(),
                         companyOpen() ? companySymbol_ : QString());
    // The application title follows the window title.
    setApplicationTitle(window_->windowTitle());
}

// ---------------------------------------------------------------- companies

void Program::chooseCompany() {
    chooseCompany(false);
}

// `choosingCompany_` holds for the whole choice, so `endOfWork` ignores close requests meanwhile,
// and `Done` clears it on every return. At start, the dialog is skipped when there is only one
// company, or when the remembered one is found and the preferences say not to ask. For example,
// with companies A and B, "b" remembered and no asking, B opens directly. A failed open leaves no
// company open, since the old one was closed first.
void Program::chooseCompany(bool atStart) {
    choosingCompany_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{choosingCompany_};

    QStringList companies = listCompanies(folder_);
    if (companies.isEmpty()) {
        showMessage(
            QStringLiteral("Program poprosi teraz o podanie symbolu firmy, którą ma obsługiwać."));
        // `addCompany(false)` returns true only after a refused folder name, so the symbol is
        // asked again. Any other outcome, or a cancel, ends the loop.
        while (addCompany(false)) {
        }
        companies = listCompanies(folder_);
        if (companies.isEmpty())
            return;
    }

    const QString remembered = machine_.readValue(kCompanyValue);
    int preselect = 0;
    bool found = false;
    for (int i = 0; i < companies.size(); ++i)
        if (!remembered.isEmpty() && companies[i].compare(remembered, Qt::CaseInsensitive) == 0) {
            preselect = i;
            found = true;
            break;
        }

    // Without a match, the first company is preselected.
    QString chosen = companies[preselect];
    const bool skipDialog =
        atStart && (companies.size() == 1 || (found && !preferences_.askWhichCompany));
    if (!skipDialog) {
        const auto answer = TInput::askChoice(
            atStart ? QStringLiteral("Rozpoczęcie pracy") : QStringLiteral("Zmiana firmy"),
            QStringLiteral("Wybierz firmę:"), companies, preselect);
        if (!answer)
            return;
        chosen = *answer;
    }
    // Choosing the open company again keeps it open and only tells the user.
    if (!atStart && companyOpen() && chosen.compare(companySymbol_, Qt::CaseInsensitive) == 0) {
        showMessage(QStringLiteral("Wybrano ponownie tę samą firmę."));
        return;
    }
    closeCompany();
    openCompany(chosen, atStart);
}

void Program::openCompany(const QString& symbol, bool atStart) {
    // `findCompanyFolder` ignores letter case, and a symbolic link is refused like a missing
    // folder.
    const QString folder = findCompanyFolder(folder_, symbol);
    if (folder.isEmpty() || !isCompanyFolder(folder)) {
        showMessage(QStringLiteral(
            "Nazwa otwieranej firmy jest związana z nieistniejącym katalogiem dyskowym."));
        return;
    }
    const QString dbPath = data::companyDatabasePath(folder);
    std::unique_ptr<company::CompanyData> data;
    bool opened = false;
    // The database file must already exist; only `addCompany` creates one.
    if (QFileInfo::exists(dbPath)) {
        try {
            data = std::make_unique<company::CompanyData>(dbPath);
            // Optional hook that prepares the company data before its tables are opened.
            if (companyParts_)
                companyParts_(*data);
            opened = data->openCompanyTables();
        } catch (const engine::Error&) {
            opened = false;
        }
    }
    if (!opened) {
        data.reset();
        showMessage(QStringLiteral("Próba otwarcia bazy danych nie powiodła się."));
        return;
    }
    company_ = std::move(data);
    companyFolder_ = folder;
    // The symbol is taken from the folder's own name, so it has the letter case found on disk.
    companySymbol_ = QFileInfo(folder).fileName();
    window_->setCompanyControlsEnabled(true, users_->hasRight(QStringLiteral("Przeglad_przelew")));
    machine_.writeValue(kCompanyValue, companySymbol_);
    updateTitle();
    emit companyOpened();
    Q_UNUSED(atStart);
    askAfterOpening();
}

// More than 24 settings count as a configured company; otherwise the setup wizard is offered, if
// one is set. For a configured company, the numbering window is offered once per year in three
// cases together. The last use must fall in an earlier year. Numbering must neither continue nor
// restart monthly. A numbering window callback must be set.
void Program::askAfterOpening() {
    data::SettingsStore store(company_->TableOpcje);
    const QString caption = companySymbol_.toUpper();
    if (store.settingsCount() > 24) {
        // An absent or unreadable date means the tables were never closed: nothing to ask.
        const QDate last = store.readDateSetting(kGroupRolvan, kSubgroupGeneral, kLastDate);
        const bool yearlyRestart =
            !store.readFlagSetting(false, QStringLiteral("Faktura"), QStringLiteral("Numeracja"),
                                   QStringLiteral("Kontynuacja")) &&
            !store.readFlagSetting(false, QStringLiteral("Faktura"), QStringLiteral("Numeracja"),
                                   QStringLiteral("CoMiesiąc"));
        if (numberingWindow_ && last.isValid() && last.year() < common::today().year() &&
            yearlyRestart &&
            askYes(QStringLiteral(
                       "Dla tej firmy program został uruchomiony po raz pierwszy w tym roku.\r"
                       "Ponieważ opcje firmy przewidują numerację dokumentów od 1 w każdym\r"
                       "roku, więc przed wystawieniem pierwszego dokumentu wskazane jest\r"
                       "uaktualnienie najbliższych numerów dokumentów w oknie \"Numeracja\".\r"
                       "Czy chcesz to zrobić teraz?"),
                   caption)) {
            numberingWindow_();
            // Storing the date now means the question is not repeated during this session's later
            // openings.
            storeLastUseDate();
        }
    } else if (setupWizard_ &&
               askYes(QStringLiteral(
                          "Dla tej firmy należy wpisać dane potrzebne do wystawiania dokumentów i "
                          "dokonać\rwyboru odpowiednich opcji. Można to zrobić przy pomocy "
                          "kreatora danych firmy.\rCzy chcesz to zrobić teraz?"),
                      caption)) {
        setupWizard_();
    }
}

// Writes the date in a transaction of its own. If none can be started, nothing is written. On any
// failure, the table edit is cancelled and rolled back, and errors from that cleanup are swallowed
// too.
void Program::storeLastUseDate() {
    if (!company_)
        return;
    engine::Database& db = company_->database();
    try {
        if (!db.tryStartTransaction(false))
            return;
        data::SettingsStore store(company_->TableOpcje);
        store.writeDateSetting(kGroupRolvan, kSubgroupGeneral, kLastDate, common::today());
        db.commit();
    } catch (const std::exception&) {
        try {
            company_->TableOpcje.cancel();
            db.rollback();
        } catch (...) {
        }
    }
}

void Program::closeCompany() {
    if (!company_)
        return;
    // The date is written while the tables are still open, and `companyClosed` is sent before they
    // close.
    storeLastUseDate();
    emit companyClosed();
    company_->closeCompanyTables();
    company_.reset();
    companyFolder_.clear();
    companySymbol_.clear();
    window_->setCompanyControlsEnabled(false, false);
    updateTitle();
}

void Program::addCompanyFromMenu() {
    addCompany(true);
}

// The text asked for is at most 15 characters. The outcome's message is shown in every case,
// including success. Only `BadFolderName` returns true, so that callers ask again.
bool Program::addCompany(bool fromMenu) {
    const auto symbol = TInput::askText(
        QStringLiteral("Nowa firma"),
        QStringLiteral("Wpisz symbol nowej firmy, dla której program ma założyć bazę danych:"), 15);
    if (!symbol)
        return false;
    const AddCompanyOutcome outcome = shell::addCompany(folder_, *symbol, companyFolder_, fromMenu);
    showMessage(outcome.message);
    return outcome.result == AddCompanyOutcome::Result::BadFolderName;
}

// ---------------------------------------------------------------- users and end of work

void Program::showUsers() {
    TUzytkownicy window(*users_, window_.get());
    window.exec();
    updateTitle();
}

void Program::changeOwnPassword() {
    // After this result the user must log in again, which may end the program.
    if (shell::changeOwnPassword(*users_, window_.get()) == OwnPasswordResult::LogInAgain)
        changeUser();
}

void Program::changeUser() {
    // A failed or cancelled login ends the program without asking.
    if (!runLogIn(*users_, users_->currentUserIdent(), QString(), window_.get())) {
        finish();
        return;
    }
    machine_.writeValue(kUserValue, users_->currentUserIdent());
    afterLogIn();
}

void Program::showPreferences() {
    TPreferencje dialog(preferences_, window_.get());
    // The dialog opens for everyone, but only the right to change options enables OK.
    dialog.setOkEnabled(users_ && users_->hasRight(QStringLiteral("Zmiana_opcji")));
    dialog.exec();
}

void Program::endOfWork() {
    // Requests made while a company is being chosen, or after the end, are ignored.
    if (choosingCompany_ || ended_)
        return;
    if (!askYes(QStringLiteral("Koniec pracy programu?")))
        return;
    finish();
}

void Program::finish() {
    // `ended_` makes later calls, including ones from the close request, do nothing.
    if (ended_)
        return;
    ended_ = true;
    closeCompany();
    users_.reset();
    usersDb_.reset();
    const auto texts = preferences_.toRegistryTexts();
    machine_.writeValue(Preferences::kAskWhichCompanyValue.toString(), texts.askWhichCompany);
    machine_.writeValue(Preferences::kAskForBackupValue.toString(), texts.askForBackup);
    // Closing must be allowed first, or `closeEvent` would turn `close` into another close
    // request.
    window_->allowClosing();
    window_->close();
    QCoreApplication::quit();
}

}  // namespace shell
