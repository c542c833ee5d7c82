/*
 * Draws the printout of a sales document. SalesPrintout takes the document header, the invoice
 * options and the page layout, and draws each panel the layout shows. build starts the document,
 * then for each copy set from printSets installs a page heading that repeats the number block and
 * the original/copy mark on further pages. It then draws the first-page panels, the item table,
 * the VAT summary unless the document is reverse charge, the amount to pay and the closing panels.
 * The flowing panels take their top from sheet_.flowed and report their bottom through flowedTo,
 * so each starts below what came before. Free functions give the document title, the text of a
 * rate code, a check for missing seller data, and a one-row sample table.
 */
#include "print/documents/sales_printout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/amount_words.h"
#include "common/amounts.h"
#include "common/dates.h"
#include "print/documents/document_sheet.h"
#include "print/documents/item_table.h"
#include "sales/lines/document_totals.h"

namespace print::documents {

using engine::Currency;
using sales::InvoiceOptions;
using sales::PriceMode;

namespace {

// Memo fields and signatures are cut to this many lines, and a memo panel is split into this many
// rows.
constexpr int kMemoLines = 5;

// The rounded share of a width: 1000 × 0.39 gives 390.
int part(int width, double share) {
    return static_cast<int>(std::nearbyint(width * share));
}

// From issue years after 2012, invoice and pro forma titles are printed without "VAT".
bool isNewTitleYear(int year) {
    return year > 2012;
}

QString amountText(Currency value) {
    return common::formatAmount(value);
}

// With the option on, a header and number 42 give the header followed by "  / 42 /".
QString headerWithCode(const QString& header, const InvoiceOptions& o, qint64 number) {
    if (!o.buyerCodeAfterHeader)
        return header;
    return header + QStringLiteral("  / ") + QString::number(number) + QStringLiteral(" /");
}

// A memo of the options or a field of the document: at most five lines.
QStringList memoLines(const QString& text) {
    return textLines(text).mid(0, kMemoLines);
}

// Also true for an empty list.
bool blankLines(const QStringList& lines) {
    return std::all_of(lines.begin(), lines.end(),
                       [](const QString& l) { return l.trimmed().isEmpty(); });
}

class SalesPrintout {
  public:
    // The two field texts come from the options when the document's remarks are empty, and
    // otherwise from the unpacked remarks cut to five lines. The set-up and the document are held
    // by reference, so they must outlive the printout.
    SalesPrintout(TRyPrinter& pr, const PrintSetup& setup, const SalesPrintDocument& doc)
        : pr_(pr),
          setup_(setup),
          o_(setup.options),
          doc_(doc),
          h_(doc.header),
          sheet_(pr, setup.options.layout),
          v_(sheet_.values()),
          year_(h_.dataWyst.year()),
          mode_(sales::priceModeOf(h_.poziomCen)) {
        const sales::Remarks remarks = sales::unpackRemarks(h_.uwagi);
        field1_ = h_.uwagi.isEmpty() ? o_.field1.lines : memoLines(remarks.field1);
        field2_ = h_.uwagi.isEmpty() ? o_.field2.lines : memoLines(remarks.field2);
    }

    // set_ is stored before anything is drawn for a set, because originalOrCopy reads it. The
    // heading is installed before the item table, so the page breaks it makes repeat the heading.
    void build() {
        startDocument(sheet_, 999);
        printSets(sheet_, setup_, [this](int set) {
            set_ = set;
            sheet_.setPageHeading([this] { return heading(); });
            firstPageElements();
            itemTable();
            if (!h_.reverseCharge)
                vatSummary();
            amountToPay();
            closingElements();
        });
    }

  private:
    bool is(const QString& kind) const { return h_.rodzajDok == kind; }
    // Cash accounting shows only for issue years from 2013.
    bool cashAccounting() const { return setup_.company.cashAccounting && year_ >= 2013; }

    Box shownBox(Panel p) const { return sheet_.box(p); }

    void text(const Box& b, int alignment, const QString& t) { sheet_.text(b, alignment, t); }

