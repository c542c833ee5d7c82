#pragma once
// Filter expressions of cursors, as the registers build them:
//   (Nazwa='*kowal*') and not ((Tel1='*22*') or (Fax='*22*')) and (Nabywca = 12)
// Comparisons are a field, an operator (= <> < > <= >=) and a literal ('text' with '' for a
// quote, a number, True or False); they combine with and, or, not and parentheses. In texts
// compared with = or <>, "*" stands for any sequence of characters.

#include <QList>
#include <QString>
#include <QVariant>

#include "engine/cell.h"
#include "engine/definitions.h"

namespace engine {

struct CompiledFilter {
    QString sql;         // a boolean SQL expression over the table's columns
    QList<Cell> params;  // bound in order to its "?" placeholders
};

// Throws Error(BadFilter) for an expression that does not parse and Error(NoSuchField) for an
// unknown field.
CompiledFilter compileFilter(const QString& expression, const TableDef& def, bool caseInsensitive);

// A condition on a value kept in another table: `relatedField` of the record of `table` whose
// keys match (each a field of the record filtered or a constant) -- `whenMissing` when there is
// none -- compared by `op` (= <> < > <= >=) with `value`. Records passing the filter expression
// `unless` pass anyway. The goods list's quantity filter: the stock of warehouse 1 is zero or
// not, services pass.
struct RelatedFilter {
    struct Key {
        QString relatedField;
        QString field;  // of the record filtered; empty: `constant`
        QVariant constant;
    };
    QString table;
    QList<Key> keys;
    QString relatedField;
    QVariant whenMissing;
    QString op;
    QVariant value;
    QString unless;
};

// Throws Error(BadFilter) for an unknown operator and Error(NoSuchField) for unknown fields.
CompiledFilter compileRelatedFilter(const RelatedFilter& filter, const TableDef& def,
                                    const TableDef& relatedDef, bool caseInsensitive);

}  // namespace engine
