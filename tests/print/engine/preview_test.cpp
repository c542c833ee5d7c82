// The preview window: paging, zooming, printing from it (also while a job runs), and what it
// puts on the clipboard and into files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "print/engine/coloured_pages.h"
#include "print/engine/fake_printer.h"
#include "print/engine/preview_zoom.h"
#include "print/engine/ry_preview_frm.h"
#include "shell/mainwindow/error_handler.h"
#include "support/scripted_messages.h"

namespace print {
namespace {

using testing::colourOfPage;
using testing::FakePrinter;
using testing::recordColouredPages;

// A4 in the engine's logical units, a hundredth of a millimetre each. A placement's height is
// therefore its width times 297/210: 1200 wide gives 1697 high.
const QSize kA4(21000, 29700);

// Zooming in multiplies the width by 1.2 only while it is below 5000, so 4999 grows to 5998 but
// 5000 stays. Zooming out takes 5/6 only while it is above 100, so 101 becomes 84 but 100 stays. A
// page narrower than the box is centred across it: the whole page gets 570 of the 600 height,
// hence 403 wide and (800 − 403) / 2 = 198 from the left.
TEST(PreviewZoom, StepsAndLimits) {
    const QSize box(800, 600);
    const struct {
        const char* what;
        PageAreaPlacement got;
        PageAreaPlacement expected;
    } cases[] = {
        {"page width", pageWidthZoom(1000, 40, kA4), {QRect(15, 40, 950, 1477), 30}},
        {"whole page", wholePageZoom(box, kA4), {QRect(198, 15, 403, 570), 5}},
        {"in", zoomIn(1000, box, kA4), {QRect(0, 0, 1200, 1697), 10}},
        {"in below the limit", zoomIn(4999, box, kA4), {QRect(0, 0, 5998, 8482), 10}},
        {"in at the limit", zoomIn(5000, box, kA4), {QRect(0, 0, 5000, 7071), 10}},
        {"out", zoomOut(600, box, kA4), {QRect(150, 30, 500, 707), 10}},
        {"out above the limit", zoomOut(101, box, kA4), {QRect(358, 30, 84, 118), 10}},
        {"out at the limit", zoomOut(100, box, kA4), {QRect(350, 30, 100, 141), 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.area, c.expected.area);
        EXPECT_EQ(c.got.spacerHeight, c.expected.spacerHeight);
    }
}

// Each test records coloured pages into an engine that prints on the fake printer, then opens a
// preview of them. Errors the preview reports go into a list instead of being shown.
class Preview : public ::testing::Test {
  protected:
    // The pages are recorded first, so the frame is built over the whole document. The window gets
    // a fixed size and is shown, so that its page area can be measured and grabbed.
    void open(int pages) {
        recordColouredPages(engine, pages);
        frame = std::make_unique<TRyPreviewFrm>(engine, ContentExtent{15000, 28000},
                                                [this](const QString& error) { errors << error; });
        frame->resize(1000, 700);
        frame->show();
        frame->Button2Click();
    }
    // Finds a tool button by its object name, which is how the tests reach the frame's controls.
    QToolButton* button(const char* name) const {
        return frame->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString label() const {
        return frame->findChild<QLabel*>(QStringLiteral("StronaLabel"))->text();
    }
    // Samples the grabbed page area at 60 mm on both axes, scaling by the grabbed width over 210
    // for y as well, since a millimetre spans the same pixels each way: a 950-pixel width samples
    // (271, 271).
    QColor shownColour() const {
        QWidget* area = frame->findChild<QWidget*>(QStringLiteral("PaintBox1"));
        const QImage shown = area->grab().toImage();
        // The middle of the coloured box, 60 mm in from the page's corner.
        return shown.pixelColor(shown.width() * 60 / 210, shown.width() * 60 / 210);
    }

    // The printer is declared before the engine that holds it, so it is built first and destroyed
    // last.
    FakePrinter printer;
    TRyPrinter engine{printer, false};
    QStringList errors;
    std::unique_ptr<TRyPreviewFrm> frame;
};

// With a single page the label reads 1 of 1 and none of the four paging buttons is enabled.
TEST_F(Preview, OnePageHasNoWhereToTurn) {
    open(1);
    EXPECT_EQ(label(), QStringLiteral("Strona 1 z 1"));
    for (const char* name : {"FirstBtn", "PriorBtn", "NextBtn", "LastBtn"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
}

// Each step clicks one button and checks the page it lands on. The backward buttons work
// everywhere but page 1, the forward ones everywhere but page 5, and the colour shown must be the
// page's own.
TEST_F(Preview, TurnsPages) {
    open(5);
    const struct {
        const char* button;
        int page;
        bool backEnabled, forwardEnabled;
    } steps[] = {
        {"NextBtn", 2, true, true},
        {"LastBtn", 5, true, false},
        {"PriorBtn", 4, true, true},
        {"FirstBtn", 1, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        click(s.button);
        EXPECT_EQ(frame->shownPage(), s.page);
        EXPECT_EQ(label(), QStringLiteral("Strona %1 z 5").arg(s.page));
        EXPECT_EQ(button("FirstBtn")->isEnabled(), s.backEnabled);
        EXPECT_EQ(button("PriorBtn")->isEnabled(), s.backEnabled);
        EXPECT_EQ(button("NextBtn")->isEnabled(), s.forwardEnabled);
        EXPECT_EQ(button("LastBtn")->isEnabled(), s.forwardEnabled);
        EXPECT_EQ(shownColour(), colourOfPage(s.page));
    }
}

// Page 320's colour is (64, 50, 77), its green set because the page is past 255, so showing page
// 64, (64, 0, 77), would not pass.
TEST_F(Preview, ShowsALatePageOfALongDocument) {
    open(350);
    frame->showPreviewPage(320);
    EXPECT_EQ(label(), QStringLiteral("Strona 320 z 350"));
    EXPECT_EQ(shownColour(), colourOfPage(320));
}

// With the frame at 1000 wide the page starts 950 wide, and SpeedButton9 makes it 1140. Each right
// click takes 5/6 with the remainder dropped, 1140 to 950 to 791. A left click zooms in again,
// NowaB puts the top back at 15, and SpeedButton8 restores the first width.
TEST_F(Preview, ZoomsByButtonAndMouse) {
    open(1);
    const int pageWidth = frame->pageArea().width();
    EXPECT_EQ(pageWidth, static_cast<int>(frame->width() * 0.95));
    click("SpeedButton9");
    EXPECT_EQ(frame->pageArea().width(), static_cast<int>(pageWidth * 1.2));
    QWidget* area = frame->findChild<QWidget*>(QStringLiteral("PaintBox1"));
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(frame->pageArea().width(), static_cast<int>(pageWidth * 1.2) * 5 / 6 * 5 / 6);
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(frame->pageArea().width(), static_cast<int>(pageWidth * 1.2 * 5 / 6 * 5 / 6 * 1.2));
    click("NowaB");
    EXPECT_EQ(frame->pageArea().top(), 15);
    click("SpeedButton8");
    EXPECT_EQ(frame->pageArea().width(), pageWidth);
}

// Two NextBtn clicks show page 3. Print1But prints that page alone and leaves the window open;
// PrintBtn prints all five, hides the window and sets kPrinted.
TEST_F(Preview, PrintsTheShownPageOrAllAndClosesOnlyAfterAll) {
    open(5);
    click("NextBtn");
    click("NextBtn");
    click("Print1But");
    ASSERT_EQ(printer.sheets.size(), 1u);
    EXPECT_EQ(printer.inkAt(0, QPoint(50, 50)), colourOfPage(3));
    EXPECT_TRUE(frame->isVisible());

    printer.sheets.clear();
    click("PrintBtn");
    EXPECT_EQ(printer.sheets.size(), 5u);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->result(), TRyPreviewFrm::kPrinted);
    EXPECT_TRUE(errors.isEmpty());
}

// The job fails as it begins. The error reaches the callback once, the window stays without a
// kPrinted result, and its close button still works.
TEST_F(Preview, APrinterErrorIsReportedAndTheWindowStays) {
    printer.failAt = FakePrinter::FailAt::Begin;
    open(2);
    click("PrintBtn");
    EXPECT_EQ(errors, QStringList{kNoDefaultPrinterError});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(frame->result(), TRyPreviewFrm::kPrinted);
    EXPECT_TRUE(button("Zamknij")->isEnabled());
}

// Each printer error goes through the program's own handler and must appear as its full Polish
// message, lines broken by a carriage return. The frame is never shown; Print1ButClick is called
// directly.
TEST(PreviewErrors, ThePrinterErrorsReachTheUserInTheProgramsWords) {
    const struct {
        PrinterError error;
        QString shown;
    } cases[] = {
        {kNoDefaultPrinterError,
         QStringLiteral("Program nie może drukować, gdyż system Windows zgłasza brak drukarki\r"
                        "domyślnej. Być może nie zainstalowano jeszcze żadnej drukarki.\r"
                        "Po usunięciu problemu spróbuj ponownie wydrukować dokument.")},
        {kPrinterNotSupportedError,
         QStringLiteral("System operacyjny zgłosił błąd sterownika drukarki. Jeśli drukowanie się\r"
                        "nie zacznie, należy zrestartować Windows i uruchomić program ponownie.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        shell::ScriptedMessages messages;
        FakePrinter printer;
        printer.failAt = FakePrinter::FailAt::Begin;
        printer.failure = c.error;
        TRyPrinter engine(printer, false);
        recordColouredPages(engine, 1);
        TRyPreviewFrm frame(engine, {}, shell::handleUncaughtError);
        frame.Print1ButClick();
        EXPECT_EQ(messages.texts(), QStringList{c.shown});
    }
}

// The callback runs between printed sheets while the job is active. Clicking Zamknij and NextBtn
// and calling close() leave the window open, and PrintBtn is disabled. Print1But's single sheet
// calls back never and PrintBtn's four call back three times, leaving 1 + 4 = 5 sheets.
TEST_F(Preview, TakesNoInputWhilePrinting) {
    open(4);
    int sheetsSeen = 0;
    engine.setBetweenSheets([&] {
        ++sheetsSeen;
        click("Zamknij");
        click("NextBtn");
        frame->close();
        EXPECT_FALSE(button("PrintBtn")->isEnabled());
        EXPECT_TRUE(frame->isVisible());
    });
    click("Print1But");  // one sheet: nothing between sheets
    click("PrintBtn");
    EXPECT_EQ(sheetsSeen, 3);
    EXPECT_EQ(frame->result(), TRyPreviewFrm::kPrinted);
    EXPECT_EQ(printer.sheets.size(), 5u);
}

// Zamknij hides the window with kClosed and sends nothing to the printer.
TEST_F(Preview, ClosesWithoutPrinting) {
    open(2);
    click("Zamknij");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->result(), TRyPreviewFrm::kClosed);
    EXPECT_TRUE(printer.sheets.empty());
}

// The chooser lambda records each filter and suffix it is asked for and returns answer, captured
// by reference so each click can get a new path. The .wmf page must load as a non-empty QPicture.
// A PDF aimed into the missing brak directory reports kPdfWriteFailed once.
TEST_F(Preview, CopiesAndSavesThePageAndSavesTheDocumentAsPdf) {
    open(2);
    click("NextBtn");
    click("ClipButton");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.pixelColor(copied.width() * 60 / 210, copied.width() * 60 / 210),
              colourOfPage(2));

    QTemporaryDir dir;
    QStringList asked;
    QString answer = dir.filePath(QStringLiteral("strona.wmf"));
    frame->setFileChooser([&](QWidget*, const QString& filter, const QString& suffix) {
        asked << filter + " " + suffix;
        return answer;
    });
    click("ZapiszB");
    QPicture saved;
    ASSERT_TRUE(saved.load(answer));
    EXPECT_FALSE(saved.boundingRect().isEmpty());

    answer = dir.filePath(QStringLiteral("dokument.pdf"));
    click("PdfButton");
    EXPECT_TRUE(QFile::exists(answer));
    answer = dir.filePath(QStringLiteral("brak/dokument.pdf"));
    click("PdfButton");
    EXPECT_EQ(errors, QStringList{kPdfWriteFailed});
    EXPECT_EQ(asked, (QStringList{"Pliki wmf (*.wmf) wmf", "Pliki PDF (*.pdf) pdf",
                                  "Pliki PDF (*.pdf) pdf"}));
}

}  // namespace
}  // namespace print
