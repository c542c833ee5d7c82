/*
 * Drives the column layout window. It copies one of the three layouts into columns_, lists that
 * layout's named slots, and writes each edit straight into the column selected in the list. The
 * showing_ flag is set through Showing while code fills the controls, so the Qt signals raised by
 * that filling are not taken as edits. Title and width edits are stored when the focus or the
 * selection moves (storePendingEdits). storeShown copies columns_ back into layouts_ before a tab
 * switch, a preview or a save. Only ZapiszClick writes layouts_ to the settings table.
 */
#include "print/columns/columns_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "data/settings_store.h"
#include "engine/error.h"
#include "messages/messages.h"
#include "print/columns/columns_form.h"
#include "print/columns/presets.h"
#include "print/columns/set_choice.h"
#include "print/columns/table_width.h"
#include "print/columns/title_text.h"
#include "print/columns/width_spin.h"
#include "shell/company/write_helpers.h"
#include "shell/registers/options_dialog.h"

namespace print::columns {
namespace {

// The entries of the content list, in its order.
constexpr std::array<ExtraContent, 7> kContentEntries = {
    ExtraContent::Empty,    ExtraContent::PriceBeforeDiscount,
    ExtraContent::Group,    ExtraContent::Barcode,
    ExtraContent::Discount, ExtraContent::Symbol,
    ExtraContent::Remarks};

// Gives the content's position in kContentEntries, which is also its index in the content list; a
// value not found shows as the first entry, Empty.
int contentEntry(ExtraContent content) {
    const auto* it = std::find(kContentEntries.begin(), kContentEntries.end(), content);
    return it == kContentEntries.end() ? 0 : static_cast<int>(it - kContentEntries.begin());
}

// A column that is not optional is always printed, so its box shows partly checked, and
// checkChanged undoes any click on it.
Qt::CheckState checkState(const TKolumna& c) {
    if (!c.optional)
        return Qt::PartiallyChecked;
    return c.shown ? Qt::Checked : Qt::Unchecked;
}

// Runs `fill` with the window's edit handlers quiet.
class Showing {
  public:
    // Keeps the flag's earlier value and puts it back, so a Showing nested in another leaves the
    // flag set until the outer one ends (showLayout calls selectRow, which calls showColumn).
    explicit Showing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Showing() { flag_ = was_; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

  private:
    bool& flag_;
    bool was_;
};

}  // namespace

const QString TKolumny::kCaption = QStringLiteral("Kolumny na wydruku faktury i rachunku");
const QString TKolumny::kTooWideMessage =
    QStringLiteral("Suma szerokości kolumn nie może przekraczać 180 milimetrów.");

TKolumny::TKolumny(engine::Table& settings, shell::company::WriteHelper& writer,
                   shell::registers::Rights& session, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      writer_(writer),
      session_(session),
      form_(new ColumnsForm(this)),
      chooseSet_(&TWyborZestawu::choose) {
    setObjectName(QStringLiteral("Kolumny"));
    setWindowTitle(kCaption);
    // Stays off until setSamplePreview installs a preview.
    form_->preview->setEnabled(false);
    connectControls();
    // The list starts from layouts_ as constructed; LoadLayouts replaces it and refills the list.
    columns_ = layouts_[kind_];
    showLayout(0);
}

TKolumny::~TKolumny() {
    delete form_;
}

void TKolumny::connectControls() {
    ColumnsForm& f = *form_;
    connect(f.tabs, &QTabBar::currentChanged, this, &TKolumny::tabChanged);
    // The edits in progress are stored before row_ moves, so they go into the column that was
    // being edited, not the newly selected one.
    connect(f.columns, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_)
            return;
        storePendingEdits();
        row_ = row;
        showColumn();
    });
    connect(f.columns, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!showing_)
            checkChanged(form_->columns->row(item));
    });
    connect(f.up, &QToolButton::clicked, this, &TKolumny::ButtonUpClick);
    connect(f.down, &QToolButton::clicked, this, &TKolumny::ButtonDownClick);
    // The clicked button's group id is taken directly as the alignment code.
    connect(f.titleAlignments, &QButtonGroup::idClicked, this, [this](int id) {
        if (TKolumna* c = selected())
            c->titleAlignment = static_cast<Alignment>(id);
    });
    connect(f.dataAlignments, &QButtonGroup::idClicked, this, [this](int id) {
        if (TKolumna* c = selected())
            c->dataAlignment = static_cast<Alignment>(id);
    });
    // The list index picks the entry from kContentEntries, the reverse of contentEntry.
    connect(f.content, &QComboBox::activated, this, [this](int index) {
        if (TKolumna* c = selected(); c && index >= 0)
            c->content = kContentEntries[index];
    });
    // Arrows and a left field both end here; typing alone does not.
    connect(f.width, &QSpinBox::valueChanged, this, [this] {
        if (!showing_)
            storeWidth();
    });
    f.title->installEventFilter(this);
    connect(f.title, &QPlainTextEdit::textChanged, this, [this] {
        // The title keeps to its length while it is typed (a line break counts as CR LF).
        if (showing_)
            return;
        const QString text = form_->title->toPlainText();
        // Two lines of two letters each count 5 characters plus 1 for the break, 6 in all.
        if (text.size() + text.count(u'\n') <= kMaxTitleLength) {
            typedTitle_ = text;
            return;
        }
        // A longer text is replaced by the last one that fitted; the restore runs quietly so it
        // does not come back here as a new edit.
        const Showing quiet(showing_);
        form_->title->setPlainText(typedTitle_);
        form_->title->moveCursor(QTextCursor::End);
    });
    connect(f.presets, &QPushButton::clicked, this, &TKolumny::WybierzClick);
    connect(f.preview, &QPushButton::clicked, this, &TKolumny::PodgladClick);
    connect(f.ok, &QPushButton::clicked, this, &TKolumny::ZapiszClick);
    connect(f.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TKolumny::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the title editor stores its text, since textChanged only keeps typedTitle_ and never
    // writes to the column.
    if (watched == form_->title && event->type() == QEvent::FocusOut)
        storeTitle();
    return QDialog::eventFilter(watched, event);
}

