#pragma once
// Columns several registers' lists share: a field as it is, a stored date or amount as the lists
// show it, and the lines of a sales or warehouse document.

#include <QList>
#include <QString>

#include "shell/registers/register_model.h"

namespace shell::registers {

// A stored or calculated field as it is, `width` pixels wide.
Column textColumn(const char* field, const QString& title, int width);
Column dateColumn(const char* field, const QString& title);
// Right-aligned, with `decimals` places.
Column amountColumn(const char* field, const QString& title, int decimals = 2);
// "Symbol", "Nazwa", "Rabat %", "Ilość", "Jm", "Cena jed." (at the company's price decimals),
// "Wart. netto", "Wart. brutto": the stored line and the fields of its lookups and values.
QList<Column> documentLineColumns(int priceDecimals);

}  // namespace shell::registers
