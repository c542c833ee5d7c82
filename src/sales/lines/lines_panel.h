#pragma once
// The lines of a document editor on screen: the grid of the lines, "&Towary" (or Insert) to
// take goods through the line editor, "&Edytuj" (Enter, a double click) and "&Usuń" (Delete),
// and quick entry "&Dopisz", where a symbol or a barcode adds a line unseen with the tones of
// the options and a number typed right after sets that line's quantity. The sales and the
// warehouse editors differ only in what they tell it through Hooks.

#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "sales/lines/document_line.h"
#include "sales/lines/issuing_options.h"
#include "sales/lines/line_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell::choosers {
class GoodsChooser;
}
namespace shell::company {
class CompanyData;
}

namespace sales {

inline const QString kNewDiscountQuestion = QStringLiteral("Uwzględnić nowy rabat w pozycjach?");

// The columns every line grid shows.
enum LineColumn {
    kLpColumn,
    kSymbolColumn,
    kNameColumn,
    kPkwiuColumn,
    kQuantityColumn,
    kUnitColumn,
    kDiscountColumn,
    kPriceColumn,
    kVatColumn,
    kValueColumn,
    kOtherValueColumn,
    kLineColumns
};

class LinesPanel : public QWidget {
    Q_OBJECT
  public:
    struct Hooks {
        // How new and changed lines are priced.
        std::function<LineTerms()> terms;
        // The discount of a new line.
        std::function<Currency()> discount;
        // Whether the line may be taken: `row` is the row it replaces, -1 for a new line.
        std::function<bool(const DocumentLine& line, int row)> allow;
        // The titles of the kLineColumns columns for these terms.
        std::function<QStringList(const LineTerms&)> titles;
        // The text of the discount column.
        std::function<QString(Currency discount)> discountText;
    };

    LinesPanel(shell::company::CompanyData& company, const IssuingOptions& options,
               shell::choosers::GoodsChooser& goods, Hooks hooks, QWidget* parent = nullptr);

    const QList<DocumentLine>& lines() const { return lines_; }
    void setLines(const QList<DocumentLine>& lines);
    // `Lp` of the lines the last save found short: their symbols get a leading "*".
    void markShort(const QList<int>& lps);
    // A new document discount: with lines, the user is asked whether they take it.
    void offerDiscount(Currency discount);
    // The lines as the terms' price mode shows them, after the mode was switched.
    void revalue();
    // The buttons and quick entry; the grid stays for looking.
    void setEditable(bool editable);
    bool editable() const { return editable_; }

    QString cellText(int row, int column) const;
    QTableWidget* grid() const { return Pozycje; }
    QLineEdit* quickEntry() const { return Dopisz; }

  public slots:
    void TowaryClick();
    void EdytujClick();
    void UsunPozycjeClick();
    void DopiszEnter();

  signals:
    // The user changed the lines.
    void linesChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A line for goods `numer` priced as a new one through the line editor: shown (`shown`)
    // or accepted unseen, falling back to the window when a check refuses. False when no line
    // was taken.
    bool addGoods(qint64 numer, bool shown);
    bool quantityTyped(const QString& text);
    void changed();
    void showLines();
    QString caption() const;

    shell::company::CompanyData& company_;
    IssuingOptions options_;
    shell::choosers::GoodsChooser& goods_;
    Hooks hooks_;
    QList<DocumentLine> lines_;
    QSet<int> shortLines_;
    bool quickAdded_ = false;  // the last line came from "&Dopisz" just now
    bool editable_ = true;

    QTableWidget* Pozycje;
    QPushButton *Towary, *Edytuj, *UsunPozycje;
    QLineEdit* Dopisz;
};

}  // namespace sales
