#pragma once
// The totals of a document per VAT rate and in all (TPozTabSum and the three document totals),
// computed again after every change of the lines. The VAT of a document is computed once per
// rate from the sum of the line values of that rate, never as the sum of the lines' rounded
// VAT: net mode takes the VAT from the net sum, gross mode from the gross sum.

#include <QList>
#include <QString>

#include "engine/currency.h"
#include "sales/lines/document_line.h"

namespace sales {

// One per distinct rate text among the lines, in the order the rates first appear.
struct RateTotal {
    QString name;  // the rate text: "23%", "ZW", "---", ...
    int rateCode = 0;
    // Sums of the lines of this rate; the VAT sum is kept for those who show it.
    Currency linesNet;
    Currency linesVat;
    Currency linesGross;
    // Net mode: net = Σ net values, VAT = R(net × r), gross = net + VAT. Gross mode:
    // gross = Σ gross values, VAT = R(gross × r / (1 + r)), net = gross - VAT.
    Currency net;
    Currency vat;
    Currency gross;

    bool operator==(const RateTotal&) const = default;
};

struct DocumentTotals {
    QList<RateTotal> rates;
    // Sums of the rates' totals, not rounded again.
    Currency net;
    Currency vat;
    Currency gross;

    static DocumentTotals of(const QList<DocumentLine>& lines, PriceMode mode);
};

}  // namespace sales
