/*
 * The cash report print dialog. The user picks either a month from the year and month combos or
 * any range in the two date fields. Choosing a month writes that month's first and last day into
 * the date fields, and colourDates marks a reversed range in red. canBuild rejects a reversed or
 * unfinished range before printing. build then checks the seller's data, loads the report for
 * periodStart to periodEnd, and draws it with the chosen first row number.
 */
#include "print/cash/report_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/clock.h"
#include "common/dates.h"
#include "data/settings_store.h"
#include "messages/messages.h"
#include "print/cash/cash_report.h"
#include "shell/company/company_data.h"
#include "shell/dialogs/enter_moves_on.h"
#include "shell/registers/date_field.h"

namespace print::cash {

const QString TDrukRapKas::kCaption = QStringLiteral("Drukowanie raportu kasowego");
const QString TDrukRapKas::kReversedDates =
    QStringLiteral("Data początkowa jest późniejsza od końcowej.");

namespace {

// The year combo lists every year from this one up to the current year.
constexpr int kFirstYear = 2000;
const QStringList kMonths = {
    QStringLiteral("Styczeń"),     QStringLiteral("Luty"),     QStringLiteral("Marzec"),
    QStringLiteral("Kwiecień"),    QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
    QStringLiteral("Lipiec"),      QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
    QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};

}  // namespace

TDrukRapKas::TDrukRapKas(const PrintServices& services, const CompanyDataAccess& companyData,
                         shell::company::CompanyData& company, QWidget* parent)
    : CashPrintDialog(services, QStringLiteral("OrientacjaRaportuKasowego"), parent),
      companyData_(companyData),
      company_(company) {
    setWindowTitle(kCaption);
    auto* period = new QGroupBox(QStringLiteral("Za okres"), this);
    RadioMies = new QRadioButton(QStringLiteral("Mi&esięczny"), period);
    RadioMies->setObjectName(QStringLiteral("RadioMies"));
    RadioDow = new QRadioButton(QStringLiteral("Dowolny"), period);
    RadioDow->setObjectName(QStringLiteral("RadioDow"));
    RadioMies->setChecked(true);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->addWidget(RadioMies);
    periodLayout->addWidget(RadioDow);

    monthRow_ = new QWidget(this);
    ComboRok = new QComboBox(monthRow_);
    ComboRok->setObjectName(QStringLiteral("ComboRok"));
    ComboMiesiac = new QComboBox(monthRow_);
    ComboMiesiac->setObjectName(QStringLiteral("ComboMiesiac"));
    ComboMiesiac->addItems(kMonths);
    auto* monthLayout = new QFormLayout(monthRow_);
    monthLayout->addRow(QStringLiteral("&Rok"), ComboRok);
    monthLayout->addRow(QStringLiteral("&Miesiąc"), ComboMiesiac);

    dateRow_ = new QWidget(this);
    DataOd = shell::registers::namedDateField(dateRow_, "DataOd");
    DataDo = shell::registers::namedDateField(dateRow_, "DataDo");
    auto* dateLayout = new QFormLayout(dateRow_);
    dateLayout->addRow(QStringLiteral("&Od"), shell::registers::dateWithCalendar(DataOd, dateRow_));
    dateLayout->addRow(QStringLiteral("Do"), shell::registers::dateWithCalendar(DataDo, dateRow_));

    // The validator admits only digits and the line takes at most five, so the number is at most
    // 99999. An empty field becomes 1 when editing ends (see the lambda below) and is also read as
    // 1 in build.
    EditNumer = new QLineEdit(QStringLiteral("1"), this);
    EditNumer->setObjectName(QStringLiteral("EditNumer"));
    EditNumer->setMaxLength(5);
    EditNumer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditNumer));
    auto* numberLayout = new QFormLayout;
    numberLayout->addRow(QStringLiteral("&Numer pierwszej pozycji"), EditNumer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(period);
    layout->addWidget(monthRow_);
    layout->addWidget(dateRow_);
    layout->addLayout(numberLayout);
    addButtons(layout);

    // These calls come before the connects, so filling the combos triggers no slots;
    // chooseInitialMonth therefore calls monthChosen itself to fill the dates.
    chooseInitialMonth();
    showMode();
    connect(RadioMies, &QRadioButton::toggled, this, &TDrukRapKas::showMode);
    connect(ComboRok, &QComboBox::currentIndexChanged, this, &TDrukRapKas::monthChosen);
    connect(ComboMiesiac, &QComboBox::currentIndexChanged, this, &TDrukRapKas::monthChosen);
    connect(DataOd, &shell::registers::DateField::exited, this, &TDrukRapKas::colourDates);
    connect(DataDo, &shell::registers::DateField::exited, this, &TDrukRapKas::colourDates);
    connect(EditNumer, &QLineEdit::editingFinished, this, [this] {
        if (EditNumer->text().isEmpty())
            EditNumer->setText(QStringLiteral("1"));
    });
}