    // The sale date is left out for orders and receipts, and payment for orders. The recipient is
    // left out when the option asks for it only when it differs and its code equals the buyer's.
    void firstPageElements() {
        printLogo(sheet_, setup_.logo);
        labelAndValue(Panel::DataW, QStringLiteral("Data wystawienia:"), v_.baseFont - 9,
                      common::formatDate(h_.dataWyst));
        if (sheet_.shown(Panel::Miasto)) {
            sheet_.font(v_.baseFont, false);
            text(shownBox(Panel::Miasto), kAlignLeft, o_.place);
        }
        if (sheet_.shown(Panel::Zamowienie) && !h_.zamowienie.trimmed().isEmpty()) {
            sheet_.font(v_.baseFont, false);
            text(shownBox(Panel::Zamowienie), kAlignLeft,
                 QStringLiteral("Zamówienie nr ") + h_.zamowienie);
        }
        if (!is(sales::kOrderKind) && !is(sales::kReceiptKind))
            saleDate();
        seller();
        if (doc_.buyer)
            party(Panel::DaneN, QStringLiteral("Nabywca:"), h_.nabywca, *doc_.buyer,
                  o_.taxIdAtBottom);
        if (doc_.recipient && !(o_.recipientOnlyWhenOther && h_.odbiorcaKod == h_.nabywcaKod))
            party(Panel::DaneO, QStringLiteral("Odbiorca:"), h_.odbiorca, *doc_.recipient, false);
        numberBlock();
        originalOrCopy();
        field1();
        if (!is(sales::kOrderKind))
            payment();
        bank();
    }

    // The label spans the whole box; the value is right-aligned in the part from 60% across, so a
    // box 500 wide puts the value from left + 300.
    void labelAndValue(Panel p, const QString& label, int labelSize, const QString& value) {
        if (!sheet_.shown(p))
            return;
        const Box b = shownBox(p);
        sheet_.font(labelSize, false);
        text(b, kAlignLeft, label);
        sheet_.font(v_.baseFont, false);
        text({b.left + part(b.width(), 0.6), b.top, b.right, b.bottom}, kAlignRight, value);
    }

    // Before 2013 the sale month or date is always printed at base size. From 2013 the month is
    // printed when asked for; otherwise the delivery date is printed only when it differs from the
    // issue date or the option prints an equal one, and else nothing. The month text is the
    // formatted date without its first three characters.
    void saleDate() {
        const QString sale = common::formatDate(h_.dataSprzed);
        const QString month = sale.mid(3);
        if (year_ < 2013) {
            if (h_.drukujMiesiac)
                labelAndValue(Panel::DataS, QStringLiteral("Miesiąc sprzedaży:"), v_.baseFont,
                              month);
            else
                labelAndValue(Panel::DataS, QStringLiteral("Data sprzedaży:"), v_.baseFont, sale);
        } else if (h_.drukujMiesiac) {
            labelAndValue(Panel::DataS, QStringLiteral("Miesiąc sprzedaży:"), v_.baseFont - 9,
                          month);
        } else if (h_.dataSprzed != h_.dataWyst || o_.printSameDeliveryDate) {
            labelAndValue(Panel::DataS, QStringLiteral("Data dostawy/wykonania:"), v_.baseFont - 9,
                          sale);
        }
    }

    void seller() {
        if (sheet_.shown(Panel::DaneW))
            printCompany(sheet_, shownBox(Panel::DaneW), setup_.company,
                         o_.sellerHeader ? QStringLiteral("Sprzedawca:") : QString());
    }

    void party(Panel p, const QString& header, qint64 number, const PartyLines& lines,
               bool taxAtBottom) {
        if (!sheet_.shown(p))
            return;
        partyIn(shownBox(p), header, number, lines, taxAtBottom, v_.baseFont);
    }

    // The header is printed only with the buyer header option, and it carries the party's number
    // when headerWithCode adds it.
    void partyIn(const Box& b, const QString& header, qint64 number, const PartyLines& lines,
                 bool taxAtBottom, int size) {
        printParty(sheet_, b, o_.buyerHeader ? headerWithCode(header, o_, number) : QString(),
                   lines, taxAtBottom, size);
    }

