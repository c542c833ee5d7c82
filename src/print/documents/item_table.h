#pragma once
// The item table of a document printout: the columns of a column layout placed across the
// item table element, the header repeated on every page, and one row per document line whose
// height follows the lines of the goods name.

#include <QString>
#include <QStringList>

#include <vector>

#include "print/columns/column.h"
#include "print/documents/document_sheet.h"

namespace print::documents {

// What a document line shows, by the contents a column may have.
struct RowValues {
    QString lineNumber;
    QString symbol;
    QString group;
    QString discount;
    QString priceBeforeDiscount;
    QString barcode;
    QString remarks;
    QStringList nameLines{QString()};
    QString classification;
    QString quantity;
    QString unit;
    QString unitPrice;
    QString net;
    QString rate;
    QString vat;
    QString gross;
};

QString cellText(const columns::TKolumna& column, const RowValues& row);

struct ColumnSpan {
    int left = 0;
    int right = 0;
    const columns::TKolumna* column = nullptr;
};

// The printed columns side by side from `left`, each as wide as its share of a 180 mm table.
std::vector<ColumnSpan> columnSpans(const columns::ColumnLayout& layout, int left, int tableWidth);

class ItemTable {
  public:
    ItemTable(DocumentSheet& sheet, const columns::ColumnLayout& layout, const Box& element,
              bool grid);

    const std::vector<ColumnSpan>& spans() const { return spans_; }

    // The whole table from `top`, breaking pages as the rows need; the printed bottom.
    int print(int top, const std::vector<RowValues>& rows);

  private:
    int header(int top);
    int row(int top, const RowValues& values);
    int leftEdge() const;
    int rightEdge() const;

    DocumentSheet& sheet_;
    std::vector<ColumnSpan> spans_;
    bool grid_;
};

}  // namespace print::documents
