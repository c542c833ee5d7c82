/*
 * Loads the cash register's receipts and payments for a period from kasabank and draws them as a
 * ruled, paginated cash report through TRyPrinter. loadCashReport fills a CashReport with rows
 * plus opening and closing balances. drawCashReport passes it to ReportDrawing, which keeps a
 * running y position and row number, starts every page with the company block, title and table
 * header, and totals receipts and payments as rows are drawn. It then adds a summary block and
 * finally goes back to write page numbers on every page. counterpartyLines wraps names for the
 * Kontrahent column and decides how tall each row is.
 */
#include "print/cash/cash_report.h"

#include <array>

#include "cashbank/ledger.h"
#include "common/amounts.h"
#include "common/dates.h"
#include "engine/table.h"
#include "print/engine/ry_printer.h"
#include "shell/company/company_data.h"

namespace print::cash {

namespace {

// Indexed by month - 1. QStringList::value gives an empty string for a month outside 1..12.
const QStringList kMonthNames = {
    QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
    QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
    QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
    QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};

// Column borders: "L.p.", "Data", "Numer", "Kontrahent", "Tytuł", "Przychód", "Rozchód",
// "Stan kasy", and the right edge.
enum Border { kLp, kData, kNumer, kKontrahent, kTytul, kPrzychod, kRozchod, kStan, kEdge };
// Portrait x positions of the column borders. In landscape each is multiplied by kLandscapeScale,
// so 9500 becomes 13435.
constexpr std::array<int, 9> kPortraitBorders = {500,   1200,  2500,  4400, 9500,
                                                 12500, 14500, 16500, 18500};
constexpr double kLandscapeScale = 1.414214;
constexpr int kPageNumberLeft = 7500;
constexpr int kBigFont = 40;

// Computed once per drawing from the printer's orientation and page size.
struct Layout {
    std::array<int, 9> borders;
    int headerHeight;
    // Height of one table row: 440 in portrait, 622 in landscape.
    int r;
    int fontSize;
    int bottom;

    explicit Layout(const TRyPrinter& pr) {
        const bool landscape = pr.landscape();
        const auto scaled = [&](int portrait) {
            return landscape ? static_cast<int>(portrait * kLandscapeScale) : portrait;
        };
        for (size_t i = 0; i < borders.size(); ++i)
            borders[i] = scaled(kPortraitBorders[i]);
        headerHeight = scaled(900);
        r = scaled(440);
        // Font size follows page width, so a width of 21000 gives 24.
        fontSize = pr.pageSize().width() / 850;
        bottom = pr.pageSize().height() - 2200;
    }
    // Column c lies between borders c and c + 1, so kEdge is valid only as a right edge.
    int left(int column) const { return borders[column]; }
    int right(int column) const { return borders[column + 1]; }
};

class ReportDrawing {
  public:
    ReportDrawing(TRyPrinter& pr, const CashReport& report, const CompanyBlock& company,
                  const QString& periodText, int firstNumber)
        : pr_(pr),
          lay_(pr),
          report_(report),
          company_(company),
          period_(periodText),
          number_(firstNumber) {}

    void draw() {
        // Set the origin once before the first page is drawn.
        pr_.setOriginY(1000, 1000);
        pr_.setOriginX(1500, 1000);
        pageHead();
        // The "Stan poprzedni" row appears only when there are entries. An empty report shows the
        // "Brak pozycji" line in its title instead.
        if (!report_.entries.isEmpty())
            y_ += openingRow();
        for (const ReportEntry& e : report_.entries) {
            // Breaks to a new page, with a fresh header, when one more row height would pass the
            // bottom limit.
            if (y_ + lay_.r > lay_.bottom)
                nextPage();
            y_ += entryRow(e);
        }
        pr_.setPenWidth(70);
        pr_.horzLine(lay_.left(kLp), lay_.borders[kEdge], y_);
        // Keeps at least six row heights free for the summary. Otherwise the summary starts on a
        // new page under a new header.
        if (y_ + 6 * lay_.r > lay_.bottom)
            nextPage();
        summary();
        // Page numbers come last because the total page count is known only once everything is
        // drawn.
        pageNumbers();
    }

  private:
    void nextPage() {
        pr_.newPage();
        pageHead();
    }

