// Test main for window tests: a QApplication on the offscreen platform with the message window
// as the message service, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/dialogs/message_window.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As in the program: messages and questions appear in the message window.
    shell::WindowedMessages windowed;
    shell::setMessages(&windowed);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
