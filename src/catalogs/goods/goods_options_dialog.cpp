/*
 * Builds the goods options window and moves values between its controls and GoodsOptions. The
 * overrides divide the work. loadOptions fills the rate and margin lists from the company's price
 * catalog and shows the stored options. writeOptions saves what the controls show. optionsSaved
 * keeps that as the current options, sets the company's price decimals and emits optionsChanged.
 * In every margin list, entry 0 is read by shown() as no margin.
 */
#include "catalogs/goods/goods_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalogs/goods/goods_tables.h"
#include "shell/company/company_data.h"
#include "shell/registers/radio_choices.h"

namespace catalogs::goods {
namespace {

QCheckBox* check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QComboBox* combo(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Selects the entry of that text, or `fallback` when there is none.
void select(QComboBox* c, const QString& text, int fallback) {
    // The match is exact and case-sensitive, so a stored name that differs only in letter case is
    // not found.
    const int i = c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    c->setCurrentIndex(i >= 0 ? i : fallback);
}

}  // namespace

TOpcjeTowaru::TOpcjeTowaru(shell::company::CompanyData& company, shell::registers::Rights& rights,
                           QWidget* parent)
    : OptionsDialog(company.TableOpcje, company.writer(), rights, parent), company_(company) {
    setObjectName(QStringLiteral("TOpcjeTowaru"));
    setWindowTitle(QStringLiteral("Dane towarów i usług"));
    usluga_ = check(this, "CheckUsluga",
                    QStringLiteral("Zaznacz pole \"Usługa\" przy wprowadzaniu nowej pozycji"));
    barcode_ = check(this, "CheckKodKres", QStringLiteral("Pokaż pole \"Kod kreskowy\""));
    receiptName_ = check(this, "CheckParagon", QStringLiteral("Pokaż pole \"Nazwa paragonowa\""));
    pkwiu_ = check(this, "CheckSWW", QStringLiteral("Pokaż pole \"PKWiU\""));
    jm_ = combo(this, "Jm");
    jm_->setEditable(true);
    jm_->addItems(kUnitSuggestions);
    jm_->lineEdit()->setMaxLength(5);
    stawka_ = combo(this, "Stawka");
    decimals_ = combo(this, "IleCyfr");
    // Only these three entries can be chosen; shown() reads the number back from the entry's text.
    decimals_->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});

    auto* tabbing = new QGroupBox(
        QStringLiteral("W oknie nowej pozycji przechodzenie TABem po polach cen"), this);
    auto* tabbingRows = new QHBoxLayout(tabbing);
    // Each radio's id is its PriceTabbing value, so checkedId converts straight back in shown()
    // and button(id) selects it in loadOptions.
    const auto id = [](PriceTabbing t) { return static_cast<int>(t); };
    taby_ = shell::registers::addRadioChoices(
        tabbing, tabbingRows,
        {{QStringLiteral("TabyNB"), QStringLiteral("Netto i brutto"),
          id(PriceTabbing::NetAndGross)},
         {QStringLiteral("TabyN"), QStringLiteral("Tylko netto"), id(PriceTabbing::NetOnly)},
         {QStringLiteral("TabyB"), QStringLiteral("Tylko brutto"), id(PriceTabbing::GrossOnly)}});

    auto* margins = new QGroupBox(this);
    auto* marginRows = new QVBoxLayout(margins);
    marginsOn_ =
        new QRadioButton(QStringLiteral("Stosuj marże i proponuj jako domyślne:"), margins);
    marginsOn_->setObjectName(QStringLiteral("MarzeTak"));
    marginsOff_ = new QRadioButton(
        QStringLiteral("Nie używaj marży do obliczeń i nie pokazuj w oknach"), margins);
    marginsOff_->setObjectName(QStringLiteral("MarzeNie"));
    auto* marginLists = new QFormLayout;
    for (size_t i = 0; i < marze_.size(); ++i) {
        marze_[i] = new QComboBox(margins);
        marze_[i]->setObjectName(QStringLiteral("Marza%1").arg(i + 1));
        marginLists->addRow(QStringLiteral("Marża %1").arg(i + 1), marze_[i]);
    }
    marginRows->addWidget(marginsOn_);
    marginRows->addLayout(marginLists);
    marginRows->addWidget(marginsOff_);
    // toggled fires on both checking and unchecking, and the two radios share a parent so they
    // exclude each other; one connection therefore covers both choices.
    connect(marginsOn_, &QRadioButton::toggled, this, &TOpcjeTowaru::marginsSwitched);

