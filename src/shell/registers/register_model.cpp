#include "shell/registers/register_model.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace shell::registers {
namespace {

// Qt counts rows in an int; an estimate never goes beyond this.
constexpr int64_t kMaxRows = INT_MAX / 2;

int clampRows(int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, 0, kMaxRows));
}

}  // namespace

void applyView(engine::Table& table, const View& view) {
    table.setFiltered(false);
    if (table.indexName().compare(view.indexName, Qt::CaseInsensitive) != 0)
        table.setIndexName(view.indexName);
    if (view.rangeStart.isEmpty() && view.rangeEnd.isEmpty())
        table.cancelRange();
    else
        table.setRange(view.rangeStart, view.rangeEnd);
    table.setRelatedFilter(view.filtered ? view.related : std::nullopt);
    if (view.filtered && (!view.filter.isEmpty() || view.related)) {
        table.setFilterCaseInsensitive(view.caseInsensitive);
        table.setFilter(view.filter);
        table.setFiltered(true);
    }
}

RegisterModel::RegisterModel(engine::Database& db, const QString& tableName, QList<Column> columns,
                             QObject* parent, const CursorSetUp& setUp)
    : QAbstractTableModel(parent), columns_(std::move(columns)), reader_(db, tableName) {
    if (setUp)
        setUp(reader_);
    reader_.open();
}

int64_t RegisterModel::scanLimit() const {
    return reader_.isFiltered() ? limits_.filteredScan : limits_.scan;
}

void RegisterModel::setView(const View& view) {
    view_ = view;
    rebuild(true);
}

void RegisterModel::reload(const engine::Bookmark& keep) {
    // What the record to keep had around it: if it still sits between the same records after
    // the change, it stays on its row without measuring anything.
    kept_ = {};
    for (size_t i = 0; keep.isValid() && i < run_.size(); ++i) {
        if (run_[i].mark.rid != keep.rid)
            continue;
        kept_.row = runStart_ + static_cast<int>(i);
        kept_.before = i > 0 ? run_[i - 1].mark.rid : (runAtFirst_ ? -1 : 0);
        kept_.after = i + 1 < run_.size() ? run_[i + 1].mark.rid : (runAtLast_ ? -1 : 0);
    }
    rebuild(false);
}

void RegisterModel::rebuild(bool newView) {
    beginResetModel();
    applyView(reader_, view_);
    run_.clear();
    runStart_ = 0;
    runAtFirst_ = runAtLast_ = false;
    if (reader_.isEmpty()) {
        rows_ = 0;
        exact_ = true;
    } else if (!newView && !exact_) {
        // The same view after a change of its data: the estimate stands (a save moves the count
        // by a record or two) and is corrected at the ends like any other.
    } else if (const auto total = reader_.countWithin(engine::Table::Side::Whole, scanLimit())) {
        rows_ = clampRows(*total);
        exact_ = true;
    } else {
        // Too many to count: judged from a sample. An unfiltered view has at least as many
        // records as the count read before it gave up; a filtered one gets at least a screen,
        // since a sample hardly sees a filter that few records pass.
        const engine::Table::Sample s = reader_.sample(limits_.probes);
        const int64_t atLeast = reader_.isFiltered() ? limits_.page : limits_.scan;
        rows_ = clampRows(
            std::max<int64_t>(atLeast, std::llround(static_cast<double>(s.hits) * s.scale)));
        exact_ = false;
    }
    endResetModel();
}

bool RegisterModel::keptInPlace(const engine::Bookmark& mark) const {
    if (kept_.row < 0 || kept_.row >= rows_ || exact_ || (kept_.before == 0 && kept_.after == 0))
        return false;
    const engine::Table::KeyMark here = reader_.keyMark();
    const auto neighbour = [&](bool forward) -> int64_t {
        return reader_.moveFrom(here, forward) ? reader_.bookmark().rid : -1;
    };
    const bool same = (kept_.before == 0 || neighbour(false) == kept_.before) &&
                      (kept_.after == 0 || neighbour(true) == kept_.after);
    reader_.gotoBookmark(mark);
    return same;
}

RegisterModel::CachedRow RegisterModel::readCurrent() const {
    CachedRow r;
    r.mark = reader_.keyMark();
    r.values.reserve(columns_.size());
    for (const Column& c : columns_)
        r.values << (c.value ? c.value(reader_) : reader_.fieldByName(c.field).value());
    return r;
}

