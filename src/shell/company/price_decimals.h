#pragma once
// How many decimals the company's prices have: the goods option "IleCyfr" ("Towary" /
// "Wprowadzanie"), read when the company opens and written by the goods options.

namespace data {
class SettingsStore;
}

namespace shell::company {

// 2, 3 or 4; 2 when it is missing or holds anything else.
int readPriceDecimals(data::SettingsStore& store);
// In the caller's transaction; false when it could not be written.
bool writePriceDecimals(data::SettingsStore& store, int decimals);

}  // namespace shell::company
