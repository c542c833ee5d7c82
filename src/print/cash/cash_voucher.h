#pragma once
// The voucher of one cash or bank entry ("KP", "KW", "SP", "BP", "BR" and a bank account's
// opening balance "BS"): the seller, date and heading, the counterparty, the title, the amount
// (for a receipt that paid documents, what they were worth and what is left to pay), the amount
// in words and the signatures. One or two vouchers per sheet, a sheet per copy.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "engine/currency.h"
#include "print/cash/company_block.h"
#include "print/engine/print_geometry.h"

namespace shell::company {
class CompanyData;
}

namespace print::cash {

using engine::Currency;

// A document the entry paid: the line's amount, what stays to be paid, and the document's
// gross value when the sales document still exists.
struct SettledDocument {
    Currency paid;
    Currency remaining;
    std::optional<Currency> gross;
};

struct Voucher {
    qint64 kod = 0;
    QString kind;  // "BS" for a bank account's opening balance
    QString numer;
    QDateTime at;
    QString title;
    Currency amount;
    QStringList counterpartyNames;    // three lines, empty when missing
    QStringList counterpartyAddress;  // street, and postcode with town
    QList<SettledDocument> settled;

    bool cashKind() const { return !kind.startsWith(QLatin1Char('B')); }
};

// Entry `kod` of `kasabank` with its counterparty and the documents it paid; nothing when there
// is no such entry.
std::optional<Voucher> loadVoucher(shell::company::CompanyData& company, qint64 kod);

// The heading's kind text ("KP - Dowód wpłaty " ...); empty for a kind no voucher has.
QString voucherHeading(const QString& kind);

// Draws every sheet on a begun document: `sheets` sheets with two vouchers each when
// `twoPerSheet` and the page is portrait, else one. False when the amount does not match the
// payment lines; what was drawn is then to be thrown away.
bool drawVouchers(TRyPrinter& pr, const Voucher& voucher, const CompanyBlock& company, int sheets,
                  bool twoPerSheet);

// The part of the sheet the vouchers use, for preview and print.
inline constexpr ContentExtent kVoucherExtent{19000, 20000};

}  // namespace print::cash