    void pageHead() {
        drawCompanyBlock(pr_, company_);
        // titleBlock returns the bottom of its text (500 or 1000), so the table header starts at
        // 2500 or 3000.
        y_ = titleBlock() + 2000;
        tableHeader();
        y_ += lay_.headerHeight;
    }

    int titleBlock() {
        const int edge = lay_.borders[kEdge];
        pr_.setFontSize(50);
        pr_.boldOn();
        pr_.textBox(5000, 0, edge, 500, kAlignLeft, QStringLiteral("Raport kasowy "));
        pr_.setFontSize(38);
        pr_.boldOff();
        pr_.textBox(5000, 500, edge, 1000, kAlignLeft, period_);
        if (!report_.entries.isEmpty())
            return 500;
        pr_.textBox(5000, 1000, edge, 1400, kAlignLeft,
                    QStringLiteral("Brak pozycji w wybranym okresie"));
        return 1000;
    }

    void tableFont(bool bold = false) {
        pr_.setFontSize(lay_.fontSize);
        bold ? pr_.boldOn() : pr_.boldOff();
    }

    // Draws all nine borders from y_ down by the given height, which can be taller than one row.
    void verticals(int height) {
        pr_.setPenWidth(3);
        for (int x : lay_.borders)
            pr_.vertLine(x, y_, y_ + height);
    }

    void cell(int column, int alignment, const QString& text, int height) {
        pr_.textBox(lay_.left(column), y_, lay_.right(column), y_ + height, alignment, text);
    }

    void tableHeader() {
        tableFont();
        const int h = lay_.headerHeight;
        pr_.setPenWidth(70);
        pr_.horzLine(lay_.left(kLp), lay_.borders[kEdge], y_);
        pr_.horzLine(lay_.left(kLp), lay_.borders[kEdge], y_ + h);
        verticals(h);
        static const QStringList captions = {
            QStringLiteral("L.p."),       QStringLiteral("Data"),     QStringLiteral("Numer"),
            QStringLiteral("Kontrahent"), QStringLiteral("Tytuł"),    QStringLiteral("Przychód"),
            QStringLiteral("Rozchód"),    QStringLiteral("Stan kasy")};
        for (int c = 0; c < captions.size(); ++c)
            cell(c, kAlignCenter, captions.at(c), h);
    }

    int openingRow() {
        tableFont();
        // The opening row takes a number of its own, so the first entry is numbered firstNumber +
        // 1.
        cell(kLp, kAlignCenter, QString::number(number_++), lay_.r);
        cell(kTytul, kAlignLeft, QStringLiteral("Stan poprzedni"), lay_.r);
        cell(kStan, kAlignRight, common::formatAmount(report_.opening), lay_.r);
        verticals(lay_.r);
        return lay_.r;
    }

    int entryRow(const ReportEntry& e) {
        const int r = lay_.r;
        tableFont();
        pr_.setPenWidth(3);
        cell(kLp, kAlignCenter, QString::number(number_++), r);
        cell(kData, kAlignCenter, common::formatDate(e.date), r);
        cell(kNumer, kAlignCenter, e.kind + QLatin1Char(' ') + e.numer, r);
        // The counterparty is drawn first because its height, one to two rows, sets how tall the
        // verticals are. The other cells stay one row high.
        const int height = counterpartyCell(e.counterparty);
        cell(kTytul, kAlignLeft, e.title, r);
        // Any kind other than "KP" is drawn and summed as a payment.
        const bool receipt = e.kind == QStringLiteral("KP");
        cell(receipt ? kPrzychod : kRozchod, kAlignRight, common::formatAmount(e.amount), r);
        (receipt ? receipts_ : payments_) += e.amount;
        (receipt ? receipts_ : payments_) = (receipt ? receipts_ : payments_).roundedToGrosze();
        cell(kStan, kAlignRight, common::formatAmount(e.balanceAfter), r);
        verticals(height);
        return height;
    }

