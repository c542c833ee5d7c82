#pragma once
// The binding of list fields that several parts share: reading a record's stored values,
// computing for records only, the counterparty and goods lookups, the balance of a document and
// the values of document lines. What the fields show is decided in calculations.h; this is how
// a table object comes to carry them.

#include <QString>
#include <QStringList>

#include <functional>

#include "engine/currency.h"
#include "engine/datetime.h"

namespace engine {
class Table;
}

namespace shell::company {

QString textOf(engine::Table& t, const QString& field);
qint64 numberOf(engine::Table& t, const QString& field);
engine::Currency moneyOf(engine::Table& t, const QString& field);
engine::DateTime dateTimeOf(engine::Table& t, const QString& field);

// Runs a computation for records only: an empty view has nothing to show.
std::function<void(engine::Table&)> forRecords(std::function<void(engine::Table&)> compute);

// A field showing the `Symbol` of the counterparty version whose `Kod` the record holds in
// `keyField`, looked up through `firmyLook` (a cursor on `firmy`).
void addSymbolLookup(engine::Table& t, const QString& name, const QString& keyField,
                     engine::Table& firmyLook);

// The fields named ("Nazwa", "Jm", "Symbol"), in the order named: the name, unit and symbol of
// the goods version whose `Kod` the record holds in `KodTowaru`, looked up through `towaryLook`.
void addGoodsLookups(engine::Table& t, engine::Table& towaryLook, const QStringList& names);

// `Pozostaje` and `DisplayZaplacono` of a document with `Brutto` and `Zaplacono`.
void addBalanceFields(engine::Table& t);
void computeBalance(engine::Table& t);

// The text of a line's discount column (`RabatC`), as the line editing shows it.
using LineDiscountText = std::function<QString(engine::Table& line)>;

// The lookups and values of the lines of a sales or warehouse document. `discountText` is read
// at every record, so that it may be set after the fields were added; empty, it leaves
// `RabatC` empty.
void addLineFields(engine::Table& lines, engine::Table& towaryLook,
                   const LineDiscountText& discountText);

}  // namespace shell::company
