/*
 * Turns an engine table definition into SQLite text and back. createTableSql and createIndexSql
 * build the table from columnDeclaration and the record identity column, and each index from its
 * fields followed by that column. definitionToJson keeps the definition as a compact JSON record
 * holding the types, sizes and descriptions SQLite does not store. definitionFromJson reads that
 * record and runs validateDefinition on it, so a definition it returns has passed the same checks
 * as a new one. sqlTuple and sqlPlaceholders give the row-value text that the stretch conditions
 * compare against.
 */
#include "engine/table_sql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "engine/error.h"
#include "engine/sqlite_util.h"

namespace engine {
namespace {

// Gives each engine type a storage class for a STRICT table. Single and DateTime store as REAL,
// the text types as TEXT, Picture as BLOB, and every type not named here, AutoInc among them, as
// INTEGER.
const char* sqlType(FieldType type) {
    switch (type) {
        case FieldType::Single:
        case FieldType::DateTime:
            return "REAL";
        case FieldType::String:
        case FieldType::Text:
        case FieldType::Memo:
            return "TEXT";
        case FieldType::Picture:
            return "BLOB";
        default:
            return "INTEGER";
    }
}

// Compares the stored name with fieldTypeName of each enumerator from 0 up to Picture. A type
// whose value lies above Picture is never found.
FieldType typeFromName(const QString& name) {
    for (int t = 0; t <= static_cast<int>(FieldType::Picture); ++t)
        if (name == QLatin1String(fieldTypeName(static_cast<FieldType>(t))))
            return static_cast<FieldType>(t);
    // definitionFromJson turns this BadValue into Corrupt naming the table.
    throw Error(Error::Code::BadValue, QStringLiteral("unknown field type ") + name);
}

}  // namespace

// One part gives "a", not "(a)", so a one-column bound stays a plain comparison. Two parts give
// "(a, b)", a SQLite row value compared element by element. An empty list gives "()".
QString sqlTuple(const QStringList& parts) {
    return parts.size() == 1
               ? parts.first()
               : QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// n = 3 gives "(?, ?, ?)" and n = 1 gives "?", the same shape sqlTuple gives the same number of
// columns.
QString sqlPlaceholders(qsizetype n) {
    QStringList p;
    for (qsizetype i = 0; i < n; ++i)
        p << QStringLiteral("?");
    return sqlTuple(p);
}

QString columnDeclaration(const FieldDef& field) {
    QString decl = quoteIdent(field.name) + QLatin1Char(' ') + QLatin1String(sqlType(field.type));
    // Comparisons and ordering on text columns, index keys included, use the PL collation. SQLite
    // refuses statements on these columns until the connection has a collation of that name.
    if (isTextType(field.type))
        decl += QStringLiteral(" COLLATE PL");
    return decl;
}

QString createTableSql(const TableDef& def, const QString& sqlName) {
    // The identity column is INTEGER PRIMARY KEY AUTOINCREMENT and so is SQLite's rowid. The table
    // is named sqlName, not def.name.
    QString sql = QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY AUTOINCREMENT")
                      .arg(quoteIdent(sqlName), QLatin1String(kRowIdColumn));
    for (const auto& f : def.fields)
        sql += QStringLiteral(", ") + columnDeclaration(f);
    // STRICT makes SQLite reject values that do not fit a column's declared type.
    sql += QStringLiteral(") STRICT");
    return sql;
}

QString indexSqlName(const QString& table, const QString& index) {
    // Table "Kasa" with index "ByDate" gives "kasa#bydate", the same whatever the letter case of
    // either name.
    return table.toLower() + QLatin1Char('#') + index.toLower();
}

QString createIndexSql(const TableDef& def, const IndexDef& index) {
    QStringList cols;
    for (const auto& f : index.fields)
        cols << quoteIdent(def.fields[def.fieldIndex(f)].name);
    // The record identity ends every key, so that equal keys keep the order of insertion and
    // a cursor can step past a run of equal keys.
    cols << QLatin1String(kRowIdColumn);
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(quoteIdent(indexSqlName(def.name, index.name)), quoteIdent(def.name),
             cols.join(QStringLiteral(", ")));
}

QString definitionToJson(const TableDef& def) {
    QJsonArray fields;
    for (const auto& f : def.fields) {
        // Short keys keep the catalog record small: n name, t type name, s size for sized types
        // only, d description only when not empty, and f an index's fields.
        QJsonObject o{{"n", f.name}, {"t", QLatin1String(fieldTypeName(f.type))}};
        if (isSizedType(f.type))
            o.insert("s", f.size);
        if (!f.description.isEmpty())
            o.insert("d", f.description);
        fields.append(o);
    }
    QJsonArray indexes;
    for (const auto& i : def.indexes) {
        QJsonObject o{{"n", i.name}, {"f", QJsonArray::fromStringList(i.fields)}};
        if (!i.description.isEmpty())
            o.insert("d", i.description);
        indexes.append(o);
    }
    const QJsonObject root{{"name", def.name}, {"fields", fields}, {"indexes", indexes}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

TableDef definitionFromJson(const QString& json) {
    QJsonParseError parsed{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(Error::Code::Corrupt, QStringLiteral("unreadable stored table definition"));
    const QJsonObject root = doc.object();
    TableDef def;
    // Missing keys read as empty text or 0. An empty field name or a sized field without a size is
    // then refused by validateDefinition.
    def.name = root.value("name").toString();
    try {
        for (const auto& v : root.value("fields").toArray()) {
            const QJsonObject o = v.toObject();
            def.fields.append({o.value("n").toString(), typeFromName(o.value("t").toString()),
                               o.value("s").toInt(), o.value("d").toString()});
        }
        for (const auto& v : root.value("indexes").toArray()) {
            const QJsonObject o = v.toObject();
            QStringList fields;
            for (const auto& f : o.value("f").toArray())
                fields << f.toString();
            def.indexes.append({o.value("n").toString(), fields, o.value("d").toString()});
        }
        validateDefinition(def);
    } catch (const Error& e) {
        throw Error(Error::Code::Corrupt, QStringLiteral("damaged definition of table %1: %2")
                                              .arg(def.name, QString::fromUtf8(e.what())));
    }
    return def;
}

void validateDefinition(const TableDef& def) {
    // A table name starting with '_' is refused.
    if (def.name.isEmpty() || def.name.startsWith(QLatin1Char('_')))
        throw Error(Error::Code::BadValue, QStringLiteral("invalid table name '%1'").arg(def.name));
    QSet<QString> names;
    int autoIncs = 0;
    for (const auto& f : def.fields) {
        // The lower-cased key catches "Kwota" after "kwota", and the identity column's name, in
        // any letter case.
        const QString key = f.name.toLower();
        if (f.name.isEmpty() || key == QLatin1String(kRowIdColumn) || names.contains(key))
            throw Error(
                Error::Code::BadValue,
                QStringLiteral("invalid or repeated field '%1' in %2").arg(f.name, def.name));
        names.insert(key);
        // Sized types need a positive size. A missing size read back from JSON is 0 and is
        // refused.
        if (isSizedType(f.type) && f.size <= 0)
            throw Error(Error::Code::BadValue,
                        QStringLiteral("text field '%1' needs a size").arg(f.name));
        if (f.type == FieldType::AutoInc)
            ++autoIncs;
    }
    // A definition may hold at most one AutoInc field.
    if (autoIncs > 1)
        throw Error(Error::Code::BadValue, QStringLiteral("more than one AutoInc in ") + def.name);
    QSet<QString> indexNames;
    for (const auto& i : def.indexes) {
        // Index names must be unique regardless of case, and each index needs at least one field
        // that the definition has.
        if (i.name.isEmpty() || i.fields.isEmpty() || indexNames.contains(i.name.toLower()))
            throw Error(
                Error::Code::BadValue,
                QStringLiteral("invalid or repeated index '%1' in %2").arg(i.name, def.name));
        indexNames.insert(i.name.toLower());
        for (const auto& f : i.fields)
            if (def.fieldIndex(f) < 0)
                throw Error(Error::Code::NoSuchField,
                            QStringLiteral("index %1 of %2 names unknown field %3")
                                .arg(i.name, def.name, f));
    }
}

bool isIndexedField(const TableDef& def, const QString& field) {
    // Field names match regardless of case. The search returns at the first index that holds the
    // field.
    for (const auto& i : def.indexes)
        for (const auto& f : i.fields)
            if (f.compare(field, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

}  // namespace engine
