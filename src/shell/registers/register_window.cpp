/*
 * A dialog that lists one register. Its constructor builds a toolbar of record buttons from the
 * Declaration, a grid run by RegisterList, an optional filter toggle and a close button.
 * RegisterList's buttonsChanged sets which buttons are enabled. Opening an editor first checks the
 * right for the mode. For any mode but New it also needs a current record and a write probe that
 * succeeds, and afterwards the list shows the saved record. pick() runs the dialog modally in
 * picking mode: the close button then uses the record, and double-click and Enter accept instead
 * of editing.
 */
#include "shell/registers/register_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "common/controls/grid_plus.h"
#include "shell/company/write_helpers.h"

namespace shell::registers {
namespace {

// The close button's two captions: pick() puts kUse on it and restores kClose when exec() returns.
const QString kClose = QStringLiteral("&Zamknij");
const QString kUse = QStringLiteral("&Użyj");
// Style of the filter button when off, and also the off phase of its blinking.
const QString kFilterOff = QStringLiteral("color: blue");

}  // namespace

RegisterWindow::RegisterWindow(engine::Table& browse, company::WriteHelper& writer, Rights& session,
                               const Declaration& declaration, QWidget* parent)
    : QDialog(parent),
      browse_(browse),
      writer_(writer),
      session_(session),
      declaration_(declaration) {
    setObjectName(declaration.objectName);
    setWindowTitle(declaration.caption);

    toolBar_ = new QHBoxLayout;
    add_ = addButton("NowaB", declaration.add);
    edit_ = addButton("EditB", declaration.edit);
    remove_ = addButton("DeleteB", declaration.remove);
    // Without a hint duplicate_ stays null, so every later use checks it first.
    if (!declaration.duplicate.hint.isEmpty())
        duplicate_ = addButton("PowielB", declaration.duplicate);
    // Exactly four buttons in this order (first, prior, next, last); the connections and
    // updateButtons index them 0 to 3 by that order.
    if (declaration.navigation) {
        navigation_ = {addButton("FirstB", {{}, QStringLiteral("Początek")}),
                       addButton("PriorB", {{}, QStringLiteral("Poprzednia pozycja")}),
                       addButton("NextB", {{}, QStringLiteral("Następna pozycja")}),
                       addButton("LastB", {{}, QStringLiteral("Koniec")})};
    }
    // Always created and connected to RefreshBClick, but hidden unless refreshShown.
    QToolButton* refresh = addButton("RefreshB", declaration.refresh);
    refresh->setVisible(declaration.refreshShown);
    if (declaration.exportable) {
        // The export window does not exist yet: the button says so by staying disabled.
        addButton("ExcelB", {{}, QStringLiteral("Eksport danych")})->setEnabled(false);
    }
    // The stretch is the toolbar's last item; addRegisterButton inserts before it so that added
    // buttons stay to its left.
    toolBar_->addStretch();

    grid_ = new controls::TDBGridPlus(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    list_ = new RegisterList(browse, declaration.columns, grid_, this, declaration.setUpReader);

    if (declaration.filterable) {
        filter_ = new QToolButton(this);
        filter_->setObjectName(QStringLiteral("FiltrB"));
        filter_->setText(QStringLiteral("Filtr"));
        filter_->setToolTip(QStringLiteral("Włącz/wyłącz filtr"));
        filter_->setCheckable(true);
        filter_->setStyleSheet(kFilterOff);
        // While the filter is on, every 500 ms the caption switches between red and the off style;
        // setFilterOn starts and stops the timer.
        blink_.setInterval(500);
        connect(&blink_, &QTimer::timeout, this, [this] {
            blinkRed_ = !blinkRed_;
            filter_->setStyleSheet(blinkRed_ ? QStringLiteral("color: red") : kFilterOff);
        });
        connect(filter_, &QToolButton::clicked, this, &RegisterWindow::filterClicked);
    }

    close_ = new QPushButton(kClose, this);
    close_->setObjectName(QStringLiteral("Zamknij"));
    // Not auto-default, so it does not become the dialog's default button when it takes focus.
    close_->setAutoDefault(false);

    connect(add_, &QToolButton::clicked, this, &RegisterWindow::NowaBClick);
    connect(edit_, &QToolButton::clicked, this, &RegisterWindow::EditBClick);
    connect(remove_, &QToolButton::clicked, this, &RegisterWindow::DeleteBClick);
    if (duplicate_)
        connect(duplicate_, &QToolButton::clicked, this, &RegisterWindow::PowielBClick);
    if (declaration.navigation) {
        connect(navigation_[0], &QToolButton::clicked, list_, &RegisterList::first);
        connect(navigation_[1], &QToolButton::clicked, list_, &RegisterList::prior);
        connect(navigation_[2], &QToolButton::clicked, list_, &RegisterList::next);
        connect(navigation_[3], &QToolButton::clicked, list_, &RegisterList::last);
    }
    connect(refresh, &QToolButton::clicked, this, &RegisterWindow::RefreshBClick);
    connect(close_, &QPushButton::clicked, this, &RegisterWindow::ZamknijClick);
    connect(grid_, &QAbstractItemView::doubleClicked, this,
            [this] { picking_ ? use() : EditBClick(); });
    connect(list_, &RegisterList::buttonsChanged, this, &RegisterWindow::updateButtons);
    connect(list_, &RegisterList::currentChanged, this, [this] { currentRecordChanged(); });
    // Grid key presses reach eventFilter before the grid handles them.
    grid_->installEventFilter(this);
}

RegisterWindow::~RegisterWindow() = default;

QToolButton* RegisterWindow::addButton(const char* name, const Button& button) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(button.hint);
    b->setText(button.caption.isEmpty() ? button.hint : button.caption);
    b->setAutoRaise(true);
    toolBar_->addWidget(b);
    return b;
}

QToolButton* RegisterWindow::addRegisterButton(const char* name, const QString& hint,
                                               bool enabled) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(hint);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setEnabled(enabled);
    // count() - 1 is the stretch's index, so this relies on the constructor having added the
    // stretch already.
    toolBar_->insertWidget(toolBar_->count() - 1, b);
    return b;
}

