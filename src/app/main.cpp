// The executable: one instance per user, the program folder, and the main window.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <exception>
#include <memory>

#include "common/formats.h"
#include "company_parts.h"
#include "company_windows.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "shell/dialogs/about_window.h"
#include "shell/dialogs/message_window.h"
#include "shell/dialogs/window_titles.h"
#include "shell/mainwindow/error_handler.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program.h"

namespace {

// Errors that escape an event handler end here instead of ending the program.
class RolvanApplication : public QApplication {
  public:
    using QApplication::QApplication;

    // Every event goes through here, so an exception thrown by any handler is caught and reported
    // without unwinding out of the event loop.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            shell::handleUncaughtError(QString::fromUtf8(e.what()));
        } catch (...) {
            shell::handleUncaughtError(QStringLiteral("Unknown error"));
        }
        // Reached only after an exception: the event counts as not handled.
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    RolvanApplication app(argc, argv);
    shell::setUpWindowTitles(app);

    shell::WindowedMessages windowed;
    // `windowed` must outlive every message shown, and it does, since it lives until `main`
    // returns.
    shell::setMessages(&windowed);

    const auto choice = platform::chooseProgramFolder(QApplication::arguments());
    // The chosen folder is created, with any missing parents, before the instance check and before
    // `Program` uses it.
    QDir().mkpath(choice.folder);

    platform::SingleInstance instance;
    // When the claim fails, the program ends with status 0 before any window is made.
    if (!instance.claim())
        return 0;

    // The title window stands on the screen while the main window and its companions are made.
    auto splash = std::make_unique<shell::TTytul>(shell::TTytul::Mode::Splash);
    splash->show();
    // Lets the splash paint before the long construction below blocks the thread.
    QCoreApplication::processEvents();

    shell::Program program(choice.folder);
    program.setCompanyParts(addCompanyParts);
    CompanyWindows companyWindows(program);
    // Destroying the splash only here keeps it on screen through the construction of `Program` and
    // `CompanyWindows`.
    splash.reset();
    shell::TMainFoRolvan& window = program.mainWindow();
    // `window` is owned by `program`, which outlives `app.exec()`, so the reference captured by
    // the lambda stays valid.
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &window, [&window] {
        window.move(0, 0);
        window.showNormal();
        window.raise();
        window.activateWindow();
    });

    common::setLocaleFormats();
    window.show();
    bool started = false;
    // A zero-delay timer runs `start()` only once the event loop is running and the window is
    // shown. A failed start ends the loop with the program's exit status.
    QTimer::singleShot(0, &window, [&] {
        started = program.start();
        if (!started)
            QCoreApplication::exit(program.exitStatus());
    });
    return app.exec();
}
