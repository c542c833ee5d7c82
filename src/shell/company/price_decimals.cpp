#include "shell/company/price_decimals.h"

#include "common/formats.h"
#include "data/settings_store.h"

namespace shell::company {

int readPriceDecimals(data::SettingsStore& store) {
    return common::validPriceDecimals(store.readNumberSetting(
        QStringLiteral("Towary"), QStringLiteral("Wprowadzanie"), QStringLiteral("IleCyfr")));
}

}  // namespace shell::company
