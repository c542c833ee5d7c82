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

    // Shows the warehouse document of that `magazynowe.Kod` in its register; false when it is
    // not there.
    using DocumentFinder = std::function<bool(qint64 kod)>;
    void setWarehouseDocumentFinder(DocumentFinder finder) {
        findWarehouseDocument_ = std::move(finder);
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
    qint64 numer_ = 0;
};

// Where a goods line's document reference points: the sales or warehouse document it names, as
// found (kind, number, date, counterparty), or nothing.
struct LineDocument {
    bool found = false;
    bool warehouse = false;
    QString kind;
    QString title;  // the kind's title and the number, as lists show it
    QDate date;
    QString counterparty;  // the symbol of its counterparty
};
LineDocument findLineDocument(shell::company::CompanyData& company, qint64 kodFaktury);

// Until the register of sales documents exists, the document a reference names is told in a
// message (or, when the company issues only ordinary bills and it is none, that it cannot be
// reached); false, telling nothing, when it is not there.
bool tellLineDocument(shell::company::CompanyData& company, qint64 kodFaktury);

}  // namespace catalogs::goods
