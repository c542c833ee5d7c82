#pragma once
// The totals of a register's current view: the number of documents, their net, VAT and gross
// sums and, where the register's documents are paid, what was paid (or refunded) and what is
// still due (or to be returned). They are computed only when "Policz" is pressed, since a view
// may hold a great many documents, and every refresh or change of the view shows "-" again.

#include <QWidget>

#include <functional>

#include "engine/currency.h"

class QLabel;
class QPushButton;

namespace engine {
class Table;
}

namespace shell::registers {

struct DocumentTotals {
    qint64 count = 0;
    engine::Currency net;
    engine::Currency gross;
    // Paid amounts signed as the list shows them: a refund on a negative document counts
    // against the payments.
    engine::Currency paid;
};

// The totals of the documents in the view of `documents`, a cursor on a table of documents with
// `Netto`, `Brutto` and `Zaplacono`: counted and summed by the database in one read. What was
// paid back on a document of negative gross is stored as a positive amount and counts against
// the payments, as the lists show it.
DocumentTotals documentTotals(const engine::Table& documents);

// One row of the panel as shown: its caption and value.
struct TotalsRow {
    QString caption;
    QString value;
};
// The rows of `totals` in the panel's order: "Liczba dokumentów", "Netto", "Vat" (gross − net),
// "Brutto", then, with `withPayments`, "Zapłacono" (or "Zwrócono" with the absolute value when
// the paid sum is negative) and "Do zapłaty" (or "Do zwrotu" when gross − paid is negative).
QList<TotalsRow> totalsRows(const DocumentTotals& totals, bool withPayments);

class TotalsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TotalsPanel(bool withPayments, QWidget* parent = nullptr);

    // What "Policz" computes over the register's current view.
    void setCompute(std::function<DocumentTotals()> compute) { compute_ = std::move(compute); }
    // Every value "-" again.
    void reset();
    void showTotals(const DocumentTotals& totals);

    // The caption and value of row `row` as shown.
    QString captionAt(int row) const;
    QString valueAt(int row) const;
    QPushButton* computeButton() const { return policz_; }

  public slots:
    void PoliczClick();

  private:
    void showRows(const QList<TotalsRow>& rows);

    bool withPayments_;
    std::function<DocumentTotals()> compute_;
    QList<QLabel*> captions_;
    QList<QLabel*> values_;
    QPushButton* policz_;
};

}  // namespace shell::registers
