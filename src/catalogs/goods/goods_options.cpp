/*
 * Reads and writes the goods options as named settings of group "Towary", subgroup "Wprowadzanie".
 * It also turns the stored rate and margin names into the identities a new item starts with.
 * Loading starts from the struct's defaults and overrides only what the store yields: the unit
 * only when it is not empty, and the tabbing only when its text matches one of the three codes.
 * Saving writes in a fixed order and stops at the first failed write.
 */
#include "catalogs/goods/goods_options.h"

#include "catalogs/goods/price_catalog.h"
#include "data/settings_store.h"
#include "shell/company/price_decimals.h"

namespace catalogs::goods {
namespace {

const QString kGroup = QStringLiteral("Towary");
const QString kSubgroup = QStringLiteral("Wprowadzanie");

const QString kUsluga = QStringLiteral("Usługa");
const QString kBarcode = QStringLiteral("Kod kreskowy");
const QString kReceipt = QStringLiteral("Paragon");
const QString kPkwiu = QStringLiteral("SWW");
const QString kJm = QStringLiteral("Jm");
const QString kStawka = QStringLiteral("Stawka");
const QString kTaby = QStringLiteral("Taby");
const QString kMargins = QStringLiteral("Marże");

// Level 0 gives "Marża 1", because the stored keys count from 1.
QString marginKey(size_t level) {
    return QStringLiteral("Marża %1").arg(level + 1);
}

// Indexed by PriceTabbing (NetAndGross "NB", NetOnly "N", GrossOnly "B"), so this order must
// follow the enum.
const std::array<QString, 3> kTabbingTexts{QStringLiteral("NB"), QStringLiteral("N"),
                                           QStringLiteral("B")};

}  // namespace

GoodsOptions GoodsOptions::load(engine::Table& opcjef) {
    data::SettingsStore store(opcjef);
    return load(store);
}

GoodsOptions GoodsOptions::load(data::SettingsStore& store) {
    GoodsOptions o;
    o.usluga = store.readFlagSetting(false, kGroup, kSubgroup, kUsluga);
    o.showBarcode = store.readFlagSetting(true, kGroup, kSubgroup, kBarcode);
    o.showReceiptName = store.readFlagSetting(true, kGroup, kSubgroup, kReceipt);
    o.showPkwiu = store.readFlagSetting(true, kGroup, kSubgroup, kPkwiu);
    const QString jm = store.readSetting(kGroup, kSubgroup, kJm);
    // An empty stored unit keeps the default "szt", so a unit is never loaded as blank.
    if (!jm.isEmpty())
        o.jm = jm;
    o.stawka = store.readSetting(kGroup, kSubgroup, kStawka);
    const QString taby = store.readSetting(kGroup, kSubgroup, kTaby);
    // An unknown or empty text leaves the default NetAndGross in place.
    for (size_t i = 0; i < kTabbingTexts.size(); ++i)
        if (taby == kTabbingTexts[i])
            o.taby = static_cast<PriceTabbing>(i);
    o.margins = store.readFlagSetting(true, kGroup, kSubgroup, kMargins);
    for (size_t i = 0; i < o.marze.size(); ++i)
        o.marze[i] = store.readSetting(kGroup, kSubgroup, marginKey(i));
    // The company reads the same value as it opens.
    o.priceDecimals = shell::company::readPriceDecimals(store);
    return o;
}

bool GoodsOptions::save(data::SettingsStore& store) const {
    bool ok =
        store.writeFlagSetting(kGroup, kSubgroup, kUsluga, usluga) &&
        store.writeFlagSetting(kGroup, kSubgroup, kBarcode, showBarcode) &&
        store.writeFlagSetting(kGroup, kSubgroup, kReceipt, showReceiptName) &&
        store.writeFlagSetting(kGroup, kSubgroup, kPkwiu, showPkwiu) &&
        store.writeSetting(kGroup, kSubgroup, kJm, jm) &&
        store.writeSetting(kGroup, kSubgroup, kStawka, stawka) &&
        store.writeSetting(kGroup, kSubgroup, kTaby, kTabbingTexts[static_cast<size_t>(taby)]) &&
        store.writeFlagSetting(kGroup, kSubgroup, kMargins, margins);
    // The margin names are written only while every earlier write has succeeded.
    for (size_t i = 0; ok && i < marze.size(); ++i)
        ok = store.writeSetting(kGroup, kSubgroup, marginKey(i), marze[i]);
    return ok && shell::company::writePriceDecimals(store, priceDecimals);
}

qint64 GoodsOptions::newItemRate(const VatRates& rates) const {
    // Without a chosen name, the rate of identity 1 is taken. For example, an empty stawka with
    // rate 1 inactive gives 0.
    const VatRate* rate = stawka.isEmpty() ? rates.find(1) : rates.findByName(stawka);
    return rate && rate->active ? rate->kod : 0;
}

std::array<qint64, 3> GoodsOptions::newItemMargins(const Margins& all) const {
    std::array<qint64, 3> kody{};
    // With margins off, all three levels start without a margin, whatever names are stored.
    if (!margins)
        return kody;
    for (size_t i = 0; i < kody.size(); ++i) {
        const Margin* m = all.find(all.kodOfName(marze[i]));
        // If find yields no margin or an inactive one, that level gets 0.
        kody[i] = m && m->active ? m->kod : 0;
    }
    return kody;
}

}  // namespace catalogs::goods