// The default is the previous month. Example: on 15 March 2024 the year is 2024 and the month
// index is 1 (February). In January 2024 the year steps back to 2023 with December. In a January
// with only one year listed, January of that year is kept.
void TDrukRapKas::chooseInitialMonth() {
    const QDate today = common::today();
    for (int y = kFirstYear; y <= std::max(today.year(), kFirstYear); ++y)
        ComboRok->addItem(QString::number(y));
    ComboRok->setCurrentIndex(ComboRok->count() - 1);
    if (today.month() > 1) {
        ComboMiesiac->setCurrentIndex(today.month() - 2);
    } else if (ComboRok->count() > 1) {
        ComboRok->setCurrentIndex(ComboRok->count() - 2);
        ComboMiesiac->setCurrentIndex(11);
    } else {
        ComboMiesiac->setCurrentIndex(0);
    }
    monthChosen();
}

// Fills the date fields with day 1 and the last day that common::daysInMonth gives, for example
// February 2024 gives 1 February to 29 February. Changing either combo after construction runs
// this.
void TDrukRapKas::monthChosen() {
    const int year = ComboRok->currentText().toInt();
    const int month = ComboMiesiac->currentIndex() + 1;
    DataOd->setDate(QDate(year, month, 1));
    DataDo->setDate(QDate(year, month, common::daysInMonth(month, year)));
    colourDates();
}

void TDrukRapKas::showMode() {
    const bool byMonth = RadioMies->isChecked();
    monthRow_->setVisible(byMonth);
    dateRow_->setVisible(!byMonth);
}

// Only a range with both dates set and the start after the end counts as reversed. A missing date
// clears the flag and the red colour.
void TDrukRapKas::colourDates() {
    datesReversed_ = DataOd->hasDate() && DataDo->hasDate() && DataOd->date() > DataDo->date();
    const QString style = datesReversed_ ? QStringLiteral("color: red;") : QString();
    DataOd->setStyleSheet(style);
    DataDo->setStyleSheet(style);
}

// In monthly mode the start comes from the combos, not from the hidden date fields.
QDate TDrukRapKas::periodStart() const {
    if (RadioDow->isChecked())
        return DataOd->date();
    return QDate(ComboRok->currentText().toInt(), ComboMiesiac->currentIndex() + 1, 1);
}

QDate TDrukRapKas::periodEnd() const {
    if (RadioDow->isChecked())
        return DataDo->date();
    const QDate start = periodStart();
    return QDate(start.year(), start.month(), common::daysInMonth(start.month(), start.year()));
}

QString TDrukRapKas::periodText() const {
    if (RadioMies->isChecked())
        return monthPeriodText(ComboMiesiac->currentIndex() + 1, ComboRok->currentText().toInt());
    return freePeriodText(DataOd->text(), DataDo->text());
}

// A range already known to be reversed is refused first.
bool TDrukRapKas::canBuild() {
    if (datesReversed_) {
        shell::showMessage(kReversedDates);
        return false;
    }
    // A field still being typed in has not been checked on leaving yet.
    if (RadioDow->isChecked() &&
        (!DataOd->validateAndLeave() || !DataDo->validateAndLeave() || datesReversed_)) {
        // datesReversed_ is read again after the fields are left, so a change that leaving causes
        // is still caught.
        if (datesReversed_)
            shell::showMessage(kReversedDates);
        return false;
    }
    // The write's result is ignored, so a failed write does not stop the printout.
    data::SettingsStore store(company_.TableOpcje);
    (void)store.writeSetting(QStringLiteral("Drukowanie"), QStringLiteral("RaportKasowy"),
                             QStringLiteral("Opcje"), QStringLiteral("-"));
    return true;
}

// The seller's data are checked at print time. Refusing to enter them returns false before
// anything is drawn.
bool TDrukRapKas::build(TRyPrinter& pr) {
    shell::companydata::CompanyInfo info;
    if (!companyDataReady(companyData_, BlockKind::Report, info))
        return false;
    const CashReport report = loadCashReport(company_, periodStart(), periodEnd());
    const int first = EditNumer->text().isEmpty() ? 1 : EditNumer->text().toInt();
    drawCashReport(pr, report, companyBlock(info, BlockKind::Report), periodText(), first);
    return true;
}

QString TDrukRapKas::documentTitle() const {
    return QStringLiteral("Dokument programu Rolvan");
}

// Enter goes from field to field, as the user types the period in.
void TDrukRapKas::keyPressEvent(QKeyEvent* event) {
    // Keys that enterMovesOn does not take over go to the base dialog.
    if (!shell::enterMovesOn(this, event, [this] { focusNextChild(); }))
        CashPrintDialog::keyPressEvent(event);
}

// The extent follows the page orientation currently chosen.
ContentExtent TDrukRapKas::extent() const {
    return reportExtent(landscape());
}

}  // namespace print::cash
