// Measurements of a cursor's view whose cost does not grow with the table: counting that stops
// early, an even sample by record identity, and jumps to a place judged from either.

#include "engine/cell_binding.h"
#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "engine/table_sql.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gives an empty string when there are no conditions, so callers can append the result straight
// after the table name; otherwise the conditions are joined with AND behind one WHERE.
QString whereClause(const QStringList& conditions) {
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// Binds the cells in order from `pos` and leaves `pos` just past the last one, so several
// parameter lists can be bound one after another in the order their placeholders appear in the
// SQL.
void bindAll(Statement& st, int& pos, const std::vector<Cell>& params) {
    for (const Cell& c : params)
        bindCell(st.get(), pos++, c);
}

// The probes of a sample: `n` identities over [low, low + span), one in each of n equal
// shares, at a scrambled place inside its share so that records written in a regular pattern
// do not fool it. The column is named so that no table field can clash with it.
const QString kProbes = QStringLiteral(
    "WITH RECURSIVE _rv_probe(_rv_i) AS (SELECT 0 UNION ALL SELECT _rv_i + 1 FROM _rv_probe "
    "WHERE _rv_i + 1 < ?) ");
// Its five placeholders take low, span, probes, span and probes, in the order bindSampleFrame
// binds them. Probe i hits low + i*span/probes plus a scrambled offset below span/probes. For
// example, with low 1, span 1000 and probes 10, probe 3 lands in 301..400.
const QString kProbeHit =
    QLatin1String(kRowIdColumn) + QStringLiteral(
                                      " = ? + _rv_probe._rv_i * ? / ? + "
                                      "((_rv_probe._rv_i * 2654435761) % 4294967296) % (? / ?)");

}  // namespace

Table::KeyMark Table::keyMark() const {
    // With no current record the mark is left invalid (rid 0), and moveFrom then refuses it.
    if (rid_ == 0)
        return {};
    return {currentKey(), rid_};
}

bool Table::moveFrom(const KeyMark& mark, bool forward) {
    requireBrowse();
    // A mark taken under another index has a key of a different length and cannot be compared, so
    // it is refused rather than misread.
    if (!mark.isValid() || mark.key.size() != static_cast<size_t>(keyFields_.size()))
        return false;
    Query q;
    viewConditions(q, forward ? Seek::Forward : Seek::Backward);
    afterKeyCondition(q, forward, mark.key, mark.rid);
    // Eight rows are fetched so that the first becomes current and the rest serve as read-ahead
    // for the next steps the same way.
    auto rows = fetch(q, forward, 8);
    if (rows.empty())
        return false;
    // The landing record is only known to be near the mark, not at an end of the view, so atEnd is
    // false.
    landReadingOn(std::move(rows), forward, false);
    return true;
}

QString Table::scanExpression(Query& select) const {
    if (!hasActiveFilter())
        return QStringLiteral("1");
    // The filter's parameters are appended to `select` because this expression sits in the select
    // list, before the WHERE; callers must bind `select.params` before the view's own parameters.
    select.params.insert(select.params.end(), activeFilter_->params.begin(),
                         activeFilter_->params.end());
    return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(activeFilter_->sql);
}