    auto* form = new QFormLayout;
    form->addRow(usluga_);
    form->addRow(barcode_);
    form->addRow(receiptName_);
    form->addRow(pkwiu_);
    form->addRow(QStringLiteral("Domyślna jednostka miary"), jm_);
    form->addRow(QStringLiteral("Domyślna stawka VAT"), stawka_);
    form->addRow(tabbing);
    form->addRow(margins);
    form->addRow(QStringLiteral("Ilość cyfr po przecinku w cenach jednostkowych"), decimals_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttonRow());
    reload();
}

void TOpcjeTowaru::marginsSwitched() {
    for (QComboBox* c : marze_)
        c->setEnabled(marginsOn_->isChecked());
}

void TOpcjeTowaru::loadOptions(data::SettingsStore& store) {
    options_ = GoodsOptions::load(store);
    // Every rate and margin, active or not: the lists change with their windows.
    const PriceCatalog& prices = company_.part<GoodsTables>().prices();
    stawka_->clear();
    stawka_->addItems(prices.rates.listNames(true));
    const VatRate* byDefault = prices.rates.find(options_.newItemRate(prices.rates));
    // With no stored name, the list shows the rate a new item would get. Fallback -1 leaves
    // nothing selected when the name is not in the list.
    select(stawka_, options_.stawka.isEmpty() && byDefault ? byDefault->name : options_.stawka, -1);
    for (size_t i = 0; i < marze_.size(); ++i) {
        marze_[i]->clear();
        marze_[i]->addItems(prices.margins.listNames(true));
        // Falls back to entry 0, which shown() saves as no margin.
        select(marze_[i], options_.marze[i], 0);
    }
    usluga_->setChecked(options_.usluga);
    barcode_->setChecked(options_.showBarcode);
    receiptName_->setChecked(options_.showReceiptName);
    pkwiu_->setChecked(options_.showPkwiu);
    jm_->setCurrentText(options_.jm);
    taby_->button(static_cast<int>(options_.taby))->setChecked(true);
    (options_.margins ? marginsOn_ : marginsOff_)->setChecked(true);
    // Called directly because setChecked emits no toggled signal when the state does not change,
    // which would leave the lists' enabled state stale.
    marginsSwitched();
    // A stored value missing from the three entries shows as entry 0, "2".
    select(decimals_, QString::number(options_.priceDecimals), 0);
}

GoodsOptions TOpcjeTowaru::shown() const {
    GoodsOptions o;
    o.usluga = usluga_->isChecked();
    o.showBarcode = barcode_->isChecked();
    o.showReceiptName = receiptName_->isChecked();
    o.showPkwiu = pkwiu_->isChecked();
    o.jm = jm_->currentText();
    // The rate is saved by its shown name, so a default rate chosen in loadOptions becomes an
    // explicit name once saved.
    o.stawka = stawka_->currentText();
    o.taby = static_cast<PriceTabbing>(taby_->checkedId());
    o.margins = marginsOn_->isChecked();
    for (size_t i = 0; i < marze_.size(); ++i)
        o.marze[i] = marze_[i]->currentIndex() > 0 ? marze_[i]->currentText() : QString();
    o.priceDecimals = decimals_->currentText().toInt();
    return o;
}

bool TOpcjeTowaru::writeOptions(data::SettingsStore& store) {
    return shown().save(store);
}

void TOpcjeTowaru::optionsSaved() {
    // Taken from the controls rather than reloaded, so options() matches what was just written.
    options_ = shown();
    company_.setPriceDecimals(options_.priceDecimals);
    emit optionsChanged(options_);
}

}  // namespace catalogs::goods
