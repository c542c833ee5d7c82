/*
 * Reads and writes the price-decimals setting under one fixed group, subgroup and name. Both the
 * stored value and the value to be written pass through common::validPriceDecimals, so only a
 * valid count is returned or stored.
 */
#include "shell/company/price_decimals.h"

#include "common/formats.h"
#include "data/settings_store.h"

namespace shell::company {
namespace {

const QString kGroup = QStringLiteral("Towary");
const QString kSubgroup = QStringLiteral("Wprowadzanie");
const QString kName = QStringLiteral("IleCyfr");

}  // namespace

int readPriceDecimals(data::SettingsStore& store) {
    return common::validPriceDecimals(store.readNumberSetting(kGroup, kSubgroup, kName));
}

bool writePriceDecimals(data::SettingsStore& store, int decimals) {
    return store.writeNumberSetting(kGroup, kSubgroup, kName, common::validPriceDecimals(decimals));
}

}  // namespace shell::company