    // Up to three lines of the name; the row grows to hold the second and third.
    int counterpartyCell(const QString& name) {
        const int r = lay_.r;
        const int l = lay_.left(kKontrahent);
        const int rt = lay_.right(kKontrahent);
        const QStringList lines = counterpartyLines(pr_, name, rt - l);
        if (lines.isEmpty())
            return r;
        pr_.textBox(l, y_, rt, y_ + r, kAlignLeft, lines.at(0));
        if (lines.size() < 2)
            return r;
        pr_.textBox(l, y_ + r / 2, rt, y_ + r + 2 * r / 3, kAlignLeft, lines.at(1));
        if (lines.size() < 3)
            return r + r / 2;
        pr_.textBox(l, y_ + r + r / 3, rt, y_ + 2 * r - 30, kAlignLeft, lines.at(2));
        return 2 * r;
    }

    void summaryRow(int row, const QString& caption, const QString& receipts, int receiptAlign,
                    const QString& payments, int paymentAlign) {
        // Summary rows stack one row height apart below y_.
        const int top = y_ + row * lay_.r;
        const int bottom = top + lay_.r;
        pr_.textBox(lay_.left(kTytul), top, lay_.right(kTytul), bottom, kAlignLeft, caption);
        pr_.textBox(lay_.left(kPrzychod), top, lay_.right(kPrzychod), bottom, receiptAlign,
                    receipts);
        pr_.textBox(lay_.left(kRozchod), top, lay_.right(kRozchod), bottom, paymentAlign, payments);
    }

    void summary() {
        const int r = lay_.r;
        pr_.setPenWidth(3);
        pr_.horzLine(lay_.left(kLp), lay_.borders[kEdge], y_);
        for (int k = 1; k <= 4; ++k)
            pr_.horzLine(lay_.left(kTytul), lay_.left(kStan), y_ + k * r);
        for (int column : {kTytul, kPrzychod, kRozchod, kStan})
            pr_.vertLine(lay_.left(column), y_, y_ + 4 * r);
        tableFont(true);
        // "X" fills the cells that have no value in that row.
        const QString x = QStringLiteral("X");
        const auto amount = [](Currency c) { return common::formatAmount(c); };
        summaryRow(0, QStringLiteral("Razem obroty"), amount(receipts_), kAlignRight,
                   amount(payments_), kAlignRight);
        summaryRow(1, QStringLiteral("Stan poprzedni"), amount(report_.opening), kAlignRight, x,
                   kAlignCenter);
        summaryRow(2, QStringLiteral("Stan obecny"), x, kAlignCenter, amount(report_.closing),
                   kAlignRight);
        // Both sums match when closing equals opening plus receipts minus payments. For example,
        // opening 100, receipts 50, payments 30 and closing 120 give 150 on each side.
        summaryRow(3, QStringLiteral("Suma"), amount(receipts_ + report_.opening), kAlignRight,
                   amount(payments_ + report_.closing), kAlignRight);
        pr_.setFontSize(kBigFont);
        pr_.textBox(lay_.left(kData), y_ + 4 * r, lay_.left(kRozchod), y_ + 5 * r, kAlignLeft,
                    QStringLiteral("Sporządził:"));
        pr_.textBox(lay_.left(kData), y_ + 5 * r, lay_.left(kRozchod), y_ + 7 * r, kAlignLeft,
                    QStringLiteral("Zatwierdził:"));
    }

    // selectPage revisits every finished page, so the printer ends on the last page.
    void pageNumbers() {
        const int pages = pr_.pageCount();
        for (int p = 1; p <= pages; ++p) {
            pr_.selectPage(p);
            pr_.setFontSize(kBigFont);
            pr_.boldOn();
            pr_.textBox(kPageNumberLeft, 0, lay_.borders[kEdge], lay_.r, kAlignRight,
                        QStringLiteral("Strona %1/%2").arg(p).arg(pages));
        }
    }