void RegisterModel::extend(bool forward, int count) const {
    bool& atEnd = forward ? runAtLast_ : runAtFirst_;
    if (run_.empty() || atEnd || count <= 0)
        return;
    const engine::Table::KeyMark edge = forward ? run_.back().mark : run_.front().mark;
    if (!reader_.moveFrom(edge, forward)) {
        atEnd = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (forward) {
            run_.push_back(readCurrent());
            reader_.next();
        } else {
            run_.push_front(readCurrent());
            --runStart_;
            reader_.prior();
        }
        if (forward ? reader_.eof() : reader_.bof()) {
            atEnd = true;
            break;
        }
    }
    trim(!forward);
}

void RegisterModel::trim(bool keepFront) const {
    while (run_.size() > static_cast<size_t>(std::max(limits_.cached, limits_.page * 4))) {
        if (keepFront) {
            run_.pop_back();
            runAtLast_ = false;
        } else {
            run_.pop_front();
            ++runStart_;
            runAtFirst_ = false;
        }
    }
}

void RegisterModel::startRunAt(int row, Counted counted) const {
    run_.clear();
    run_.push_back(readCurrent());
    runStart_ = row;
    runAtFirst_ = runAtLast_ = false;
    countedFromFirst_ = counted == Counted::FromFirst;
    countedFromLast_ = counted == Counted::FromLast;
    // Its neighbours, for Prior and Next; the grid reads the rest of its screen as it paints.
    extend(false, 2);
    extend(true, 2);
}

std::optional<std::pair<int, RegisterModel::Counted>> RegisterModel::countedRow() const {
    using Side = engine::Table::Side;
    const int64_t limit = scanLimit();
    if (const auto before = reader_.countWithin(Side::Before, limit))
        return std::pair{clampRows(*before), Counted::FromFirst};
    if (const auto after = reader_.countWithin(Side::After, limit))
        return std::pair{clampRows(rows_ - 1 - *after), Counted::FromLast};
    return std::nullopt;
}

int RegisterModel::sampledRow() const {
    const int64_t limit = scanLimit();
    const engine::Table::Sample s = reader_.sample(limits_.probes);
    const double fraction =
        s.hits > 0 ? static_cast<double>(s.hitsBefore) / static_cast<double>(s.hits) : 0.5;
    int64_t row = std::llround(fraction * (rows_ - 1));
    // Both counts gave up, so the record is further than that from either end (for a filtered
    // view at least one record away).
    const int64_t margin = reader_.isFiltered() ? 1 : limit;
    const int64_t low = std::min<int64_t>(margin, rows_ - 1);
    const int64_t high = std::max<int64_t>(low, rows_ - 1 - margin);
    row = std::clamp(row, low, high);
    return clampRows(row);
}

void RegisterModel::jumpTo(int row) const {
    const int64_t limit = scanLimit();
    const int64_t fromEnd = static_cast<int64_t>(rows_) - 1 - row;
    Counted counted = Counted::No;
    if (row <= fromEnd && row < limit && reader_.moveToOrdinal(row, false, limit))
        counted = Counted::FromFirst;
    else if (fromEnd < limit && reader_.moveToOrdinal(fromEnd, true, limit))
        counted = Counted::FromLast;
    else if (!(rows_ > 1 &&
               reader_.moveToFraction(static_cast<double>(row) / (rows_ - 1), limits_.probes))) {
        reader_.first();
        if (reader_.isEmpty())
            return;
        row = 0;
        counted = Counted::FromFirst;
    }
    startRunAt(row, counted);
}

bool RegisterModel::ensureRow(int row) const {
    if (row < 0 || row >= rows_)
        return false;
    const auto inRun = [&] { return !run_.empty() && row >= runStart_ && row < runEnd(); };
    // Beyond an end the run has reached there is nothing until the rows are corrected.
    const bool pastAnEnd =
        !run_.empty() && ((runAtLast_ && row >= runEnd()) || (runAtFirst_ && row < runStart_));
    if (!inRun() && !pastAnEnd) {
        const int near = limits_.page * 2;
        // A little more than asked for, as scrolling goes on in the same direction.
        const int ahead = limits_.page / 4;
        if (!run_.empty() && row >= runEnd() && row < runEnd() + near && !runAtLast_)
            extend(true, row - runEnd() + 1 + ahead);
        else if (!run_.empty() && row < runStart_ && row >= runStart_ - near && !runAtFirst_)
            extend(false, runStart_ - row + ahead);
        else
            jumpTo(row);
    }
    const bool wrongTop = runAtFirst_ ? runStart_ != 0 : runStart_ <= 0;
    const bool wrongBottom = runAtLast_ ? runEnd() != rows_ : runEnd() >= rows_;
    if (!run_.empty() && (wrongTop || wrongBottom))
        scheduleCorrection();
    return inRun();
}

