/*
 * Records drawing calls as per-page lists of items instead of drawing, then replays them for the
 * preview or a print job. beginDocument gives pages_ two entries, and slot 0 is never a page, so
 * page numbers are indices and pageCount is the size minus one. Each page keeps its own font, pen
 * and brush state, and a new page starts from the defaults. Drawing calls check canDraw, so
 * nothing is recorded before beginDocument or after finishDocument.
 */
#include "print/engine/ry_printer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "print/engine/page_replay.h"
#include "print/engine/text_metrics.h"

namespace print {
namespace {

// The floor, in quarter points, at which the shrinking loops stop.
constexpr int kSmallestShrunkSize = 3;

QStringList linesOf(const QString& text) {
    // A '|' separates lines; text without one is a single line, and empty text gives one empty
    // line.
    return text.split(QLatin1Char('|'));
}

// The hourglass for as long as a job runs, also when it fails.
class WaitCursor {
  public:
    // The cursor changes only when the application is a QGuiApplication, so a core-only
    // application runs without it.
    WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    bool shown_;
};

}  // namespace

TRyPrinter::TRyPrinter(PrinterDevice& printer, bool landscape)
    : printer_(printer),
      betweenSheets_([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }) {
    setOrientation(landscape);
}

TRyPrinter::~TRyPrinter() {
    // A job still running when the engine is destroyed is dropped.
    if (printing_)
        printer_.abortJob();
}

void TRyPrinter::setOrientation(bool landscape) {
    landscape_ = landscape;
    printer_.setLandscape(landscape);
}

void TRyPrinter::beginDocument(const QString& title) {
    title_ = title;
    pages_.clear();
    pages_.resize(2);
    current_ = 1;
    finished_ = false;
    origin_ = QPoint();
    // Read once per document, in the orientation that is current at this call.
    printerOffset_ = logicalPrinterOffset(printer_.geometry(), landscape_);
}

int TRyPrinter::originFor(int position, int minimumMargin, int offset) const {
    // With an offset of 423, position 1000 and margin 500 give 577 (1000 - 423). Position 0 and
    // margin 300 give 123 (423 - 300), since 0 + 300 does not pass the offset.
    return position + minimumMargin > offset ? position - offset : offset - minimumMargin;
}

void TRyPrinter::setOriginX(int position, int minimumMargin) {
    origin_.setX(originFor(position, minimumMargin, printerOffset_.x()));
}

void TRyPrinter::setOriginY(int position, int minimumMargin) {
    origin_.setY(originFor(position, minimumMargin, printerOffset_.y()));
}

TRyPrinter::DrawState& TRyPrinter::state() {
    return pages_[current_].state;
}

const TRyPrinter::DrawState& TRyPrinter::state() const {
    static const DrawState kBeforeAnyPage;
    // Before beginDocument the const reads see a default state, so fontSize and the text measures
    // work with no page.
    return pages_.empty() ? kBeforeAnyPage : pages_[current_].state;
}

bool TRyPrinter::canDraw() const {
    return !finished_ && !pages_.empty();
}

void TRyPrinter::record(PageItem item) {
    if (canDraw())
        pages_[current_].items.push_back(std::move(item));
}

void TRyPrinter::useArial() {
    if (canDraw())
        state().font.face = FontFace::Arial;
}

void TRyPrinter::useCourier() {
    if (canDraw())
        state().font.face = FontFace::CourierNew;
}

void TRyPrinter::setFontSize(int quarterPoints) {
    if (canDraw())
        state().font.size = quarterPoints;
}

int TRyPrinter::fontSize() const {
    return state().font.size;
}

void TRyPrinter::boldOn() {
    if (canDraw())
        state().font.bold = true;
}

void TRyPrinter::boldOff() {
    if (canDraw())
        state().font.bold = false;
}

void TRyPrinter::setFontColor(const QColor& color) {
    if (canDraw())
        state().font.color = color;
}

void TRyPrinter::setPenColor(const QColor& color) {
    if (canDraw())
        state().pen.color = color;
}

void TRyPrinter::setBrushColor(const QColor& color) {
    if (canDraw())
        state().brush = color;
}

void TRyPrinter::setPenWidth(int width) {
    if (canDraw())
        state().pen.width = width;
}

void TRyPrinter::setPenStyle(int style) {
    // Styles outside 0 to 3 are ignored.
    if (canDraw() && style >= 0 && style <= 3)
        state().pen.style = static_cast<PenStyle>(style);
}

void TRyPrinter::rotateText() {
    if (!canDraw())
        return;
    // The saved copy has rotated cleared, so unrotateText after rotateText restores an upright
    // font, even after two rotateText calls in a row.
    savedFont_ = state().font;
    savedFont_.rotated = false;
    state().font.rotated = true;
}

void TRyPrinter::unrotateText() {
    if (canDraw())
        state().font = savedFont_;
}

int TRyPrinter::textWidth(const QString& text) const {
    return print::textWidth(state().font, text);
}

int TRyPrinter::lineHeight() const {
    return print::lineHeight(state().font);
}

int TRyPrinter::maxLineWidth(const QString& text) const {
    if (text.isEmpty())
        return 0;
    int widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, textWidth(line));
    return widest;
}

