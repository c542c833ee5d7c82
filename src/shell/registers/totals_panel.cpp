/*
 * Turns a cursor's count and three sums into the rows of a small caption and value grid, shown on
 * demand. documentTotals asks the table for the count and the sums in one call. totalsRows formats
 * them into four or six rows whose captions follow the signs. TotalsPanel lays out as many label
 * pairs as totalsRows yields and shows "-" until PoliczClick runs the compute function a register
 * set with setCompute.
 */
#include "shell/registers/totals_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <exception>

#include "common/amounts.h"
#include "engine/table.h"
#include "shell/company/write_helpers.h"

namespace shell::registers {
namespace {

// The placeholder every value shows after reset(): before anything is computed, and after a
// computation failed.
const QString kNone = QStringLiteral("-");

QString amount(engine::Currency value) {
    return common::formatAmount(value);
}

engine::Currency absolute(engine::Currency value) {
    // Lets the payment rows show a magnitude while the caption carries the sign, so -20 becomes
    // 20.
    return value.isNegative() ? -value : value;
}

}  // namespace

DocumentTotals documentTotals(const engine::Table& documents) {
    // The order of this list fixes the indexes read below: 0 net, 1 gross, 2 paid. The paid sum
    // alone carries Brutto as a second name.
    const engine::Table::Totals sums =
        documents.countAndSums({{QStringLiteral("Netto"), {}},
                                {QStringLiteral("Brutto"), {}},
                                {QStringLiteral("Zaplacono"), QStringLiteral("Brutto")}});
    DocumentTotals totals;
    totals.count = sums.count;
    totals.net = sums.sums[0];
    totals.gross = sums.sums[1];
    totals.paid = sums.sums[2];
    return totals;
}

QList<TotalsRow> totalsRows(const DocumentTotals& totals, bool withPayments) {
    QList<TotalsRow> rows{
        {QStringLiteral("Liczba dokumentów"), QString::number(totals.count)},
        {QStringLiteral("Netto"), amount(totals.net)},
        {QStringLiteral("Vat"), amount(totals.gross - totals.net)},
        {QStringLiteral("Brutto"), amount(totals.gross)},
    };
    if (!withPayments)
        return rows;
    // Worked example: gross 100 and paid -20 give "Zwrócono" 20 and a due of 100 - (-20) = 120,
    // shown as "Do zapłaty". Paid 130 gives "Zapłacono" 130 and a due of -30, shown as "Do zwrotu"
    // 30.
    const bool refunded = totals.paid.isNegative();
    rows << TotalsRow{refunded ? QStringLiteral("Zwrócono") : QStringLiteral("Zapłacono"),
                      amount(absolute(totals.paid))};
    const engine::Currency due = totals.gross - totals.paid;
    rows << TotalsRow{due.isNegative() ? QStringLiteral("Do zwrotu") : QStringLiteral("Do zapłaty"),
                      amount(absolute(due))};
    return rows;
}

TotalsPanel::TotalsPanel(bool withPayments, QWidget* parent)
    : QWidget(parent), withPayments_(withPayments) {
    setObjectName(QStringLiteral("Podsumowanie"));
    auto* grid = new QGridLayout(this);
    // Must equal the number of rows totalsRows returns for the same flag (four, plus two with
    // payments), or showRows leaves labels blank or drops rows.
    const int rows = withPayments ? 6 : 4;
    for (int i = 0; i < rows; ++i) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("SumaTytul%1").arg(i + 1));
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Suma%1").arg(i + 1));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        captions_ << caption;
        values_ << value;
    }
    policz_ = new QPushButton(QStringLiteral("Policz"), this);
    policz_->setObjectName(QStringLiteral("Policz"));
    // Not auto-default, so it does not become the dialog's default button and Enter does not set
    // off the computation.
    policz_->setAutoDefault(false);
    grid->addWidget(policz_, rows, 1, Qt::AlignRight);
    connect(policz_, &QPushButton::clicked, this, &TotalsPanel::PoliczClick);
    reset();
}

void TotalsPanel::showRows(const QList<TotalsRow>& rows) {
    // Stops at the shorter of the two lists, so surplus rows are ignored rather than indexed out
    // of range.
    for (int i = 0; i < rows.size() && i < values_.size(); ++i) {
        captions_[i]->setText(rows[i].caption);
        values_[i]->setText(rows[i].value);
    }
}

void TotalsPanel::reset() {
    // The captions come from totalsRows over an empty DocumentTotals, so they stay in the panel's
    // order; only the values are replaced.
    QList<TotalsRow> rows = totalsRows({}, withPayments_);
    for (TotalsRow& r : rows)
        r.value = kNone;
    showRows(rows);
}

void TotalsPanel::showTotals(const DocumentTotals& totals) {
    showRows(totalsRows(totals, withPayments_));
}

QString TotalsPanel::captionAt(int row) const {
    // QList::value gives nullptr past the end, so a row out of range reads as an empty string.
    return captions_.value(row) ? captions_[row]->text() : QString();
}

QString TotalsPanel::valueAt(int row) const {
    return values_.value(row) ? values_[row]->text() : QString();
}

void TotalsPanel::PoliczClick() {
    // Without a compute function the button does nothing.
    if (!compute_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on the normal path and on the exception path alike.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        showTotals(compute_());
    } catch (const std::exception&) {
        // A failed computation shows "-" again rather than keeping earlier totals.
        reset();
        company::showUnexpectedDbError();
    }
}

}  // namespace shell::registers
