/*
 * Keeps a document's lines in `lines_` and shows them in a read-only grid, rebuilding every row
 * from that list after each change. Lines are added through the line editor `TNowaPozycja`: as a
 * dialog after the goods chooser, or accepted unseen from quick entry. A line is edited in place
 * after `Hooks::allow` agrees, or deleted after a confirmation. `LinePricing` reprices lines when
 * a discount, a typed quantity or the price mode changes. Every user change goes through
 * `changed()`, which redraws and emits `linesChanged`; `setLines` and `markShort` redraw silently.
 * Key presses on the grid and on the quick-entry field are caught by `eventFilter` and sent to the
 * same slots as the buttons.
 */
#include "sales/lines/lines_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/amounts.h"
#include "common/controls/beep.h"
#include "common/text_utils.h"
#include "messages/messages.h"
#include "sales/lines/line_editor.h"
#include "sales/lines/line_pricing.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_editor.h"

namespace sales {

namespace {

// A number typed into quick entry right after a line was added sets that line's quantity when
// it stays below this; a longer run of digits is a barcode.
const Currency kQuickQuantityLimit = Currency::fromWhole(1'000'000);

// The tones that tell a scanning user whether the goods were found.
constexpr int kFoundHertz = 600, kFoundMs = 150;
constexpr int kNotFoundHertz = 200, kNotFoundMs = 400;

// autoDefault is off so that, inside a dialog, the button never becomes the one Enter presses, and
// Enter in the grid or the field reaches `eventFilter` instead.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Matches only an unmodified key or one with just the keypad flag, so the keypad Enter counts but
// Ctrl+Delete or Shift+Insert pass through to normal handling.
bool isKey(const QKeyEvent* key, std::initializer_list<int> keys) {
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    for (int k : keys)
        if (key->key() == k)
            return true;
    return false;
}

}  // namespace

LinesPanel::LinesPanel(shell::company::CompanyData& company, const IssuingOptions& options,
                       shell::choosers::GoodsChooser& goods, Hooks hooks, QWidget* parent)
    : QWidget(parent),
      company_(company),
      options_(options),
      goods_(goods),
      hooks_(std::move(hooks)) {
    // The grid cannot be edited in place and allows one selected row; lines change only through
    // the slots below.
    Pozycje = new QTableWidget(0, kLineColumns, this);
    Pozycje->setObjectName(QStringLiteral("Pozycje"));
    Pozycje->setSelectionBehavior(QAbstractItemView::SelectRows);
    Pozycje->setSelectionMode(QAbstractItemView::SingleSelection);
    Pozycje->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Pozycje->verticalHeader()->hide();
    // The filter lets Insert, Enter and Delete on the grid reach `eventFilter` before the table
    // handles them.
    Pozycje->installEventFilter(this);
    connect(Pozycje, &QTableWidget::cellDoubleClicked, this, [this] { EdytujClick(); });

    Towary = button(this, "Towary", QStringLiteral("&Towary"));
    Edytuj = button(this, "Edytuj", QStringLiteral("&Edytuj"));
    UsunPozycje = button(this, "UsunPozycje", QStringLiteral("&Usuń"));
    connect(Towary, &QPushButton::clicked, this, &LinesPanel::TowaryClick);
    connect(Edytuj, &QPushButton::clicked, this, &LinesPanel::EdytujClick);
    connect(UsunPozycje, &QPushButton::clicked, this, &LinesPanel::UsunPozycjeClick);

    Dopisz = shell::registers::textField(this, "Dopisz", 25);
    Dopisz->installEventFilter(this);
    auto* dopiszLabel = new QLabel(QStringLiteral("&Dopisz"), this);
    dopiszLabel->setBuddy(Dopisz);

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(Towary);
    lineButtons->addWidget(Edytuj);
    lineButtons->addWidget(UsunPozycje);
    lineButtons->addSpacing(16);
    lineButtons->addWidget(dopiszLabel);
    lineButtons->addWidget(Dopisz);
    lineButtons->addStretch();
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(Pozycje, 1);
    all->addLayout(lineButtons);
}

// Replaces the lines without emitting `linesChanged`. `quickAdded_` is cleared so a number typed
// next is not taken as the quantity of a loaded line.
void LinesPanel::setLines(const QList<DocumentLine>& lines) {
    lines_ = lines;
    quickAdded_ = false;
    showLines();
}

// The numbers are 1-based, like the `r + 1` that `showLines` checks; an empty list clears every
// mark.
void LinesPanel::markShort(const QList<int>& lps) {
    shortLines_ = QSet<int>(lps.begin(), lps.end());
    showLines();
}

// Without lines nothing is asked. When the user declines, the lines stay as they were. Each line
// whose recalculation is too large gets its own message, and the loop goes on with the rest.
void LinesPanel::offerDiscount(Currency discount) {
    if (lines_.isEmpty() || !shell::askYes(kNewDiscountQuestion))
        return;
    const LinePricing pricing(hooks_.terms().mode, company_.priceDecimals());
    for (DocumentLine& line : lines_)
        if (pricing.withDiscount(line, discount) == Recalculation::TooLarge)
            shell::showMessage(kTooLargeMessage, caption());
    changed();
}

// Reprices every line under the current terms and always emits `linesChanged`.
void LinesPanel::revalue() {
    const LinePricing pricing(hooks_.terms().mode, company_.priceDecimals());
    for (DocumentLine& line : lines_)
        pricing.revalue(line);
    changed();
}

// The slots check `editable_` as well as the enabled buttons, because the keys in `eventFilter`
// call them directly.
void LinesPanel::setEditable(bool editable) {
    editable_ = editable;
    for (QWidget* w : {static_cast<QWidget*>(Towary), static_cast<QWidget*>(Edytuj),
                       static_cast<QWidget*>(UsunPozycje), static_cast<QWidget*>(Dopisz)})
        w->setEnabled(editable);
}

// Gives an empty string for a cell with no item, such as a row beyond the lines.
QString LinesPanel::cellText(int row, int column) const {
    const QTableWidgetItem* item = Pozycje->item(row, column);
    return item ? item->text() : QString();
}

QString LinesPanel::caption() const {
    return window()->windowTitle();
}

// The headers are rebuilt from the current terms on every call, since the titles depend on them.
// The current row is read before `setRowCount`, so the selection can be restored afterwards.
void LinesPanel::showLines() {
    const LineTerms terms = hooks_.terms();
    const PriceMode mode = terms.mode;
    Pozycje->setHorizontalHeaderLabels(hooks_.titles(terms));
    const int current = Pozycje->currentRow();
    Pozycje->setRowCount(static_cast<int>(lines_.size()));
    const int decimals = company_.priceDecimals();
    for (int r = 0; r < lines_.size(); ++r) {
        const DocumentLine& l = lines_[r];
        // Short lines are keyed by `Lp`, which is `r + 1`.
        const QString symbol =
            (shortLines_.contains(r + 1) ? QStringLiteral("*") : QString()) + l.symbol;
        // The order must follow `LineColumn`. The price is rounded to the company's price
        // decimals. The last column shows the value in the other price mode.
        const QStringList texts{QString::number(r + 1),
                                symbol,
                                l.shortName(),
                                l.pkwiu,
                                common::formatQuantity(l.quantity),
                                l.unit,
                                hooks_.discountText(l.discount),
                                common::formatAmount(l.priceAfterDiscount.in(mode), decimals),
                                l.rateText,
                                common::formatAmount(l.value.in(mode)),
                                common::formatAmount(l.value.in(otherMode(mode)))};
        for (int c = 0; c < kLineColumns; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Right-aligns quantity, discount, price and both values; the unit and the VAT rate
            // stay left.
            if (c >= kQuantityColumn && c != kUnitColumn && c != kVatColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Pozycje->setItem(r, c, item);
        }
    }
    // The old row is clamped to the new size. For example, row 4 with three lines left selects row
    // 2, and no selection (-1) selects row 0.
    if (!lines_.isEmpty())
        Pozycje->selectRow(std::clamp(current, 0, static_cast<int>(lines_.size()) - 1));
}

void LinesPanel::changed() {
    quickAdded_ = false;
    showLines();
    emit linesChanged();
}

// A new line starts with quantity 1, the document discount from `Hooks` and the current terms.
// `allow` is asked with -1 before any dialog. Unshown, the editor first tries to accept the line
// itself and opens only if that refuses.
bool LinesPanel::addGoods(qint64 numer, bool shown) {
    TNowaPozycja editor(company_, options_, goods_, this);
    if (!editor.PrepareNewLine(numer, Currency::fromWhole(1), hooks_.discount(), hooks_.terms()))
        return false;
    if (!hooks_.allow(editor.entry().line(), -1))
        return false;
    if (shown || !editor.acceptUnshown()) {
        if (editor.exec() != QDialog::Accepted)
            return false;
    }
    lines_ << editor.LineValues();
    changed();
    // Runs after `changed()`, because `showLines` restores the old row and the new line must end
    // up selected.
    Pozycje->selectRow(static_cast<int>(lines_.size()) - 1);
    return true;
}

void LinesPanel::TowaryClick() {
    if (!editable_ || !Towary->isEnabled())
        return;
    // A `numer` of 0 or below means nothing was chosen. The focus returns to the grid either way.
    const shell::choosers::ChosenGoods chosen = goods_.chooseGoods(0);
    if (chosen.numer > 0)
        addGoods(chosen.numer, true);
    Pozycje->setFocus();
}

// The row check also covers "no current row" (-1). `allow` is asked with the edited values after
// the dialog; when it refuses, the line keeps its old values.
void LinesPanel::EdytujClick() {
    const int row = Pozycje->currentRow();
    if (!editable_ || !Edytuj->isEnabled() || row < 0 || row >= lines_.size())
        return;
    TNowaPozycja editor(company_, options_, goods_, this);
    editor.PrepareLine(lines_[row], hooks_.terms());
    if (editor.exec() != QDialog::Accepted)
        return;
    if (!hooks_.allow(editor.LineValues(), row))
        return;
    lines_[row] = editor.LineValues();
    changed();
}

void LinesPanel::UsunPozycjeClick() {
    const int row = Pozycje->currentRow();
    if (!editable_ || !UsunPozycje->isEnabled() || row < 0 || row >= lines_.size())
        return;
    // The question shows the 1-based number the grid shows in its first column.
    if (!shell::askYes(QStringLiteral("Usunąć pozycję %1 z faktury?").arg(row + 1)))
        return;
    lines_.removeAt(row);
    changed();
}

// Applies only right after a quick-entry add, to a plain number with at most four decimals after a
// comma or dot. For example, "2.5" becomes "2,5" for `parseAmount`, gives 2.5 (below the limit)
// and sets the last line's quantity. A 13-digit barcode is over the limit, so it returns false and
// is looked up instead. Because `changed()` clears `quickAdded_`, only one quantity is taken per
// added line.
bool LinesPanel::quantityTyped(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+([,.][0-9]{1,4})?$"));
    if (!quickAdded_ || lines_.isEmpty() || !number.match(text).hasMatch())
        return false;
    const Currency quantity = common::parseAmount(QString(text).replace(u'.', u','));
    if (!(quantity < kQuickQuantityLimit))
        return false;
    const LinePricing pricing(hooks_.terms().mode, company_.priceDecimals());
    // Returns true even after the too-large message, so the typed text is cleared rather than
    // looked up.
    if (pricing.withQuantity(lines_.last(), quantity) == Recalculation::TooLarge)
        shell::showMessage(kTooLargeMessage, caption());
    changed();
    return true;
}

// An empty field and a read-only panel are ignored. A quantity for the line just added is tried
// first.
void LinesPanel::DopiszEnter() {
    const QString text = common::trim(Dopisz->text());
    if (text.isEmpty() || !editable_)
        return;
    if (quantityTyped(text)) {
        Dopisz->clear();
        return;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // All digits are looked up as a barcode; anything else, such as "12,5" that the quantity rule
    // rejected, is looked up as a symbol.
    const qint64 numer = digits.match(text).hasMatch() ? goods_.findGoodsByBarcode(text)
                                                       : goods_.findGoodsBySymbol(text);
    if (numer <= 0) {
        if (options_.beepOnQuickEntry)
            controls::tone(kNotFoundHertz, kNotFoundMs);
        // When nothing is found, the text stays selected so the user can type over it.
        Dopisz->setFocus();
        Dopisz->selectAll();
        return;
    }
    if (options_.beepOnQuickEntry)
        controls::tone(kFoundHertz, kFoundMs);
    const bool added = addGoods(numer, false);
    Dopisz->clear();
    Dopisz->setFocus();
    // Set after `addGoods`, because the `changed()` inside it clears the flag.
    quickAdded_ = added;
}

// The handled keys return true, so neither the grid nor the field acts on them too. Every other
// event goes to the base filter.
bool LinesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Pozycje) {
            if (isKey(key, {Qt::Key_Insert})) {
                TowaryClick();
                return true;
            }
            if (isKey(key, {Qt::Key_Return, Qt::Key_Enter})) {
                EdytujClick();
                return true;
            }
            if (isKey(key, {Qt::Key_Delete})) {
                UsunPozycjeClick();
                return true;
            }
        } else if (watched == Dopisz && isKey(key, {Qt::Key_Return, Qt::Key_Enter})) {
            DopiszEnter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sales
