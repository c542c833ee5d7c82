/*
 * Sums the lines per rate text and derives each rate's net, VAT and gross from the sum that
 * matches the price mode, then adds the rates into the document totals. An empty line list gives
 * no rates and zero totals.
 */
#include "sales/lines/document_totals.h"

#include <algorithm>
#include <iterator>

namespace sales {

DocumentTotals DocumentTotals::of(const QList<DocumentLine>& lines, PriceMode mode) {
    DocumentTotals totals;
    for (const DocumentLine& line : lines) {
        // Lines are grouped by text, not code, so two codes with the same text share one entry,
        // which keeps the code of its first line.
        auto rate = std::find_if(totals.rates.begin(), totals.rates.end(),
                                 [&](const RateTotal& r) { return r.name == line.rateText; });
        if (rate == totals.rates.end()) {
            totals.rates.append({line.rateText, line.rateCode, {}, {}, {}, {}, {}, {}});
            rate = std::prev(totals.rates.end());
        }
        rate->linesNet += line.value.net;
        rate->linesVat += line.vat;
        rate->linesGross += line.value.gross;
    }
    for (RateTotal& rate : totals.rates) {
        if (mode == PriceMode::Net) {
            rate.net = rate.linesNet;
            rate.vat = rate.net.vatOfNet(rate.rateCode);
            rate.gross = rate.net + rate.vat;
        } else {
            rate.gross = rate.linesGross;
            rate.vat = rate.gross.vatInGross(rate.rateCode);
            rate.net = rate.gross - rate.vat;
        }
        // The document totals are plain sums of the per-rate results, so they always agree with
        // the rates shown.
        totals.net += rate.net;
        totals.vat += rate.vat;
        totals.gross += rate.gross;
    }
    return totals;
}

}  // namespace sales