void TKolumny::setSamplePreview(SamplePreview preview) {
    preview_ = std::move(preview);
    form_->preview->setEnabled(static_cast<bool>(preview_));
}

void TKolumny::LoadLayouts() {
    data::SettingsStore store(settings_);
    layouts_ = ColumnLayouts::load(store);
    kind_ = LayoutKind::Net;
    columns_ = layouts_[kind_];
    {
        // The tab is reset quietly so tabChanged does not store the old tab's columns into the
        // layouts just read.
        const Showing quiet(showing_);
        form_->tabs->setCurrentIndex(0);
    }
    showLayout(0);
    form_->columns->setFocus();
    // Ok is usable only with the options right; ZapiszClick checks the right again.
    form_->ok->setEnabled(session_.hasRight(shell::registers::OptionsDialog::kRight));
}

TKolumna* TKolumny::selected() {
    // row_ indexes the list and rows_ maps that row to a slot in columns_; a row of -1, or one
    // past the list, gives no column.
    if (row_ < 0 || row_ >= rows_.size())
        return nullptr;
    return &columns_[rows_[row_]];
}

void TKolumny::showLayout(int row) {
    // Only named slots are listed, so rows_ can be shorter than kColumnCount. A row past the new
    // list falls back to the first: with the preset names, row 11 of the net tab (13 rows) becomes
    // row 0 on the bill tab (10 rows).
    rows_.clear();
    {
        const Showing quiet(showing_);
        form_->columns->clear();
        for (int slot = 0; slot < kColumnCount; ++slot) {
            const TKolumna& c = columns_[slot];
            if (c.name.isEmpty())
                continue;
            auto* item = new QListWidgetItem(c.name);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(checkState(c));
            form_->columns->addItem(item);
            rows_.append(slot);
        }
    }
    selectRow(row < rows_.size() ? row : 0);
    showSum();
}

void TKolumny::selectRow(int row) {
    {
        const Showing quiet(showing_);
        form_->columns->setCurrentRow(row);
    }
    // An empty list leaves no selection, which disables the editors in showColumn.
    row_ = rows_.isEmpty() ? -1 : row;
    showColumn();
}

void TKolumny::showColumn() {
    const Showing quiet(showing_);
    const TKolumna* c = selected();
    ColumnsForm& f = *form_;
    for (QWidget* w : {static_cast<QWidget*>(f.title), static_cast<QWidget*>(f.width),
                       static_cast<QWidget*>(f.up), static_cast<QWidget*>(f.down)})
        w->setEnabled(c != nullptr);
    if (!c)
        return;
    typedTitle_ = editorTextFromTitle(c->title);
    f.title->setPlainText(typedTitle_);
    // The % 3 keeps the index inside the three-button arrays.
    f.titleAlignment[static_cast<int>(c->titleAlignment) % 3]->setChecked(true);
    f.dataAlignment[static_cast<int>(c->dataAlignment) % 3]->setChecked(true);
    // The content choice is hidden for columns whose content is fixed.
    f.content->setVisible(c->contentChoosable);
    f.content->setCurrentIndex(contentEntry(c->content));
    // A column of width 0 shows as 1; because showing_ is set, the spin's valueChanged does not
    // write that 1 back.
    f.width->setValue(std::max(c->width, 1));
}