    QString title() const { return salesTitle(h_.rodzajDok, year_, o_) + h_.numer; }

    // Rows of the number block: texts with their font sizes, one a row from the top.
    void numberBlock() {
        if (!sheet_.shown(Panel::Numer))
            return;
        const Box b = shownBox(Panel::Numer);
        const bool duplicate = setup_.duplicateDate.isValid();
        const QString duplicateLine =
            QStringLiteral("Duplikat wystawiony dnia ") + common::formatDate(setup_.duplicateDate);
        const QString reverse = QStringLiteral("Odwrotne obciążenie");
        const QString cash = QStringLiteral("Metoda kasowa");
        struct Line {
            QString text;
            int size;
        };
        std::vector<Line> lines;
        int rows = 4;
        const int base = v_.baseFont;
        if (duplicate && cashAccounting()) {
            lines = {{duplicateLine, base - 10}, {title(), base - 10}, {cash, base - 20}};
        } else if (duplicate) {
            lines = {{duplicateLine, base - 10}, {title(), base - 10}};
        } else if (cashAccounting()) {
            lines = {{title(), base - 5}, {cash, base - 20}};
        } else {
            lines = {{title(), base}};
            rows = 2;
        }
        if (h_.reverseCharge)
            lines.push_back({reverse, rows == 2 ? base - 10 : lines.back().size});
        for (size_t i = 0; i < lines.size(); ++i) {
            sheet_.font(lines[i].size, true);
            text(b.row(static_cast<int>(i), rows), kAlignLeft, lines[i].text);
        }
    }

    // From 2013 the mark appears only with its option. Without the all-copies option, set 0 says
    // ORYGINAŁ and every later set says KOPIA.
    void originalOrCopy() {
        if (!sheet_.shown(Panel::Oryginal) || is(sales::kReceiptKind) || is(sales::kOrderKind))
            return;
        if (year_ >= 2013 && !o_.originalCopyFrom2013)
            return;
        QString t = QStringLiteral("ORYGINAŁ / KOPIA");
        if (!o_.originalCopyOnAll)
            t = set_ == 0 ? QStringLiteral("ORYGINAŁ") : QStringLiteral("KOPIA");
        sheet_.font(v_.baseFont, false);
        text(shownBox(Panel::Oryginal), kAlignLeft, t);
    }

    // What a further page of the set repeats: where printing goes on.
    int heading() {
        numberBlock();
        originalOrCopy();
        return std::max({shownBox(Panel::Numer).bottom, shownBox(Panel::Oryginal).bottom,
                         shownBox(Panel::Strona).bottom});
    }

    // With the recipient-only-when-other option the panel shows the recipient at base − 8 instead
    // of field 1, and stays empty when there is no recipient.
    void field1() {
        if (!sheet_.shown(Panel::Dodat1))
            return;
        const Box b = shownBox(Panel::Dodat1);
        if (o_.recipientOnlyWhenOther) {
            if (doc_.recipient)
                partyIn(b, QStringLiteral("Odbiorca:"), h_.odbiorca, *doc_.recipient, false,
                        v_.baseFont - 8);
            return;
        }
        sheet_.rows(b, kPartyLineRows, 0, field1_, static_cast<int>(o_.fieldAlignment[0]),
                    v_.baseFont);
    }

    // The label takes the first 39% of the width. Any form starting with "Przelew" is printed as
    // just that word. When obca is set, the second row says ZAPŁACONO in bold; otherwise, when
    // asked, the due date is printed, as "14 dni, t.j. do " and the date for 14 days with the days
    // option on.
    void payment() {
        if (!sheet_.shown(Panel::Platnosc))
            return;
        const Box b = shownBox(Panel::Platnosc);
        const int split = b.left + part(b.width(), 0.39);
        const Box first = b.row(0, 2);
        const Box second = b.row(1, 2);
        const QString form = h_.formaPlat.startsWith(QStringLiteral("Przelew"))
                                 ? QStringLiteral("Przelew")
                                 : h_.formaPlat;
        sheet_.font(v_.baseFont, false);
        text({first.left, first.top, split, first.bottom}, kAlignLeft,
             QStringLiteral("Forma płatności:"));
        text({split, first.top, first.right, first.bottom}, kAlignLeft, form);
        if (h_.obca) {
            sheet_.font(v_.baseFont, true);
            text(second, kAlignLeft, QStringLiteral("ZAPŁACONO"));
        } else if (h_.drukujDatePlat) {
            const QString due = common::formatDate(h_.dataPlat);
            const QString value =
                o_.printDaysToPay && h_.platDni > 0
                    ? QStringLiteral("%1 dni, t.j. do %2").arg(h_.platDni).arg(due)
                    : due;
            text({second.left, second.top, split, second.bottom}, kAlignLeft,
                 QStringLiteral("Termin płatności:"));
            text({split, second.top, second.right, second.bottom}, kAlignLeft, value);
        }
    }

