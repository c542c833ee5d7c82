/*
 * Builds the seller's block for the cash printouts from CompanyInfo, draws it, and makes sure the
 * seller's data exist before printing. companyBlock always yields kNameLines name lines, padding
 * with empty ones, and then the address items; a voucher also gets telephone, NIP, and the first
 * bank account. drawCompanyBlock stacks the non-blank items from the top. companyDataReady loads
 * the data, tests them with companyDataMissing, and keeps asking the user to fill them in until
 * they are present or the user cannot or will not enter them.
 */
#include "print/cash/company_block.h"

#include "common/text_utils.h"
#include "messages/messages.h"
#include "print/engine/ry_printer.h"

namespace print::cash {

using shell::companydata::CompanyInfo;

namespace {

// One item per 400 print units of height, in a box 20000 units wide.
constexpr int kLineHeight = 400;
constexpr int kBlockWidth = 20000;
constexpr int kBlockFontSize = 40;

// An index past the stored lines gives an empty string, so the block's name list keeps its fixed
// length even when fewer lines are stored.
QString nameLine(const CompanyInfo& info, int index) {
    return index < info.nameLines.size() ? info.nameLines.at(index) : QString();
}

}  // namespace

// Examples: "1234567890" gives "NIP: 1234567890"; "PL1234" stays as it is because it does not
// start with a digit; "12" stays as it is because it is shorter than four characters.
QString nipItem(const QString& taxNumber) {
    const QString label = QStringLiteral("NIP: ");
    if (taxNumber.isEmpty())
        return label;
    if (taxNumber.size() >= 4 && taxNumber.at(0).isDigit() && taxNumber.at(1).isDigit())
        return label + taxNumber;
    return taxNumber;
}

CompanyBlock companyBlock(const CompanyInfo& info, BlockKind kind) {
    CompanyBlock block;
    for (int i = 0; i < CompanyInfo::kNameLines; ++i)
        block.nameLines << nameLine(info, i);
    block.others << info.street << info.postcodeTown;
    if (kind == BlockKind::Voucher) {
        // value(0) gives a default BankAccount when there are no account rows, so the labels are
        // then followed by empty text.
        const shell::companydata::BankAccount first = info.accountRows.value(0);
        block.others << info.telephone << nipItem(info.taxNumber)
                     << QStringLiteral("Bank:  ") + first.bank
                     << QStringLiteral("Konto: ") + first.number;
    } else {
        block.others << nipItem(info.taxNumber);
    }
    return block;
}

// The report needs only the address. A voucher counts as missing only when the address is blank
// and the first account's bank name also has fewer than three characters, so a bank name alone is
// enough.
bool companyDataMissing(const CompanyInfo& info, BlockKind kind) {
    const bool addressBlank = common::isBlank(nameLine(info, 0)) &&
                              common::isBlank(nameLine(info, 1)) && common::isBlank(info.street) &&
                              common::isBlank(info.postcodeTown);
    if (kind == BlockKind::Report)
        return addressBlank;
    return addressBlank && info.accountRows.value(0).bank.size() < 3;
}

int drawCompanyBlock(TRyPrinter& pr, const CompanyBlock& block) {
    pr.useArial();
    pr.setFontSize(kBlockFontSize);
    int y = 0;
    // The lambda advances the shared y. The bold name lines go first and the regular items follow.
    // Example: two non-blank name lines and three non-blank other items return y = 5 × 400 = 2000.
    const auto drawItems = [&](const QStringList& items, bool bold) {
        bold ? pr.boldOn() : pr.boldOff();
        for (const QString& item : items) {
            if (common::isBlank(item))
                continue;
            pr.textBox(0, y, kBlockWidth, y + kLineHeight, kAlignLeft, item);
            y += kLineHeight;
        }
    };
    drawItems(block.nameLines, true);
    drawItems(block.others, false);
    return y;
}

// Data are reloaded after each successful edit and tested again, so the dialog is offered once
// more if the saved data are still incomplete. A user without the change right gets a single
// message and false.
bool companyDataReady(const CompanyDataAccess& access, BlockKind kind, CompanyInfo& info) {
    const bool voucher = kind == BlockKind::Voucher;
    info = access.load();
    while (companyDataMissing(info, kind)) {
        if (!access.hasChangeRight()) {
            shell::showMessage(voucher ? kVoucherNoCompanyData : kReportNoCompanyData);
            return false;
        }
        const shell::Answer answer = shell::messages().askCustom(
            voucher ? kVoucherEnterCompanyData : kReportEnterCompanyData, {},
            QStringLiteral("Wpisz"), QStringLiteral("Anuluj"));
        if (answer != shell::Answer::Ok || !access.editCompanyData())
            return false;
        info = access.load();
    }
    return true;
}

}  // namespace print::cash