void TRyPrinter::textAt(int x, int y, const QString& text) {
    if (!canDraw() || text.isEmpty())
        return;
    // The item keeps the font and brush current at this call, with the point moved by the origin.
    record(TextItem{QPoint(x, y) + origin_, text, state().font, state().brush});
}

void TRyPrinter::textRightAt(int x, int y, const QString& text) {
    textAt(x - textWidth(text), y, text);
}

void TRyPrinter::textCenteredAt(int x, int y, const QString& text) {
    textAt(x - textWidth(text) / 2, y, text);
}

void TRyPrinter::placeText(int x, int y, int alignment, const QString& text) {
    switch (alignment) {
        case kAlignLeft:
            textAt(x, y, text);
            break;
        case kAlignRight:
            textRightAt(x, y, text);
            break;
        case kAlignCenter:
            textCenteredAt(x, y, text);
            break;
        // Other alignment values draw nothing.
        default:
            break;
    }
}

void TRyPrinter::textBox(int left, int top, int right, int bottom, int alignment,
                         const QString& text) {
    if (right <= left || !canDraw())
        return;
    // The size at entry is restored after the last line, so the shrinking applies to this box
    // only.
    const int size = fontSize();
    // The "x" after the last line keeps a margin inside the box.
    while (maxLineWidth(text + QLatin1Char('x')) > right - left && fontSize() > kSmallestShrunkSize)
        setFontSize(fontSize() - 1);
    const int margin = textWidth(QStringLiteral("x")) / 2;
    const QStringList lines = linesOf(text);
    const double n = lines.size();
    for (int k = 0; k < lines.size(); ++k) {
        // Lines are 0.9 line heights apart, centred on the box's middle less 2. For top 0, bottom
        // 1000, line height 400 and one line: y = (1000 - 400 * 0.5 * 1.8) * 0.5 - 2 = 318.
        const int y =
            static_cast<int>(((top + bottom) - lineHeight() * (n * 0.5 - k) * 1.8) * 0.5 - 2);
        // x is the anchor that placeText aligns to: the margin-inset left or right edge, or the
        // centre.
        const int x = alignment == kAlignLeft    ? left + margin
                      : alignment == kAlignRight ? right - margin
                                                 : (left + right) / 2;
        placeText(x, y, alignment, lines[k]);
    }
    setFontSize(size);
}

void TRyPrinter::textBoxUpper(int left, int top, int right, int bottom, int alignment,
                              const QString& text, bool upperCase) {
    textBox(left, top, right, bottom, alignment, upperCase ? text.toUpper() : text);
}

void TRyPrinter::textBoxWrapped(int left, int top, int right, int bottom, int lineStep,
                                int alignment, const QString& text) {
    if (right <= left)
        return;
    // Text wider than the box less half an x is split in two, and the second half is drawn in a
    // box lineStep lower. Each half can still shrink inside textBox.
    if (right - left - textWidth(QStringLiteral("x")) / 2 < textWidth(text)) {
        const SplitText halves = splitNearMiddle(text);
        textBox(left, top, right, bottom, alignment, halves.first);
        textBox(left, top + lineStep, right, bottom + lineStep, alignment, halves.second);
    } else {
        textBox(left, top, right, bottom, alignment, text);
    }
}

void TRyPrinter::textCell(int left, int top, int right, int bottom, int alignment,
                          const QString& text) {
    if (left >= right || !canDraw())
        return;
    const int size = fontSize();
    const int margin = textWidth(QStringLiteral(".")) / 2;
    const int available = right - left - margin;
    // One word cannot be cut well: a quarter point smaller may let it fit whole.
    if (available < textWidth(text) && !text.contains(QLatin1Char(' ')) && size > 1)
        setFontSize(size - 1);
    const int x = alignment == kAlignLeft    ? left + margin
                  : alignment == kAlignRight ? right - margin
                                             : (left + right) / 2;
    if (available < textWidth(text)) {
        const SplitText halves = splitNearMiddle(text);
        // Both halves shrink together, one quarter point per pass, until each fits or the floor is
        // reached.
        while ((textWidth(halves.first) > available || textWidth(halves.second) > available) &&
               fontSize() > kSmallestShrunkSize)
            setFontSize(fontSize() - 1);
        // The halves sit about a line apart around the middle. For top 0, bottom 1000 and line
        // height 400 they start at 100 and 480, while unsplit text starts at 300.
        placeText(x, static_cast<int>((top + bottom - 2 * lineHeight()) * 0.5), alignment,
                  halves.first);
        placeText(x, static_cast<int>((top + bottom - 0.1 * lineHeight()) * 0.5), alignment,
                  halves.second);
    } else {
        placeText(x, static_cast<int>((top + bottom - lineHeight()) * 0.5), alignment, text);
    }
    setFontSize(size);
}

void TRyPrinter::drawLine(QPoint from, QPoint to) {
    if (canDraw())
        record(LineItem{from + origin_, to + origin_, state().pen});
}

