/*
 * Ties a browse table's cursor to a grid through a RegisterModel: the cursor holds the current
 * record, and the grid's selection shows it. Each navigation call moves the cursor and then calls
 * followCursor, which selects the matching row and emits buttonsChanged and currentChanged. A
 * user's click goes the other way, through rowActivated. The following_ flag keeps the two
 * directions from triggering each other. The stale_ flag merges change notifications so that
 * several changes lead to a single queued reload.
 */
#include "shell/registers/register_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

#include "common/controls/grid_plus.h"
#include "shell/company/data_changes.h"

namespace shell::registers {

RegisterList::RegisterList(engine::Table& browse, QList<Column> columns,
                           controls::TDBGridPlus* grid, QObject* parent,
                           const RegisterModel::CursorSetUp& setUp)
    : QObject(parent), browse_(browse), grid_(grid) {
    // The model is given the browse table's database name, table name and the setUp hook, not the
    // cursor itself.
    model_ =
        new RegisterModel(browse.database(), browse.tableName(), std::move(columns), this, setUp);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column's width comes from its Column, in model order.
    for (int c = 0; c < model_->columns().size(); ++c)
        grid_->setColumnWidth(c, model_->columns()[c].width);
    // Rows found above the rows read (an estimate corrected) must not move what the user sees.
    connect(model_, &RegisterModel::rowsShiftedAbove, this, [this](int delta) {
        QScrollBar* bar = grid_->verticalScrollBar();
        // delta counts rows. With per-item scrolling the bar counts rows too; otherwise it counts
        // pixels, so a delta of 3 with 20-pixel rows moves the bar by 60.
        const int step = grid_->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                             ? 1
                             : grid_->verticalHeader()->defaultSectionSize();
        bar->setValue(bar->value() + delta * step);
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // This is ignored while followCursor sets the index itself, so a move made in code
                // does not call gotoBookmark a second time.
                if (!following_ && current.isValid())
                    rowActivated(current.row());
            });
}

void RegisterList::setView(const View& view) {
    // A filter that matches few records may have to read far to fill a screen.
    const bool slow = view.filtered && (!view.filter.isEmpty() || view.related);
    if (slow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The current record is remembered so it can be found again after the view changes, with the
    // first record as the fallback if it is gone.
    const engine::Bookmark remembered = browse_.bookmark();
    // The controls stay disabled while the view is applied. If applyView throws, the controls are
    // enabled and the wait cursor restored before rethrowing, so neither is left stuck.
    browse_.disableControls();
    try {
        applyView(browse_, view);
    } catch (...) {
        browse_.enableControls();
        if (slow)
            QApplication::restoreOverrideCursor();
        throw;
    }
    // The model is rebuilt only after applyView has succeeded, and the sort column is highlighted.
    model_->setView(view);
    model_->setHighlightedColumn(view.sortColumn);
    positionAfterRebuild(remembered);
    browse_.enableControls();
    followCursor();
    if (slow)
        QApplication::restoreOverrideCursor();
}

void RegisterList::followChanges(const company::DataChanges& changes) {
    connect(&changes, &company::DataChanges::changed, this, [this](const QStringList& tables) {
        // Only changes that name this table count, compared case-insensitively, and only the first
        // of them while a reload is already queued.
        if (stale_ || !tables.contains(browse_.tableName(), Qt::CaseInsensitive))
            return;
        stale_ = true;
        // The reload is queued rather than run inside the signal, so several changes handled
        // before it runs cause a single read. A reload() or showRecord() that clears stale_ in the
        // meantime cancels it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!stale_)
                    return;  // read meanwhile
                stale_ = false;
                // A record of the list being edited right now: the next change reads again.
                if (browse_.state() == engine::Table::State::Browse)
                    reload();
            },
            Qt::QueuedConnection);
    });
}

void RegisterList::reload() {
    stale_ = false;
    const engine::Bookmark remembered = browse_.bookmark();
    // refresh() reads the table again; the model then rebuilds around the remembered record.
    browse_.refresh();
    model_->reload(remembered);
    positionAfterRebuild(remembered);
    followCursor();
}

void RegisterList::showRecord(const engine::Bookmark& mark) {
    stale_ = false;
    const engine::Bookmark remembered = browse_.bookmark();
    browse_.refresh();
    model_->reload(remembered);
    // An invalid or vanished target falls back to the record that was current before, and then to
    // the first record.
    if (!mark.isValid() || !browse_.gotoBookmark(mark))
        positionAfterRebuild(remembered);
    followCursor();
}

void RegisterList::positionAfterRebuild(const engine::Bookmark& remembered) {
    // A record that can no longer be found puts the cursor on the first record.
    if (!remembered.isValid() || !browse_.gotoBookmark(remembered))
        browse_.first();
}

void RegisterList::followCursor() {
    following_ = true;
    // An empty table, or a record the model has no row for (rowOf below 0), clears the selection
    // instead of selecting a row.
    const int row = browse_.isEmpty() ? -1 : model_->rowOf(browse_.bookmark());
    if (row >= 0) {
        // The current column is kept; when there is none its -1 becomes column 0.
        const QModelIndex index = model_->index(row, std::max(0, grid_->currentIndex().column()));
        grid_->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid_->scrollTo(index);
    } else {
        grid_->selectionModel()->clearSelection();
    }
    following_ = false;
    // Both signals are emitted after every cursor move, whether or not a row was found.
    emit buttonsChanged(buttons());
    emit currentChanged();
}

void RegisterList::rowActivated(int row) {
    // A row without a valid bookmark leaves the cursor where it was, but the signals are still
    // emitted.
    const engine::Bookmark mark = model_->bookmarkAt(row);
    if (mark.isValid())
        browse_.gotoBookmark(mark);
    emit buttonsChanged(buttons());
    emit currentChanged();
}

void RegisterList::searchNearest(const QVariantList& key) {
    // The cursor moves to the record nearest the key, and the grid then follows it.
    browse_.findNearest(key);
    followCursor();
}

void RegisterList::first() {
    browse_.first();
    followCursor();
}
void RegisterList::prior() {
    browse_.prior();
    followCursor();
}
void RegisterList::next() {
    browse_.next();
    followCursor();
}
void RegisterList::last() {
    browse_.last();
    followCursor();
}

company::RecordButtons RegisterList::buttons() const {
    // The enabled buttons are worked out from the cursor's position in the browse table.
    return company::recordButtons(company::recordPosition(browse_));
}

}  // namespace shell::registers
