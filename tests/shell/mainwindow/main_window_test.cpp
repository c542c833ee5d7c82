// The main window as a user sees it.

#include <gtest/gtest.h>

#include "shell/mainwindow/main_window.h"

using shell::TMainFoRolvan;
using Command = TMainFoRolvan::Command;

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    TMainFoRolvan window;
};

TEST_F(MainWindowTest, TitleIsTheProgramsNameThenWhoWorksOnWhichCompany) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Rolvan M"));
    window.updateTitle(QStringLiteral("admin"), QStringLiteral("test"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Rolvan M - admin - TEST"));
}

}  // namespace
