/*
 * Lays out the amounts grid and keeps it in step with a PurchaseAmounts held by value. Leaving a
 * typed field hands its value to the matching event of the model, then redraws every field from
 * the model and emits amountsChanged. Totals are never typed and only redrawn. takeFocusedField
 * lets an action count the focused field as left. confirmGross moves the focus to "Brutto" while
 * the model still asks for the gross.
 */
#include "purchases/amounts_form.h"

#include <QGridLayout>
#include <QLabel>

#include "common/controls/numeric_input.h"

namespace purchases {
namespace {

// The disabled background of a slot's fields when its state asks for yellow.
const QColor kNotTypedColour(Qt::yellow);

controls::TNumInp* amountField(QWidget* parent, const QString& name) {
    auto* f = new controls::TNumInp(parent);
    f->setObjectName(name);
    f->setDecimals(2);
    f->setDisplayZero(true);
    return f;
}

// A total shown, never typed in.
controls::TNumInp* totalField(QWidget* parent, const QString& name) {
    controls::TNumInp* f = amountField(parent, name);
    f->setReadOnly(true);
    // NoFocus keeps the totals out of the tab order, so they are never the focused field that
    // takeFocusedField takes.
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

// A field that cannot be typed in is disabled. Its disabled background becomes yellow, or the
// parent's own disabled background, so only the flagged slots stand out.
void showTyped(controls::TNumInp* field, bool typed, bool yellow) {
    field->setEnabled(typed);
    QPalette p = field->palette();
    p.setColor(QPalette::Disabled, QPalette::Base,
               yellow ? kNotTypedColour
                      : field->parentWidget()->palette().color(QPalette::Disabled, QPalette::Base));
    field->setPalette(p);
}

}  // namespace

PurchaseAmountsForm::PurchaseAmountsForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Stawka"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Netto"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vat"), this), 0, 2);
    // Row 0 holds the headers, and slot i sits on grid row i + 1 with names ending in i + 1. "Nie
    // podl.", "Razem" and "Brutto" follow on rows kRateSlots + 1 to kRateSlots + 3.
    for (int i = 0; i < kRateSlots; ++i) {
        const QString n = QString::number(i + 1);
        Row& row = rows_[static_cast<size_t>(i)];
        row.label = new QLabel(this);
        row.label->setObjectName(QStringLiteral("Stawka") + n);
        row.net = amountField(this, QStringLiteral("Netto") + n);
        row.vat = amountField(this, QStringLiteral("Vat") + n);
        grid->addWidget(row.label, i + 1, 0);
        grid->addWidget(row.net, i + 1, 1);
        grid->addWidget(row.vat, i + 1, 2);
    }
    nettoNP_ = amountField(this, QStringLiteral("NettoNP"));
    razemNetto_ = totalField(this, QStringLiteral("RazemNetto"));
    razemVat_ = totalField(this, QStringLiteral("RazemVat"));
    brutto_ = amountField(this, QStringLiteral("Brutto"));
    grid->addWidget(new QLabel(QStringLiteral("Nie podl."), this), kRateSlots + 1, 0);
    grid->addWidget(nettoNP_, kRateSlots + 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Razem"), this), kRateSlots + 2, 0);
    grid->addWidget(razemNetto_, kRateSlots + 2, 1);
    grid->addWidget(razemVat_, kRateSlots + 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Brutto"), this), kRateSlots + 3, 0);
    grid->addWidget(brutto_, kRateSlots + 3, 1);

    // The two totals are left out here, so they never reach fieldLeft.
    QList<controls::TNumInp*> typed;
    for (const Row& row : rows_)
        typed << row.net << row.vat;
    typed << nettoNP_ << brutto_;
    for (controls::TNumInp* f : typed)
        connect(f, &controls::TNumInp::exited, this, [this, f] { fieldLeft(f); });
    // Fills the fields from the default-constructed amounts until setAmounts is called.
    showAmounts();
}

void PurchaseAmountsForm::setAmounts(const PurchaseAmounts& amounts) {
    amounts_ = amounts;
    showAmounts();
}

void PurchaseAmountsForm::fieldLeft(controls::TNumInp* field) {
    const engine::Currency value = field->money();
    if (field == nettoNP_) {
        amounts_.notSubjectLeft(value);
    } else if (field == brutto_) {
        amounts_.grossLeft(value);
    } else {
        // Checks every slot; only the row that owns the field passes its value on.
        for (int i = 0; i < kRateSlots; ++i) {
            const Row& row = rows_[static_cast<size_t>(i)];
            if (field == row.net)
                amounts_.netLeft(i, value);
            else if (field == row.vat)
                amounts_.vatLeft(i, value);
        }
    }
    // Redraws everything, because leaving one net changes its VAT, both totals and the proposed
    // gross.
    showAmounts();
    emit amountsChanged();
}

void PurchaseAmountsForm::showAmounts() {
    const AmountValues& v = amounts_.values();
    for (int i = 0; i < kRateSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        const Row& row = rows_[s];
        const SlotState& state = amounts_.slot(i);
        row.label->setText(v.stawki[s]);
        row.net->setMoney(v.netto[s]);
        row.vat->setMoney(v.vat[s]);
        showTyped(row.net, state.netTyped, state.yellow);
        showTyped(row.vat, state.vatTyped, state.yellow);
    }
    nettoNP_->setMoney(v.nettoNP);
    razemNetto_->setMoney(amounts_.totalNet());
    razemVat_->setMoney(amounts_.totalVat());
    brutto_->setMoney(v.brutto);
}

bool PurchaseAmountsForm::takeFocusedField() {
    // A null focus widget, or one that is not a TNumInp, casts to null and counts as nothing to
    // take.
    auto* focused = qobject_cast<controls::TNumInp*>(window()->focusWidget());
    // Focus outside this form, or on a read-only total, leaves nothing to take, so the action may
    // go on.
    if (!focused || !isAncestorOf(focused) || focused->isReadOnly())
        return true;
    if (!focused->validateAndLeave())
        return false;
    fieldLeft(focused);
    return true;
}

bool PurchaseAmountsForm::confirmGross() {
    if (!amounts_.grossToConfirm())
        return true;
    brutto_->setFocus(Qt::OtherFocusReason);
    // Selects the proposed gross so that typing replaces it.
    brutto_->selectAll();
    return false;
}

}  // namespace purchases
