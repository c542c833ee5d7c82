/*
 * Builds the window for numbering and printed copies. It has one row per counter, in
 * counterIndices order, each with an editable template box, a live example label, a next-number
 * box and a copies box, plus three numbering-mode buttons. The OptionsDialog base calls
 * loadOptions, checkOptions and writeOptions, which move values between the boxes and a
 * NumberingOptions object. Each edit of a template reformats only that row's example, using
 * sequence 123 and today's date. DigitsInput is the whole-number box for next numbers and copies;
 * it turns an empty or unreadable text into a fixed value.
 */
#include "sales/numbering/numbering_window.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/clock.h"
#include "common/controls/beep.h"
#include "data/settings_store.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "messages/messages.h"

namespace sales {
namespace {

// "&" marks the label's shortcut letter, and the label is the buddy of the row's template box, so
// the shortcut focuses that box. Counters with no caption here, such as the warehouse ones, show
// their kind code (for example "WZ").
QString rowCaption(int index) {
    switch (index) {
        case kInvoiceCounter:
            return QStringLiteral("&Faktura");
        case kCorrectionCounter:
            return QStringLiteral("&Korekta");
        case kBillCounter:
            return QStringLiteral("&Rachunek");
        case kProFormaCounter:
            return QStringLiteral("Pro&forma");
        case kCashCounter:
            return QStringLiteral("Dokument &kasowy");
        case kOrderCounter:
            return QStringLiteral("&Zamówienie");
        case kReceiptCounter:
            return QStringLiteral("&Paragon");
        default:
            return counterKind(index);
    }
}

}  // namespace

// From 2013 on, the invoice title loses "VAT" and the pro forma title loses "Faktura". Any other
// index gets an empty title, so its example shows the number alone.
QString exampleTitle(int index, const QDate& today) {
    const bool vatWordDropped = today.year() >= 2013;
    switch (index) {
        case kInvoiceCounter:
            return vatWordDropped ? QStringLiteral("Faktura ") : QStringLiteral("Faktura VAT ");
        case kCorrectionCounter:
            return QStringLiteral("Faktura korygująca ");
        case kBillCounter:
            return QStringLiteral("Rachunek ");
        case kProFormaCounter:
            return vatWordDropped ? QStringLiteral("Proforma ")
                                  : QStringLiteral("Faktura proforma ");
        case kCashCounter:
            return QStringLiteral("Dokument kasowy ");
        case kOrderCounter:
            return QStringLiteral("Zamówienie ");
        case kReceiptCounter:
            return QStringLiteral("Paragon ");
        case kGoodsIssuedCounter:
            return QStringLiteral("Dokument wydania WZ ");
        case kGoodsReceivedCounter:
            return QStringLiteral("Dokument przyjęcia PZ ");
        case kInternalIssueCounter:
            return QStringLiteral("Dokument wydania RW ");
        case kInternalReceiptCounter:
            return QStringLiteral("Dokument przyjęcia PW ");
        default:
            return {};
    }
}

// ---------------------------------------------------------------- DigitsInput

DigitsInput::DigitsInput(int maxDigits, qint64 emptyValue, QWidget* parent)
    : controls::TNumInp(parent), emptyValue_(emptyValue) {
    setNumericType(controls::NumericType::Fixed);
    setDecimals(0);
    setDigits(maxDigits);
    setDisplayZero(true);
    // largest becomes 10 to the power maxDigits, so the range is 0 to largest − 1: 6 digits allow
    // 0..999999 and 1 digit allows 0..9.
    qint64 largest = 1;
    for (int i = 0; i < maxDigits; ++i)
        largest *= 10;
    setRange(0, static_cast<double>(largest - 1));
    setMaxLength(maxDigits);
}

// An empty box and a text that does not parse as a whole number both give emptyValue_. So the
// next-number box reads 1 and the copies box reads 0 instead of failing.
qint64 DigitsInput::number() const {
    const QString t = text().trimmed();
    if (t.isEmpty())
        return emptyValue_;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : emptyValue_;
}

void DigitsInput::setNumber(qint64 number) {
    setValue(static_cast<double>(number));
}

// Any printable input other than a single digit is refused with a beep and consumed. Keys with no
// printable text (backspace, Enter, arrows) go on to the base class.
void DigitsInput::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint();
    if (character && !(typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9')) {
        controls::beep();
        event->accept();
        return;
    }
    controls::TNumInp::keyPressEvent(event);
}

// Puts emptyValue_ back into a cleared box before the base handles the focus loss, so the box
// never stays blank.
void DigitsInput::focusOutEvent(QFocusEvent* event) {
    if (text().trimmed().isEmpty())
        setText(QString::number(emptyValue_));
    controls::TNumInp::focusOutEvent(event);
}

// ---------------------------------------------------------------- TOpcjeNum

TOpcjeNum::TOpcjeNum(shell::company::CompanyData& company, shell::registers::Rights& rights,
                     QWidget* parent)
    : OptionsDialog(company.TableOpcje, company.writer(), rights, parent,
                    {QStringLiteral("Ok"), QStringLiteral("Anuluj")}),
      company_(company) {
    setWindowTitle(QStringLiteral("Numeracja i liczba drukowanych kopii dokumentów"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Wzorzec numeru")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Przykład")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Najbliższy numer")), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Liczba kopii")), 0, 4);
    int line = 1;
    for (int index : counterIndices()) {
        Row row;
        row.templateBox = new QComboBox;
        row.templateBox->setEditable(true);
        row.templateBox->setInsertPolicy(QComboBox::NoInsert);
        row.templateBox->addItems(offeredTemplates());
        // A template prints with the case it was typed in. The box takes a typed text for the
        // listed template it matches whenever its list opens or the focus leaves it, and it
        // matches as its completer does: without regard to case unless told otherwise.
        row.templateBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
        row.templateBox->lineEdit()->setMaxLength(kTemplateMaxLength);
        row.templateBox->setObjectName(QStringLiteral("template") + counterKind(index));
        row.example = new QLabel;
        row.example->setMinimumWidth(220);
        // The next number takes up to 6 digits and reads 1 when empty; copies take one digit and
        // read 0 when empty.
        row.next = new DigitsInput(6, 1);
        row.next->setObjectName(QStringLiteral("next") + counterKind(index));
        row.copies = new DigitsInput(1, 0);
        row.copies->setObjectName(QStringLiteral("copies") + counterKind(index));
        auto* caption = new QLabel(rowCaption(index));
        caption->setBuddy(row.templateBox);
        grid->addWidget(caption, line, 0);
        grid->addWidget(row.templateBox, line, 1);
        grid->addWidget(row.example, line, 2);
        grid->addWidget(row.next, line, 3);
        grid->addWidget(row.copies, line, 4);
        ++line;
        // Rows are keyed by counter index. The lambda captures index by value, so each template
        // box refreshes only its own example.
        rows_.insert(index, row);
        connect(row.templateBox, &QComboBox::editTextChanged, this,
                [this, index] { updateExample(index); });
    }

    auto* modes = new QGroupBox(QStringLiteral("Sposób numeracji"));
    yearly_ = new QRadioButton(QStringLiteral("W każdym roku numeracja startuje od 1"));
    continuation_ = new QRadioButton(
        QStringLiteral("Numeracja nowego roku jest kontynuacją roku poprzedniego"));
    monthly_ = new QRadioButton(QStringLiteral("W każdym miesiącu numeracja startuje od 1"));
    auto* modesLayout = new QVBoxLayout(modes);
    modesLayout->addWidget(yearly_);
    modesLayout->addWidget(continuation_);
    modesLayout->addWidget(monthly_);
    // Yearly stays checked until loadOptions or showTemplates sets the stored mode, so one button
    // is always checked.
    yearly_->setChecked(true);

    ones_ = new QPushButton(QStringLiteral("1"));
    ones_->setToolTip(QStringLiteral("Wstaw wszędzie 1"));
    ones_->setAutoDefault(false);
    connect(ones_, &QPushButton::clicked, this, &TOpcjeNum::putOnesEverywhere);
    // Ok is the default button, and neither "1" nor Anuluj becomes default on focus, so Enter in a
    // box presses Ok.
    okButton()->setDefault(true);
    cancelButton()->setAutoDefault(false);
    QHBoxLayout* buttons = buttonRow();
    buttons->insertWidget(0, ones_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(modes);
    layout->addLayout(buttons);

    // Keyboard order: a kind's row left to right, then the next kind, then the modes.
    QWidget* previous = nullptr;
    // Each call links the widget recorded last to w; the first call only records it.
    auto chain = [&previous, this](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int index : counterIndices()) {
        chain(rows_[index].templateBox);
        chain(rows_[index].next);
        chain(rows_[index].copies);
    }
    chain(yearly_);
    chain(continuation_);
    chain(monthly_);
    chain(ones_);
    chain(okButton());
    chain(cancelButton());

    // Fills every example once from what each box holds at construction, so no label starts empty.
    for (int index : counterIndices())
        updateExample(index);
}

