/*
 * Lays out a warehouse document on a DocumentSheet using the sales-document page layout.
 * buildWarehousePrintout hands the document to the shared buildPrintout template, which drives
 * WarehousePrintout::build; for each set from printSets, build registers a page heading that draws
 * the number block, then draws heading, item table, totals and signatures. The item table and
 * totals flow downward and record where they end, so that order matters. warehouseRow derives each
 * row's net, VAT and gross from the stored price, quantity and rate code, while the totals print
 * the header's stored sums.
 */
#include "print/documents/warehouse_printout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/amounts.h"
#include "common/dates.h"
#include "print/documents/document_sheet.h"
#include "print/documents/sales_printout.h"

namespace print::documents {

using engine::Currency;

namespace {

// Field 1 is cut to its first five lines.
constexpr int kFieldLines = 5;

// PZ and PW count as receipts, which switches the signature captions.
bool receipt(const QString& kind) {
    return kind == QStringLiteral("PZ") || kind == QStringLiteral("PW");
}

class WarehousePrintout {
  public:
    WarehousePrintout(TRyPrinter& pr, const PrintSetup& setup, const WarehousePrintDocument& doc)
        : pr_(pr),
          setup_(setup),
          o_(setup.options),
          doc_(doc),
          h_(doc.header),
          sheet_(pr, setup.options.layout),
          v_(sheet_.values()) {}

    void build() {
        startDocument(sheet_, 1000);
        printSets(sheet_, setup_, [this](int) {
            sheet_.setPageHeading([this] {
                numberBlock();
                // The block ends at the lower of the Numer and Strona panels (y grows downward),
                // so content after the heading clears both.
                return std::max(sheet_.box(Panel::Numer).bottom, sheet_.box(Panel::Strona).bottom);
            });
            // itemTable records where the table ends and totals reads that position, so these
            // calls must keep this order.
            heading();
            itemTable();
            totals();
            signatures();
        });
    }

  private:
    void text(const Box& b, int alignment, const QString& t) { sheet_.text(b, alignment, t); }

    void heading() {
        printLogo(sheet_, setup_.logo);
        if (sheet_.shown(Panel::DataW)) {
            sheet_.font(v_.baseFont, false);
            text(sheet_.box(Panel::DataW), kAlignRight,
                 QStringLiteral("Dnia:   ") + common::formatDate(h_.dataWyst));
        }
        if (sheet_.shown(Panel::DaneW))
            printCompany(sheet_, sheet_.box(Panel::DaneW), setup_.company,
                         o_.sellerHeader ? QStringLiteral("Wystawca:") : QString());
        if (sheet_.shown(Panel::DaneN) && doc_.counterparty)
            printParty(sheet_, sheet_.box(Panel::DaneN), o_.buyerHeader ? partyHeader() : QString(),
                       *doc_.counterparty, false, v_.baseFont);
        numberBlock();
        if (sheet_.shown(Panel::Dodat1)) {
            // After the cut, trailing blank lines go, e.g. ["A", "", " "] becomes ["A"]; a blank
            // line between text lines stays.
            QStringList lines = o_.field1.lines.mid(0, kFieldLines);
            while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
                lines.removeLast();
            sheet_.rows(sheet_.box(Panel::Dodat1), kFieldLines, 0, lines,
                        static_cast<int>(o_.fieldAlignment[0]), v_.baseFont);
        }
    }

    QString partyHeader() const {
        // WZ gives "Odbiorca:", PZ "Dostawca:", any other kind "Kontrahent:"; with
        // buyerCodeAfterHeader and kontrahent 42 the WZ header reads "Odbiorca:  / 42 /".
        QString header = h_.rodzajDok == QStringLiteral("WZ")   ? QStringLiteral("Odbiorca:")
                         : h_.rodzajDok == QStringLiteral("PZ") ? QStringLiteral("Dostawca:")
                                                                : QStringLiteral("Kontrahent:");
        if (o_.buyerCodeAfterHeader)
            header +=
                QStringLiteral("  / ") + QString::number(h_.kontrahent) + QStringLiteral(" /");
        return header;
    }

    void numberBlock() {
        if (!sheet_.shown(Panel::Numer))
            return;
        const Box b = sheet_.box(Panel::Numer);
        sheet_.font(v_.amountFont, true);
        // The box is split in two rows; warehouseTitle ends with a space, so WZ number "15" prints
        // "Dokument wydania WZ 15", and an unknown kind prints the number alone.
        text(b.row(0, 2), kAlignLeft, warehouseTitle(h_.rodzajDok) + h_.numer);
        text(b.row(1, 2), kAlignLeft, h_.opis);
    }

    void itemTable() {
        if (!sheet_.shown(Panel::Wykaz))
            return;
        // An odd price level (1, 3) means gross prices, an even one net; it picks both the column
        // layout and how warehouseRow computes values.
        const bool gross = h_.poziomCen % 2 == 1;
        const Box b = sheet_.flowed(Panel::Wykaz);
        ItemTable table(
            sheet_, setup_.columns[gross ? columns::LayoutKind::Gross : columns::LayoutKind::Net],
            b, o_.gridLines);
        std::vector<RowValues> rows;
        rows.reserve(static_cast<size_t>(doc_.lines.size()));
        for (int i = 0; i < doc_.lines.size(); ++i)
            rows.push_back(warehouseRow(i, doc_.lines[i], gross, setup_.priceDecimals));
        // Stores the table's bottom so totals start below it.
        sheet_.flowedTo(Panel::Wykaz, table.print(b.top, rows));
    }