void RegisterModel::scheduleCorrection() const {
    if (correctionScheduled_)
        return;
    correctionScheduled_ = true;
    // Rows may not come and go while the grid is asking for data; the correction waits for the
    // event loop.
    auto* self = const_cast<RegisterModel*>(this);
    QMetaObject::invokeMethod(
        self, [self] { self->correctRows(); }, Qt::QueuedConnection);
}

void RegisterModel::correctRows() {
    correctionScheduled_ = false;
    if (run_.empty())
        return;
    // Above the run: the first record of the view belongs on row 0, and a run that has not
    // reached it needs rows above.
    int delta = 0;
    if (runAtFirst_)
        delta = -runStart_;
    else if (runStart_ <= 0)
        delta = -runStart_ + limits_.page;
    if (delta > 0) {
        beginInsertRows({}, 0, delta - 1);
        rows_ += delta;
        runStart_ += delta;
        endInsertRows();
    } else if (delta < 0) {
        beginRemoveRows({}, 0, -delta - 1);
        rows_ += delta;
        runStart_ += delta;
        endRemoveRows();
    }
    if (delta != 0)
        emit rowsShiftedAbove(delta);
    if (runAtFirst_)
        countedFromFirst_ = true;
    // Below: the last record belongs on the last row, and a run that has not reached it needs
    // rows below.
    const int end = runEnd();
    const int wanted = runAtLast_ ? end : (end >= rows_ ? end + limits_.page : rows_);
    if (wanted > rows_) {
        beginInsertRows({}, rows_, wanted - 1);
        rows_ = wanted;
        endInsertRows();
    } else if (wanted < rows_) {
        beginRemoveRows({}, wanted, rows_ - 1);
        rows_ = wanted;
        endRemoveRows();
    }
    if (runAtLast_)
        countedFromLast_ = true;
    // Rows numbered from the first record that reach the last one count the view.
    if (countedFromFirst_ && countedFromLast_)
        exact_ = true;
}

engine::Bookmark RegisterModel::bookmarkAt(int row) const {
    if (!ensureRow(row))
        return {};
    return {run_[static_cast<size_t>(row - runStart_)].mark.rid};
}

int RegisterModel::rowOf(const engine::Bookmark& mark) {
    if (!mark.isValid())
        return -1;
    const auto find = [&]() -> int {
        for (size_t i = 0; i < run_.size(); ++i)
            if (run_[i].mark.rid == mark.rid)
                return runStart_ + static_cast<int>(i);
        return -1;
    };
    int row = find();
    // A step off either end of the run (Next, Prior) reads on instead of measuring again.
    if (row < 0 && !run_.empty()) {
        extend(true, 2);
        extend(false, 2);
        row = find();
    }
    if (row < 0) {
        if (!reader_.gotoBookmark(mark))
            return -1;
        // A record that kept its neighbours through a reload (the record just saved, or its
        // new version) stays on its row; one near an end gets its counted row; one deep inside
        // a large view an estimate.
        if (keptInPlace(mark)) {
            startRunAt(kept_.row, Counted::No);
        } else if (const auto counted = countedRow()) {
            startRunAt(counted->first, counted->second);
        } else {
            startRunAt(sampledRow(), Counted::No);
        }
    }
    kept_ = {};
    correctRows();
    return find();
}

int RegisterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RegisterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(columns_[index.column()].alignment.toInt());
    if (role != Qt::DisplayRole)
        return {};
    if (!ensureRow(index.row()))
        return {};
    return run_[static_cast<size_t>(index.row() - runStart_)].values.value(index.column());
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section].title;
    if (role == Qt::ForegroundRole)
        return QBrush(section == highlighted_ ? QColor(Qt::blue) : QColor(0, 0, 128));
    return {};
}

void RegisterModel::setHighlightedColumn(int column) {
    highlighted_ = column;
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
}

}  // namespace shell::registers