void TRyPrinter::horzLine(int x1, int x2, int y) {
    drawLine(QPoint(x1, y), QPoint(x2, y));
}

void TRyPrinter::vertLine(int x, int y1, int y2) {
    drawLine(QPoint(x, y1), QPoint(x, y2));
}

void TRyPrinter::frameRect(int left, int top, int right, int bottom) {
    if (!canDraw())
        return;
    record(RectItem{QRect(QPoint(left, top) + origin_, QSize(right - left, bottom - top)), true,
                    state().pen, state().brush});
}

void TRyPrinter::fillBox(int left, int top, int right, int bottom) {
    // With a clear brush there is nothing to fill with.
    if (!canDraw() || !state().brush.isValid())
        return;
    record(RectItem{QRect(QPoint(left, top) + origin_, QSize(right - left, bottom - top)), false,
                    state().pen, state().brush});
}

void TRyPrinter::dashedCircle(int centreX, int centreY, int radius) {
    // x uses sin and y uses cos, so angle 0 lies at (centreX, centreY + radius). There are 18
    // chords, one starting every 20 degrees, and each spans 2π/44, about 8.2 degrees, leaving gaps
    // between them.
    const auto pointAt = [&](double angle) {
        return QPoint(centreX + static_cast<int>(radius * std::sin(angle)),
                      centreY + static_cast<int>(radius * std::cos(angle)));
    };
    constexpr int kDashes = 18;
    for (int i = 0; i < kDashes; ++i) {
        const double a = i * std::numbers::pi / 9;
        drawLine(pointAt(a), pointAt(a + 2 * std::numbers::pi / 44));
    }
}

void TRyPrinter::drawPicture(int left, int top, int right, int bottom, const QImage& picture) {
    if (!canDraw() || picture.isNull())
        return;
    record(PictureItem{QRect(QPoint(left, top) + origin_, QSize(right - left, bottom - top)),
                       picture});
}

int TRyPrinter::newPage() {
    // Returns -1 before beginDocument or after finishDocument. Otherwise it returns the new page's
    // number; that page becomes current, with a default draw state.
    if (finished_ || pages_.empty())
        return -1;
    pages_.emplace_back();
    current_ = static_cast<int>(pages_.size()) - 1;
    return current_;
}

int TRyPrinter::pageCount() const {
    // 0 before beginDocument, while pages_ is empty.
    return std::max(0, static_cast<int>(pages_.size()) - 1);
}

void TRyPrinter::selectPage(int page) {
    if (page >= 1 && page <= pageCount())
        current_ = page;
}

void TRyPrinter::finishDocument() {
    finished_ = true;
}

const PageItems& TRyPrinter::pageItems(int page) const {
    static const PageItems kNone;
    // Out-of-range pages replay as an empty list.
    return page >= 1 && page <= pageCount() ? pages_[page].items : kNone;
}

void TRyPrinter::replay(int page, QPainter& painter, const QRectF& target) const {
    replayPage(pageItems(page), pageSize(), painter, target);
}

std::vector<int> TRyPrinter::pagesToPrint(int page) const {
    // With 3 pages, 0 gives 1, 2, 3; 2 gives just 2; and 5 gives none.
    std::vector<int> pages;
    if (page == 0) {
        for (int p = 1; p <= pageCount(); ++p)
            pages.push_back(p);
    } else if (page >= 1 && page <= pageCount()) {
        pages.push_back(page);
    }
    return pages;
}

OutputResult TRyPrinter::printDocument(int page, ContentExtent extent) {
    // One job at a time: a second one started from the user interface between two sheets of
    // the first would interleave their sheets.
    if (printing_)
        return OutputResult::failure(kPrinterNotSupportedError);
    // Finishing here stops further recording, so the pages cannot change while they print.
    finishDocument();
    extent_ = extent;
    const std::vector<int> pages = pagesToPrint(page);
    // Declared before the job starts, so every later exit restores the cursor.
    const WaitCursor wait;
    printing_ = true;
    // Each failure after the job flag is set aborts the device job and clears the flag.
    const auto fail = [this](const PrinterError& error) {
        printer_.abortJob();
        printing_ = false;
        return OutputResult::failure(error);
    };
    if (const PrinterError error = printer_.beginJob(title_); !error.isEmpty())
        return fail(error);
    // One target rectangle serves every sheet; it is read once the job has begun.
    const QRect target = printTargetRect(printer_.geometry(), landscape_, extent_);
    for (size_t i = 0; i < pages.size(); ++i) {
        replay(pages[i], printer_.painter(), target);
        // There is no new sheet after the last page, so N pages use N - 1 newSheet calls.
        if (i + 1 == pages.size())
            break;
        if (const PrinterError error = printer_.newSheet(); !error.isEmpty())
            return fail(error);
        if (betweenSheets_)
            betweenSheets_();
    }
    // A failing endJob clears the flag without calling abortJob. With no pages chosen, the job
    // still begins and ends with nothing replayed.
    const PrinterError error = printer_.endJob();
    printing_ = false;
    if (!error.isEmpty())
        return OutputResult::failure(error);
    return {};
}

}  // namespace print