std::optional<int64_t> Table::countWithin(Side side, int64_t scanLimit) const {
    requireActive();
    // With no current record there is nothing before or after it, so a side count is 0 without
    // reading.
    if (side != Side::Whole && rid_ == 0)
        return 0;
    // The index entries are read without the filter, which only decides what each one counts:
    // so the limit bounds the work even when the filter matches almost nothing.
    Query select;
    const QString matches = scanExpression(select);
    Query q;
    const bool forward = side != Side::Before;
    // Passing false leaves the filter out of the WHERE, so it only shapes the per-row 1/0 value
    // `m`.
    viewConditions(q,
                   side == Side::Whole ? Seek::None
                   : forward           ? Seek::Forward
                                       : Seek::Backward,
                   false);
    if (side != Side::Whole)
        afterKeyCondition(q, forward);
    QString inner = QStringLiteral("SELECT %1 AS m FROM %2").arg(matches, quoteIdent(def_.name)) +
                    whereClause(q.conditions);
    // Read in index order also for the whole view: the index is smaller than the table, and
    // without a filter it answers alone.
    inner += QStringLiteral(" ORDER BY ") + orderBy(forward);
    inner += QStringLiteral(" LIMIT ?");
    Statement& st =
        prepared(QStringLiteral("SELECT count(*), coalesce(sum(m), 0) FROM (%1)").arg(inner));
    st.reset();
    int pos = 1;
    bindAll(st, pos, select.params);
    bindAll(st, pos, q.params);
    st.bindInt(pos, scanLimit);
    st.step();
    const int64_t scanned = st.columnInt(0);
    const int64_t matched = st.columnInt(1);
    st.reset();
    // A scan that reached the limit may have been cut short, so even exactly `scanLimit` entries
    // count as unknown. For example, with a limit of 1000, 999 scanned gives an exact answer and
    // 1000 gives none.
    if (scanned >= scanLimit)
        return std::nullopt;
    return matched;
}

std::optional<Table::SampleFrame> Table::sampleFrame(int probes) const {
    Statement& bounds = prepared(QStringLiteral("SELECT (SELECT min(%1) FROM %2), (SELECT max(%1) "
                                                "FROM %2)")
                                     .arg(QLatin1String(kRowIdColumn), quoteIdent(def_.name)));
    bounds.reset();
    bounds.step();
    // min and max are NULL only on an empty table; this range covers the whole table, not just the
    // view.
    const bool empty = sqlite3_column_type(bounds.get(), 0) == SQLITE_NULL;
    const int64_t low = bounds.columnInt(0);
    const int64_t high = bounds.columnInt(1);
    bounds.reset();
    if (empty || probes <= 0)
        return std::nullopt;
    const int64_t span = high - low + 1;
    // Capping at span keeps span/probes at least 1. For example, with low 5 and high 14 the span
    // is 10, and 50 probes become 10, one per identity, so the modulo in kProbeHit never divides
    // by zero.
    const int64_t n = std::min<int64_t>(probes, span);
    return SampleFrame{low, span, n};
}

void Table::bindSampleFrame(Statement& st, int& pos, const SampleFrame& frame) const {
    st.bindInt(pos++, frame.low);
    // The span and probe count are bound twice because the hit condition uses each pair in two
    // places.
    for (int share = 0; share < 2; ++share) {
        st.bindInt(pos++, frame.span);
        st.bindInt(pos++, frame.probes);
    }
}

Table::Sample Table::sample(int probes) const {
    requireActive();
    const std::optional<SampleFrame> frame = sampleFrame(probes);
    if (!frame)
        return {};
    Query before;
    QString beforeExpr = QStringLiteral("0");
    // Without a current record beforeExpr stays "0", so hitsBefore is 0.
    if (rid_ != 0) {
        // Only the first condition is used, because the whole test is taken to be one condition: a
        // record that lies before the current one in index order.
        afterKeyCondition(before, false);
        beforeExpr =
            QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(before.conditions.first());
    }
    Query q;
    viewConditions(q);
    const QString sql = kProbes +
                        QStringLiteral(
                            "SELECT count(*), coalesce(sum(%1), 0) FROM _rv_probe CROSS "
                            "JOIN %2 WHERE ")
                            .arg(beforeExpr, quoteIdent(def_.name)) +
                        kProbeHit +
                        (q.conditions.isEmpty() ? QString()
                                                : QStringLiteral(" AND ") +
                                                      q.conditions.join(QStringLiteral(" AND ")));
    Statement& st = prepared(sql);
    st.reset();
    int pos = 1;
    // The bind order follows the text: the probe count, then the before test in the select list,
    // then the five frame values, then the view's parameters.
    st.bindInt(pos++, frame->probes);
    bindAll(st, pos, before.params);
    bindSampleFrame(st, pos, *frame);
    bindAll(st, pos, q.params);
    st.step();
    Sample out;
    out.hits = st.columnInt(0);
    out.hitsBefore = st.columnInt(1);
    // For example, a span of 1000 over 10 probes gives a scale of 100, so 4 hits estimate about
    // 400 records.
    out.scale = static_cast<double>(frame->span) / static_cast<double>(frame->probes);
    st.reset();
    return out;
}

