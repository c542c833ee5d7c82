#pragma once
// The cash report of a period: the cash book's receipts and payments in a ruled table with the
// balance after each, the opening and closing balance and the totals, the seller's block and
// the table header on every page, and "Strona n/N" on each.

#include <QDate>
#include <QList>
#include <QString>

#include "engine/currency.h"
#include "print/cash/company_block.h"
#include "print/engine/print_geometry.h"

namespace shell::company {
class CompanyData;
}

namespace print::cash {

using engine::Currency;

struct ReportEntry {
    QString kind;  // "KP" or "KW"
    QDate date;
    QString numer;
    QString title;
    QString counterparty;  // the name as stored, lines separated by CR LF
    Currency amount;
    Currency balanceAfter;
};

struct CashReport {
    QList<ReportEntry> entries;
    Currency opening;
    Currency closing;
};

// The receipts and payments of the cash book from `from` to `to`, both included, in the book's
// order; without any, both balances are the one after the last entry up to `from`.
CashReport loadCashReport(shell::company::CompanyData& company, const QDate& from, const QDate& to);

// "Miesiąc: marzec 2024r."
QString monthPeriodText(int month, int year);
// "Okres: od <from> do <to>", or "Dzień: <from>" when the texts are equal.
QString freePeriodText(const QString& from, const QString& to);

// Draws the report on a begun document, rows numbered from `firstNumber`.
void drawCashReport(TRyPrinter& pr, const CashReport& report, const CompanyBlock& company,
                    const QString& periodText, int firstNumber);

// The breaking of a counterparty's name into the lines of its column.
QStringList counterpartyLines(const TRyPrinter& pr, const QString& name, int width);

ContentExtent reportExtent(bool landscape);

}  // namespace print::cash