void TKolumny::showSum() {
    const int sum = printedWidth(columns_);
    form_->sum->setText(QStringLiteral("Sumaryczna szerokość: ") + QString::number(sum) +
                        QStringLiteral("mm"));
    QPalette palette = form_->sum->palette();
    // The label turns red once the sum exceeds kTableWidthMm and is dark blue otherwise.
    palette.setColor(QPalette::WindowText,
                     sum > kTableWidthMm ? QColor(Qt::red) : QColor(0, 0, 0x80));
    form_->sum->setPalette(palette);
}

void TKolumny::checkChanged(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    TKolumna& c = columns_[rows_[row]];
    QListWidgetItem* item = form_->columns->item(row);
    // Only an optional column takes the new check, and any state other than unchecked counts as
    // shown. The box is then set again from the column, so a click on a fixed column is undone and
    // a partial check on an optional one becomes a full check.
    if (c.optional)
        c.shown = item->checkState() != Qt::Unchecked;
    {
        const Showing quiet(showing_);
        item->setCheckState(checkState(c));
    }
    showSum();
}

void TKolumny::storeTitle() {
    TKolumna* c = selected();
    // Skipped while controls are being filled, so the setPlainText calls in showColumn do not
    // write back.
    if (!c || showing_)
        return;
    c->title = titleFromEditor(form_->title->toPlainText());
    const Showing quiet(showing_);
    // The editor is refilled from the stored title, so it shows the text as titleFromEditor turned
    // it.
    typedTitle_ = editorTextFromTitle(c->title);
    form_->title->setPlainText(typedTitle_);
    form_->title->moveCursor(QTextCursor::Start);
}

void TKolumny::storeWidth() {
    TKolumna* c = selected();
    if (!c)
        return;
    c->width = form_->width->value();
    showSum();
}

void TKolumny::storePendingEdits() {
    storeTitle();
    // Only a focused spin can hold typed digits not yet taken; interpretText commits them before
    // the width is read.
    if (form_->width->hasFocus()) {
        form_->width->interpretText();
        storeWidth();
    }
}

void TKolumny::storeShown() {
    storePendingEdits();
    // layouts_ sees the tab's edits only from here on; a tab switch, a preview and a save each
    // call this first.
    layouts_[kind_] = columns_;
}

void TKolumny::moveSelected(int by) {
    storePendingEdits();
    const int to = row_ + by;
    // Nothing moves at the first or last row, or when no row is selected.
    if (row_ < 0 || to < 0 || to >= rows_.size())
        return;
    // Whole columns swap slots, and because rows_ lists only named slots, a move steps over
    // unnamed ones.
    std::swap(columns_[rows_[row_]], columns_[rows_[to]]);
    showLayout(to);
}

void TKolumny::tabChanged(int tab) {
    if (showing_)
        return;
    // The old tab's edits go back into its layout before columns_ is replaced; the list keeps the
    // same row index where the new layout has that row.
    storeShown();
    kind_ = kLayoutKinds[tab];
    columns_ = layouts_[kind_];
    showLayout(row_);
}

void TKolumny::WybierzClick() {
    storePendingEdits();
    // chooseSet_ is TWyborZestawu::choose unless setSetChooser replaced it.
    const std::optional<int> set = chooseSet_(kind_, this);
    if (!set)
        return;
    // The set replaces only the tab's columns, and nothing reaches layouts_ until storeShown runs.
    // QList::value gives an empty set for an index out of range.
    columns_ = presetsFor(kind_).value(*set).columns;
    showLayout(row_);
}

void TKolumny::PodgladClick() {
    storeShown();
    if (preview_)
        preview_(kind_, layouts_[kind_]);
}

void TKolumny::ZapiszClick() {
    // The right is checked before anything is stored or validated.
    if (!session_.requireRight(shell::registers::OptionsDialog::kRight))
        return;
    storeShown();
    for (LayoutKind kind : kLayoutKinds)
        if (!fitsTable(layouts_[kind])) {
            // The first layout that is too wide becomes the current tab. This relies on the tab
            // index equalling the kind's value, the same order kLayoutKinds gives tabChanged.
            form_->tabs->setCurrentIndex(static_cast<int>(kind));
            shell::showMessage(kTooWideMessage, windowTitle());
            return;
        }
    // A layout that cannot be written is reported by throwing inside the transaction body; the
    // window closes only when saveInTransaction returns true.
    const bool saved = writer_.saveInTransaction([this] {
        data::SettingsStore store(settings_);
        if (!layouts_.save(store))
            throw engine::Error(engine::Error::Code::BadValue,
                                QStringLiteral("opcjef: a column layout was not written"));
    });
    if (saved)
        accept();
}

}  // namespace print::columns
