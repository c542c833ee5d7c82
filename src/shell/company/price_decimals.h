#pragma once
// How many decimals the company's prices have: a goods option, read when the company opens.

namespace data {
class SettingsStore;
}

namespace shell::company {

// The goods option "IleCyfr" ("Towary" / "Wprowadzanie"): 2, 3 or 4; 2 when it is missing or
// holds anything else.
int readPriceDecimals(data::SettingsStore& store);

}  // namespace shell::company
