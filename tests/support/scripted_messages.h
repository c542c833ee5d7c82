#pragma once
// The message service of tests: records every message and answers questions from a queue (Ok
// when it runs out). It replaces the service in use while it lives.

#include "messages/messages.h"

namespace shell {

// For tests: records every message and answers questions from a queue (Ok when it runs out).
class ScriptedMessages : public Messages {
  public:
    struct Shown {
        QString text;
        QString title;
        bool question = false;
    };

    ScriptedMessages() : previous_(setMessages(this)) {}
    ~ScriptedMessages() override { setMessages(previous_); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void showMessage(const QString& text, const QString& title) override {
        shown.append({text, title, false});
    }
    Answer ask(const QString& text, const QString& title) override {
        shown.append({text, title, true});
        return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
    }
    Answer askCustom(const QString& text, const QString& title, const QString&,
                     const QString&) override {
        return ask(text, title);
    }

    QStringList texts() const {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }

    QList<Shown> shown;
    QList<Answer> answers;

  private:
    Messages* previous_;
};

}  // namespace shell
