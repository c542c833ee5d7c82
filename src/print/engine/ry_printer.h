#pragma once
// The print engine every printout draws through. A printout records all its pages first, as
// vector pages in logical units of 0.01 mm on an A4 sheet, and only then previews, prints or
// writes them to PDF, so every output replays the same recording. Pages are numbered from 1;
// page 0 is an internal blank page. Every drawing operation adds the origin to its coordinates
// and draws on the current page; font, pen and brush belong to the page and start afresh on
// each new page (Arial, 6 quarter points, black; pen black, width 1, solid; no brush).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "print/engine/page_items.h"
#include "print/engine/print_geometry.h"
#include "print/engine/printer_device.h"
#include "print/engine/text_split.h"

class QIODevice;
class QPainter;
class QRectF;

namespace print {

// Horizontal alignment of the text operations.
enum Alignment { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

// The result of printing or writing a PDF: a failure carries the error text (for the printer,
// the platform's own words, which the program's error handler turns into its messages).
struct OutputResult {
    bool ok = true;
    QString error;
    static OutputResult failure(QString text) { return {false, std::move(text)}; }
};

// The text shown when a PDF file cannot be written.
inline const QString kPdfWriteFailed = QStringLiteral("Nie udało się zapisać pliku PDF.");

class TRyPrinter {
  public:
    // The printer is the caller's and must outlive the engine.
    TRyPrinter(PrinterDevice& printer, bool landscape);
    ~TRyPrinter();
    TRyPrinter(const TRyPrinter&) = delete;
    TRyPrinter& operator=(const TRyPrinter&) = delete;

    void setOrientation(bool landscape);
    bool landscape() const { return landscape_; }

    // Starts over: no pages but the internal one and page 1, which is current; origin (0, 0).
    void beginDocument(const QString& title);
    const QString& title() const { return title_; }
    QSize pageSize() const { return logicalPageSize(landscape_); }

    QSize printerResolution() const { return printer_.geometry().resolution; }
    QSize physicalPaperSize() const { return printer_.geometry().paperSize; }
    QSize printableSize() const { return printer_.geometry().printableSize; }
    // The printer's offset of the printable area in logical units, read by beginDocument.
    QPoint printerOffset() const { return printerOffset_; }

    // The origin lands `position` from the paper's edge, but never closer to the edge than the
    // printer's offset less `minimumMargin`.
    void setOriginX(int position, int minimumMargin);
    void setOriginY(int position, int minimumMargin);
    int originX() const { return origin_.x(); }
    int originY() const { return origin_.y(); }
    void shiftOriginX(int delta) { origin_.rx() += delta; }
    void shiftOriginY(int delta) { origin_.ry() += delta; }

    void useArial();
    void useCourier();
    void setFontSize(int quarterPoints);
    int fontSize() const;
    void boldOn();
    void boldOff();
    void setFontColor(const QColor& color);
    void setPenColor(const QColor& color);
    // Makes the brush solid in that colour until the page ends: boxes are filled with it and
    // text is drawn on it.
    void setBrushColor(const QColor& color);
    void setPenWidth(int width);
    void setPenStyle(int style);  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot
    void rotateText();
    void unrotateText();

    int textWidth(const QString& text) const;
    int lineHeight() const;
    // The widest of the text's lines separated by "|".
    int maxLineWidth(const QString& text) const;

    // One line with its top at y.
    void textAt(int x, int y, const QString& text);
    void textRightAt(int x, int y, const QString& text);
    void textCenteredAt(int x, int y, const QString& text);
    // Lines separated by "|", centred on the box's middle, the font shrunk until the widest fits.
    void textBox(int left, int top, int right, int bottom, int alignment, const QString& text);
    void textBoxUpper(int left, int top, int right, int bottom, int alignment, const QString& text,
                      bool upperCase);
    // A text too wide for the box is cut in two; the second half goes `lineStep` lower.
    void textBoxWrapped(int left, int top, int right, int bottom, int lineStep, int alignment,
                        const QString& text);
    // A table cell: one line, or two when it does not fit, shrinking the font.
    void textCell(int left, int top, int right, int bottom, int alignment, const QString& text);

    void drawLine(QPoint from, QPoint to);
    void horzLine(int x1, int x2, int y);
    void vertLine(int x, int y1, int y2);
    void frameRect(int left, int top, int right, int bottom);
    void fillBox(int left, int top, int right, int bottom);
    void dashedCircle(int centreX, int centreY, int radius);
    void drawPicture(int left, int top, int right, int bottom, const QImage& picture);

    // The slot of the new current page, or -1 once the document is finished.
    int newPage();
    int pageCount() const;
    int currentPage() const { return current_; }
    // Makes a recorded page current again, e.g. to write "page n of m" once all are known.
    void selectPage(int page);
    void finishDocument();
    bool finished() const { return finished_; }

    // What page `page` (1..pageCount) holds; empty for any other number.
    const PageItems& pageItems(int page) const;
    // Draws page `page` stretched into `target` of the painter's device.
    void replay(int page, QPainter& painter, const QRectF& target) const;

    // Prints page `page`, or every page for 0, on the printer. User input is held back while the
    // job runs; the user interface still repaints between sheets.
    OutputResult printDocument(int page, ContentExtent extent);
    bool printing() const { return printing_; }
    ContentExtent contentExtent() const { return extent_; }
    void setContentExtent(ContentExtent extent) { extent_ = extent; }
    // Runs between two sheets of a job instead of the pending events (for tests).
    void setBetweenSheets(std::function<void()> hook) { betweenSheets_ = std::move(hook); }

    // Writes the whole document to a PDF file with its text selectable. Nothing is left at
    // `path` when writing fails (an unwritable folder, a full disk).
    OutputResult writePdf(const QString& path);
    // The same onto an open device; the device's own write errors are its owner's to check.
    OutputResult writePdf(QIODevice& device);

  private:
    struct DrawState {
        FontSetting font;
        PenSetting pen;
        QColor brush;  // invalid: clear
    };
    struct Page {
        PageItems items;
        DrawState state;
    };

    bool canDraw() const;
    DrawState& state();
    const DrawState& state() const;
    void record(PageItem item);
    void placeText(int x, int y, int alignment, const QString& text);
    int originFor(int position, int minimumMargin, int offset) const;
    std::vector<int> pagesToPrint(int page) const;

    PrinterDevice& printer_;
    bool landscape_ = false;
    QString title_;
    std::vector<Page> pages_;
    int current_ = 0;
    bool finished_ = false;
    QPoint origin_;
    QPoint printerOffset_;
    FontSetting savedFont_;
    ContentExtent extent_;
    bool printing_ = false;
    std::function<void()> betweenSheets_;
};

}  // namespace print
