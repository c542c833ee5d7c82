/*
 * Lays out and draws the item table of a document printout. columnSpans turns a column layout into
 * horizontal spans across the table element, and cellText picks each cell's text from a RowValues.
 * ItemTable draws the header, the rows and a closing rule through the DocumentSheet. print drives
 * the rest: it draws the header, then each row, and whenever a row would pass the layout's bottom
 * limit it asks the sheet for a page break and redraws the header on the new page. Each drawing
 * method takes a top coordinate and returns the bottom it reached, so calls chain down the page.
 */
#include "print/documents/item_table.h"

#include <cmath>

namespace print::documents {

using columns::ColumnKind;
using columns::ExtraContent;

namespace {

// Set before each row's text is drawn, so the grid lines drawn after the text use it too.
constexpr int kRowPenWidth = 5;
// The vertical grid lines of a row run this far past the row's bottom, in the layout's own
// coordinate units.
constexpr int kGridOverhang = 100;

// Maps the content chosen for an extra column to the matching row field; Empty, or any value the
// switch does not list, gives an empty string.
QString extraText(ExtraContent content, const RowValues& row) {
    switch (content) {
        case ExtraContent::Symbol:
            return row.symbol;
        case ExtraContent::Group:
            return row.group;
        case ExtraContent::Discount:
            return row.discount;
        case ExtraContent::PriceBeforeDiscount:
            return row.priceBeforeDiscount;
        case ExtraContent::Barcode:
            return row.barcode;
        case ExtraContent::Remarks:
            return row.remarks;
        case ExtraContent::Empty:
            break;
    }
    return {};
}

}  // namespace

// For GoodsName only the first name line is returned, and value(0) gives an empty string when the
// list is empty; row() draws every name line of that column itself and does not call this for it.
QString cellText(const columns::TKolumna& column, const RowValues& row) {
    switch (column.kind) {
        case ColumnKind::LineNumber:
            return row.lineNumber;
        case ColumnKind::Extra1:
        case ColumnKind::Extra2:
        case ColumnKind::Extra3:
            return extraText(column.content, row);
        case ColumnKind::GoodsName:
            return row.nameLines.value(0);
        case ColumnKind::Classification:
            return row.classification;
        case ColumnKind::Quantity:
            return row.quantity;
        case ColumnKind::Unit:
            return row.unit;
        case ColumnKind::UnitPrice:
            return row.unitPrice;
        case ColumnKind::NetValue:
            return row.net;
        case ColumnKind::VatRate:
            return row.rate;
        case ColumnKind::VatAmount:
            return row.vat;
        case ColumnKind::GrossValue:
            return row.gross;
    }
    return {};
}

// Each printed column ends at x + round(width × tableWidth / 180); with tableWidth 1800, a column
// of width 30 spans 300 units. Hidden or zero-width columns take no room, so the next column
// starts where the last one ended. Each span is rounded on its own, so the spans together may
// differ from tableWidth by a few units. Spans point at the layout's own elements, so the layout
// must outlive them.
std::vector<ColumnSpan> columnSpans(const columns::ColumnLayout& layout, int left, int tableWidth) {
    std::vector<ColumnSpan> spans;
    int x = left;
    for (const columns::TKolumna& column : layout) {
        if (!column.printed() || column.width <= 0)
            continue;
        const int right = x + static_cast<int>(std::nearbyint(
                                  column.width * static_cast<double>(tableWidth) / 180.0));
        spans.push_back({x, right, &column});
        x = right;
    }
    return spans;
}

// The spans are computed once, from the element's left edge and width; the layout must outlive the
// table because the spans point into it.
ItemTable::ItemTable(DocumentSheet& sheet, const columns::ColumnLayout& layout, const Box& element,
                     bool grid)
    : sheet_(sheet), spans_(columnSpans(layout, element.left, element.width())), grid_(grid) {}

// With no printed column both edges are 0.
int ItemTable::leftEdge() const {
    return spans_.empty() ? 0 : spans_.front().left;
}

int ItemTable::rightEdge() const {
    return spans_.empty() ? 0 : spans_.back().right;
}

// Titles are drawn small and bold. A title of two or more lines is split over the upper and lower
// halves of the header height, and only its first two lines are drawn. A rule across the whole
// table closes the header, and its y is returned.
int ItemTable::header(int top) {
    TRyPrinter& pr = sheet_.printer();
    const LayoutValues& v = sheet_.values();
    const int bottom = top + v.headerHeight;
    sheet_.font(v.smallFont, true);
    for (const ColumnSpan& s : spans_) {
        const QStringList lines = textLines(s.column->title);
        const int alignment = static_cast<int>(s.column->titleAlignment);
        if (lines.size() > 1) {
            const int middle = top + v.headerHeight / 2;
            pr.textBox(s.left, top, s.right, middle, alignment, lines[0]);
            pr.textBox(s.left, middle, s.right, bottom, alignment, lines[1]);
        } else {
            pr.textBox(s.left, top, s.right, bottom, alignment, lines.value(0));
        }
    }
    sheet_.line(leftEdge(), rightEdge(), bottom);
    return bottom;
}

// The row is rowHeight times the number of name lines, at least one: three name lines with
// rowHeight 40 give a bottom 120 below top. Every column other than the goods name is drawn only
// in the first row slot.
int ItemTable::row(int top, const RowValues& values) {
    TRyPrinter& pr = sheet_.printer();
    const LayoutValues& v = sheet_.values();
    const int lines = std::max<int>(1, static_cast<int>(values.nameLines.size()));
    const int bottom = top + v.rowHeight * lines;
    sheet_.font(v.smallFont, false);
    pr.setPenWidth(kRowPenWidth);
    for (const ColumnSpan& s : spans_) {
        const int alignment = static_cast<int>(s.column->dataAlignment);
        if (s.column->kind == ColumnKind::GoodsName) {
            for (int i = 0; i < lines; ++i)
                pr.textBox(s.left, top + i * v.rowHeight, s.right, top + (i + 1) * v.rowHeight,
                           alignment, values.nameLines.value(i));
        } else {
            pr.textBox(s.left, top, s.right, top + v.rowHeight, alignment,
                       cellText(*s.column, values));
        }
    }
    // Without spans there would be no edges to draw.
    if (grid_ && !spans_.empty()) {
        pr.vertLine(leftEdge(), top, bottom + kGridOverhang);
        for (const ColumnSpan& s : spans_)
            pr.vertLine(s.right, top, bottom + kGridOverhang);
    }
    return bottom;
}

// Before each row its full height is checked against the bottom limit; if it does not fit, the
// page breaks and the header is redrawn at the top the break returns. A row taller than a whole
// page is still drawn after the break. The closing rule lies a fifth of rowHeight below the last
// row (8 units for rowHeight 40), and its y is returned.
int ItemTable::print(int top, const std::vector<RowValues>& rows) {
    const LayoutValues& v = sheet_.values();
    int y = header(top);
    for (const RowValues& r : rows) {
        const int height = v.rowHeight * std::max<int>(1, static_cast<int>(r.nameLines.size()));
        if (y + height > v.bottomLimit)
            y = header(sheet_.breakPage());
        y = row(y, r);
    }
    const int closing = y + v.rowHeight / 5;
    sheet_.line(leftEdge(), rightEdge(), closing);
    return closing;
}

}  // namespace print::documents
