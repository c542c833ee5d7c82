#pragma once
// The page of a document printout: the elements the user placed on the invoice options' sheet,
// the fixed sizes every document printout shares, the flow that pushes the elements below a
// long item table down, and the page break that repeats the heading on the next page.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "print/documents/print_setup.h"
#include "print/engine/ry_printer.h"
#include "sales/options/page_layout.h"

namespace print::documents {

using sales::Panel;

// A rectangle in page units with inclusive edges, as the elements are given.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Box movedDown(int dy) const { return {left, top + dy, right, bottom + dy}; }
    Box withTop(int y) const { return {left, y, right, y + height()}; }
    // Row `row` of `rows` equal rows.
    Box row(int row, int rows) const {
        const int h = height() / rows;
        return {left, top + row * h, right, top + (row + 1) * h};
    }
    bool operator==(const Box&) const = default;
};

// Sizes that follow from the short side of the sheet, so they are alike in both orientations.
struct LayoutValues {
    int baseFont = 40;
    int smallFont = 35;
    int amountFont = 52;
    int lineWidth = 46;
    int rowHeight = 420;
    int headerHeight = 693;
    int summaryRowHeight = 420;
    int summaryHeaderHeight = 630;
    int bottomLimit = 28200;
    ContentExtent extent{20050, 28200};

    static LayoutValues forPage(bool landscape);
};

Box elementBox(const sales::PageLayout& layout, Panel panel, int pageWidth);

class DocumentSheet {
  public:
    DocumentSheet(TRyPrinter& printer, const sales::PageLayout& layout);

    TRyPrinter& printer() { return printer_; }
    const LayoutValues& values() const { return values_; }
    bool shown(Panel panel) const { return layout_[panel].printed; }
    Box box(Panel panel) const { return elementBox(layout_, panel, printer_.pageSize().width()); }

    // Draws what every further page of a document repeats and gives the height below which
    // printing goes on there.
    void setPageHeading(std::function<int()> heading) { heading_ = std::move(heading); }
    // A new page with its heading; where printing continues on it.
    int breakPage();
    // `b` itself when it ends above the bottom limit, else the same height at the top of a
    // new page.
    Box fitted(const Box& b);

    // Each copy set starts the flow again from the designed places.
    void restartFlow() { shift_ = 0; }
    Box flowed(Panel panel) const { return box(panel).movedDown(shift_); }
    void flowedTo(Panel panel, int printedBottom) { shift_ = printedBottom - box(panel).bottom; }

    // Text and line styles of the printouts.
    void font(int size, bool bold);
    void line(int x1, int x2, int y);
    void text(const Box& b, int alignment, const QString& text);

    // Texts in `rows` equal rows of `b` starting at row `first`, blank texts skipped without
    // a gap; those with an index below `boldCount` bold.
    void rows(const Box& b, int rows, int first, const QStringList& texts, int alignment, int size,
              int boldCount = 0);

  private:
    TRyPrinter& printer_;
    const sales::PageLayout& layout_;
    LayoutValues values_;
    std::function<int()> heading_;
    int shift_ = 0;
};

// Lines of a multi-line text as the memos and names keep them (CR, LF or CR LF).
QStringList textLines(const QString& text);
// The company's or a counterparty's tax number as printed.
QString taxNumberText(const QString& number);
// The first `count` lines of a text, missing ones empty.
QStringList firstLines(const QStringList& lines, int count);

// "Strona n/m" on every page in the page-number element: m pages in each of `sets` sets.
void numberPages(DocumentSheet& sheet, int sets, bool always);

// The fixed last line of a printout when the options ask for it.
void printFooter(DocumentSheet& sheet);

// The first page of the printout, with the engine's origin and base font.
void startDocument(DocumentSheet& sheet, int originMargin);

// The original and its copies, each set from a new page and the designed places, with the
// footer the options ask for; then the page numbers of every set.
void printSets(DocumentSheet& sheet, const PrintSetup& setup,
               const std::function<void(int set)>& printSet);

void printLogo(DocumentSheet& sheet, const QImage& logo);

// The five column edges of a totals element.
std::array<int, 5> summaryEdges(const Box& b);

}  // namespace print::documents
