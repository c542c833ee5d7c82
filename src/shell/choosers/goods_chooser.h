#pragma once
// Choosing a goods item, as the line editors of documents ask for it. The goods catalog answers;
// callers know this interface only.

#include <QString>

namespace shell::choosers {

struct ChosenGoods {
    qint64 numer = 0;  // 0: nothing chosen
    qint64 kod = 0;    // the current version
};

class GoodsChooser {
  public:
    virtual ~GoodsChooser() = default;
    // Opens the catalog as a picker on the item `numer` (0: none) and returns the chosen item's
    // current version. The catalog keeps its own tab, group, order and filter: a choice changes
    // nothing the user set there.
    virtual ChosenGoods chooseGoods(qint64 numer) = 0;
    // The number of the current version with exactly this symbol (or barcode), or 0.
    virtual qint64 findGoodsBySymbol(const QString& symbol) = 0;
    virtual qint64 findGoodsByBarcode(const QString& barcode) = 0;
};

}  // namespace shell::choosers
