#pragma once
// The documents that hold the current goods item: the lines of sales documents ("Sprzedaż"),
// warehouse receipts ("Magazyn+") and warehouse issues ("Magazyn-"), read from the goods' index
// of document lines, and the way to the document of a line.

#include <QWidget>

#include <functional>

#include "shell/registers/register_list.h"

class QPushButton;
class QTabBar;

namespace controls {
class TDBGridPlus;
}
namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

class GoodsTables;

class GoodsDocuments : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Sales = 0, Receipts = 1, Issues = 2 };

    GoodsDocuments(shell::company::CompanyData& company, GoodsTables& tables,
                   QWidget* parent = nullptr);

    // Show a document in its register, the warehouse document by its `magazynowe.Kod` and the
    // sales document by its `faktury.Kod`; false when it is not there.
    using DocumentFinder = std::function<bool(qint64 kod)>;
    void setDocumentFinders(DocumentFinder warehouse, DocumentFinder sales) {
        findWarehouseDocument_ = std::move(warehouse);
        findSalesDocument_ = std::move(sales);
    }

    // Shows the documents of the goods item `numer` (0: none).
    void showItem(qint64 numer);
    void setKind(Kind kind);
    shell::registers::RegisterList& list() { return *list_; }

  public slots:
    // "Znajdź dokument sprzedaży": the document of the current line.
    void GoFakturaClick();

  private:
    shell::company::CompanyData& company_;
    GoodsTables& tables_;
    QTabBar* tabs_;
    controls::TDBGridPlus* grid_;
    shell::registers::RegisterList* list_;
    QPushButton* goFaktura_;
    DocumentFinder findWarehouseDocument_;
    DocumentFinder findSalesDocument_;
    qint64 numer_ = 0;
};

}  // namespace catalogs::goods