    // Two rows, with the label in the first 15% of the width and the value after it.
    void bank() {
        if (!sheet_.shown(Panel::Bank))
            return;
        const Box b = shownBox(Panel::Bank);
        const int split = b.left + part(b.width(), 0.15);
        sheet_.font(v_.baseFont, false);
        const std::array<std::pair<QString, QString>, 2> rows{
            std::pair{QStringLiteral("Bank: "), doc_.bank.bank},
            std::pair{QStringLiteral("Konto: "), doc_.bank.number}};
        for (int i = 0; i < 2; ++i) {
            const Box r = b.row(i, 2);
            text({r.left, r.top, split, r.bottom}, kAlignLeft, rows[i].first);
            text({split, r.top, r.right, r.bottom}, kAlignLeft, rows[i].second);
        }
    }

    // Line numbers start at 1, and prices are shown in the header's price mode with the set-up's
    // decimals. With reverse charge, the rate and VAT read "--" and the gross column repeats the
    // net value.
    RowValues rowValues(int index, const SalesPrintLine& item) const {
        const sales::DocumentLine& l = item.line;
        const int decimals = setup_.priceDecimals;
        RowValues r;
        r.lineNumber = QString::number(index + 1);
        r.symbol = l.symbol;
        r.group = item.group;
        r.discount = common::formatAmount(l.discount) + u'%';
        r.priceBeforeDiscount = common::formatAmount(l.priceBeforeDiscount.in(mode_), decimals);
        r.barcode = item.barcode;
        r.remarks = item.remarks;
        r.nameLines = textLines(l.name);
        r.classification = l.pkwiu;
        r.quantity = common::formatQuantity(l.quantity);
        r.unit = l.unit;
        r.unitPrice = common::formatAmount(l.priceAfterDiscount.in(mode_), decimals);
        r.net = amountText(l.value.net);
        if (h_.reverseCharge) {
            r.rate = r.vat = QStringLiteral("--");
            r.gross = r.net;
        } else {
            r.rate = rateCodeText(l.rateCode);
            r.vat = amountText(l.vat);
            r.gross = amountText(l.value.gross);
        }
        return r;
    }

    // The column layout is chosen from the document kind and price level. The table starts at the
    // panel's flowed top, and its printed bottom becomes the start for the following panels.
    void itemTable() {
        if (!sheet_.shown(Panel::Wykaz))
            return;
        const columns::LayoutKind kind =
            columns::layoutKindForSalesDocument(h_.rodzajDok, h_.poziomCen);
        const Box b = sheet_.flowed(Panel::Wykaz);
        ItemTable table(sheet_, setup_.columns[kind], b, o_.gridLines);
        std::vector<RowValues> rows;
        rows.reserve(static_cast<size_t>(doc_.lines.size()));
        for (int i = 0; i < doc_.lines.size(); ++i)
            rows.push_back(rowValues(i, doc_.lines[i]));
        sheet_.flowedTo(Panel::Wykaz, table.print(b.top, rows));
    }

