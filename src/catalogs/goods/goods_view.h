#pragma once
// What the goods list shows: the current versions of a tab (everything, goods, services) and
// of a group, always by symbol; narrowed by the pattern filter and by the stock of warehouse 1,
// which services always pass.

#include <optional>

#include "catalogs/goods/goods_filter.h"
#include "engine/filter_expression.h"
#include "shell/registers/register_model.h"

namespace catalogs::goods {

enum class GoodsTab { All = 0, Goods = 1, Services = 2 };

// The index and key range of a tab and a group (0: every group).
shell::registers::View goodsView(GoodsTab tab, qint64 group);
// Adds the filter of the patterns (an expression, maybe empty) and of the quantities.
void filterGoodsView(shell::registers::View& view, const QString& patterns,
                     QuantityFilter quantity);
// The stock condition of a quantity filter (none for Any): the `Stan` of warehouse 1 for the
// goods number, 0 without a stock record; services pass.
std::optional<engine::RelatedFilter> quantityFilter(QuantityFilter quantity);

}  // namespace catalogs::goods
