#pragma once
// The filter of the goods list: patterns for five fields, combined as all, any or none of the
// conditions, and a condition on the stock of the first warehouse.

#include <QString>

#include "engine/currency.h"
#include "shell/registers/pattern_filter.h"

namespace catalogs::goods {

using shell::registers::FilterMode;

struct GoodsFilterPatterns {
    QString nazwa;  // matched against the list name
    QString symbol;
    QString nazwaParag;
    QString kodKres;
    QString swwku;
};

// The engine filter; empty when no pattern holds anything besides blanks, line breaks and "*".
QString goodsFilterExpression(const GoodsFilterPatterns& patterns, FilterMode mode);

// "Niezależnie od ilości", "Tylko niezerowe", "Tylko zerowe": the stock of the first warehouse
// (0 without a stock record); services always pass. The list applies it as a condition of its
// view (goods_view.h).
enum class QuantityFilter { Any, NonZero, Zero };

}  // namespace catalogs::goods
