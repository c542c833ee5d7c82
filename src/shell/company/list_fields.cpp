/*
 * Helpers that read a record's stored values by field name and add lookup and calculated fields to
 * a table object. Lookups bind a key field of the record to the Kod field of a lookup cursor.
 * Calculated fields are filled by computeBalance or by the calc handler that addLineFields
 * installs, both taking their values from functions in calculations.h.
 */
#include "shell/company/list_fields.h"

#include <QList>

#include "engine/table.h"
#include "shell/company/calculations.h"

namespace shell::company {

using engine::FieldType;
using engine::Table;

QString textOf(Table& t, const QString& field) {
    return t.fieldByName(field).asString();
}

qint64 numberOf(Table& t, const QString& field) {
    return t.fieldByName(field).asInteger();
}

Currency moneyOf(Table& t, const QString& field) {
    return t.fieldByName(field).asCurrency();
}

engine::DateTime dateTimeOf(Table& t, const QString& field) {
    return t.fieldByName(field).asDateTime();
}

std::function<void(Table&)> forRecords(std::function<void(Table&)> compute) {
    // The wrapped computation is skipped for an empty table, so no field is read or set without a
    // current record.
    return [compute = std::move(compute)](Table& t) {
        if (!t.isEmpty())
            compute(t);
    };
}

void addSymbolLookup(Table& t, const QString& name, const QString& keyField, Table& firmyLook) {
    t.addLookupField(name, FieldType::String, 25, {keyField}, firmyLook, {QStringLiteral("Kod")},
                     QStringLiteral("Symbol"));
}

void addGoodsLookups(Table& t, Table& towaryLook, const QStringList& names) {
    struct Lookup {
        QString name;
        int size;
        QString result;
    };
    const QList<Lookup> all{{QStringLiteral("Nazwa"), 40, QStringLiteral("NazwaShort")},
                            {QStringLiteral("Jm"), 5, QStringLiteral("Jm")},
                            {QStringLiteral("Symbol"), 25, QStringLiteral("Symbol")}};
    // The outer loop runs over the requested names, so fields are added in the caller's order. A
    // name that is not one of the three is ignored, and a repeated name is added again.
    for (const QString& name : names) {
        for (const Lookup& l : all) {
            if (l.name == name)
                t.addLookupField(l.name, FieldType::String, l.size, {QStringLiteral("KodTowaru")},
                                 towaryLook, {QStringLiteral("Kod")}, l.result);
        }
    }
}

void addBalanceFields(Table& t) {
    t.addCalculatedField(QStringLiteral("Pozostaje"), FieldType::Currency);
    t.addCalculatedField(QStringLiteral("DisplayZaplacono"), FieldType::Currency);
}

void computeBalance(Table& t) {
    // balanceOf combines Brutto and Zaplacono; its result fills the two fields that
    // addBalanceFields adds, so that call must have been made on the same table.
    const Balance b =
        balanceOf(moneyOf(t, QStringLiteral("Brutto")), moneyOf(t, QStringLiteral("Zaplacono")));
    t.fieldByName(QStringLiteral("Pozostaje")).setCurrency(b.remaining);
    t.fieldByName(QStringLiteral("DisplayZaplacono")).setCurrency(b.paidShown);
}

void addLineFields(Table& lines, Table& towaryLook, const LineDiscountText& discountText) {
    addGoodsLookups(lines, towaryLook,
                    {QStringLiteral("Nazwa"), QStringLiteral("Jm"), QStringLiteral("Symbol")});
    lines.addCalculatedField(QStringLiteral("WartoscN"), FieldType::Currency);
    lines.addCalculatedField(QStringLiteral("WartoscB"), FieldType::Currency);
    lines.addCalculatedField(QStringLiteral("RabatC"), FieldType::String, 20);
    // discountText is captured by reference, so the caller's function object must live as long as
    // the table can calculate.
    lines.setOnCalcFields(forRecords([&discountText](Table& t) {
        // Ilosc and CenaJed are read as currency, VAT as an integer and Brutto as text, and
        // lineValues turns them into the net and gross values.
        const LineValues v =
            lineValues(moneyOf(t, QStringLiteral("Ilosc")), moneyOf(t, QStringLiteral("CenaJed")),
                       numberOf(t, QStringLiteral("VAT")), textOf(t, QStringLiteral("Brutto")));
        t.fieldByName(QStringLiteral("WartoscN")).setCurrency(v.net);
        t.fieldByName(QStringLiteral("WartoscB")).setCurrency(v.gross);
        if (discountText)
            t.fieldByName(QStringLiteral("RabatC")).setString(discountText(t));
    }));
}

}  // namespace shell::company
