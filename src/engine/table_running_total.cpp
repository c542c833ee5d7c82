// Running totals written by the database: a register's balances after a change in its middle
// are one statement, whatever the number of records after it.

#include "engine/cell_binding.h"
#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "engine/table_sql.h"

namespace engine {

int64_t Table::writeRunningTotal(const QString& target, Currency start,
                                 const SignedAmount& signedAmount, const KeyMark& end) {
    requireBrowse();
    if (rid_ == 0)
        return 0;
    const FieldDef& total = storedField(target);
    const FieldDef& amount = storedField(signedAmount.amount);
    if (total.type != FieldType::Currency || amount.type != FieldType::Currency)
        throw Error(Error::Code::BadValue, QStringLiteral("running totals need Currency fields"));
    const QString kind = quoteIdent(storedField(signedAmount.kind).name);
    const QString value = quoteIdent(amount.name);
    const QString table = quoteIdent(def_.name);

    // The parameters in the order the text uses them: the start, the kinds, the view.
    Query q;
    q.params.push_back(start.units());
    auto kinds = [&](const QStringList& list) {
        QStringList marks;
        for (const QString& k : list) {
            q.params.push_back(k);
            marks << QStringLiteral("?");
        }
        return QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    const QString adding = kinds(signedAmount.adding);
    const QString subtracting = kinds(signedAmount.subtracting);
    viewConditions(q);
    QStringList keyColumns;
    for (int f : keyFields_)
        keyColumns << quotedNames_[f];
    keyColumns << QLatin1String(kRowIdColumn);
    auto bound = [&](const Row& key, int64_t rid, const char* op) {
        q.conditions << sqlTuple(keyColumns) + QLatin1Char(' ') + QLatin1String(op) +
                            QLatin1Char(' ') + sqlPlaceholders(keyColumns.size());
        q.params.insert(q.params.end(), key.begin(), key.end());
        q.params.push_back(rid);
    };
    bound(currentKey(), rid_, ">=");
    if (end.isValid() && end.key.size() == static_cast<size_t>(keyFields_.size()))
        bound(end.key, end.rid, "<");
    const QString sql =
        QStringLiteral(
            "WITH run AS (SELECT %1 AS rid, ? + sum(CASE WHEN %2 IN %3 THEN %4 WHEN %2 IN %5 "
            "THEN -%4 ELSE 0 END) OVER (ORDER BY %6 ROWS UNBOUNDED PRECEDING) AS total FROM %7 "
            "WHERE %8) UPDATE %7 SET %9 = run.total FROM run WHERE %7.%1 = run.rid AND "
            "%7.%9 IS NOT run.total")
            .arg(QLatin1String(kRowIdColumn), kind, adding, value, subtracting, orderBy(true),
                 table, q.conditions.join(QStringLiteral(" AND ")), quoteIdent(total.name));
    int64_t written = 0;
    db_.inWriteTransaction([&] {
        Statement& st = prepared(sql);
        st.reset();
        int pos = 1;
        for (const Cell& c : q.params)
            bindCell(st.get(), pos++, c);
        st.step();
        st.reset();
        written = sqlite3_changes64(db_.handle());
    });
    db_.noteChange(def_.name);
    invalidateView();
    refresh();
    return written;
}

}  // namespace engine
