/*
 * Implements the counterparty catalog's two small dialogs: TFiltr, a pattern filter over nine
 * counterparty fields, and TOpcjeFirmy, the catalog's options form. TFiltr returns its patterns in
 * the order its fields are declared, and filterPatterns packs them into FilterPatterns by
 * position. TOpcjeFirmy copies CounterpartyOptions from the settings store into its controls, and
 * builds them back from the controls when written.
 */
#include "catalogs/counterparties/counterparty_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/company/company_data.h"

namespace catalogs::counterparties {

// filterPatterns reads the patterns by position, so this field order must match the order of
// FilterPatterns' members.
TFiltr::TFiltr(QWidget* parent)
    : PatternFilterDialog({{QStringLiteral("Nazwa"), QStringLiteral("&Nazwa"), 100},
                           {QStringLiteral("Symbol"), QStringLiteral("&Symbol"), 25},
                           {QStringLiteral("Ulica"), QStringLiteral("A&dres (ulica)"), 50},
                           {QStringLiteral("Kod"), QStringLiteral("&Kod pocztowy"), 10},
                           {QStringLiteral("Miasto"), QStringLiteral("&Miasto"), 40},
                           {QStringLiteral("NIP"), QStringLiteral("NI&P"), 17},
                           {QStringLiteral("Telefon"), QStringLiteral("Tele&fon/fax"), 20},
                           {QStringLiteral("Osoba"), QStringLiteral("&Osoba"), 35},
                           {QStringLiteral("EMail"), QStringLiteral("e-mai&l"), 40}},
                          parent) {
    setObjectName(QStringLiteral("TFiltr"));
}

// QStringList::value gives an empty string past the end, so a shorter list leaves the remaining
// patterns empty.
FilterPatterns TFiltr::filterPatterns() const {
    const QStringList p = patterns();
    return {p.value(0), p.value(1), p.value(2), p.value(3), p.value(4),
            p.value(5), p.value(6), p.value(7), p.value(8)};
}

TOpcjeFirmy::TOpcjeFirmy(shell::company::CompanyData& company, shell::registers::Rights& rights,
                         QWidget* parent)
    : OptionsDialog(company.TableOpcje, company.writer(), rights, parent) {
    setObjectName(QStringLiteral("TOpcjeFirmy"));
    setWindowTitle(QStringLiteral("Dane kontrahentów"));
    symbol_ =
        new QCheckBox(QStringLiteral("Proponuj pierwszą linię nazwy jako symbol firmy"), this);
    firma_ = new QCheckBox(QStringLiteral("Zaznacz pole \"Firma\" przy wprowadzaniu nowej pozycji"),
                           this);
    sameNip_ = new QCheckBox(
        QStringLiteral("Dopuść możliwość wpisania wielu kontrahentów z identycznym NIPem"), this);
    odbiorca_ =
        new QCheckBox(QStringLiteral("Proponuj osobę kontaktową jako odbiorcę dokumentów"), this);
    level_ = new QComboBox(this);
    level_->addItems(
        {QStringLiteral("Ceny 1"), QStringLiteral("Ceny 2"), QStringLiteral("Ceny 3")});
    pan_ = new QLineEdit(this);
    pan_->setMaxLength(8);
    auto* form = new QFormLayout;
    form->addRow(symbol_);
    form->addRow(firma_);
    form->addRow(sameNip_);
    form->addRow(QStringLiteral("Proponuj grupę cen"), level_);
    form->addRow(odbiorca_);
    form->addRow(QStringLiteral("Osoba"), pan_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttonRow());
    reload();
}

// The loaded options are kept in options_ as well as shown in the controls.
void TOpcjeFirmy::loadOptions(data::SettingsStore& store) {
    options_ = CounterpartyOptions::load(store);
    symbol_->setChecked(options_.symbolFromName);
    firma_->setChecked(options_.firma);
    sameNip_->setChecked(options_.sameNipAllowed);
    level_->setCurrentIndex(options_.priceLevel);
    odbiorca_->setChecked(options_.odbiera);
    pan_->setText(options_.osobaPan);
}

CounterpartyOptions TOpcjeFirmy::shown() const {
    CounterpartyOptions o;
    o.symbolFromName = symbol_->isChecked();
    o.firma = firma_->isChecked();
    o.sameNipAllowed = sameNip_->isChecked();
    // currentIndex is -1 when nothing is selected; it is stored as 0, the first price group.
    o.priceLevel = std::max(0, level_->currentIndex());
    o.odbiera = odbiorca_->isChecked();
    o.osobaPan = pan_->text();
    return o;
}

// Success is whatever CounterpartyOptions::save reports for the values now shown.
bool TOpcjeFirmy::writeOptions(data::SettingsStore& store) {
    return shown().save(store);
}

}  // namespace catalogs::counterparties