QAbstractButton* RegisterWindow::button(const QString& objectName) const {
    return findChild<QAbstractButton*>(objectName);
}

void RegisterWindow::rebuildView() {
    list_->setView(currentView());
    // In picking mode the close button uses the record, so an empty browsing cursor disables it.
    close_->setEnabled(!picking_ || !browse_.isEmpty());
}

void RegisterWindow::updateButtons(const company::RecordButtons& b) {
    edit_->setEnabled(b.edit);
    remove_->setEnabled(b.remove);
    if (duplicate_)
        duplicate_->setEnabled(b.duplicate);
    if (!navigation_.isEmpty()) {
        navigation_[0]->setEnabled(b.first);
        navigation_[1]->setEnabled(b.prior);
        navigation_[2]->setEnabled(b.next);
        navigation_[3]->setEnabled(b.last);
    }
    // While picking, using is allowed exactly when editing is, that is, when there is a current
    // record.
    if (picking_)
        close_->setEnabled(b.edit);
    buttonsUpdated(b);
}

bool RegisterWindow::mayOpen(EditorMode mode) {
    return requireModeRight(session_, mode, declaration_.rightSuffix);
}

// Starts and at once commits a write of the current record through the writer; when probeEdit
// fails it returns false without committing.
bool RegisterWindow::probe(EditorMode) {
    if (!writer_.probeEdit(browse_))
        return false;
    writer_.commitWrite();
    return true;
}

bool RegisterWindow::openEditor(EditorMode mode) {
    if (!mayOpen(mode))
        return false;
    // A failed probe reloads the list so that it shows the data as it now stands.
    if (mode != EditorMode::New) {
        if (browse_.isEmpty())
            return false;
        if (!probe(mode)) {
            list_->reload();
            return false;
        }
    }
    const EditorResult result = showEditor(mode);
    // Called whether or not anything was saved; with no valid mark the list stays where it was.
    list_->showRecord(result.saved);
    return result.done;
}

bool RegisterWindow::filterOn() const {
    return filter_ && filter_->isChecked();
}

void RegisterWindow::layOutListAndDetails(QVBoxLayout* listColumn, QVBoxLayout* detailsColumn) {
    // The close button sits at the bottom right of the details column; the list and the details
    // share the width equally under the toolbar.
    detailsColumn->addWidget(closeButton(), 0, Qt::AlignRight);
    auto* body = new QHBoxLayout;
    body->addLayout(listColumn, 1);
    body->addLayout(detailsColumn, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(toolBar());
    all->addLayout(body, 1);
}

void RegisterWindow::setFilterOn(bool on) {
    if (!filter_)
        return;
    filter_->setChecked(on);
    if (on) {
        blink_.start();
    } else {
        blink_.stop();
        filter_->setStyleSheet(kFilterOff);
    }
}

void RegisterWindow::filterClicked(bool down) {
    // Turning the filter on needs chooseFilter() to succeed, else it ends up off; the view is
    // rebuilt in either case.
    setFilterOn(down && chooseFilter());
    rebuildView();
}

bool RegisterWindow::pick() {
    picking_ = true;
    close_->setText(kUse);
    close_->setEnabled(!browse_.isEmpty());
    // Succeeds only when the dialog was accepted with a record to pick; the normal mode is
    // restored either way, so the window can be used again.
    const bool chosen = exec() == QDialog::Accepted && !browse_.isEmpty();
    picking_ = false;
    close_->setText(kClose);
    close_->setEnabled(true);
    return chosen;
}

void RegisterWindow::ZamknijClick() {
    if (picking_)
        use();
    else
        close();
}

void RegisterWindow::use() {
    if (!browse_.isEmpty())
        accept();
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt and Ctrl combinations get the default handling, so shortcuts keep working.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            return QDialog::eventFilter(watched, event);
        if (key->key() == declaration_.newKey) {
            NowaBClick();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            picking_ ? use() : EditBClick();
            return true;
        }
        // A deleteKey of 0 means the register has no delete key.
        if (declaration_.deleteKey && key->key() == declaration_.deleteKey) {
            DeleteBClick();
            return true;
        }
        // A letter typed in the grid is the register's to look up, also the accelerators of
        // the buttons.
        const QString text = key->text();
        // Space is left to the grid, and the key is consumed only when typedInGrid() takes it.
        if (text.size() == 1 && text.at(0).isPrint() && key->key() != Qt::Key_Space &&
            typedInGrid(text))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell::registers
