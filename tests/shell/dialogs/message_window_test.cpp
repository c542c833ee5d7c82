/*
 * Drives the modal message window through TShowM. Each test registers a callback with onNextModal;
 * it runs inside the window's own event loop and answers the window by keys, clicks or closing.
 * The tests fix which key or button yields which Answer. They also check that lines become labels
 * named Label1 onward and buttons But1 and But2, that the widget geometry follows the message
 * layout, and how the caption is chosen. The last two tests cover the service returned by
 * messages(), which a live ScriptedMessages takes over until it is destroyed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "modal_driver.h"
#include "shell/dialogs/message_window.h"
#include "shell/dialogs/window_titles.h"
#include "support/scripted_messages.h"

namespace shell {
namespace {

using testing::child;
using testing::onNextModal;
using testing::typeInto;

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool tabFirst;  // move the focus to the second button first
    Answer expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AskByKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AskByKeys, Answers) {
    const KeyCase& c = GetParam();
    // seen proves that the callback ran, so a window that never opened cannot pass just by ask
    // returning the expected answer.
    bool seen = false;
    onNextModal([&](QWidget* w) {
        seen = true;
        // Tab moves the focus to the second button, which changes what Enter answers (EnterOnNie)
        // but not what a letter answers (LetterT).
        if (c.tabFirst)
            typeInto(w, Qt::Key_Tab);
        typeInto(w, c.key, c.modifiers);
    });
    EXPECT_EQ(TShowM::ask(QStringLiteral("Koniec pracy programu?")), c.expected);
    EXPECT_TRUE(seen);
}

// Enter, keypad Enter and Space press the focused button and Escape cancels; the letters T and N
// answer Ok and No, with or without Alt, wherever the focus is.
INSTANTIATE_TEST_SUITE_P(
    Keys, AskByKeys,
    ::testing::Values(KeyCase{"EnterTak", Qt::Key_Return, {}, false, Answer::Ok},
                      KeyCase{"KeypadEnterTak", Qt::Key_Enter, Qt::KeypadModifier, false,
                              Answer::Ok},
                      KeyCase{"SpaceOnFirstTak", Qt::Key_Space, {}, false, Answer::Ok},
                      KeyCase{"EscapeCancels", Qt::Key_Escape, {}, false, Answer::Cancel},
                      KeyCase{"LetterN", Qt::Key_N, {}, false, Answer::No},
                      KeyCase{"LetterT", Qt::Key_T, {}, true, Answer::Ok},
                      KeyCase{"AltN", Qt::Key_N, Qt::AltModifier, false, Answer::No},
                      KeyCase{"EnterOnNie", Qt::Key_Return, {}, true, Answer::No}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AskWindow, OtherLettersAreIgnored) {
    onNextModal([](QWidget* w) {
        typeInto(w, Qt::Key_X);
        typeInto(w, Qt::Key_K);
        // Unassigned letters must leave the window open; the N that follows ends the loop so that
        // ask returns.
        EXPECT_TRUE(w->isVisible());
        typeInto(w, Qt::Key_N);
    });
    EXPECT_EQ(TShowM::ask(QStringLiteral("Czy?")), Answer::No);
}

TEST(AskWindow, ClosingTheWindowCancels) {
    // Closing the window without any button counts as Cancel, the same as Escape.
    onNextModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(TShowM::ask(QStringLiteral("Czy?")), Answer::Cancel);
}

TEST(AskWindow, CustomCaptionsAnswerAsTakAndNie) {
    // Custom captions change only the text: But1 still answers Ok and But2 answers No.
    for (const char* pressed : {"But1", "But2"}) {
        QStringList captions;
        onNextModal([&](QWidget* w) {
            captions << child<QPushButton>(w, "But1")->text()
                     << child<QPushButton>(w, "But2")->text();
            child<QPushButton>(w, pressed)->click();
        });
        const Answer a = TShowM::askCustom(
            QStringLiteral("Bez danych Administratora program nie będzie działał."),
            QStringLiteral("Rolvan"), QStringLiteral("Wpisz"), QStringLiteral("Zakończ"));
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Wpisz"), QStringLiteral("Zakończ")}));
        EXPECT_EQ(a, QByteArray(pressed) == "But1" ? Answer::Ok : Answer::No);
    }
}

TEST(MessageWindow, ShowsOneOkButtonAndTheLinesInLabels) {
    QStringList texts;
    QString caption;
    bool hasSecond = true;
    QString button;
    onNextModal([&](QWidget* w) {
        // Searching up to Label9 means that any extra label, such as one for the empty line
        // between the two sentences, would land in texts and fail the comparison.
        for (int i = 1; i <= 9; ++i) {
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(i)))
                texts << label->text();
        }
        caption = w->windowTitle();
        hasSecond = child<QPushButton>(w, "But2") != nullptr;
        button = child<QPushButton>(w, "But1")->text();
        EXPECT_TRUE(w->isModal());
        typeInto(w, Qt::Key_Return);
    });
    TShowM::showMessage(
        QStringLiteral("Firma ABC została założona.\r\rMożna ją wybrać <b>teraz</b>."),
        QStringLiteral("Nowa firma"));
    // The markup comes back unchanged as the label's text.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Firma ABC została założona."),
                                  QStringLiteral("Można ją wybrać <b>teraz</b>.")}));
    EXPECT_EQ(caption, QStringLiteral("Nowa firma"));
    EXPECT_FALSE(hasSecond);
    // The single button's caption carries the ampersand of its mnemonic.
    EXPECT_EQ(button, QStringLiteral("&Ok"));
}

TEST(MessageWindow, ButtonsAreWhereTheLayoutPutsThem) {
    onNextModal([](QWidget* w) {
        const int centre = w->width() / 2;
        const QRect first = child<QPushButton>(w, "But1")->geometry();
        const QRect second = child<QPushButton>(w, "But2")->geometry();
        // The same 10-pixel gaps either side of the centre and 8 pixels below the last label as in
        // the layout test, now measured on the real widgets.
        EXPECT_EQ(first.left() + first.width(), centre - 10);
        EXPECT_EQ(second.left(), centre + 10);
        EXPECT_EQ(first.top(), child<QLabel>(w, "Label2")->geometry().bottom() + 1 + 8);
        // Minimum and maximum sizes equal to the size mean that the window cannot be resized.
        EXPECT_EQ(w->size(), w->minimumSize());
        EXPECT_EQ(w->size(), w->maximumSize());
        typeInto(w, Qt::Key_Escape);
    });
    TShowM::ask(QStringLiteral("Pierwsza linia\rDruga"));
}

TEST(MessageWindow, CaptionIsTheTitleOrTheApplicationTitle) {
    struct Case {
        QString appTitle;
        QString title;
        QString expected;
    };
    // When both the application title and the title are empty, the caption falls back to the
    // program's default name; an application title replaces that name, and a title passed to
    // showMessage wins over both.
    for (const Case& c :
         {Case{{}, {}, QStringLiteral("Rolvan M")},
          Case{QStringLiteral("Rolvan - FIRMA"), {}, QStringLiteral("Rolvan - FIRMA")},
          Case{QStringLiteral("Rolvan - FIRMA"), QStringLiteral("Kopia zapasowa"),
               QStringLiteral("Kopia zapasowa")}}) {
        setApplicationTitle(c.appTitle);
        QString caption;
        onNextModal([&](QWidget* w) {
            caption = w->windowTitle();
            typeInto(w, Qt::Key_Escape);
        });
        TShowM::showMessage(QStringLiteral("Tekst"), c.title);
        EXPECT_EQ(caption, c.expected);
    }
    // The application title is global state, so it is reset for the tests that follow.
    setApplicationTitle({});
}

TEST(MessageWindow, IsWideEnoughForItsWholeTitle) {
    const QString title = QStringLiteral("Rolvan M - administrator - PRZEDSIEBIORSTWO");
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_GE(w->width(), widthForTitle(w));
        // The title needs more than the 140-pixel minimum, so here the title decides the window's
        // width.
        EXPECT_GT(widthForTitle(w), 140);
        // The button stays in the middle of the wider window.
        const QRect button = child<QPushButton>(w, "But1")->geometry();
        // QRect::center() rounds, so the button's centre may sit one pixel off the window's half
        // width.
        EXPECT_LE(std::abs(button.center().x() - w->width() / 2), 1);
        typeInto(w, Qt::Key_Escape);
    });
    TShowM::showMessage(QStringLiteral("Ok."), title);
}

TEST(MessageService, ScriptedServiceReplacesTheWindowsWhileItLives) {
    Messages* windowed = &messages();
    EXPECT_NE(dynamic_cast<WindowedMessages*>(windowed), nullptr);
    {
        ScriptedMessages script;
        script.answers = {Answer::No};
        // While script lives, messages() returns it instead of the windowed service; once script
        // is destroyed, the windowed service is back.
        EXPECT_EQ(&messages(), &script);
        // The queued No makes askYes false; texts() records the question and the plain message in
        // the order they came.
        EXPECT_FALSE(askYes(QStringLiteral("Czy?")));
        showMessage(QStringLiteral("Brak nazwy firmy."));
        EXPECT_EQ(script.texts(),
                  (QStringList{QStringLiteral("Czy?"), QStringLiteral("Brak nazwy firmy.")}));
    }
    EXPECT_EQ(&messages(), windowed);
}

TEST(MessageService, WindowedServiceShowsTheWindow) {
    // Without a script, askYes opens the real window: N gives false and T gives true.
    onNextModal([](QWidget* w) { typeInto(w, Qt::Key_N); });
    EXPECT_FALSE(askYes(QStringLiteral("Koniec pracy programu?")));
    onNextModal([](QWidget* w) { typeInto(w, Qt::Key_T); });
    EXPECT_TRUE(askYes(QStringLiteral("Koniec pracy programu?")));
}

}  // namespace
}  // namespace shell
