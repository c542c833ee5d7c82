#pragma once
// TFiltrTow: the filter dialog of the goods list, the catalogs' pattern filter with the goods'
// own condition on quantities.

#include "catalogs/goods/goods_filter.h"
#include "shell/registers/pattern_filter.h"

class QButtonGroup;

namespace catalogs::goods {

class TFiltrTow : public shell::registers::PatternFilterDialog {
    Q_OBJECT
  public:
    explicit TFiltrTow(QWidget* parent = nullptr);

    GoodsFilterPatterns filterPatterns() const;
    QuantityFilter quantityFilter() const;
    // Patterns back to "*", all conditions, any quantity.
    void reset() override;

  private:
    QButtonGroup* quantity_;
};

}  // namespace catalogs::goods
