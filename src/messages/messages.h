#pragma once
// Every message and yes/no question of the program goes through one message service, so that
// tests can replace the windows with a script and code below the windows (rules, controls, the
// data module) can speak to the user without knowing them. It is the shell's service (hence its
// namespace), kept in a library of its own below everything that reports through it; the
// message window installs itself at the program's start. Texts break lines at CR ("\r").

#include <QList>
#include <QString>

namespace shell {

enum class Answer { Ok, No, Cancel };

class Messages {
  public:
    virtual ~Messages() = default;
    // An empty title means the application title (the main window's title).
    virtual void showMessage(const QString& text, const QString& title = {}) = 0;
    // "&Tak" answers Ok, "&Nie" answers No, closing the window otherwise answers Cancel.
    virtual Answer ask(const QString& text, const QString& title = {}) = 0;
    virtual Answer askCustom(const QString& text, const QString& title, const QString& firstCaption,
                             const QString& secondCaption) = 0;
};

// The service in use. The program installs the message window at its start and tests their
// script; without one, texts go to the standard error output and every question is answered
// "Cancel", so that nothing runs on as if the user had agreed.
Messages& messages();
// Installs a service and returns the one it replaces (nullptr: none); nullptr goes back to the
// standard error output. Not owned.
Messages* setMessages(Messages* service);

// Shorthands used throughout the program.
inline void showMessage(const QString& text, const QString& title = {}) {
    messages().showMessage(text, title);
}
inline bool askYes(const QString& text, const QString& title = {}) {
    return messages().ask(text, title) == Answer::Ok;
}

}  // namespace shell
