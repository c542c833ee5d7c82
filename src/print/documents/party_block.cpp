/*
 * Prints the issuing company's and a counterparty's name-and-address blocks into a box split into
 * equal rows through DocumentSheet::rows, with the name lines bold. An optional header in the
 * small regular font takes the first row. The company's header takes an eighth row added to its
 * seven; a counterparty's header uses one of its seven rows.
 */
#include "print/documents/party_block.h"

#include "shell/companydata/company_info.h"

namespace print::documents {

namespace {

// Names are cut to three lines, and that many leading lines are printed bold.
constexpr int kBoldNameLines = 3;

void header(DocumentSheet& sheet, const Box& row, const QString& text) {
    sheet.font(sheet.values().smallFont, false);
    sheet.printer().textBox(row.left, row.top, row.right, row.bottom, kAlignLeft, text);
}

}  // namespace

// Seven lines: up to three name lines, street, postcode and town, telephone, tax number. Without a
// title they fill seven rows; with one, the box is cut into eight rows and they start below the
// header.
void printCompany(DocumentSheet& sheet, const Box& box, const shell::companydata::CompanyInfo& c,
                  const QString& title) {
    const QStringList lines = firstLines(c.nameLines, kBoldNameLines)
                              << c.street << c.postcodeTown << c.telephone
                              << taxNumberText(c.taxNumber);
    const int base = sheet.values().baseFont;
    if (title.isEmpty()) {
        sheet.rows(box, kPartyLineRows, 0, lines, kAlignLeft, base, kBoldNameLines);
        return;
    }
    header(sheet, box.row(0, kPartyLineRows + 1), title);
    sheet.rows(box, kPartyLineRows + 1, 1, lines, kAlignLeft, base, kBoldNameLines);
}

// Up to six lines: three name lines, two address lines and, unless taxAtBottom, the tax number.
// With a title the header takes row 0 of seven and the lines start at row 1. With taxAtBottom the
// tax number is printed on its own in the last of the seven rows, wherever the other lines end.
void printParty(DocumentSheet& sheet, const Box& box, const QString& title, const PartyLines& party,
                bool taxAtBottom, int size) {
    if (!title.isEmpty())
        header(sheet, box.row(0, kPartyLineRows), title);
    QStringList lines = firstLines(party.name, kBoldNameLines) + firstLines(party.address, 2);
    if (!taxAtBottom)
        lines << taxNumberText(party.taxNumber);
    sheet.rows(box, kPartyLineRows, title.isEmpty() ? 0 : 1, lines, kAlignLeft, size,
               kBoldNameLines);
    if (taxAtBottom) {
        sheet.font(size, false);
        const Box last = box.row(kPartyLineRows - 1, kPartyLineRows);
        sheet.printer().textBox(last.left, last.top, last.right, last.bottom, kAlignLeft,
                                taxNumberText(party.taxNumber));
    }
}

}  // namespace print::documents
