/*
 * Provides a navigable cursor over one table of the engine's SQLite database. Field is a handle of
 * a table and a position that reads and writes the current row_ or calc_. Table keeps the current
 * record (rid_, row_) and a state: Inactive, Browse, Edit, Insert or CalcFields. Every read is
 * built as a Query from the index, range, master link and filters, then ordered by the index
 * fields and the row id. Steps draw on ahead_, a buffer that stays valid while the direction and
 * the database's change stamp hold. open must come first. edit or append starts editing, and post
 * or cancel ends it. moveDone then notifies detail tables and the after-scroll callback.
 */
#include "engine/table.h"

#include <cstring>

#include "engine/cell_binding.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine/table_sql.h"

namespace engine {
namespace {

// Caps a read-ahead batch, and is also the distance beyond which moveBy skips records inside the
// database instead of stepping.
constexpr int kMaxReadAhead = 256;

}  // namespace

// ---------------------------------------------------------------- Field

const FieldDef& Field::def() const {
    // Positions cover the stored fields first and the calculated ones after them, and fieldDefAt
    // resolves both.
    return table_->fieldDefAt(index_);
}

const Cell& Field::cell() const {
    // A shared empty cell is returned while the row is unfilled, for instance after close clears
    // row_, so a reference is always available.
    static const Cell none;
    const int stored = static_cast<int>(table_->def_.fields.size());
    // With 5 stored fields, index 3 reads row_[3] and index 6 reads calc_[1].
    if (index_ < stored)
        return static_cast<size_t>(index_) < table_->row_.size() ? table_->row_[index_] : none;
    const size_t c = static_cast<size_t>(index_ - stored);
    return c < table_->calc_.size() ? table_->calc_[c] : none;
}

bool Field::isNull() const {
    return engine::isNull(cell());
}
QString Field::asString() const {
    return cellToString(def(), cell());
}
int64_t Field::asInteger() const {
    return cellToInteger(def(), cell());
}
double Field::asFloat() const {
    return cellToDouble(def(), cell());
}
Currency Field::asCurrency() const {
    return cellToCurrency(def(), cell());
}
bool Field::asBoolean() const {
    return cellToBoolean(def(), cell());
}
QDate Field::asDate() const {
    // A null field gives an invalid QDate. Any other value is read as a float and converted by
    // dateOf.
    return isNull() ? QDate() : dateOf(asFloat());
}
QByteArray Field::asBytes() const {
    return cellToBytes(def(), cell());
}
QVariant Field::value() const {
    return cellToVariant(def(), cell());
}

void Field::store(Cell c) {
    const int stored = static_cast<int>(table_->def_.fields.size());
    // A calculated field accepts values only while computeCalcFields runs the OnCalcFields
    // handler, which switches state_ to CalcFields.
    if (index_ >= stored) {
        if (table_->state_ != Table::State::CalcFields)
            throw Error(
                Error::Code::ReadOnlyField,
                QStringLiteral("calculated field %1 is set outside OnCalcFields").arg(name()));
        table_->calc_[static_cast<size_t>(index_ - stored)] = std::move(c);
        return;
    }
    if (table_->state_ != Table::State::Edit && table_->state_ != Table::State::Insert)
        throw Error(Error::Code::NotEditing,
                    QStringLiteral("%1.%2 set while not editing").arg(table_->tableName_, name()));
    // writeRow fills the AutoInc field from the new record id, so it is never set by hand.
    if (def().type == FieldType::AutoInc)
        throw Error(Error::Code::ReadOnlyField,
                    QStringLiteral("%1 is assigned by the engine").arg(name()));
    table_->row_[static_cast<size_t>(index_)] = std::move(c);
}

void Field::setString(const QString& v) {
    store(cellFromString(def(), v));
}
void Field::setInteger(int64_t v) {
    store(cellFromInteger(def(), v));
}
void Field::setFloat(double v) {
    store(cellFromDouble(def(), v));
}
void Field::setCurrency(Currency v) {
    store(cellFromCurrency(def(), v));
}
void Field::setBoolean(bool v) {
    // A boolean is stored through the integer conversion, as 1 or 0.
    store(cellFromInteger(def(), v ? 1 : 0));
}
void Field::setDate(QDate v) {
    store(cellFromDouble(def(), toDateTime(v)));
}
void Field::setBytes(const QByteArray& v) {
    store(cellFromBytes(def(), v));
}
void Field::setValue(const QVariant& v) {
    store(cellFrom(def(), v));
}
void Field::clear() {
    // Clearing goes through store, so it faces the same state and read-only checks as any other
    // set.
    store(std::monostate{});
}

// ---------------------------------------------------------------- set-up and opening

Table::Table(Database& db, const QString& tableName) : db_(db), tableName_(tableName) {}

// close can throw, for instance from cancel, and the exception is swallowed here. The table is
// then unlinked from its master and its details so that none of them keeps a dangling pointer.
Table::~Table() {
    try {
        close();
    } catch (...) {
    }
    if (master_)
        master_->details_.removeAll(this);
    for (Table* d : details_)
        d->master_ = nullptr;
}

void Table::addCalculatedField(const QString& name, FieldType type, int size) {
    CalcDef c;
    c.def = {name, type, size, {}};
    calcDefs_.push_back(c);
}

void Table::addLookupField(const QString& name, FieldType type, int size,
                           const QStringList& keyFields, Table& lookupTable,
                           const QStringList& lookupKeyFields, const QString& resultField) {
    CalcDef c;
    c.def = {name, type, size, {}};
    c.lookup = true;
    c.lookupTable = &lookupTable;
    c.lookupKeyFields = lookupKeyFields;
    // The key field names are kept joined in the description until open resolves them to
    // positions. Until then keyFields holds one -1 per name.
    c.resultField = resultField;
    // Key field names are resolved at open, when the table's fields are known.
    c.keyFields.clear();
    for (int i = 0; i < keyFields.size(); ++i)
        c.keyFields.append(-1);
    c.def.description = keyFields.join(QLatin1Char(';'));
    calcDefs_.push_back(c);
}

void Table::open() {
    // Opening a table that is already open does nothing.
    if (isActive())
        return;
    // The structure is reread at every open. Each declared field must exist with an equal
    // definition, or open throws before any state changes.
    def_ = db_.tableDef(tableName_);
    for (const FieldDef& want : declared_) {
        const int i = def_.fieldIndex(want.name);
        if (i < 0 || !(def_.fields[i] == want))
            throw Error(Error::Code::StructureMismatch,
                        QStringLiteral("table %1: field %2 is missing or of another type")
                            .arg(tableName_, want.name));
    }
    // The name maps are rebuilt: a lower-cased map for case-insensitive lookup and exactNames_ in
    // position order. Calculated fields are appended after the stored ones, so map positions equal
    // Field positions.
    fieldIndexByName_.clear();
    exactNames_.clear();
    indexed_.assign(def_.fields.size(), false);
    autoIncField_ = -1;
    for (int i = 0; i < def_.fields.size(); ++i) {
        fieldIndexByName_.insert(def_.fields[i].name.toLower(), i);
        exactNames_.push_back(def_.fields[i].name);
        // indexed_ marks fields that take part in an index, and writeRow replaces their nulls with
        // empty values.
        indexed_[i] = isIndexedField(def_, def_.fields[i].name);
        if (def_.fields[i].type == FieldType::AutoInc)
            autoIncField_ = i;
    }
    // Builds quotedNames_ and the write statements before any read that uses them.
    buildWriteSql();
    for (size_t c = 0; c < calcDefs_.size(); ++c) {
        CalcDef& cd = calcDefs_[c];
        // Calculated field c sits at position fields.size() + c. One whose lower-cased name equals
        // a stored field's replaces that field in the map.
        fieldIndexByName_.insert(cd.def.name.toLower(), static_cast<int>(def_.fields.size() + c));
        exactNames_.push_back(cd.def.name);
        if (cd.lookup) {
            const QStringList keys = cd.def.description.split(QLatin1Char(';'));
            cd.keyFields.clear();
            for (const QString& k : keys) {
                const int i = def_.fieldIndex(k);
                if (i < 0)
                    throw Error(
                        Error::Code::NoSuchField,
                        QStringLiteral("lookup %1 names unknown field %2").arg(cd.def.name, k));
                cd.keyFields.append(i);
            }
        }
    }
    // An index name set before open is checked only here.
    if (!indexName_.isEmpty() && def_.indexIndex(indexName_) < 0)
        throw Error(Error::Code::NoSuchIndex,
                    QStringLiteral("table %1 has no index %2").arg(tableName_, indexName_));
    lockId_ = db_.tableLockId(tableName_);
    // The table lock is taken after every check, so a failed check leaves no lock held. If the
    // lock is refused, state_ stays Inactive.
    if (!db_.acquireTable(lockId_, exclusive_))
        throw Error(Error::Code::InUse, QStringLiteral("table %1 is in use").arg(tableName_));
    // The state becomes Browse before setIndexName and first, which both require it.
    state_ = State::Browse;
    // Now that the table is active this fills keyFields_. The name equals indexName_, so nothing
    // is repositioned here; first does that.
    setIndexName(indexName_);
    first();
}

void Table::close() {
    if (!isActive())
        return;
    // An edit or insert in progress is cancelled, which releases its record lock, before the table
    // lock goes.
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    db_.releaseTable(lockId_);
    state_ = State::Inactive;
    rid_ = 0;
    row_.clear();
    calc_.clear();
    invalidateView();
    // Both flags set means there is no current record.
    bof_ = eof_ = true;
}

void Table::requireActive() const {
    if (!isActive())
        throw Error(Error::Code::NoRecord, QStringLiteral("table %1 is not open").arg(tableName_));
}

void Table::requireBrowse() const {
    requireActive();
    if (state_ != State::Browse)
        throw Error(Error::Code::NotEditing,
                    QStringLiteral("table %1 has a record being edited").arg(tableName_));
}

int Table::fieldPos(const QString& name) const {
    // The map stays empty until the first open, so until then names resolve against def_ directly.
    if (!fieldIndexByName_.isEmpty()) {
        // Names come as declared nearly always; comparing them one by one, which mostly stops at
        // the length, is quicker than hashing the name on every access of a field. From the
        // last, since a calculated field may stand in for a stored one of the same name.
        for (size_t i = exactNames_.size(); i-- > 0;)
            if (exactNames_[i] == name)
                return static_cast<int>(i);
        // Catches names that differ only in case.
        return fieldIndexByName_.value(name.toLower(), -1);
    }
    const int i = def_.fieldIndex(name);
    return i;
}

const FieldDef& Table::fieldDefAt(int index) const {
    const int stored = static_cast<int>(def_.fields.size());
    return index < stored ? def_.fields[index] : calcDefs_[static_cast<size_t>(index - stored)].def;
}

Field Table::fieldByName(const QString& name) {
    const int i = fieldPos(name);
    if (i < 0)
        throw Error(Error::Code::NoSuchField,
                    QStringLiteral("%1 has no field %2").arg(tableName_, name));
    return Field(this, i);
}

// ---------------------------------------------------------------- view

void Table::invalidateView() {
    ahead_.clear();
    sequentialReads_ = 0;
}

void Table::setIndexName(const QString& name) {
    if (isActive()) {
        requireBrowse();
        // An empty name means no index, so reads are ordered by row id alone.
        const int ix = name.isEmpty() ? -1 : def_.indexIndex(name);
        if (!name.isEmpty() && ix < 0)
            throw Error(Error::Code::NoSuchIndex,
                        QStringLiteral("table %1 has no index %2").arg(tableName_, name));
        keyFields_.clear();
        // The cached ORDER BY and key SQL belong to the previous index and are dropped even when
        // the name is unchanged.
        forgetIndexSql();
        if (ix >= 0)
            for (const QString& f : def_.indexes[ix].fields)
                keyFields_.append(def_.fieldIndex(f));
        const bool changed = name.compare(indexName_, Qt::CaseInsensitive) != 0;
        // Keeps the index's own spelling of the name.
        indexName_ = ix >= 0 ? def_.indexes[ix].name : QString();
        if (changed) {
            // The range values belonged to the previous index's fields, so the range is dropped.
            rangeStart_.reset();
            rangeEnd_.reset();
            invalidateView();
            const int64_t keep = rid_;
            // Tries to stay on the same record in the new order, which works only if it is still
            // in the view. Otherwise it moves to the first record.
            if (!(keep && gotoBookmark({keep})))
                first();
        }
    } else {
        indexName_ = name;
    }
}

QStringList Table::indexFields() const {
    QStringList out;
    for (int f : keyFields_)
        out << def_.fields[f].name;
    return out;
}

Cell Table::keyCell(int fieldIndex, const QVariant& v) const {
    const FieldDef& fd = def_.fields[fieldIndex];
    Cell c = cellFrom(fd, v);
    // A null key value becomes its type's empty value, matching how writeRow stores indexed
    // fields.
    return engine::isNull(c) ? emptyCell(fd.type) : c;
}

void Table::setRange(const QVariantList& start, const QVariantList& end) {
    requireBrowse();
    // Fewer values than index fields bound only the leading fields. On index (a, b), a start of
    // {1} gives (a) >= (1).
    if (start.size() > keyFields_.size() || end.size() > keyFields_.size())
        throw Error(
            Error::Code::NoSuchField,
            QStringLiteral("range on %1 has more values than index fields").arg(tableName_));
    Row s, e;
    for (int i = 0; i < start.size(); ++i)
        s.push_back(keyCell(keyFields_[i], start[i]));
    for (int i = 0; i < end.size(); ++i)
        e.push_back(keyCell(keyFields_[i], end[i]));
    rangeStart_ = s;
    rangeEnd_ = e;
    invalidateView();
    first();
}

void Table::cancelRange() {
    requireBrowse();
    rangeStart_.reset();
    rangeEnd_.reset();
    invalidateView();
    first();
}

void Table::setFilter(const QString& expression) {
    filterText_ = expression;
    compiledFilter_.reset();
    // A filter can be compiled only against an open table's def_. When inactive, setFiltered or
    // setFilterCaseInsensitive compile it later.
    if (!expression.trimmed().isEmpty() && isActive())
        compiledFilter_ = compileFilter(expression, def_, filterCaseInsensitive_);
    combineFilters();
    // On an unfiltered table the expression is only recorded, and the position stays.
    if (isActive() && filtered_) {
        invalidateView();
        first();
    }
}

void Table::setFiltered(bool on) {
    filtered_ = on;
    if (!isActive())
        return;
    // Compiles an expression that setFilter recorded while the table was closed.
    if (on && !compiledFilter_ && !filterText_.trimmed().isEmpty())
        compiledFilter_ = compileFilter(filterText_, def_, filterCaseInsensitive_);
    combineFilters();
    invalidateView();
    first();
}

void Table::setRelatedFilter(const std::optional<RelatedFilter>& related) {
    requireActive();
    relatedFilter_.reset();
    // Compiled against both this table's structure and the related table's, which is why the table
    // must be active.
    if (related)
        relatedFilter_ = compileRelatedFilter(*related, def_, db_.tableDef(related->table),
                                              filterCaseInsensitive_);
    combineFilters();
    if (filtered_) {
        invalidateView();
        first();
    }
}

void Table::combineFilters() {
    activeFilter_.reset();
    if (compiledFilter_ && relatedFilter_) {
        // Both filters must hold. The first filter's placeholders come first, so the parameters
        // are joined in the same order.
        activeFilter_ = CompiledFilter{
            QStringLiteral("(%1 AND %2)").arg(compiledFilter_->sql, relatedFilter_->sql),
            compiledFilter_->params + relatedFilter_->params};
    } else if (compiledFilter_) {
        activeFilter_ = compiledFilter_;
    } else if (relatedFilter_) {
        activeFilter_ = relatedFilter_;
    }
}

void Table::setFilterCaseInsensitive(bool on) {
    filterCaseInsensitive_ = on;
    if (isActive() && !filterText_.trimmed().isEmpty()) {
        compiledFilter_ = compileFilter(filterText_, def_, on);
        combineFilters();
        if (filtered_) {
            invalidateView();
            first();
        }
    }
}

void Table::setMasterSource(Table* master, const QStringList& masterFields) {
    // The table leaves its old master's list before joining the new one, so each master notifies
    // only its current details.
    if (master_)
        master_->details_.removeAll(this);
    master_ = master;
    masterFields_ = masterFields;
    if (master_)
        master_->details_.append(this);
    if (isActive()) {
        invalidateView();
        first();
    }
}

void Table::masterMoved() {
    // A detail that is closed or being edited keeps its record rather than following its master.
    if (!isActive() || state_ != State::Browse)
        return;
    invalidateView();
    first();
}

void Table::viewConditions(Query& q, Seek seek, bool withFilter, bool withRange) const {
    // In a step from the current record the record's own key is where the index search starts.
    // The range bound on that side is then only a filter ("+" keeps the database from seeking
    // on it), or every step would scan from the start of the range.
    auto leading = [&](qsizetype n, bool filterOnly) {
        QStringList cols;
        for (qsizetype i = 0; i < n; ++i)
            cols << (filterOnly ? QStringLiteral("+") : QString()) + quotedNames_[keyFields_[i]];
        return sqlTuple(cols);
    };
    // In a forward step with a range start of {10} on index (a), this adds (+"a") >= (?) bound to
    // 10. The step's own key condition then drives the index search.
    if (withRange && rangeStart_ && !rangeStart_->empty()) {
        q.conditions << leading(rangeStart_->size(), seek == Seek::Forward) +
                            QStringLiteral(" >= ") + sqlPlaceholders(rangeStart_->size());
        q.params.insert(q.params.end(), rangeStart_->begin(), rangeStart_->end());
    }
    if (withRange && rangeEnd_ && !rangeEnd_->empty()) {
        q.conditions << leading(rangeEnd_->size(), seek == Seek::Backward) +
                            QStringLiteral(" <= ") + sqlPlaceholders(rangeEnd_->size());
        q.params.insert(q.params.end(), rangeEnd_->begin(), rangeEnd_->end());
    }
    if (master_) {
        // Master fields pair with the leading index fields by position, up to the shorter list.
        const qsizetype n = std::min<qsizetype>(masterFields_.size(), keyFields_.size());
        if (!master_->isActive() || master_->rid_ == 0) {
            // The SQL condition 0 is false, so the detail shows no records while its master has
            // none.
            q.conditions << QStringLiteral("0");
        } else if (n > 0) {
            q.conditions << leading(n, false) + QStringLiteral(" = ") + sqlPlaceholders(n);
            for (qsizetype i = 0; i < n; ++i) {
                const int mf = master_->fieldPos(masterFields_[i]);
                // A master field that cannot be found binds as the detail key type's empty value.
                const Cell& v = mf >= 0 && static_cast<size_t>(mf) < master_->row_.size()
                                    ? master_->row_[mf]
                                    : Cell{};
                q.params.push_back(engine::isNull(v) ? emptyCell(def_.fields[keyFields_[i]].type)
                                                     : v);
            }
        }
    }
    if (withFilter && hasActiveFilter()) {
        q.conditions << activeFilter_->sql;
        q.params.insert(q.params.end(), activeFilter_->params.begin(), activeFilter_->params.end());
    }
}

bool Table::hasActiveFilter() const {
    return filtered_ && activeFilter_.has_value();
}

void Table::keyConditions(Query& q, const QVariantList& key, const char* op) const {
    // Rejects an empty key and one with more values than the index has fields.
    if (key.isEmpty() || key.size() > keyFields_.size())
        throw Error(Error::Code::NoSuchField,
                    QStringLiteral("key for %1 does not fit index %2").arg(tableName_, indexName_));
    for (int i = 0; i < key.size(); ++i)
        q.params.push_back(keyCell(keyFields_[i], key[i]));
    // Looking records up by key is most of what a save does: each condition's text is made
    // once per index.
    std::vector<QString>& made = std::strcmp(op, "=") == 0 ? keyEqualSql_ : keyFromSql_;
    if (made.size() <= static_cast<size_t>(key.size()))
        made.resize(static_cast<size_t>(key.size()) + 1);
    QString& sql = made[static_cast<size_t>(key.size())];
    if (sql.isEmpty()) {
        QStringList cols;
        for (int i = 0; i < key.size(); ++i)
            cols << quotedNames_[keyFields_[i]];
        sql = sqlTuple(cols) + QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ') +
              sqlPlaceholders(key.size());
    }
    q.conditions << sql;
}

void Table::afterKeyCondition(Query& q, bool forward) const {
    afterKeyCondition(q, forward, currentKey(), rid_);
}

// A row-value comparison over the index fields plus the row id finds the record strictly after or
// before in ORDER BY terms. On index (a), at a = 5 with rid 12, a forward step asks for (a, rid) >
// (5, 12), so equal keys are neither skipped nor repeated.
void Table::afterKeyCondition(Query& q, bool forward, const Row& key, int64_t rid) const {
    QStringList cols;
    for (size_t i = 0; i < static_cast<size_t>(keyFields_.size()); ++i) {
        cols << quotedNames_[keyFields_[static_cast<qsizetype>(i)]];
        q.params.push_back(key[i]);
    }
    cols << QLatin1String(kRowIdColumn);
    q.params.push_back(rid);
    q.conditions << sqlTuple(cols) + (forward ? QStringLiteral(" > ") : QStringLiteral(" < ")) +
                        sqlPlaceholders(cols.size());
}

Table::Row Table::currentKey() const {
    Row key;
    key.reserve(static_cast<size_t>(keyFields_.size()));
    for (int f : keyFields_) {
        const Cell& v = row_[static_cast<size_t>(f)];
        // Null becomes the empty value, matching the keys as writeRow stores them.
        key.push_back(engine::isNull(v) ? emptyCell(def_.fields[f].type) : v);
    }
    return key;
}

void Table::forgetIndexSql() {
    orderBySql_[0].clear();
    orderBySql_[1].clear();
    keyEqualSql_.clear();
    keyFromSql_.clear();
}

QString Table::orderBy(bool forward) const {
    // Every read of the table orders by its index: the text is made once per index and direction.
    QString& sql = orderBySql_[forward ? 0 : 1];
    if (sql.isEmpty()) {
        QStringList cols;
        const QString dir = forward ? QString() : QStringLiteral(" DESC");
        for (int f : keyFields_)
            cols << quotedNames_[f] + dir;
        // The row id is the last sort column, which makes every order total, and afterKeyCondition
        // relies on it.
        cols << QLatin1String(kRowIdColumn) + dir;
        sql = cols.join(QStringLiteral(", "));
    }
    return sql;
}

QString Table::selectList() const {
    return selectSql_;
}

void Table::buildWriteSql() {
    // The row id comes first, so fetch reads the rid from column 0 and field i from column i + 1.
    QStringList all{QLatin1String(kRowIdColumn)}, marks{QStringLiteral("?")};
    quotedNames_.clear();
    for (const auto& f : def_.fields) {
        quotedNames_.push_back(quoteIdent(f.name));
        all << quotedNames_.back();
        marks << QStringLiteral("?");
    }
    selectSql_ = all.join(QStringLiteral(", "));
    insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoteIdent(def_.name), selectSql_, marks.join(QStringLiteral(", ")));
    updateSql_ = QStringLiteral("UPDATE %1 SET ").arg(quoteIdent(def_.name));
    selectFromSql_ = QStringLiteral("SELECT %1 FROM %2").arg(selectSql_, quoteIdent(def_.name));
    // Quoted names may have changed, so the index SQL is rebuilt.
    forgetIndexSql();
}