// Yearly is also the fallback after the switch, so a value outside the three cases returns the
// yearly button.
QRadioButton* TOpcjeNum::modeButton(NumberingMode mode) const {
    switch (mode) {
        case NumberingMode::Continuation:
            return continuation_;
        case NumberingMode::MonthlyRestart:
            return monthly_;
        case NumberingMode::YearlyRestart:
            break;
    }
    return yearly_;
}

void TOpcjeNum::setMode(NumberingMode mode) {
    modeButton(mode)->setChecked(true);
}

// Monthly is tested first, then continuation; when neither is checked the result is YearlyRestart.
NumberingMode TOpcjeNum::mode() const {
    if (monthly_->isChecked())
        return NumberingMode::MonthlyRestart;
    if (continuation_->isChecked())
        return NumberingMode::Continuation;
    return NumberingMode::YearlyRestart;
}

// For an index without a row, value() returns a Row of null pointers and the guard stops. Example:
// template "###/&" in March, for the bill counter, shows "Rachunek 123/03".
void TOpcjeNum::updateExample(int index) {
    const Row row = rows_.value(index);
    if (!row.example)
        return;
    const QDate today = common::today();
    row.example->setText(exampleTitle(index, today) + formatNumber(row.templateBox->currentText(),
                                                                   today.year(), today.month(),
                                                                   123));
}