bool Table::moveToFraction(double fraction, int probes) {
    requireBrowse();
    const std::optional<SampleFrame> frame = sampleFrame(probes);
    if (!frame)
        return false;
    Query q;
    viewConditions(q);
    const QString sql = kProbes +
                        QStringLiteral("SELECT %1 FROM _rv_probe CROSS JOIN %2 WHERE ")
                            .arg(QLatin1String(kRowIdColumn), quoteIdent(def_.name)) +
                        kProbeHit +
                        (q.conditions.isEmpty() ? QString()
                                                : QStringLiteral(" AND ") +
                                                      q.conditions.join(QStringLiteral(" AND "))) +
                        QStringLiteral(" ORDER BY ") + orderBy(true);
    Statement& st = prepared(sql);
    st.reset();
    int pos = 1;
    st.bindInt(pos++, frame->probes);
    bindSampleFrame(st, pos, *frame);
    bindAll(st, pos, q.params);
    std::vector<int64_t> hits;
    // The cached statement is reset before rethrowing, so a failed step does not leave it mid-run
    // for its next use.
    try {
        while (st.step())
            hits.push_back(st.columnInt(0));
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
    if (hits.empty())
        return false;
    const double f = std::clamp(fraction, 0.0, 1.0);
    // For example, with 5 hits, a fraction of 0.5 picks floor(2.5) = 2, the third hit in index
    // order; 1.0 gives 5, which is capped to the last hit.
    const size_t i = std::min(
        hits.size() - 1, static_cast<size_t>(std::floor(f * static_cast<double>(hits.size()))));
    // The sampled record is read again within the view and may have gone since, so failing to find
    // it returns false and leaves the cursor where it was.
    const auto found = fetchByRid(hits[i], true);
    if (!found)
        return false;
    landOn(*found);
    return true;
}

bool Table::moveToOrdinal(int64_t n, bool fromEnd, int64_t scanLimit) {
    requireBrowse();
    // Rejecting n at or beyond the limit also bounds the plain OFFSET path, which has no inner
    // LIMIT.
    if (n < 0 || n >= scanLimit)
        return false;
    const bool forward = !fromEnd;
    Query select;
    const QString matches = scanExpression(select);
    Query q;
    viewConditions(q, Seek::None, false);
    QString sql;
    // With a filter, at most `scanLimit` index entries are read and the nth of them with m = 1 is
    // taken. Without one, OFFSET n alone reaches the record, and n 0 gives the first record, or
    // the last when fromEnd is set.
    if (hasActiveFilter()) {
        // The inner scan bounds the work; its order carries through to the outer count.
        sql = QStringLiteral(
                  "SELECT %1 FROM (SELECT %1, %2 AS m FROM %3%4 ORDER BY %5 LIMIT ?) "
                  "WHERE m = 1 LIMIT 1 OFFSET ?")
                  .arg(QLatin1String(kRowIdColumn), matches, quoteIdent(def_.name),
                       whereClause(q.conditions), orderBy(forward));
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1 OFFSET ?")
                  .arg(QLatin1String(kRowIdColumn), quoteIdent(def_.name),
                       whereClause(q.conditions), orderBy(forward));
    }
    Statement& st = prepared(sql);
    st.reset();
    int pos = 1;
    // `select.params` is empty without a filter, because scanExpression then adds nothing.
    bindAll(st, pos, select.params);
    bindAll(st, pos, q.params);
    if (hasActiveFilter())
        st.bindInt(pos++, scanLimit);
    st.bindInt(pos, n);
    const bool found = st.step();
    const int64_t rid = found ? st.columnInt(0) : 0;
    st.reset();
    if (!found)
        return false;
    const auto record = fetchByRid(rid, true);
    if (!record)
        return false;
    landOn(*record);
    return true;
}

}  // namespace engine
