/*
 * Checks the title-width rule that setUpWindowTitles installs on the application: shown dialogs
 * are widened to at least widthForTitle, the width their title text needs. The suite installs the
 * rule once, shows each dialog, waits until it is exposed and processes pending events, then
 * compares widths. This is done for dialogs sized in different ways, for a title set after
 * showing, and for windows that have no title bar or no title.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "shell/dialogs/input_dialog.h"
#include "shell/dialogs/window_titles.h"

namespace shell {
namespace {

const QString kLongTitle =
    QStringLiteral("Danych przykładowej firmy nie można zmienić - przeczytaj uwagę poniżej");

class WindowTitlesTest : public ::testing::Test {
  protected:
    // Installed once per suite because it acts on the whole application rather than on one dialog.
    static void SetUpTestSuite() { setUpWindowTitles(*qApp); }

    // Shows the dialog and lets its layout settle.
    static void showAndSettle(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Resizing may be queued, so pending events are processed before any width is read.
        QApplication::processEvents();
    }
};

TEST_F(WindowTitlesTest, TheToolkitAddsNoNameToTitles) {
    // Qt appends the display name to every title once one is set; without one the application
    // name stands for it and nothing is appended.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("rolvanm"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST_F(WindowTitlesTest, DialogsOfEveryMakeAreWideEnoughForTheirTitle) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> build;
    };
    // Each case sizes the dialog another way: a fixed-size layout, a width fixed at 120, a layout
    // with wide margins, and no layout at all.
    const Case cases[] = {
        {"layout that fixes the size",
         [](QDialog& d) {
             auto* layout = new QVBoxLayout(&d);
             layout->addWidget(new QLabel(QStringLiteral("Tak"), &d));
             layout->setSizeConstraint(QLayout::SetFixedSize);
         }},
        {"width fixed by hand",
         [](QDialog& d) {
             auto* layout = new QVBoxLayout(&d);
             layout->addWidget(new QLabel(QStringLiteral("Tak"), &d));
             d.setFixedWidth(120);
         }},
        {"ordinary layout",
         [](QDialog& d) {
             auto* layout = new QVBoxLayout(&d);
             layout->setContentsMargins(30, 10, 30, 10);
             layout->addWidget(new QLabel(QStringLiteral("Tak"), &d));
         }},
        {"no layout", [](QDialog& d) { d.resize(100, 60); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        dialog.setWindowTitle(kLongTitle);
        c.build(dialog);
        // Guards that the title needs more than any case would take by itself, so that the width
        // check that follows can fail.
        ASSERT_GT(widthForTitle(&dialog), 300);
        showAndSettle(dialog);
        EXPECT_GE(dialog.width(), widthForTitle(&dialog));
        EXPECT_LT(dialog.height(), 200);  // only the width grows
    }
}

TEST_F(WindowTitlesTest, ALongerTitleLaterWidensTheDialogAndTheLayoutKeepsIt) {
    TInput dialog;
    dialog.setWindowTitle(QStringLiteral("Nowa firma"));
    showAndSettle(dialog);
    const int before = dialog.width();

    // A title changed after showing must widen the dialog as well, not only a title set before.
    dialog.setWindowTitle(kLongTitle);
    QApplication::processEvents();
    ASSERT_GT(widthForTitle(&dialog), before);
    EXPECT_GE(dialog.width(), widthForTitle(&dialog));

    // The dialog's own layout sizes it again when its contents change.
    dialog.findChild<QLabel*>(QStringLiteral("Napis"))->setText(QStringLiteral("Wybierz firmę:"));
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), widthForTitle(&dialog));
}

TEST_F(WindowTitlesTest, WindowsWithoutATitleBarNeedNoRoomForOne) {
    QDialog frameless(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    frameless.setWindowTitle(kLongTitle);
    // Frameless and untitled windows need no room for a title, so widthForTitle gives 0 and
    // nothing gets widened.
    EXPECT_EQ(widthForTitle(&frameless), 0);
    QDialog untitled;
    EXPECT_EQ(widthForTitle(&untitled), 0);
}

}  // namespace
}  // namespace shell
