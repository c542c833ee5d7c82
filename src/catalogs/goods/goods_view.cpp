/*
 * Turns the goods list's tab, group, patterns and quantity choice into a View: an index with a
 * one-prefix key range, plus a pattern filter and a stock condition on "stany".
 */
#include "catalogs/goods/goods_view.h"

namespace catalogs::goods {

shell::registers::View goodsView(GoodsTab tab, qint64 group) {
    shell::registers::View v;
    // Example: tab Services with group 7 gives the range {true, 1, 7} on "ttusgrupa"; tab All with
    // no group gives {true} on "tsymbol". Start and end are the same prefix.
    QVariantList key{true};
    if (tab != GoodsTab::All)
        key << (tab == GoodsTab::Services ? 1 : 0);
    if (group != 0)
        key << group;
    if (tab == GoodsTab::All)
        v.indexName = group ? QStringLiteral("tgrupa") : QStringLiteral("tsymbol");
    else
        v.indexName = group ? QStringLiteral("ttusgrupa") : QStringLiteral("ttussymbol");
    v.rangeStart = v.rangeEnd = key;
    return v;
}

void filterGoodsView(shell::registers::View& view, const QString& patterns,
                     QuantityFilter quantity) {
    view.filter = patterns;
    view.related = quantityFilter(quantity);
    view.filtered = !view.filter.isEmpty() || view.related.has_value();
}

std::optional<engine::RelatedFilter> quantityFilter(QuantityFilter quantity) {
    if (quantity == QuantityFilter::Any)
        return std::nullopt;
    engine::RelatedFilter f;
    f.table = QStringLiteral("stany");
    f.keys = {{QStringLiteral("Magazyn"), {}, 1},
              {QStringLiteral("Numer"), QStringLiteral("Numer"), {}}};
    f.relatedField = QStringLiteral("Stan");
    f.whenMissing = 0;
    // Zero keeps items whose warehouse-1 Stan equals 0, a missing stock record counting as 0;
    // NonZero keeps the rest.
    f.op = quantity == QuantityFilter::Zero ? QStringLiteral("=") : QStringLiteral("<>");
    f.value = 0;
    f.unless = QStringLiteral("TowarUs = 1");
    return f;
}

}  // namespace catalogs::goods
