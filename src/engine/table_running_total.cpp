// Writes over a stretch of a view in one statement: a register's balances after a change in its
// middle, whatever the number of records after it.

#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "engine/table_sql.h"

namespace engine {

void Table::stretchConditions(Query& q, bool withCurrent, const KeyMark& end) const {
    // Leading fields on which the range's bounds agree are fixed: said as equalities, with the
    // stretch's bounds over the fields after them, the database seeks straight to the stretch;
    // a bound over every field would have it walk the whole range.
    size_t fixed = 0;
    if (rangeStart_ && rangeEnd_)
        while (fixed < rangeStart_->size() && fixed < rangeEnd_->size() &&
               fixed < static_cast<size_t>(keyFields_.size()) &&
               (*rangeStart_)[fixed] == (*rangeEnd_)[fixed])
            ++fixed;
    const bool rangeFixed = fixed > 0 && fixed == rangeStart_->size() && fixed == rangeEnd_->size();
    viewConditions(q, Seek::Forward, true, !rangeFixed);
    if (!rangeFixed)
        fixed = 0;
    for (size_t i = 0; i < fixed; ++i) {
        q.conditions << quotedNames_[keyFields_[static_cast<qsizetype>(i)]] +
                            QStringLiteral(" = ?");
        q.params.push_back((*rangeStart_)[i]);
    }
    QStringList columns;
    for (qsizetype i = static_cast<qsizetype>(fixed); i < keyFields_.size(); ++i)
        columns << quotedNames_[keyFields_[i]];
    columns << QLatin1String(kRowIdColumn);
    auto bound = [&](const Row& key, int64_t rid, const char* op) {
        q.conditions << sqlTuple(columns) + QLatin1Char(' ') + QLatin1String(op) +
                            QLatin1Char(' ') + sqlPlaceholders(columns.size());
        q.params.insert(q.params.end(), key.begin() + static_cast<std::ptrdiff_t>(fixed),
                        key.end());
        q.params.push_back(rid);
    };
    bound(currentKey(), rid_, withCurrent ? ">=" : ">");
    if (end.isValid() && end.key.size() == static_cast<size_t>(keyFields_.size()))
        bound(end.key, end.rid, "<");
}

int64_t Table::writeStretch(const QString& sql, const Query& q) {
    int64_t written = 0;
    db_.inWriteTransaction([&] {
        Statement& st = preparedWith(sql, q.params);
        st.step();
        st.reset();
        written = sqlite3_changes64(db_.handle());
    });
    db_.noteChange(def_.name);
    invalidateView();
    refresh();
    return written;
}

int64_t Table::writeRunningTotal(const QString& target, Currency start,
                                 const SignedAmount& signedAmount, const KeyMark& end) {
    requireBrowse();
    const QString total = quoteIdent(currencyField(target).name);
    const QString value = quoteIdent(currencyField(signedAmount.amount).name);
    const QString kind = quoteIdent(storedField(signedAmount.kind).name);
    if (rid_ == 0)
        return 0;

    // The parameters in the order the text uses them: the start, the kinds, the stretch.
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
    stretchConditions(q, true, end);
    const QString table = quoteIdent(def_.name);
    return writeStretch(
        QStringLiteral(
            "WITH run AS (SELECT %1 AS rid, ? + sum(CASE WHEN %2 IN %3 THEN %4 WHEN %2 IN %5 "
            "THEN -%4 ELSE 0 END) OVER (ORDER BY %6 ROWS UNBOUNDED PRECEDING) AS total FROM %7 "
            "WHERE %8) UPDATE %7 SET %9 = run.total FROM run WHERE %7.%1 = run.rid AND "
            "%7.%9 IS NOT run.total")
            .arg(QLatin1String(kRowIdColumn), kind, adding, value, subtracting, orderBy(true),
                 table, q.conditions.join(QStringLiteral(" AND ")), total),
        q);
}

int64_t Table::addToStretch(const QString& target, Currency amount, const KeyMark& end) {
    requireBrowse();
    const QString field = quoteIdent(currencyField(target).name);
    if (rid_ == 0 || amount.isZero())
        return 0;
    Query q;
    q.params.push_back(amount.units());
    stretchConditions(q, false, end);
    return writeStretch(
        QStringLiteral("UPDATE %1 SET %2 = %2 + ? WHERE %3")
            .arg(quoteIdent(def_.name), field, q.conditions.join(QStringLiteral(" AND "))),
        q);
}

}  // namespace engine
