/*
 * Builds the goods list's engine filter by pairing each of the five patterns with its stored
 * field, then handing them and the mode to the shared pattern filter.
 */
#include "catalogs/goods/goods_filter.h"

namespace catalogs::goods {

QString goodsFilterExpression(const GoodsFilterPatterns& p, FilterMode mode) {
    const auto one = [](const char* field, const QString& pattern) {
        return shell::registers::PatternCondition{{QString::fromLatin1(field)}, pattern};
    };
    return shell::registers::patternFilter(
        {one("NazwaShort", p.nazwa), one("Symbol", p.symbol), one("NazwaParag", p.nazwaParag),
         one("KodKres", p.kodKres), one("SWWKU", p.swwku)},
        mode);
}

}  // namespace catalogs::goods