    // A bill gets a single bold "Razem:" row with its net total, and nothing more. Otherwise the
    // totals are computed from the lines in the price mode. The needed height is the header plus
    // one row per rate and one for the total, so two rates need header + 3 rows. When that would
    // pass the bottom limit, the page breaks before the summary.
    void vatSummary() {
        if (!sheet_.shown(Panel::Podsum))
            return;
        Box b = sheet_.flowed(Panel::Podsum);
        if (sales::isBill(h_.rodzajDok)) {
            b = sheet_.fitted(b.withTop(b.top));
            const auto e = summaryEdges(b);
            const int bottom = b.top + v_.summaryRowHeight;
            sheet_.font(v_.smallFont, true);
            text({e[2], b.top, e[3], bottom}, kAlignRight, QStringLiteral("Razem:"));
            text({e[3], b.top, e[4], bottom}, kAlignRight, amountText(h_.netto));
            sheet_.flowedTo(Panel::Podsum, bottom);
            return;
        }
        QList<sales::DocumentLine> lines;
        for (const SalesPrintLine& l : doc_.lines)
            lines << l.line;
        const sales::DocumentTotals totals = sales::DocumentTotals::of(lines, mode_);
        const int needed = v_.summaryHeaderHeight +
                           v_.summaryRowHeight * (static_cast<int>(totals.rates.size()) + 1);
        if (b.top + needed > v_.bottomLimit)
            b = b.withTop(sheet_.breakPage());
        const auto e = summaryEdges(b);
        int y = b.top;
        // Puts the name between the first two edges and the three values in the cells between the
        // following edges, then moves y down by the row height.
        const auto row = [&](int height, const QString& name, int nameAlign,
                             const std::array<QString, 3>& values) {
            text({e[0], y, e[1], y + height}, nameAlign, name);
            for (int i = 0; i < 3; ++i)
                text({e[i + 1], y, e[i + 2], y + height}, kAlignRight, values[i]);
            y += height;
        };
        sheet_.font(v_.smallFont, true);
        row(v_.summaryHeaderHeight, QStringLiteral("Ogółem wg stawki"), kAlignRight,
            {QStringLiteral("Wartość netto"), QStringLiteral("Kwota VAT"),
             QStringLiteral("Wartość brutto")});
        sheet_.line(b.left, b.right, y);
        sheet_.font(v_.smallFont, false);
        for (const sales::RateTotal& rate : totals.rates)
            row(v_.summaryRowHeight, rate.name, kAlignCenter,
                {amountText(rate.net), amountText(rate.vat), amountText(rate.gross)});
        sheet_.line(b.left, b.right, y);
        sheet_.font(v_.smallFont, true);
        row(v_.summaryRowHeight, QStringLiteral("Razem"), kAlignCenter,
            {amountText(totals.net), amountText(totals.vat), amountText(totals.gross)});
        sheet_.flowedTo(Panel::Podsum, y);
    }

    // With reverse charge the net amount is the one paid. A negative amount is labelled "Do
    // zwrotu" and printed as its absolute value. The box has three rows: the amount in the first,
    // and the words wrapped from the second row to the box bottom, one row high per line.
    void amountToPay() {
        if (!sheet_.shown(Panel::Slownie))
            return;
        const Box b = sheet_.fitted(sheet_.flowed(Panel::Slownie));
        const Currency amount = h_.reverseCharge ? h_.netto : h_.brutto;
        const Currency absolute = amount < Currency() ? -amount : amount;
        const int split = b.left + part(b.width(), 0.15);
        const Box first = b.row(0, 3);
        sheet_.font(v_.baseFont, false);
        text({first.left, first.top, split, first.bottom}, kAlignRight,
             amount < Currency() ? QStringLiteral("Do zwrotu: ") : QStringLiteral("Do zapłaty: "));
        sheet_.font(v_.amountFont, true);
        text({split, first.top, first.right, first.bottom}, kAlignLeft, amountText(absolute));
        const Box second = b.row(1, 3);
        sheet_.font(v_.baseFont, false);
        text({second.left, second.top, split, second.bottom}, kAlignRight,
             QStringLiteral("Słownie: "));
        // A currency or subunit name is passed only when the options choose Other; otherwise an
        // empty string goes in its place.
        const bool otherCurrency = o_.currencyWords == sales::CurrencyWords::Other;
        const bool otherSubunit = o_.subunitWords == sales::SubunitWords::Other;
        const QString words = common::amountInWords(
            otherCurrency ? o_.currencyName : QString(), otherSubunit ? o_.subunitName : QString(),
            o_.subunitWords == sales::SubunitWords::Hundredths, absolute);
        pr_.textBoxWrapped(split, second.top, b.right, b.bottom, second.height(), kAlignLeft,
                           words);
        sheet_.flowedTo(Panel::Slownie, b.bottom);
    }