    TRyPrinter& pr_;
    const Layout lay_;
    const CashReport& report_;
    const CompanyBlock& company_;
    const QString period_;
    int number_;
    int y_ = 0;
    Currency receipts_;
    Currency payments_;
};

// Used as a range start that comes before any stored date.
constexpr double kBeforeAnyDate = -1.0e7;

}  // namespace

// A CR separates stored lines and every LF is removed. Each stored line is then wrapped greedily,
// word by word, using the printer's textWidth. For example, "A\r\nB C" becomes "A" and "B C" when
// "B C" fits the width.
QStringList counterpartyLines(const TRyPrinter& pr, const QString& name, int width) {
    QStringList lines;
    QString text = name;
    text.remove(QLatin1Char('\n'));
    for (const QString& own : text.split(QLatin1Char('\r'))) {
        QString line;
        for (const QString& word : own.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The empty-line check puts a first word on its line even when that word alone is
            // wider than the column.
            if (!line.isEmpty() && pr.textWidth(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    // Only trailing empty lines are dropped, so an empty name gives an empty list while inner
    // blank lines stay.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString monthPeriodText(int month, int year) {
    // (3, 2024) gives "Miesiąc: marzec 2024r.".
    return QStringLiteral("Miesiąc: ") + kMonthNames.value(month - 1) + QLatin1Char(' ') +
           QString::number(year) + QStringLiteral("r.");
}

QString freePeriodText(const QString& from, const QString& to) {
    // Compares the texts, not the dates.
    if (from == to)
        return QStringLiteral("Dzień: ") + from;
    return QStringLiteral("Okres: od ") + from + QStringLiteral(" do ") + to;
}

CashReport loadCashReport(shell::company::CompanyData& company, const QDate& from,
                          const QDate& to) {
    engine::Database& db = company.database();
    engine::Table t(db, QStringLiteral("kasabank"));
    t.setIndexName(QStringLiteral("kdata"));
    t.open();
    engine::Table firmy(db, QStringLiteral("firmy"));
    firmy.setIndexName(QStringLiteral("mainkod"));
    firmy.open();
    const int cash = cashbank::kCashRegister;
    const double first = engine::toDateTime(from);
    // The kdata index orders by register and then date, so this range covers the cash register
    // from `from` to `to`.
    t.setRange({cash, first}, {cash, engine::toDateTime(to)});
    CashReport report;
    for (t.first(); !t.eof(); t.next()) {
        ReportEntry e;
        e.kind = t.fieldByName(QStringLiteral("Rodzaj")).asString();
        // Entries of any other kind in the register are left out of the rows.
        if (e.kind != cashbank::receiptKind(cash) && e.kind != cashbank::paymentKind(cash))
            continue;
        e.date = common::dateOf(t.fieldByName(QStringLiteral("Data")).asDateTime());
        e.numer = t.fieldByName(QStringLiteral("Numer")).asString();
        e.title = t.fieldByName(QStringLiteral("Tytul")).asString();
        e.amount = t.fieldByName(QStringLiteral("Kwota")).asCurrency();
        e.balanceAfter = t.fieldByName(QStringLiteral("PoOperacji")).asCurrency();
        // When the counterparty code is not found in firmy, the name stays empty.
        if (firmy.findKey({QVariant::fromValue<qlonglong>(
                t.fieldByName(QStringLiteral("KontrahentKod")).asInteger())}))
            e.counterparty = firmy.fieldByName(QStringLiteral("Nazwa")).asString();
        report.entries << e;
    }
    if (!report.entries.isEmpty()) {
        const ReportEntry& head = report.entries.first();
        // The opening balance undoes the first entry. A receipt of 50 leaving 150 gives 100, and a
        // payment of 30 leaving 70 also gives 100.
        report.opening = head.kind == cashbank::receiptKind(cash) ? head.balanceAfter - head.amount
                                                                  : head.balanceAfter + head.amount;
        report.closing = report.entries.last().balanceAfter;
        return report;
    }
    // Any kind counts here, so an opening balance on the first day is the report's balance.
    t.setRange({cash, kBeforeAnyDate}, {cash, first});
    t.last();
    // When the register has no such entry, both balances keep Currency's default value.
    if (!t.isEmpty())
        report.opening = report.closing = t.fieldByName(QStringLiteral("PoOperacji")).asCurrency();
    return report;
}

void drawCashReport(TRyPrinter& pr, const CashReport& report, const CompanyBlock& company,
                    const QString& periodText, int firstNumber) {
    ReportDrawing(pr, report, company, periodText, firstNumber).draw();
}

ContentExtent reportExtent(bool landscape) {
    // Landscape and portrait extents are fixed pairs.
    return landscape ? ContentExtent{19800, 27700} : ContentExtent{20000, 28500};
}

}  // namespace print::cash
