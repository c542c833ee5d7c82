// The main window as a user sees it: its title and the buttons of its tool panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "shell/mainwindow/main_window.h"

using shell::TMainFoRolvan;
using Command = TMainFoRolvan::Command;

namespace {

// The seven commands that have a button on the tool panel, in panel order.
const Command kPanel[] = {
    Command::ListCounterparties, Command::ListGoods, Command::ListWarehouse, Command::ListSales,
    Command::ListTransfers,      Command::About,     Command::EndOfWork};

// A button as drawn, and what is drawn on it besides its background.
struct Drawn {
    QImage image;
    QRgb background;

    // The top-left pixel is taken as the button's background; converting to RGB32 makes pixel()
    // return plain colours whatever format grab() produced.
    explicit Drawn(QToolButton* button)
        : image(button->grab().toImage().convertToFormat(QImage::Format_RGB32)),
          background(image.pixel(0, 0)) {}

    // A pixel counts as drawn when its red, green and blue together differ from the background by
    // more than 30; for example, (130,130,130) against (120,120,120) sums to exactly 30 and does
    // not count.
    bool marked(int x, int y) const {
        const QColor c(image.pixel(x, y)), b(background);
        return std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) +
                   std::abs(c.blue() - b.blue()) >
               30;
    }
    // Returns -1 when nothing on the button differs from its background.
    int firstMarkedRow() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (marked(x, y))
                    return y;
        return -1;
    }
    // Where the button's picture stands: the first row drawn, less the rows the picture itself
    // leaves empty at its top.
    static int pictureTop(QToolButton* button) {
        // The first picture row with an alpha over 96 is the first that can show up as marked, so
        // subtracting its index from the first marked row gives where the picture's top edge
        // lands; -1 comes back when no row of the picture is that opaque.
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 96)
                    return Drawn(button).firstMarkedRow() - y;
        return -1;
    }
    // Pixels of a clear colour, neither grey nor nearly black or white.
    int colouredPixels() const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // A saturation over 80 rules out greys and a value over 60 rules out near-black,
                // so a greyed-out picture counts 0.
                if (c.hsvSaturation() > 80 && c.value() > 60)
                    ++count;
            }
        return count;
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    // Every panel command gets an empty handler, and the window is shown and exposed before any
    // test grabs its buttons.
    void SetUp() override {
        for (Command c : kPanel)
            window.setHandler(c, [] {});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    TMainFoRolvan window;
};

TEST_F(MainWindowTest, TitleIsTheProgramsNameThenWhoWorksOnWhichCompany) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Rolvan M"));
    window.updateTitle(QStringLiteral("admin"), QStringLiteral("test"));
    // updateTitle appends the user and then the company in upper case.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Rolvan M - admin - TEST"));
}

TEST_F(MainWindowTest, PanelButtonsAreAlikeInSizeAndTheirPicturesInLine) {
    window.setCompanyControlsEnabled(true, true);
    const QSize size = window.button(Command::ListCounterparties)->size();
    // The first button's picture top is the reference that every other button must match within
    // one pixel.
    const int top = Drawn::pictureTop(window.button(Command::ListCounterparties));
    ASSERT_GE(top, 0);
    for (Command c : kPanel) {
        QToolButton* b = window.button(c);
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->size(), size);
        // Every picture fills the size asked for, none is drawn smaller.
        EXPECT_EQ(b->icon().actualSize(b->iconSize()), b->iconSize());
        QImage picture = b->icon().pixmap(b->iconSize()).toImage();
        int left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The opaque part must span at least three quarters of the icon width, for example 24 of
        // 32 pixels.
        EXPECT_GE(right - left + 1, b->iconSize().width() * 3 / 4);
        // The pictures stand at one height, the picture-only button's too.
        EXPECT_NEAR(Drawn::pictureTop(b), top, 1);
    }
}

TEST_F(MainWindowTest, DisabledButtonsLoseTheirColours) {
    window.setCompanyControlsEnabled(false, false);
    for (Command c : kPanel) {
        QToolButton* b = window.button(c);
        SCOPED_TRACE(b->objectName().toStdString());
        // About and end of work stay usable without a company; every other panel button is
        // disabled and must draw no coloured pixel.
        const bool alwaysOn = c == Command::About || c == Command::EndOfWork;
        ASSERT_EQ(b->isEnabled(), alwaysOn);
        if (alwaysOn)
            EXPECT_GT(Drawn(b).colouredPixels(), 20);
        else
            EXPECT_EQ(Drawn(b).colouredPixels(), 0);
    }
    // Enabling the controls again brings the colours back on every button.
    window.setCompanyControlsEnabled(true, true);
    for (Command c : kPanel)
        EXPECT_GT(Drawn(window.button(c)).colouredPixels(), 20);
}

TEST_F(MainWindowTest, PanelButtonsHintAtTheMenuCommandTheyStandFor) {
    const struct {
        Command command;
        const char16_t* hint;
    } cases[] = {
        {Command::ListCounterparties, u"Kontrahenci"},
        {Command::ListGoods, u"Towary/usługi"},
        {Command::ListWarehouse, u"Dokumenty magazynowe"},
        {Command::ListSales, u"Sprzedaż"},
        {Command::ListTransfers, u"Przelewy"},
        {Command::About, u"O programie"},
        {Command::EndOfWork, u"Koniec pracy"},
    };
    // Each button's tooltip is the name of the menu command it stands for.
    for (const auto& c : cases)
        EXPECT_EQ(window.button(c.command)->toolTip(), QString::fromUtf16(c.hint));
}

}  // namespace