    // Each listed kind has its own switch in the options; any kind not listed, such as a receipt,
    // always gets field 2.
    bool field2Wanted() const {
        static const std::array<std::pair<QString, sales::Field2Kind>, 5> kinds{
            std::pair{sales::kInvoiceKind, sales::Field2Kind::Invoice},
            std::pair{sales::kBillKind, sales::Field2Kind::Bill},
            std::pair{sales::kCorrectionKind, sales::Field2Kind::Correction},
            std::pair{sales::kProFormaKind, sales::Field2Kind::ProForma},
            std::pair{sales::kOrderKind, sales::Field2Kind::Order}};
        for (const auto& [kind, field] : kinds)
            if (is(kind))
                return o_.field2On[static_cast<size_t>(field)];
        return true;
    }

    // Five rows in the fitted flowed box; the box bottom becomes the start for the next panel.
    void memoElement(Panel p, const QStringList& lines, int alignment) {
        const Box b = sheet_.fitted(sheet_.flowed(p));
        sheet_.rows(b, kMemoLines, 0, lines, alignment, v_.baseFont);
        sheet_.flowedTo(p, b.bottom);
    }

    // Only the first '#' in each line is replaced by the name: "Podpis #" becomes "Podpis "
    // followed by the name.
    QStringList signature(const sales::OptionMemo& memo, const QString& name) const {
        QStringList lines = memo.lines.mid(0, kMemoLines);
        for (QString& l : lines) {
            const qsizetype at = l.indexOf(u'#');
            if (at >= 0)
                l.replace(at, 1, name);
        }
        return lines;
    }

    // Orders get only field 2, and only when it is wanted and not blank. Other kinds draw the
    // three closing panels from the highest top down, with ties kept in the order seller, field 2,
    // receiver. A blank field 2 is skipped only when it is the lowest panel. Invoices and
    // corrections use the invoice signature texts.
    void closingElements() {
        const bool invoice = is(sales::kInvoiceKind) || is(sales::kCorrectionKind);
        const int field2Align = static_cast<int>(o_.fieldAlignment[1]);
        if (is(sales::kOrderKind)) {
            if (sheet_.shown(Panel::Dodat2) && field2Wanted() && !blankLines(field2_))
                memoElement(Panel::Dodat2, field2_, field2Align);
            return;
        }
        struct Step {
            Panel panel;
            int rank;
        };
        std::array<Step, 3> steps{Step{Panel::Wystawil, 0}, Step{Panel::Dodat2, 1},
                                  Step{Panel::Odebral, 2}};
        std::stable_sort(steps.begin(), steps.end(), [this](const Step& a, const Step& b) {
            const int ta = sheet_.box(a.panel).top;
            const int tb = sheet_.box(b.panel).top;
            return ta != tb ? ta < tb : a.rank < b.rank;
        });
        for (size_t i = 0; i < steps.size(); ++i) {
            const Panel p = steps[i].panel;
            if (!sheet_.shown(p))
                continue;
            if (p == Panel::Dodat2) {
                if (!field2Wanted() || (i == steps.size() - 1 && blankLines(field2_)))
                    continue;
                memoElement(p, field2_, field2Align);
            } else if (p == Panel::Wystawil) {
                memoElement(p,
                            signature(invoice ? o_.sellerSignatureInvoice : o_.sellerSignatureOther,
                                      h_.wystawil),
                            kAlignLeft);
            } else {
                memoElement(p,
                            signature(invoice ? o_.buyerSignatureInvoice : o_.buyerSignatureOther,
                                      h_.odebral),
                            kAlignLeft);
            }
        }
    }

