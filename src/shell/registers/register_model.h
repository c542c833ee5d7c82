#pragma once
// The grid model of every register list, built to stay instant at a million records.
//
// Nothing on its path counts, skips or scans the view: it keeps one run of consecutive records
// that it read (the rows the grid shows and a little around them) and knows where that run
// lies. Scrolling reads on from the run's first or last record by key; a jump (the last row, a
// found record, the scroll bar dragged far) reads a new run around its target. Where a record
// lies and how many rows the view has are counted exactly when that takes no more than a
// bounded read of the index, else estimated from an even sample of the table; the row count is
// corrected as soon as the user reaches either end, and rows added or taken away above the run
// are reported (rowsShiftedAbove) so that the grid keeps its place.
//
// The list's own cursor (the one windows and exports use) stays where the user put it;
// RegisterList keeps the two in step. A new register declares its columns (stored fields, or
// values computed from the reading cursor's record) and hands the model each view its list shows.

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "engine/table.h"

namespace shell::registers {

struct Column {
    QString field;  // stored field shown, unless `value` is given
    QString title;
    int width = 80;  // pixels at 96 dots per inch
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QVariant(engine::Table&)> value = {};
};

// What a list shows: an index, an optional key range on its leading fields, an optional filter.
struct View {
    QString indexName;
    QVariantList rangeStart, rangeEnd;  // both empty: no range
    QString filter;
    bool filtered = false;
    bool caseInsensitive = true;
    // A condition on another table, applied with the filter (also alone).
    std::optional<engine::RelatedFilter> related;
    int sortColumn = -1;  // the column the order follows: its title is drawn in blue
};

// Gives `table` the view (filter switched off before the range changes).
void applyView(engine::Table& table, const View& view);

class RegisterModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // How much one measurement or read may cost. Tests make them small to reach the estimates
    // with few records.
    struct Limits {
        int64_t scan = 4000;          // index entries an exact count may read
        int64_t filteredScan = 1000;  // the same when every entry must be read and filtered
        int probes = 1024;            // probes of a sample
        int page = 64;                // records read at a time
        int cached = 2048;            // records kept at most
    };

    // `setUp` gives the reading cursor what the list's own cursor has beyond the stored fields
    // (calculated and lookup fields), before it opens.
    using CursorSetUp = std::function<void(engine::Table&)>;
    RegisterModel(engine::Database& db, const QString& tableName, QList<Column> columns,
                  QObject* parent = nullptr, const CursorSetUp& setUp = {});

    const QList<Column>& columns() const { return columns_; }
    void setLimits(const Limits& limits) { limits_ = limits; }

    void setView(const View& view);
    const View& view() const { return view_; }
    // Reads the view again after a change of its data. `keep`, when it still lies between the
    // records it had around it, stays on its row.
    void reload(const engine::Bookmark& keep = {});

    // The record shown in a row; the row of a record, -1 when it is not in the view. Finding a
    // row reads around the record when it is not among the rows read.
    engine::Bookmark bookmarkAt(int row) const;
    int rowOf(const engine::Bookmark& mark);
    // Whether rowCount() is the exact number of records of the view (else it is an estimate,
    // corrected when the user reaches either end).
    bool rowCountIsExact() const { return exact_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A title drawn in blue (the column the list is sorted by); the others are navy.
    void setHighlightedColumn(int column);

  signals:
    // Rows were added (positive) or taken away (negative) above the rows read, after an
    // estimate was corrected; a view keeps its place by scrolling as far.
    void rowsShiftedAbove(int delta);

  private:
    struct CachedRow {
        engine::Table::KeyMark mark;
        QVariantList values;
    };

    void rebuild(bool newView);
    // Whether the reading cursor's record, the one to keep, lies between the same records as
    // before the reload (the cursor is back on it afterwards).
    bool keptInPlace(const engine::Bookmark& mark) const;
    CachedRow readCurrent() const;
    int64_t scanLimit() const;
    // Makes `row` one of the rows read, reading on or jumping; false when the view has no
    // record there (the row count is then corrected soon after).
    bool ensureRow(int row) const;
    // Reads up to `count` records after the last (or before the first) record of the run.
    void extend(bool forward, int count) const;
    // Whether the rows of the run are true places in the view, counted from its first or its
    // last record, or estimated.
    enum class Counted { No, FromFirst, FromLast };
    // Starts a new run with the reading cursor's record on `row`, and reads around it.
    void startRunAt(int row, Counted counted) const;
    void jumpTo(int row) const;
    // The row of the reading cursor's record when it lies near enough to either end to count;
    // else the row judged from a sample.
    std::optional<std::pair<int, Counted>> countedRow() const;
    int sampledRow() const;
    void trim(bool keepFront) const;
    // Brings the row count in line with what the run has learnt about the ends of the view.
    void correctRows();
    void scheduleCorrection() const;
    int runEnd() const { return runStart_ + static_cast<int>(run_.size()); }

    QList<Column> columns_;
    View view_;
    Limits limits_;
    mutable engine::Table reader_;
    int rows_ = 0;
    bool exact_ = true;
    int highlighted_ = -1;
    // The record a reload keeps: its row, and the records before and after it then (0: not
    // read, -1: none, it was the first or last).
    struct Kept {
        int row = -1;
        int64_t before = 0;
        int64_t after = 0;
    };
    Kept kept_;

    mutable std::deque<CachedRow> run_;
    mutable int runStart_ = 0;
    mutable bool runAtFirst_ = false;  // the run begins with the first record of the view
    mutable bool runAtLast_ = false;   // the run ends with the last record of the view
    mutable bool countedFromFirst_ = false;
    mutable bool countedFromLast_ = false;
    mutable bool correctionScheduled_ = false;
};

}  // namespace shell::registers
