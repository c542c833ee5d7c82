#pragma once
// Window titles as the program writes them, each once: no name added by the toolkit, and
// dialogs wide enough for the window manager to show their whole title.

#include <QString>

class QApplication;
class QWidget;

namespace shell {

// The program's name: the main window's title before anyone has logged in, and the title of
// messages shown before the main window has one.
inline const QString kProgramTitle = QStringLiteral("Rolvan M");

// Names the application for the system ("rolvanm": its settings, its instance) and gives it no
// display name, which Qt would append to every window title ("Kontrahenci — Rolvan M"); the
// program's titles already say what they must. Then keeps every dialog at least as wide as its
// title (fitWidthToTitle), however and wherever it is made.
void setUpWindowTitles(QApplication& app);

// The width a window needs for its whole title: the text, in the bold face title bars use and
// with room for a larger one, and the room the title bar keeps for the window's icon and buttons.
// 0 for a window without a title bar or title.
int widthForTitle(const QWidget* window);

// Makes the window at least widthForTitle wide: through its layout where a vertical box lays it
// out (so that a layout that sizes the window itself keeps the width), and by raising a width
// fixed by hand.
void fitWidthToTitle(QWidget* window);

}  // namespace shell