    TRyPrinter& pr_;
    const PrintSetup& setup_;
    const InvoiceOptions& o_;
    const SalesPrintDocument& doc_;
    const sales::SalesHeader& h_;
    DocumentSheet sheet_;
    // Bound to sheet_.values(), so sheet_ must stay declared before it.
    const LayoutValues& v_;
    int year_;
    PriceMode mode_;
    QStringList field1_;
    QStringList field2_;
    // The copy set being drawn; 0 is the original.
    int set_ = 0;
};

}  // namespace

// Each title ends with a space so that the number can follow it. Bills and receipts use their
// titles from the options unless those are blank. Any unknown kind gives an empty title.
QString salesTitle(const QString& kind, int issueYear, const InvoiceOptions& options) {
    const auto orDefault = [](const QString& title, const QString& fallback) {
        return (title.trimmed().isEmpty() ? fallback : title) + u' ';
    };
    if (kind == sales::kInvoiceKind)
        return isNewTitleYear(issueYear) ? QStringLiteral("Faktura ")
                                         : QStringLiteral("Faktura VAT ");
    if (kind == sales::kBillKind)
        return orDefault(options.billTitle, QStringLiteral("Rachunek"));
    if (kind == sales::kReceiptKind)
        return orDefault(options.receiptTitle, QStringLiteral("Paragon"));
    if (kind == sales::kCorrectionKind)
        return QStringLiteral("Faktura korygująca ");
    if (kind == sales::kOrderKind)
        return QStringLiteral("Zamówienie ");
    if (kind == sales::kProFormaKind)
        return isNewTitleYear(issueYear) ? QStringLiteral("Proforma ")
                                         : QStringLiteral("Faktura proforma ");
    return {};
}

// True when the first two name lines, the street and the postcode and town are all blank.
bool sellerMissing(const shell::companydata::CompanyInfo& company) {
    const QStringList name = firstLines(company.nameLines, 2);
    return blankLines({name[0], name[1], company.street, company.postcodeTown});
}

// Codes below −5 print NP, and −5 to −1 print ZW. Any other code is hundredths of a percent with a
// comma: 2300 gives "23%" and 550 gives "5,5%".
QString rateCodeText(int code) {
    if (code < -5)
        return QStringLiteral("NP");
    if (code < 0)
        return QStringLiteral("ZW");
    return QString::number(code / 100.0, 'g', 10).replace(u'.', u',') + u'%';
}

// False when building throws, and then nothing is printed.
bool buildSalesPrintout(TRyPrinter& printer, const PrintSetup& setup,
                        const SalesPrintDocument& document) {
    return buildPrintout<SalesPrintout>(printer, setup, document);
}

// One fixed row is drawn at the top of the item table panel, without grid lines. The unit price
// follows the layout kind, and the function always returns true.
bool buildSamplePrintout(TRyPrinter& printer, columns::LayoutKind kind,
                         const columns::ColumnLayout& layout, const sales::PageLayout& page) {
    DocumentSheet sheet(printer, page);
    startDocument(sheet, 999);
    RowValues r;
    r.lineNumber = QStringLiteral("1");
    r.symbol = QStringLiteral("ROLVAN1");
    r.group = QStringLiteral("Programy");
    r.discount = QStringLiteral("0%");
    r.priceBeforeDiscount = QStringLiteral("199,00");
    r.barcode = QStringLiteral("2394287706");
    r.remarks = QStringLiteral("nr seryjny 00001");
    r.nameLines = {QStringLiteral("Rolvan 1.0 (wersja jednostanowiskowa)")};
    r.classification = QStringLiteral("1234-56");
    r.quantity = QStringLiteral("10");
    r.unit = QStringLiteral("szt");
    r.unitPrice =
        kind == columns::LayoutKind::Net ? QStringLiteral("199,00") : QStringLiteral("242,78");
    r.net = QStringLiteral("1 990,00");
    r.rate = QStringLiteral("22%");
    // 22% of 1 990,00, as the gross value says.
    r.vat = QStringLiteral("437,80");
    r.gross = QStringLiteral("2 427,80");
    const Box b = sheet.box(Panel::Wykaz);
    ItemTable(sheet, layout, b, false).print(b.top, {r});
    return true;
}

}  // namespace print::documents
