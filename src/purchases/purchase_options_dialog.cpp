/*
 * Shows the purchase options as combos and checkboxes on top of the shared options dialog, which
 * calls loadOptions(), writeOptions() and optionsSaved(). shown() turns the widgets into a
 * PurchaseOptions, which save() writes. `options_` changes only on load or after a save that
 * succeeded, and the save announces the new options through optionsChanged().
 */
#include "purchases/purchase_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "purchases/purchase_record.h"
#include "shell/company/company_data.h"
#include "shell/registers/radio_choices.h"

namespace purchases {

TOpcjeZakupu::TOpcjeZakupu(shell::company::CompanyData& company, shell::registers::Rights& rights,
                           QWidget* parent)
    : OptionsDialog(company.TableOpcje, company.writer(), rights, parent) {
    setObjectName(QStringLiteral("TOpcjeZakupu"));
    setWindowTitle(QStringLiteral("Opcje dokumentów zakupu"));
    forma_ = new QComboBox(this);
    forma_->setObjectName(QStringLiteral("Forma"));
    // Only the first kProposedForms forms are listed, so a combo index equals the stored `forma`
    // position.
    forma_->addItems(paymentForms().mid(0, kProposedForms));
    sposob_ = new QComboBox(this);
    sposob_->setObjectName(QStringLiteral("Sposob"));
    // The entries follow the order of PaymentWay, so the index and the enum value convert into
    // each other by a cast.
    sposob_->addItems({QStringLiteral("Z kasy firmy (KW)"), QStringLiteral("Poprzez bank"),
                       QStringLiteral("Poza ewidencją"), QStringLiteral("Wystaw przelew")});

    auto* payment = new QGroupBox(this);
    auto* paymentRows = new QVBoxLayout(payment);
    wystawKW_ =
        new QCheckBox(QStringLiteral("Po zapisaniu pokaż okno zapłaty za dokument"), payment);
    wystawKW_->setObjectName(QStringLiteral("WystawKW"));
    paymentRows->addWidget(wystawKW_);
    auto* when = new QHBoxLayout;
    // Id 1 stands for "always" and 0 for "cash only", matching the `zawszeKW` flag.
    zawszeKW_ = shell::registers::addRadioChoices(
        payment, when,
        {{QStringLiteral("ZawszeKW"), QStringLiteral("Zawsze"), 1},
         {QStringLiteral("TylkoGotowka"), QStringLiteral("Tylko gdy płatność gotówką"), 0}});
    paymentRows->addLayout(when);
    drukuj_ = new QCheckBox(
        QStringLiteral("Potem drukuj dokument zapłaty gdy wybrano kasę lub przelew"), payment);
    drukuj_->setObjectName(QStringLiteral("DrukujZaplate"));
    paymentRows->addWidget(drukuj_);

    // The help file is not part of the program.
    auto* pomoc = new QPushButton(QStringLiteral("&Pomoc"), this);
    pomoc->setObjectName(QStringLiteral("Pomoc"));
    // The help button is shown but stays disabled.
    pomoc->setEnabled(false);
    buttonRow()->addWidget(pomoc);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Proponuj formę płatności"), forma_);
    form->addRow(QStringLiteral("Proponuj sposób zapłaty"), sposob_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(payment);
    all->addLayout(buttonRow());
    reload();
}

void TOpcjeZakupu::loadOptions(data::SettingsStore& store) {
    options_ = PurchaseOptions::load(store);
    // load() has already clamped both positions into the lists, so each index names an existing
    // entry.
    forma_->setCurrentIndex(options_.forma);
    sposob_->setCurrentIndex(static_cast<int>(options_.sposob));
    wystawKW_->setChecked(options_.wystawKW);
    zawszeKW_->button(options_.zawszeKW ? 1 : 0)->setChecked(true);
    drukuj_->setChecked(options_.drukujDokumentZaplaty);
}

PurchaseOptions TOpcjeZakupu::shown() const {
    PurchaseOptions o;
    // std::max turns the -1 of a combo with nothing selected into the first entry.
    o.forma = std::max(0, forma_->currentIndex());
    o.sposob = static_cast<PaymentWay>(std::max(0, sposob_->currentIndex()));
    o.wystawKW = wystawKW_->isChecked();
    o.zawszeKW = zawszeKW_->checkedId() == 1;
    o.drukujDokumentZaplaty = drukuj_->isChecked();
    return o;
}

bool TOpcjeZakupu::writeOptions(data::SettingsStore& store) {
    // This writes what the widgets show, not `options_`, which keeps its last value until
    // optionsSaved() runs.
    return shown().save(store);
}

void TOpcjeZakupu::optionsSaved() {
    options_ = shown();
    // Listeners receive the options only after they were written.
    emit optionsChanged(options_);
}

}  // namespace purchases
