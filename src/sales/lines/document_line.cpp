/*
 * Turns a price mode into the stored gross flag and a stored VAT code into the rate text shown on
 * a line, and gives a line's short goods name.
 */
#include "sales/lines/document_line.h"

#include "catalogs/goods/goods_rules.h"
#include "common/amounts.h"

namespace sales {

QString grossFlag(PriceMode mode) {
    return mode == PriceMode::Gross ? QStringLiteral("T") : QStringLiteral("N");
}

QString DocumentLine::shortName() const {
    return catalogs::goods::nazwaShort(name);
}

QString rateTextOfCode(int code, bool bill) {
    if (code >= 0)
        return common::formatQuantity(Currency::vatPercent(code)) + u'%';
    // The bill test comes first, so on a bill every negative code reads "---".
    if (bill)
        return QStringLiteral("---");
    return code < -5 ? QStringLiteral("NP") : QStringLiteral("ZW");
}

}  // namespace sales