    void totals() {
        if (!sheet_.shown(Panel::Podsum))
            return;
        Box b = sheet_.flowed(Panel::Podsum);
        // When the header plus one value row would pass bottomLimit, the box moves to the top of a
        // new page.
        if (b.top + v_.summaryHeaderHeight + v_.summaryRowHeight > v_.bottomLimit)
            b = b.withTop(sheet_.breakPage());
        // Only edges 1 to 4 are used: label, net and gross columns.
        const std::array<int, 5> e = summaryEdges(b);
        const int header = b.top + v_.summaryHeaderHeight;
        const int values = header + v_.summaryRowHeight;
        sheet_.font(v_.smallFont, true);
        text({e[1], b.top, e[2], header}, kAlignLeft, QStringLiteral("Ogółem:"));
        text({e[2], b.top, e[3], header}, kAlignRight, QStringLiteral("Netto"));
        text({e[3], b.top, e[4], header}, kAlignRight, QStringLiteral("Brutto"));
        // The header's stored totals, not sums of the printed rows, so rounded row values need not
        // add up to them.
        text({e[2], header, e[3], values}, kAlignRight, common::formatAmount(h_.netto));
        text({e[3], header, e[4], values}, kAlignRight, common::formatAmount(h_.brutto));
        sheet_.line(e[1], b.right, header);
        sheet_.line(e[1], b.right, values);
        sheet_.flowedTo(Panel::Podsum, values);
    }

    void signatures() {
        const Box designed = sheet_.flowed(Panel::Wystawil);
        const int width = pr_.pageSize().width();
        // Spans 1/7 to 19/21 of the page width, e.g. 3000 to 19000 on a width of 21000, and a
        // quarter of the designed signature panel's height.
        Box b{width / 7, designed.top, width * 19 / 21, designed.top + designed.height() / 4};
        b = sheet_.fitted(b);
        // Left caption names who received or issued, right one who delivered or collected.
        const int middle = (b.left + b.right) / 2;
        const bool in = receipt(h_.rodzajDok);
        sheet_.font(v_.baseFont, false);
        text({b.left, b.top, middle, b.bottom}, kAlignLeft,
             in ? QStringLiteral("Przyjął:") : QStringLiteral("Wydał:"));
        text({middle, b.top, b.right, b.bottom}, kAlignLeft,
             in ? QStringLiteral("Dostarczył:") : QStringLiteral("Odebrał:"));
    }

    TRyPrinter& pr_;
    const PrintSetup& setup_;
    const sales::InvoiceOptions& o_;
    const WarehousePrintDocument& doc_;
    const warehouse::WarehouseHeader& h_;
    DocumentSheet sheet_;
    const LayoutValues& v_;
};

}  // namespace

QString warehouseTitle(const QString& kind) {
    if (kind == QStringLiteral("WZ"))
        return QStringLiteral("Dokument wydania WZ ");
    if (kind == QStringLiteral("PZ"))
        return QStringLiteral("Dokument przyjęcia PZ ");
    if (kind == QStringLiteral("RW"))
        return QStringLiteral("Dokument wydania RW ");
    if (kind == QStringLiteral("PW"))
        return QStringLiteral("Dokument przyjęcia PW ");
    return {};
}

RowValues warehouseRow(int index, const WarehousePrintLine& line, bool grossPriced,
                       int priceDecimals) {
    // A negative code counts as rate zero; any other code becomes the rate through fromUnits.
    const Currency rate = line.rateCode >= 0 ? Currency::fromUnits(line.rateCode) : Currency();
    const Currency onePlusRate = Currency::fromWhole(1) + rate;
    const Currency hundred = Currency::fromWhole(100);
    Currency net;
    Currency gross;
    Currency vat;
    // Gross-priced: if the rate works out to 0.23, price 12.30 × quantity 2 gives gross 24.60, net
    // 20.00 and VAT 5.658 / 1.23 = 4.60; VAT is computed from gross separately, so net plus VAT
    // can miss gross by a rounding cent.
    if (grossPriced) {
        gross = line.price.times(line.quantity, 2);
        net = gross.dividedBy(onePlusRate, 2);
        vat = gross.times(rate, 4).dividedBy(onePlusRate, 2);
    } else {
        net = line.price.times(line.quantity, 2);
        gross = net.times(onePlusRate, 2);
        vat = net.times(rate, 2);
    }
    RowValues r;
    r.lineNumber = QString::number(index + 1);
    r.symbol = line.symbol;
    r.group = line.group;
    r.discount = common::formatQuantity(line.discount.rounded(2)) + u'%';
    // Price before discount is price × 100 / (100 − discount), e.g. 90.00 at 10 % gives 100.00; at
    // 100 % or more it stays empty, as the divisor would be zero or negative.
    r.priceBeforeDiscount =
        line.discount >= hundred
            ? QString()
            : common::formatAmount(
                  line.price.times(hundred, 4).dividedBy(hundred - line.discount, priceDecimals),
                  priceDecimals);
    r.barcode = line.barcode;
    r.remarks = line.remarks;
    QString name = line.name;
    // Trailing whitespace, line breaks included, is chopped before textLines splits the name.
    while (!name.isEmpty() && (name.back().isSpace()))
        name.chop(1);
    r.nameLines = textLines(name);
    r.classification = line.classification;
    r.quantity = common::formatQuantity(line.quantity);
    r.unit = line.unit;
    r.unitPrice = common::formatAmount(line.price, priceDecimals);
    r.net = common::formatAmount(net);
    // Uses the raw code, so a negative code's text comes from rateCodeText even though the amounts
    // used rate zero.
    r.rate = rateCodeText(line.rateCode);
    r.vat = common::formatAmount(vat);
    r.gross = common::formatAmount(gross);
    return r;
}

bool buildWarehousePrintout(TRyPrinter& printer, const PrintSetup& setup,
                            const WarehousePrintDocument& document) {
    return buildPrintout<WarehousePrintout>(printer, setup, document);
}

}  // namespace print::documents
