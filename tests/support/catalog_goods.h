#pragma once
// The goods catalog as document editors ask it in tests: the item the user picks, and lookups
// of current versions by symbol and by barcode.

#include "engine/table.h"
#include "shell/choosers/goods_chooser.h"

namespace sessiontest {

class CatalogGoods : public shell::choosers::GoodsChooser {
  public:
    explicit CatalogGoods(engine::Database& db) : towary_(db, QStringLiteral("towary")) {
        towary_.open();
    }
    shell::choosers::ChosenGoods chooseGoods(qint64) override { return {picked, 0}; }
    qint64 findGoodsBySymbol(const QString& symbol) override { return find("tsymbol", symbol); }
    qint64 findGoodsByBarcode(const QString& barcode) override { return find("tkodkres", barcode); }

    qint64 picked = 0;

  private:
    qint64 find(const char* index, const QString& key) {
        towary_.setIndexName(QString::fromLatin1(index));
        return towary_.findKey({true, key}) ? towary_.fieldByName("Numer").asInteger() : 0;
    }
    engine::Table towary_;
};

}  // namespace sessiontest