// Loads only templates and mode into a fresh NumberingOptions; the next-number and copies boxes
// keep what they show. Index 0 refreshes every row, any other index only its own row, and the mode
// is set in both cases.
void TOpcjeNum::showTemplates(int index) {
    data::SettingsStore store(company_.TableOpcje);
    NumberingOptions stored;
    stored.loadTemplates(store);
    for (int i : counterIndices())
        if (index == 0 || i == index)
            rows_[i].templateBox->setEditText(stored.templates.value(i));
    setMode(stored.mode);
}

void TOpcjeNum::loadOptions(data::SettingsStore& store) {
    shell::company::WriteHelper& writer = company_.writer();
    // Without a transaction (another user is writing) the missing entries are only shown as 1;
    // they get written with the next save.
    const bool writing = writer.tryBeginWrite(false);
    // writing tells load whether it may store the missing entries inside the transaction just
    // opened.
    NumberingOptions loaded;
    loaded.load(store, writing);
    if (writing) {
        // A failed commit is rolled back and swallowed; the boxes are still filled from the values
        // read.
        try {
            writer.commitWrite();
        } catch (const std::exception&) {
            writer.rollbackWrite();
        }
    }
    for (int index : counterIndices()) {
        const Row& row = rows_[index];
        row.templateBox->setEditText(loaded.templates.value(index));
        // A counter absent from the loaded maps shows 1 for both next number and copies.
        row.next->setNumber(loaded.nextNumbers.value(index, 1));
        row.copies->setNumber(loaded.copies.value(index, 1));
    }
    setMode(loaded.mode);
}

// Without a row (for example index 11) the kind's default template is returned.
QString TOpcjeNum::templateOf(int index) const {
    const Row row = rows_.value(index);
    return row.templateBox ? row.templateBox->currentText() : defaultTemplate(index);
}

// Reads the boxes as they stand, without checks. Copies narrow to int without loss, since their
// box takes one digit.
NumberingOptions TOpcjeNum::options() const {
    NumberingOptions out;
    for (int index : counterIndices()) {
        const Row& row = rows_[index];
        out.templates[index] = row.templateBox->currentText();
        out.nextNumbers[index] = row.next->number();
        out.copies[index] = static_cast<int>(row.copies->number());
    }
    out.mode = mode();
    return out;
}

// Only the next numbers change; templates, copies and mode stay as they are.
void TOpcjeNum::putOnesEverywhere() {
    for (const Row& row : std::as_const(rows_))
        row.next->setNumber(1);
}

// templatesFitMode decides. On a refusal the message about the missing "&" is shown, and false
// keeps the base from writing.
bool TOpcjeNum::checkOptions() {
    if (options().templatesFitMode())
        return true;
    shell::showMessage(kMonthSymbolMissing);
    return false;
}

// A false result from save reaches the base as a failed write.
bool TOpcjeNum::writeOptions(data::SettingsStore& store) {
    return options().save(store);
}

}  // namespace sales
