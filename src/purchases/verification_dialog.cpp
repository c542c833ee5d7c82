/*
 * Turns a warehouse receipt's VAT summary into purchase amounts and lets the user confirm them.
 * verify loads the summary into the amounts form, runs the dialog modally and reports whether it
 * was accepted; confirmed then reads the form's values. OkClick accepts only after the form takes
 * the focused entry and confirms the gross, and Wróć rejects.
 */
#include "purchases/verification_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/controls/numeric_input.h"
#include "purchases/amounts_form.h"

namespace purchases {

TWeryfikacja::TWeryfikacja(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TWeryfikacja"));
    setWindowTitle(
        QStringLiteral("Porównaj kwoty z dokumentem zakupu i skoryguj je w razie potrzeby"));
    form_ = new PurchaseAmountsForm(this);
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setObjectName(QStringLiteral("Ok"));
    wroc_ = new QPushButton(QStringLiteral("&Wróć"), this);
    wroc_->setObjectName(QStringLiteral("Wroc"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Enter moves between the amounts, so no button may take it as the default.
    for (QPushButton* b : {ok_, wroc_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* all = new QVBoxLayout(this);
    all->addWidget(form_);
    all->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TWeryfikacja::OkClick);
    connect(wroc_, &QPushButton::clicked, this, &QDialog::reject);
}

void TWeryfikacja::load(const QList<VatSummaryEntry>& summary) {
    // The first net field gets the focus, or the gross when that field is disabled, so typing
    // starts in a field that can be changed.
    form_->setAmounts(PurchaseAmounts::forSummary(summary));
    QWidget* first = form_->netField(0)->isEnabled() ? static_cast<QWidget*>(form_->netField(0))
                                                     : form_->grossField();
    first->setFocus();
}

bool TWeryfikacja::verify(const QList<VatSummaryEntry>& summary) {
    load(summary);
    // After a rejection, confirmed() still returns the amounts as last shown.
    return exec() == QDialog::Accepted;
}

const AmountValues& TWeryfikacja::confirmed() const {
    return form_->amounts().values();
}

void TWeryfikacja::OkClick() {
    // The checks short-circuit: a false from takeFocusedField skips confirmGross, and either false
    // keeps the dialog open for another "Ok".
    if (form_->takeFocusedField() && form_->confirmGross())
        accept();
}

}  // namespace purchases
