/*
 * Shows the engine's recorded pages in a modal dialog. A toolbar of buttons is wired to the slot
 * methods, and a scroll area holds a teal sheet carrying the white page area and a spacer panel
 * below it. The zoom slots compute a placement from the current area width and the scroll box, and
 * place() applies it. The page area paints through paintPage, which replays the shown page into
 * previewTargetRect. Printing goes through printPages, which locks the toolbar and page area for
 * the job, and the close paths refuse while the engine prints.
 */
#include "print/engine/ry_preview_frm.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "print/engine/save_file.h"

namespace print {
namespace {

const QColor kTeal(0, 128, 128);
// The clipboard's picture of a page: enough for a document pasted at full size.
constexpr int kClipboardDpi = 150;

}  // namespace

// Returns an empty string when the dialog is cancelled or no file was picked, and callers take
// that as nothing chosen.
QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The white page area: paints the shown page; a left click zooms in, a right click out.
class PreviewPageArea : public QWidget {
  public:
    explicit PreviewPageArea(TRyPreviewFrm& frame, QWidget* parent)
        : QWidget(parent), frame_(frame) {
        setObjectName(QStringLiteral("PaintBox1"));
        setCursor(Qt::CrossCursor);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        frame_.paintPage(painter, size());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            frame_.SpeedButton1Click();
        if (event->button() == Qt::RightButton)
            frame_.SpeedButton2Click();
    }

