/*
 * Factories for list columns. A plain column only names its field. Date and amount columns carry a
 * lambda that reads the current record of the table passed in and formats the value. Each lambda
 * captures the field name as a QString by value, so it does not depend on the char* it was made
 * from.
 */
#include "shell/registers/register_columns.h"

#include "common/amounts.h"
#include "common/dates.h"
#include "engine/table.h"

namespace shell::registers {

namespace {
// The right alignment used for the numeric columns: the amounts and the quantity.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
}

Column textColumn(const char* field, const QString& title, int width) {
    return Column{QLatin1String(field), title, width};
}

Column dateColumn(const char* field, const QString& title) {
    const QString name = QLatin1String(field);
    // Dates have a fixed width of 72 and are left-aligned; the value is shown through
    // common::formatDate.
    return Column{name, title, 72, Qt::AlignLeft | Qt::AlignVCenter, [name](engine::Table& t) {
                      return QVariant(common::formatDate(t.fieldByName(name).asDateTime()));
                  }};
}

Column amountColumn(const char* field, const QString& title, int decimals) {
    const QString name = QLatin1String(field);
    // Amounts are 80 wide and right-aligned. decimals is captured, so a field can show, for
    // example, one place for the discount and the company's price decimals for the unit price.
    return Column{
        name, title, 80, kRight, [name, decimals](engine::Table& t) {
            return QVariant(common::formatAmount(t.fieldByName(name).asCurrency(), decimals));
        }};
}

// Rabat is shown with one decimal place. WartoscN and WartoscB use the default of two.
QList<Column> documentLineColumns(int priceDecimals) {
    return {Column{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 80},
            Column{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 160},
            amountColumn("Rabat", QStringLiteral("Rabat %"), 1),
            Column{QStringLiteral("Ilosc"), QStringLiteral("Ilość"), 60, kRight,
                   [](engine::Table& t) {
                       // The quantity is read as a currency value but shown through formatQuantity
                       // rather than formatAmount.
                       return QVariant(common::formatQuantity(
                           t.fieldByName(QStringLiteral("Ilosc")).asCurrency()));
                   }},
            Column{QStringLiteral("Jm"), QStringLiteral("Jm"), 35},
            amountColumn("CenaJed", QStringLiteral("Cena jed."), priceDecimals),
            amountColumn("WartoscN", QStringLiteral("Wart. netto")),
            amountColumn("WartoscB", QStringLiteral("Wart. brutto"))};
}

}  // namespace shell::registers
