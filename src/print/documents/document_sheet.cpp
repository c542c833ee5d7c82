/*
 * Implements the shared page of document printouts. The fixed sizes follow from a short side of
 * 21000 page units, and element boxes are scaled from the layout's sheet to the printer's page
 * width. DocumentSheet draws through the TRyPrinter and keeps a vertical shift, the flow, that
 * pushes elements below a long table down. It breaks pages with a repeated heading. The free
 * functions start the document, print the original and copy sets, number the pages per set and
 * draw the footer, logo and totals column edges.
 */
#include "print/documents/document_sheet.h"

#include <QRegularExpression>

#include <cmath>

namespace print::documents {

namespace {

constexpr int kShortSide = 21000;

int roundHalfEven(double x) {
    // Under the default rounding mode nearbyint rounds halves to even; 21000 × 0.033 gives 693.
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace

LayoutValues LayoutValues::forPage(bool landscape) {
    LayoutValues v;
    // Integer division: 21000/520 is 40 and 21000/600 is 35, while 21000 × 0.0025 = 52.5 truncates
    // to 52.
    v.baseFont = kShortSide / 520;
    v.smallFont = kShortSide / 600;
    v.amountFont = static_cast<int>(kShortSide * 0.0025);
    v.lineWidth = kShortSide / 450;
    v.rowHeight = roundHalfEven(kShortSide * 0.02);
    v.headerHeight = roundHalfEven(kShortSide * 0.033);
    v.summaryRowHeight = roundHalfEven(kShortSide * 0.02);
    v.summaryHeaderHeight = roundHalfEven(kShortSide * 0.03);
    // The bottom limit is 20000 in landscape and 28200 in portrait.
    v.bottomLimit = landscape ? 21000 - 1000 : 29700 - 1500;
    v.extent = landscape ? ContentExtent{21000 - 1000, 29700 - 1340}
                         : ContentExtent{21000 - 950, 29700 - 1500};
    return v;
}

Box elementBox(const sales::PageLayout& layout, Panel panel, int pageWidth) {
    const sales::PanelPlace& place = layout[panel];
    const sales::PanelInfo& info = sales::panelInfo(panel);
    const auto scaled = [pageWidth](int mm) {
        // Computed in 64 bits so that width times millimetres cannot overflow int; the right and
        // bottom edges use size − 1 because the edges are inclusive.
        return static_cast<int>(static_cast<qint64>(pageWidth) * mm / sales::kPageWidth);
    };
    return {scaled(place.left), scaled(place.top), scaled(place.left + info.width - 1),
            scaled(place.top + info.height - 1)};
}

DocumentSheet::DocumentSheet(TRyPrinter& printer, const sales::PageLayout& layout)
    : printer_(printer), layout_(layout), values_(LayoutValues::forPage(printer.landscape())) {}

int DocumentSheet::breakPage() {
    printer_.newPage();
    printer_.useArial();
    font(values_.baseFont, false);
    // Without a heading, printing continues at 0, the top of the new page.
    return heading_ ? heading_() : 0;
}

Box DocumentSheet::fitted(const Box& b) {
    // A box ending exactly at the limit still stays on the page.
    if (b.bottom <= values_.bottomLimit)
        return b;
    return b.withTop(breakPage());
}

void DocumentSheet::font(int size, bool bold) {
    printer_.setFontSize(size);
    if (bold)
        printer_.boldOn();
    else
        printer_.boldOff();
}

void DocumentSheet::line(int x1, int x2, int y) {
    printer_.setPenWidth(values_.lineWidth);
    printer_.horzLine(x1, x2, y);
}

void DocumentSheet::text(const Box& b, int alignment, const QString& text) {
    printer_.textBox(b.left, b.top, b.right, b.bottom, alignment, text);
}

void DocumentSheet::rows(const Box& b, int rows, int first, const QStringList& texts, int alignment,
                         int size, int boldCount) {
    int row = first;
    // Only texts actually printed use up rows; once the rows run out, the remaining texts are
    // dropped.
    for (int i = 0; i < texts.size() && row < rows; ++i) {
        if (texts[i].trimmed().isEmpty())
            continue;
        font(size, i < boldCount);
        // Row height is integer-divided, so a 420-high box in 3 rows gives 140 per row.
        const Box r = b.row(row++, rows);
        printer_.textBox(r.left, r.top, r.right, r.bottom, alignment, texts[i]);
    }
}

QStringList textLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

QString taxNumberText(const QString& number) {
    // Digit-led numbers of four or more characters get the prefix, e.g. "1234567890" prints as
    // "NIP: 1234567890", while "PL12" stays as it is; an empty number prints just "NIP: ".
    const bool prefixed =
        number.isEmpty() || (number.size() >= 4 && number[0].isDigit() && number[1].isDigit());
    return prefixed ? QStringLiteral("NIP: ") + number : number;
}

QStringList firstLines(const QStringList& lines, int count) {
    QStringList out = lines.mid(0, count);
    while (out.size() < count)
        out << QString();
    return out;
}

void numberPages(DocumentSheet& sheet, int sets, bool always) {
    TRyPrinter& pr = sheet.printer();
    const int pages = pr.pageCount();
    // Nothing is numbered when there are no sets or pages, or, unless always is set, when every
    // set fits on one page.
    if (sets <= 0 || pages <= 0 || (!always && sets >= pages))
        return;
    // Assumes equal sets: 6 pages in 3 sets give 2 per set, so page 5 shows "Strona 1/2".
    const int perSet = pages / sets;
    if (perSet <= 0)
        return;
    const Box b = sheet.box(Panel::Strona);
    for (int p = 1; p <= pages; ++p) {
        pr.selectPage(p);
        sheet.font(sheet.values().baseFont, false);
        pr.textBox(b.left, b.top, b.right, b.bottom, kAlignRight,
                   QStringLiteral("Strona %1/%2").arg((p - 1) % perSet + 1).arg(perSet));
    }
}

void printFooter(DocumentSheet& sheet) {
    const int y = sheet.values().bottomLimit;
    // The footer sits just below the bottom limit in a fixed small font, outside the flow.
    sheet.font(20, false);
    sheet.printer().textBox(1000, y, 20000, y + 100, kAlignLeft,
                            QStringLiteral("Wydrukowano programem Rolvan M"));
}

void startDocument(DocumentSheet& sheet, int originMargin) {
    TRyPrinter& pr = sheet.printer();
    pr.beginDocument(QStringLiteral("Dokument programu Rolvan"));
    pr.setOriginY(0, originMargin);
    pr.setOriginX(0, originMargin);
    pr.useArial();
    sheet.font(sheet.values().baseFont, false);
}

void printSets(DocumentSheet& sheet, const PrintSetup& setup,
               const std::function<void(int set)>& printSet) {
    // The original plus copies sets; set 0 goes on the page startDocument already opened.
    const int sets = setup.copies + 1;
    for (int set = 0; set < sets; ++set) {
        if (set > 0) {
            sheet.printer().newPage();
            sheet.printer().useArial();
            sheet.font(sheet.values().baseFont, false);
        }
        // Each set starts again from the designed places rather than where the last set's flow
        // ended.
        sheet.restartFlow();
        printSet(set);
        if (setup.options.printProgramInfo)
            printFooter(sheet);
    }
    // Numbering comes last, because only now is the total page count known.
    numberPages(sheet, sets, setup.options.pageNumberAlways);
}

void printLogo(DocumentSheet& sheet, const QImage& logo) {
    if (!sheet.shown(Panel::Logo) || logo.isNull())
        return;
    const Box b = sheet.box(Panel::Logo);
    sheet.printer().drawPicture(b.left, b.top, b.right, b.bottom, logo);
}

std::array<int, 5> summaryEdges(const Box& b) {
    // Fractions of the width, so a box from 0 to 1000 gets edges 0, 310, 550, 750 and 1000.
    static constexpr std::array<double, 5> kShares{0, 0.31, 0.55, 0.75, 1.0};
    std::array<int, 5> e{};
    for (size_t i = 0; i < e.size(); ++i)
        e[i] = b.left + static_cast<int>(std::nearbyint(b.width() * kShares[i]));
    return e;
}

}  // namespace print::documents