  private:
    TRyPreviewFrm& frame_;
};

// The frame lives on the stack for the modal exec. Its result is kPrinted after a successful
// whole-document print, or kClosed from ZamknijClick, which reject also calls.
int TRyPreviewFrm::preview(TRyPrinter& engine, ContentExtent extent, ErrorReporter reportError,
                           QWidget* parent) {
    engine.finishDocument();
    TRyPreviewFrm frame(engine, extent, std::move(reportError), parent);
    if (const QScreen* screen = frame.screen())
        frame.setGeometry(screen->availableGeometry());
    frame.setWindowState(Qt::WindowMaximized);
    // The page-width zoom needs the window's final width.
    frame.show();
    frame.Button2Click();
    return frame.exec();
}

TRyPreviewFrm::TRyPreviewFrm(TRyPrinter& engine, ContentExtent extent, ErrorReporter reportError,
                             QWidget* parent)
    : QDialog(parent),
      engine_(engine),
      extent_(extent),
      reportError_(std::move(reportError)),
      chooseFile_(chooseSaveFile) {
    // Recording stops before the first paint, and the engine gets the same content extent that
    // printPages later passes to printDocument.
    engine_.finishDocument();
    engine_.setContentExtent(extent_);
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    toolBar_ = new QWidget(this);
    auto* tools = new QHBoxLayout(toolBar_);
    firstBtn_ = addButton("FirstBtn", QStringLiteral("|<"), QStringLiteral("Pierwsza strona"),
                          &TRyPreviewFrm::FirstBtnClick);
    priorBtn_ = addButton("PriorBtn", QStringLiteral("<"), QStringLiteral("Poprzednia strona"),
                          &TRyPreviewFrm::PriorBtnClick);
    stronaLabel_ = new QLabel(toolBar_);
    stronaLabel_->setObjectName(QStringLiteral("StronaLabel"));
    tools->addWidget(stronaLabel_);
    nextBtn_ = addButton("NextBtn", QStringLiteral(">"), QStringLiteral("Następna strona"),
                         &TRyPreviewFrm::NextBtnClick);
    lastBtn_ = addButton("LastBtn", QStringLiteral(">|"), QStringLiteral("Ostatnia strona"),
                         &TRyPreviewFrm::LastBtnClick);
    addButton("NowaB", QStringLiteral("[ ]"), QStringLiteral("Cała strona"),
              &TRyPreviewFrm::Button7Click);
    addButton("SpeedButton8", QStringLiteral("<->"), QStringLiteral("Szerokość strony"),
              &TRyPreviewFrm::Button2Click);
    addButton("SpeedButton9", QStringLiteral("+"), QStringLiteral("Powiększ"),
              &TRyPreviewFrm::SpeedButton1Click);
    addButton("SpeedButton1", QStringLiteral("-"), QStringLiteral("Pomniejsz"),
              &TRyPreviewFrm::SpeedButton2Click);
    addButton("ClipButton", QStringLiteral("Kopiuj"), QStringLiteral("Kopiuj stronę do schowka"),
              &TRyPreviewFrm::ClipButtonClick);
    addButton("ZapiszB", QStringLiteral("Zapisz"), QStringLiteral("Zapisz stronę do pliku"),
              &TRyPreviewFrm::ZapiszBClick);
    addButton("PdfButton", QStringLiteral("PDF"), QStringLiteral("Zapisz dokument jako PDF"),
              &TRyPreviewFrm::PdfButtonClick);
    addButton("Print1But", QStringLiteral("Drukuj stronę"), QStringLiteral("Drukuj stronę"),
              &TRyPreviewFrm::Print1ButClick);
    addButton("PrintBtn", QStringLiteral("&Drukuj"), QStringLiteral("Drukuj cały dokument"),
              &TRyPreviewFrm::PrintBtnClick);
    addButton("Zamknij", QStringLiteral("&Zamknij"), QString(), &TRyPreviewFrm::ZamknijClick);
    tools->addStretch();

    // sb_ scrolls sheet_, whose size place() sets; both take the teal palette, so the space around
    // the page is teal.
    sb_ = new QScrollArea(this);
    sb_->setObjectName(QStringLiteral("sb"));
    QPalette teal = sb_->palette();
    teal.setColor(QPalette::Window, kTeal);
    sb_->setPalette(teal);
    sb_->setBackgroundRole(QPalette::Window);
    sheet_ = new QWidget;
    sheet_->setAutoFillBackground(true);
    sheet_->setPalette(teal);
    paintBox_ = new PreviewPageArea(*this, sheet_);
    bottomPanel_ = new QWidget(sheet_);
    bottomPanel_->setObjectName(QStringLiteral("BottomPanel"));
    sb_->setWidget(sheet_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(sb_, 1);

    // Page 1 and the page-width zoom are set up here with the width the dialog has before it is
    // shown; preview() repeats the zoom once the window is up.
    showPreviewPage(1);
    Button2Click();
}

QToolButton* TRyPreviewFrm::addButton(const char* name, const QString& caption, const QString& hint,
                                      void (TRyPreviewFrm::*handler)()) {
    auto* button = new QToolButton(toolBar_);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    // Each button's clicked signal calls its slot on this dialog, and the button is parented to
    // and laid out in the toolbar.
    connect(button, &QToolButton::clicked, this, handler);
    toolBar_->layout()->addWidget(button);
    return button;
}

QRect TRyPreviewFrm::pageArea() const {
    return paintBox_->geometry();
}

QSize TRyPreviewFrm::scrollBoxSize() const {
    return sb_->viewport()->size();
}

void TRyPreviewFrm::showPreviewPage(int page) {
    const int count = engine_.pageCount();
    // Out-of-range pages leave the view unchanged, and so does every page when the engine has
    // none.
    if (page < 1 || page > count)
        return;
    engine_.selectPage(page);
    shown_ = page;
    stronaLabel_->setText(QStringLiteral("Strona %1 z %2").arg(page).arg(count));
    // With 3 pages, page 1 disables First and Prior, page 3 disables Next and Last, and page 2
    // enables all four.
    firstBtn_->setEnabled(page != 1);
    priorBtn_->setEnabled(page != 1);
    nextBtn_->setEnabled(page < count);
    lastBtn_->setEnabled(page < count);
    paintBox_->update();
}

void TRyPreviewFrm::paintPage(QPainter& painter, QSize area) const {
    painter.fillRect(QRect(QPoint(), area), Qt::white);
    painter.setPen(Qt::black);
    // The border is drawn one pixel in from the right and bottom so that it stays inside the
    // widget.
    painter.drawRect(QRect(QPoint(), area).adjusted(0, 0, -1, -1));
    const QRect target =
        previewTargetRect(area, engine_.printerOffset().x(), engine_.landscape(), extent_);
    // Replays the stored shown_ page number rather than the page selected in the engine.
    engine_.replay(shown_, painter, target);
}

void TRyPreviewFrm::place(const PageAreaPlacement& placement) {
    paintBox_->hide();
    paintBox_->setGeometry(placement.area);
    // The sheet is at least as wide as the viewport, so teal fills it. Its height ends
    // spacerHeight below the area: an area from y 40 that is 1470 high, with a spacer of 30, gives
    // a sheet 1540 high.
    const int width = std::max(placement.area.right() + 1, scrollBoxSize().width());
    bottomPanel_->setGeometry(0, placement.area.bottom() + 1, width, placement.spacerHeight);
    sheet_->resize(width, placement.area.bottom() + 1 + placement.spacerHeight);
    paintBox_->show();
}

void TRyPreviewFrm::FirstBtnClick() {
    showPreviewPage(1);
}

void TRyPreviewFrm::PriorBtnClick() {
    showPreviewPage(shown_ - 1);
}

void TRyPreviewFrm::NextBtnClick() {
    showPreviewPage(shown_ + 1);
}

void TRyPreviewFrm::LastBtnClick() {
    showPreviewPage(engine_.pageCount());
}

void TRyPreviewFrm::Button7Click() {
    place(wholePageZoom(scrollBoxSize(), engine_.pageSize()));
}

void TRyPreviewFrm::Button2Click() {
    place(pageWidthZoom(width(), toolBar_->height(), engine_.pageSize()));
}

void TRyPreviewFrm::SpeedButton1Click() {
    // Zoom steps start from the page area's current width, so repeated clicks compound: 1000,
    // 1200, 1440.
    place(zoomIn(pageArea().width(), scrollBoxSize(), engine_.pageSize()));
}

void TRyPreviewFrm::SpeedButton2Click() {
    place(zoomOut(pageArea().width(), scrollBoxSize(), engine_.pageSize()));
}

QImage TRyPreviewFrm::pagePicture() const {
    const QSize page = engine_.pageSize();
    // Logical units are hundredths of a millimetre, 2540 to the inch; a portrait page at 150 dpi
    // gives 1240 by 1753 pixels.
    const QSize pixels(page.width() * kClipboardDpi / 2540, page.height() * kClipboardDpi / 2540);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    engine_.replay(shown_, painter, QRectF(QPointF(), pixels));
    return image;
}

void TRyPreviewFrm::ClipButtonClick() {
    // Copies a bitmap of the shown page, not a vector picture.
    QApplication::clipboard()->setImage(pagePicture());
}

void TRyPreviewFrm::ZapiszBClick() {
    const QString path =
        chooseFile_(this, QStringLiteral("Pliki wmf (*.wmf)"), QStringLiteral("wmf"));
    if (path.isEmpty())
        return;
    // The page as a vector picture at its size in millimetres; a failed save is not reported.
    QPicture picture;
    QPainter painter(&picture);
    const QSize page = engine_.pageSize();
    engine_.replay(shown_, painter, QRectF(0, 0, page.width() / 100.0, page.height() / 100.0));
    painter.end();
    picture.save(path);
}

void TRyPreviewFrm::PdfButtonClick() {
    const QString path = chooseFile_(this, kPdfFilter, QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // A failed PDF is reported only when an error reporter was given; otherwise nothing is shown.
    const OutputResult written = engine_.writePdf(path);
    if (!written.ok && reportError_)
        reportError_(written.error);
}

OutputResult TRyPreviewFrm::printPages(int page) {
    // The toolbar and page area stay disabled for the whole job; the engine's betweenSheets_ lets
    // paint events through but not user input.
    toolBar_->setEnabled(false);
    paintBox_->setEnabled(false);
    const OutputResult result = engine_.printDocument(page, extent_);
    toolBar_->setEnabled(true);
    paintBox_->setEnabled(true);
    // Re-selects the shown page in the engine and refreshes the label, the buttons and the page
    // area after the job.
    showPreviewPage(shown_);
    if (!result.ok && reportError_)
        reportError_(result.error);
    return result;
}

void TRyPreviewFrm::Print1ButClick() {
    // Prints only the shown page; the window stays open whatever the result.
    printPages(shown_);
}

void TRyPreviewFrm::PrintBtnClick() {
    // Page 0 asks for every page. The dialog closes with kPrinted only when the job succeeded, and
    // it stays open after a reported failure.
    if (printPages(0).ok)
        done(kPrinted);
}

void TRyPreviewFrm::ZamknijClick() {
    // Closing is refused while a job runs, since the engine is still in use.
    if (!engine_.printing())
        done(kClosed);
}

void TRyPreviewFrm::reject() {
    // Escape and other rejects go through the same check instead of closing directly.
    ZamknijClick();
}

void TRyPreviewFrm::closeEvent(QCloseEvent* event) {
    if (engine_.printing()) {
        // A close from the window frame is ignored during a job, for the same reason.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace print
