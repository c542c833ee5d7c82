/*
 * Chooses the message service in use: the one installed through setMessages, or else a fallback.
 * The fallback writes every text to standard error and answers each question Cancel.
 */
#include "messages/messages.h"

#include <QTextStream>

#include <utility>

namespace shell {

namespace {

// Without a window or a script nobody can answer: the text goes where an administrator sees it.
class UnattendedMessages : public Messages {
  public:
    void showMessage(const QString& text, const QString& title) override { write(text, title); }
    Answer ask(const QString& text, const QString& title) override {
        write(text, title);
        return Answer::Cancel;
    }
    Answer askCustom(const QString& text, const QString& title, const QString&,
                     const QString&) override {
        // The custom captions are dropped. The answer is Cancel, as for ask.
        return ask(text, title);
    }

  private:
    static void write(const QString& text, const QString& title) {
        QTextStream err(stderr);
        if (!title.isEmpty())
            err << title << ": ";
        // Message texts break lines at CR, so each one becomes a newline on the console.
        err << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << Qt::endl;
    }
};

// Not owned. The installer keeps it alive until it is replaced.
Messages* installed = nullptr;

}  // namespace

Messages& messages() {
    static UnattendedMessages unattended;
    return installed ? *installed : unattended;
}

Messages* setMessages(Messages* service) {
    return std::exchange(installed, service);
}

}  // namespace shell