Statement& Table::prepared(const QString& sql) const {
    // The same SQL text returns the same cached Statement, so every user resets it after use.
    // preparedWith resets it before binding.
    return db_.cachedStatement(sql);
}

Statement& Table::preparedWith(const QString& sql, const std::vector<Cell>& params) const {
    Statement& st = prepared(sql);
    st.reset();
    int pos = 1;
    for (const Cell& c : params)
        bindCell(st.get(), pos++, c);
    return st;
}

std::vector<Table::Fetched> Table::fetch(const Query& q, bool forward, int limit,
                                         int offset) const {
    QString sql = selectFromSql_;
    if (!q.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + q.conditions.join(QStringLiteral(" AND "));
    // LIMIT and OFFSET are bound after the condition parameters, at the next two positions.
    sql += QStringLiteral(" ORDER BY ") + orderBy(forward) + QStringLiteral(" LIMIT ? OFFSET ?");
    Statement& st = prepared(sql);
    int pos = 1;
    for (const Cell& c : q.params)
        bindCell(st.get(), pos++, c);
    st.bindInt(pos++, limit);
    st.bindInt(pos, offset);
    std::vector<Fetched> out;
    try {
        while (st.step()) {
            Fetched f;
            f.rid = st.columnInt(0);
            f.row.reserve(def_.fields.size());
            for (int i = 0; i < def_.fields.size(); ++i)
                f.row.push_back(readCell(st.get(), i + 1));
            out.push_back(std::move(f));
        }
    } catch (...) {
        // A failed read is reset too, so the cached statement is not left mid-run.
        st.reset();
        throw;
    }
    // Resetting ends the statement's read, so that it holds no snapshot between moves.
    st.reset();
    return out;
}

std::optional<Table::Fetched> Table::fetchByRid(int64_t rid, bool withinView) const {
    Query q;
    if (withinView)
        viewConditions(q);
    // Without the view, range, master link and filters are all ignored, and only the row id
    // decides.
    q.conditions << QLatin1String(kRowIdColumn) + QStringLiteral(" = ?");
    q.params.push_back(rid);
    auto rows = fetch(q, true, 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// ---------------------------------------------------------------- navigation

void Table::setCurrent(const Fetched& f) {
    rid_ = f.rid;
    row_ = f.row;
    // Calculated fields are recomputed for every new current record.
    computeCalcFields();
}

void Table::setEmpty() {
    rid_ = 0;
    // A row of nulls with rid 0 is how the table holds no record.
    row_.assign(def_.fields.size(), Cell{});
    bof_ = eof_ = true;
    computeCalcFields();
}

void Table::moveDone(bool scrolled) {
    if (!scrolled)
        return;
    // While controls are disabled a move is only remembered, and enableControls reports it once.
    if (controlsDisabled_ > 0) {
        pendingScroll_ = true;
        return;
    }
    for (Table* d : details_)
        d->masterMoved();
    if (afterScroll_)
        afterScroll_(*this);
}

void Table::enableControls() {
    // Disabling nests. Only the enable that brings the count to zero reports a pending move, and
    // only once.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0 && pendingScroll_) {
        pendingScroll_ = false;
        moveDone(true);
    }
}

void Table::first() {
    openAtEnd(true);
}

void Table::last() {
    openAtEnd(false);
}

void Table::openAtEnd(bool atStart) {
    requireBrowse();
    invalidateView();
    Query q;
    viewConditions(q);
    // Reads 8 records: the first becomes current and the rest prefill ahead_. invalidateView also
    // restarts the read-ahead growth.
    auto rows = fetch(q, atStart, 8);
    if (rows.empty()) {
        setEmpty();
        moveDone(true);
        return;
    }
    landReadingOn(std::move(rows), atStart, true);
}

void Table::landReadingOn(std::vector<Fetched> rows, bool forward, bool atEnd) {
    // The first record becomes the current one, the others are what the next steps in the same
    // direction read.
    invalidateView();
    setCurrent(rows.front());
    for (size_t i = 1; i < rows.size(); ++i)
        ahead_.push_back(std::move(rows[i]));
    aheadForward_ = forward;
    aheadStamp_ = db_.changeStamp();
    // first leaves bof_ set and last leaves eof_ set; the other flag is cleared.
    bof_ = atEnd && forward;
    eof_ = atEnd && !forward;
    moveDone(true);
}

void Table::next() {
    step(true);
}

void Table::prior() {
    step(false);
}

void Table::step(bool forward) {
    requireBrowse();
    bool& atEnd = forward ? eof_ : bof_;
    // Without a current record a step only sets the end flag.
    if (rid_ == 0) {
        atEnd = true;
        return;
    }
    // The buffer is used only if it was read in the same direction and nothing has changed since,
    // as the change stamp shows.
    const bool aheadValid = aheadForward_ == forward && aheadStamp_ == db_.changeStamp();
    if (ahead_.empty() || !aheadValid) {
        // Read further ahead the longer the cursor keeps moving one way.
        if (!aheadValid)
            sequentialReads_ = 0;
        ahead_.clear();
        Query q;
        viewConditions(q, forward ? Seek::Forward : Seek::Backward);
        afterKeyCondition(q, forward);
        // Successive refills read 8, 16, 32, 64, 128 and then 256 records. 8 << 5 equals
        // kMaxReadAhead, so the batch stays at 256.
        const int limit = std::min(kMaxReadAhead, 8 << std::min(sequentialReads_++, 5));
        for (auto& r : fetch(q, forward, limit))
            ahead_.push_back(std::move(r));
        aheadForward_ = forward;
        aheadStamp_ = db_.changeStamp();
    }
    // Nothing lies beyond: the end flag is set and the current record stays.
    if (ahead_.empty()) {
        atEnd = true;
        return;
    }
    setCurrent(ahead_.front());
    ahead_.pop_front();
    // A successful step clears both end flags.
    bof_ = eof_ = false;
    moveDone(true);
}

int Table::moveBy(int distance) {
    requireBrowse();
    if (distance == 0 || rid_ == 0)
        return 0;
    const bool forward = distance > 0;
    const int64_t steps = forward ? distance : -static_cast<int64_t>(distance);
    // Long jumps skip the records in between inside the database.
    if (steps > kMaxReadAhead) {
        invalidateView();
        Query q;
        viewConditions(q, forward ? Seek::Forward : Seek::Backward);
        afterKeyCondition(q, forward);
        auto rows = fetch(q, forward, 1, static_cast<int>(steps - 1));
        if (!rows.empty()) {
            setCurrent(rows.front());
            bof_ = eof_ = false;
            moveDone(true);
            return distance;
        }
    }
    int moved = 0;
    // Controls stay disabled while stepping, so details and the callback hear once, at the end.
    disableControls();
    try {
        for (int64_t i = 0; i < steps; ++i) {
            const int64_t before = rid_;
            forward ? next() : prior();
            // Stops when the step neither moved nor found a record and the end flag is set.
            if (rid_ == before && (forward ? eof_ : bof_))
                break;
            moved += forward ? 1 : -1;
        }
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
    return moved;
}

bool Table::hasNeighbour(bool forward) const {
    requireActive();
    if (rid_ == 0)
        return false;
    // A record already buffered in that direction answers without a query.
    if (!ahead_.empty() && aheadForward_ == forward && aheadStamp_ == db_.changeStamp())
        return true;
    Query q;
    viewConditions(q, forward ? Seek::Forward : Seek::Backward);
    afterKeyCondition(q, forward);
    return !fetch(q, forward, 1).empty();
}

int64_t Table::recordCount() const {
    Statement& st = aggregate(QStringLiteral("count(*)"));
    // aggregate has already stepped onto the single result row.
    const int64_t n = st.columnInt(0);
    st.reset();
    return n;
}

Statement& Table::aggregate(const QString& expression) const {
    requireActive();
    Query q;
    viewConditions(q);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(expression, quoteIdent(def_.name));
    if (!q.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + q.conditions.join(QStringLiteral(" AND "));
    Statement& st = preparedWith(sql, q.params);
    // An aggregate without GROUP BY yields exactly one row even when nothing matches, so the
    // step's result is not checked.
    st.step();
    // The caller reads the one result row and resets the statement, ending its read.
    return st;
}

const FieldDef& Table::storedField(const QString& field) const {
    const int fi = def_.fieldIndex(field);
    if (fi < 0)
        throw Error(Error::Code::NoSuchField, QStringLiteral("no field ") + field);
    return def_.fields[fi];
}

const FieldDef& Table::currencyField(const QString& field) const {
    const FieldDef& fd = storedField(field);
    if (fd.type != FieldType::Currency)
        throw Error(Error::Code::BadValue, QStringLiteral("not a Currency field: ") + field);
    return fd;
}

double Table::sum(const QString& field) const {
    const FieldDef& fd = storedField(field);
    // Currency fields go to sumCurrency, which sends only non-Currency fields back, so the two
    // never call each other in a loop.
    if (fd.type == FieldType::Currency)
        return sumCurrency(field).toDouble();
    // total() gives 0.0 when no rows match and always returns a float.
    Statement& st = aggregate(QStringLiteral("total(%1)").arg(quoteIdent(fd.name)));
    const double s = sqlite3_column_double(st.get(), 0);
    st.reset();
    return s;
}

Currency Table::sumCurrency(const QString& field) const {
    const FieldDef& fd = storedField(field);
    if (fd.type != FieldType::Currency)
        return Currency::fromDouble(sum(field));
    // Ten-thousandths add up exactly as integers.
    Statement& st = aggregate(QStringLiteral("coalesce(sum(%1), 0)").arg(quoteIdent(fd.name)));
    // coalesce makes an empty match 0. The value is counted in units, so the sum is exact.
    const int64_t s = st.columnInt(0);
    st.reset();
    return Currency::fromUnits(s);
}

Table::Totals Table::countAndSums(const QList<CurrencySum>& sums) const {
    QStringList expressions{QStringLiteral("count(*)")};
    for (const CurrencySum& s : sums) {
        const FieldDef& fd = currencyField(s.field);
        const QString value = quoteIdent(fd.name);
        // When negatedWhenBelowZero names a field, the value is added with its sign flipped
        // wherever that field is below zero. An amount of 50 with the field at -1 adds -50.
        const QString added =
            s.negatedWhenBelowZero.isEmpty()
                ? value
                : QStringLiteral("CASE WHEN %1 < 0 THEN -%2 ELSE %2 END")
                      .arg(quoteIdent(storedField(s.negatedWhenBelowZero).name), value);
        expressions << QStringLiteral("coalesce(sum(%1), 0)").arg(added);
    }
    Statement& st = aggregate(expressions.join(QStringLiteral(", ")));
    Totals totals;
    totals.count = st.columnInt(0);
    // Sums fill result columns 1 onwards, in the order they were requested.
    for (int i = 0; i < sums.size(); ++i)
        totals.sums.push_back(Currency::fromUnits(st.columnInt(i + 1)));
    st.reset();
    return totals;
}

void Table::landOn(const Fetched& found) {
    invalidateView();
    setCurrent(found);
    bof_ = eof_ = false;
    moveDone(true);
}

bool Table::findKey(const QVariantList& key) {
    requireBrowse();
    Query q;
    viewConditions(q);
    // Looks only within the view. Among equal keys, the record with the lowest row id comes first.
    keyConditions(q, key, "=");
    auto rows = fetch(q, true, 1);
    if (rows.empty())
        return false;
    landOn(rows.front());
    return true;
}

void Table::findNearest(const QVariantList& key) {
    requireBrowse();
    Query q;
    viewConditions(q, Seek::Forward);
    keyConditions(q, key, ">=");
    auto rows = fetch(q, true, 1);
    // No record has a key at or after the given one, so the table lands on the last record.
    if (rows.empty()) {
        last();
        return;
    }
    landOn(rows.front());
}

bool Table::locate(const QStringList& fields, const QVariantList& values) {
    requireBrowse();
    if (fields.size() != values.size() || fields.isEmpty())
        throw Error(Error::Code::NoSuchField, QStringLiteral("locate needs one value per field"));
    Query q;
    viewConditions(q);
    for (int i = 0; i < fields.size(); ++i) {
        const int fi = def_.fieldIndex(fields[i]);
        if (fi < 0)
            throw Error(Error::Code::NoSuchField, QStringLiteral("no field ") + fields[i]);
        const FieldDef& fd = def_.fields[fi];
        // coalesce turns a stored NULL into the type's empty value, and keyCell does the same to a
        // null search value. So a null value finds both NULL and empty records.
        q.conditions << QStringLiteral("coalesce(%1, ?) = ?").arg(quoteIdent(fd.name));
        q.params.push_back(emptyCell(fd.type));
        q.params.push_back(keyCell(fi, values[i]));
    }
    auto rows = fetch(q, true, 1);
    if (rows.empty())
        return false;
    landOn(rows.front());
    return true;
}

bool Table::gotoBookmark(const Bookmark& mark) {
    requireBrowse();
    if (!mark.isValid())
        return false;
    // A bookmark outside the view returns false and leaves the position as it was.
    auto f = fetchByRid(mark.rid, true);
    if (!f)
        return false;
    landOn(*f);
    return true;
}

void Table::refresh() {
    requireBrowse();
    invalidateView();
    if (rid_ != 0) {
        // Rereads the current record. If it is still in the view it stays current with fresh
        // values.
        if (auto f = fetchByRid(rid_, true)) {
            setCurrent(*f);
            moveDone(true);
            return;
        }
        // The record left the view: continue at the next one by key.
        Query q;
        viewConditions(q, Seek::Forward);
        afterKeyCondition(q, true);
        auto rows = fetch(q, true, 1);
        if (!rows.empty()) {
            setCurrent(rows.front());
            bof_ = eof_ = false;
            moveDone(true);
            return;
        }
        // Nothing follows by key. last then lands on the end, or on the empty state if the view is
        // now empty.
        last();
        return;
    }
    first();
}

// ---------------------------------------------------------------- calculated fields

void Table::computeCalcFields() {
    if (calcDefs_.empty())
        return;
    // Start from empty values so that a computation that fails never shows another record's.
    calc_.assign(calcDefs_.size(), Cell{});
    for (size_t c = 0; c < calcDefs_.size(); ++c) {
        // Each calculated value starts as its type's empty value. Only lookups are filled here,
        // and the other calculated fields wait for OnCalcFields.
        calc_[c] = emptyCell(calcDefs_[c].def.type);
        const CalcDef& cd = calcDefs_[c];
        // Lookups are skipped when there is no current record, except during an insert.
        if (!cd.lookup || !cd.lookupTable || (rid_ == 0 && state_ != State::Insert))
            continue;
        try {
            // The lookup table's structure comes from the table itself when it is open, otherwise
            // from the database.
            const TableDef& ld = cd.lookupTable->isActive()
                                     ? cd.lookupTable->def_
                                     : db_.tableDef(cd.lookupTable->tableName_);
            const int rf = ld.fieldIndex(cd.resultField);
            if (rf < 0)
                continue;
            QStringList conds;
            std::vector<Cell> params;
            // Key fields pair with lookup key fields by position, up to the shorter list. Lookup
            // names that cannot be found are left out of the condition.
            for (int k = 0; k < cd.keyFields.size() && k < cd.lookupKeyFields.size(); ++k) {
                const int lf = ld.fieldIndex(cd.lookupKeyFields[k]);
                if (lf < 0)
                    continue;
                conds << QStringLiteral("%1 = ?").arg(quoteIdent(ld.fields[lf].name));
                // Binds the current row's raw cell, null included.
                params.push_back(row_[static_cast<size_t>(cd.keyFields[k])]);
            }
            // When several records match, LIMIT 1 with ORDER BY row id takes the earliest.
            const QString sql =
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                    .arg(quoteIdent(ld.fields[rf].name), quoteIdent(ld.name),
                         conds.join(QStringLiteral(" AND ")), QLatin1String(kRowIdColumn));
            // The statement is prepared through the lookup table's own database.
            Statement& st = cd.lookupTable->prepared(sql);
            int pos = 1;
            for (const Cell& p : params)
                bindCell(st.get(), pos++, p);
            if (st.step()) {
                const Cell v = readCell(st.get(), 0);
                // The value is converted through a QVariant from the lookup field's type to the
                // calculated field's type.
                calc_[c] = cellFrom(cd.def, cellToVariant(ld.fields[rf], v));
            }
            st.reset();
        } catch (const Error&) {
            // A lookup that cannot be read shows as empty.
        }
    }
    if (!onCalcFields_)
        return;
    const State before = state_;
    // The state switches so that Field::store accepts calculated fields. It is restored
    // afterwards, even when the handler throws.
    state_ = State::CalcFields;
    try {
        onCalcFields_(*this);
    } catch (...) {
        // A failing handler blanks every calculated value, and its exception goes no further.
        calc_.assign(calcDefs_.size(), Cell{});
        for (size_t c = 0; c < calcDefs_.size(); ++c)
            calc_[c] = emptyCell(calcDefs_[c].def.type);
    }
    state_ = before;
}

// ---------------------------------------------------------------- what an editor loaded

Table::StoredRecord Table::storedRecord() const {
    requireActive();
    if (rid_ == 0)
        return {};
    return {rid_, row_};
}

bool Table::isStoredAs(const StoredRecord& loaded) const {
    requireActive();
    if (!loaded.isValid())
        return false;
    // Reread without the view, so a record that is filtered out still compares. A deleted record
    // gives false.
    const auto now = fetchByRid(loaded.rid, false);
    return now && now->row == loaded.values;
}

// ---------------------------------------------------------------- editing

void Table::append() {
    requireBrowse();
    // The current record is saved so that cancel can return to it.
    savedRid_ = rid_;
    savedRow_ = row_;
    row_.assign(def_.fields.size(), Cell{});
    state_ = State::Insert;
    computeCalcFields();
}

bool Table::tryEdit() {
    requireBrowse();
    if (rid_ == 0)
        throw Error(Error::Code::NoRecord, QStringLiteral("no current record in ") + tableName_);
    // The record lock is held in this Table's name for the whole edit. Another holder makes this
    // return false.
    if (!db_.lockRecord(lockId_, rid_, this))
        return false;
    // Rereads the record after locking, so the edit starts from the stored values. savedRow_ is
    // the baseline for writeRow's change check and for cancel.
    auto fresh = fetchByRid(rid_, false);
    if (!fresh) {
        // The lock is released before reporting that the record has vanished.
        db_.unlockRecord(lockId_, rid_, this);
        throw Error(Error::Code::NoRecord,
                    QStringLiteral("the record of %1 has been deleted").arg(tableName_));
    }
    row_ = fresh->row;
    savedRow_ = row_;
    state_ = State::Edit;
    return true;
}

void Table::edit() {
    if (!tryEdit())
        throw Error(Error::Code::Locked,
                    QStringLiteral("the record of %1 is locked").arg(tableName_));
}

// Before writing, nulls in indexed fields become their type's empty value, so an indexed integer
// left null is stored as the integer type's empty value.
void Table::writeRow() {
    // Key fields never hold "no value": keys must compare as totals.
    for (size_t i = 0; i < row_.size(); ++i)
        if (indexed_[i] && engine::isNull(row_[i]))
            row_[i] = emptyCell(def_.fields[i].type);

    if (state_ == State::Edit) {
        // Only the fields that changed since the edit began are written, so that the indexes
        // over the others are left alone: most edits change a figure or two of a record.
        std::vector<size_t> changed;
        QString sets;
        for (size_t i = 0; i < row_.size(); ++i) {
            // The AutoInc field is never rewritten, and fields equal to savedRow_ are skipped. If
            // only field 3 changed, the statement sets just "f3" = ? WHERE the row id = ?.
            if (static_cast<int>(i) == autoIncField_ || row_[i] == savedRow_[i])
                continue;
            if (!changed.empty())
                sets += QStringLiteral(", ");
            sets += quotedNames_[i] + QStringLiteral(" = ?");
            changed.push_back(i);
        }
        // Nothing changed, so no statement runs at all.
        if (changed.empty())
            return;
        Statement& st = prepared(updateSql_ + sets + QStringLiteral(" WHERE ") +
                                 QLatin1String(kRowIdColumn) + QStringLiteral(" = ?"));
        int pos = 1;
        for (size_t i : changed)
            bindCell(st.get(), pos++, row_[i]);
        // The row id is bound after the changed values, matching the WHERE clause.
        st.bindInt(pos, rid_);
        st.step();
        st.reset();
        return;
    }
    // The new record's id comes from the database and also becomes the AutoInc value.
    const int64_t newRid = db_.nextRecordId(lockId_, def_.name);
    if (autoIncField_ >= 0)
        row_[static_cast<size_t>(autoIncField_)] = newRid;
    Statement& st = prepared(insertSql_);
    st.bindInt(1, newRid);
    int pos = 2;
    for (const Cell& c : row_)
        bindCell(st.get(), pos++, c);
    st.step();
    st.reset();
    rid_ = newRid;
}

void Table::post() {
    requireActive();
    if (state_ != State::Edit && state_ != State::Insert)
        throw Error(Error::Code::NotEditing,
                    QStringLiteral("%1 is not being edited").arg(tableName_));
    const int64_t editedRid = rid_;
    const Row before = row_;
    try {
        // The whole write runs in one transaction. On failure the row and id go back to their
        // values before post, and the state stays Edit or Insert so the caller can retry or
        // cancel.
        db_.inWriteTransaction([this] { writeRow(); });
    } catch (...) {
        row_ = before;
        rid_ = state_ == State::Edit ? editedRid : 0;
        throw;
    }
    // The record lock is released only after a successful write.
    if (state_ == State::Edit)
        db_.unlockRecord(lockId_, editedRid, this);
    state_ = State::Browse;
    db_.noteChange(def_.name);
    // The read-ahead is dropped because the saved record may now sit elsewhere in the order.
    invalidateView();
    // The row as written is what the record now holds.
    computeCalcFields();
    bof_ = eof_ = false;
    moveDone(true);
}

void Table::cancel() {
    // Cancelling an edit releases the lock and restores the row as it was loaded.
    if (state_ == State::Edit) {
        db_.unlockRecord(lockId_, rid_, this);
        row_ = savedRow_;
        state_ = State::Browse;
        computeCalcFields();
        return;
    }
    if (state_ == State::Insert) {
        state_ = State::Browse;
        rid_ = savedRid_;
        row_ = savedRow_;
        // Cancelling an insert returns to the saved record, reread within the view. If there was
        // none, or it is gone, the table moves to first.
        if (rid_ == 0 || !gotoBookmark({rid_}))
            first();
        else
            computeCalcFields();
    }
}

void Table::deleteRecord() {
    requireActive();
    // Deleting an insert that was never posted simply cancels it.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (rid_ == 0)
        throw Error(Error::Code::NoRecord, QStringLiteral("no current record in ") + tableName_);
    const bool wasEditing = state_ == State::Edit;
    // A record being edited already holds its lock. Otherwise the lock is taken just for the
    // delete, and a record locked elsewhere makes this throw.
    if (!wasEditing && !db_.lockRecord(lockId_, rid_, this))
        throw Error(Error::Code::Locked,
                    QStringLiteral("the record of %1 is locked").arg(tableName_));
    const int64_t deleted = rid_;
    // Unposted changes are discarded, so positioning after the delete uses the stored key.
    if (wasEditing)
        row_ = savedRow_;
    const Row deletedRow = row_;
    try {
        db_.inWriteTransaction([&] {
            Statement& st = prepared(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                         .arg(quoteIdent(def_.name), QLatin1String(kRowIdColumn)));
            st.bindInt(1, deleted);
            st.step();
            st.reset();
        });
    } catch (...) {
        // On failure only a lock taken here is released. An edit in progress keeps its lock and
        // its state.
        if (!wasEditing)
            db_.unlockRecord(lockId_, deleted, this);
        throw;
    }
    db_.unlockRecord(lockId_, deleted, this);
    state_ = State::Browse;
    db_.noteChange(def_.name);
    positionAfterDelete(deletedRow, deleted);
}

void Table::positionAfterDelete(const Row& deletedRow, int64_t deletedRid) {
    invalidateView();
    // The deleted record's key and row id stand as current so that afterKeyCondition searches from
    // the deleted record.
    row_ = deletedRow;
    rid_ = deletedRid;
    // Tries the next record by key, then the previous one. If neither exists, the table becomes
    // empty.
    for (bool forward : {true, false}) {
        Query q;
        viewConditions(q, forward ? Seek::Forward : Seek::Backward);
        afterKeyCondition(q, forward);
        auto rows = fetch(q, forward, 1);
        if (!rows.empty()) {
            setCurrent(rows.front());
            bof_ = false;
            eof_ = false;
            moveDone(true);
            return;
        }
    }
    setEmpty();
    moveDone(true);
}

}  // namespace engine
