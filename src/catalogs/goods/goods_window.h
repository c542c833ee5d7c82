#pragma once
// TTowary: the goods and services catalog ("Towary / Usługi"), browsed from the main window and
// opened modally by the line editors to pick an item (the goods chooser). Its list shows one of
// three views: the list with the item's details (the default), the full table of every price,
// and the list with the documents that hold the item.

#include <QHash>

#include <memory>

#include "catalogs/goods/goods_documents.h"
#include "catalogs/goods/goods_editor.h"
#include "catalogs/goods/goods_filter.h"
#include "catalogs/goods/goods_filter_dialog.h"
#include "catalogs/goods/goods_options.h"
#include "catalogs/goods/goods_rules.h"
#include "catalogs/goods/goods_view.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/registers/register_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

class GoodsTables;

class TTowary : public shell::registers::RegisterWindow, public shell::choosers::GoodsChooser {
    Q_OBJECT
  public:
    enum class Layout { Table, Details, Documents };

    TTowary(shell::company::CompanyData& company, shell::registers::Rights& rights,
            QWidget* parent = nullptr);
    ~TTowary() override;

    // A company was opened: group "*", filter patterns "*", quantities all, view rebuilt.
    void reinitialise();
    // The display settings of the goods options (hidden fields, margins, price decimals) apply
    // anew.
    void applyOptions();

    // The chooser and the lookups other windows call.
    shell::choosers::ChosenGoods chooseGoods(qint64 numer) override;
    qint64 findGoodsBySymbol(const QString& symbol) override {
        return rules_->findBySymbol(symbol);
    }
    qint64 findGoodsByBarcode(const QString& barcode) override {
        return rules_->findByBarcode(barcode);
    }

    // "Znajdź dokument sprzedaży" shows the document of a line in its register through these.
    void setDocumentFinders(GoodsDocuments::DocumentFinder warehouse,
                            GoodsDocuments::DocumentFinder sales) {
        documents_->setDocumentFinders(std::move(warehouse), std::move(sales));
    }

    GoodsRules& rules() { return *rules_; }
    QLineEdit* searchBox() const { return EditSzukaj; }
    QComboBox* groupBox() const { return ComboGrupy; }
    void setTab(GoodsTab tab);
    void setLayout(Layout layout);
    // Tests reach the filter dialog through this while it is open.
    TFiltrTow& filterDialog() { return *filtr_; }

  protected:
    shell::registers::View currentView() const override;
    EditorResult showEditor(EditorMode mode) override;
    bool typedInGrid(const QString& text) override;
    bool chooseFilter() override;
    void currentRecordChanged() override;

  private:
    void fillGroups();
    void search(const QString& text);
    void showDetails();
    void showColumns();
    void takeFilter();

    shell::company::CompanyData& company_;
    shell::registers::Rights& rights_;
    GoodsTables& tables_;
    std::unique_ptr<GoodsRules> rules_;
    GoodsOptions options_;
    TFiltrTow* filtr_ = nullptr;
    GoodsDocuments* documents_ = nullptr;
    QTabBar* Tab_ = nullptr;
    QComboBox* ComboGrupy = nullptr;
    QLineEdit* EditSzukaj = nullptr;
    QStackedWidget* side_ = nullptr;
    QWidget* details_ = nullptr;
    QHash<QString, QLabel*> detailLabels_;
    Layout layout_ = Layout::Details;
    GoodsFilterPatterns patterns_;
    FilterMode filterMode_ = FilterMode::All;
    QuantityFilter quantity_ = QuantityFilter::Any;
};

}  // namespace catalogs::goods
