/*
 * Lays out a dictionary's list window and shows the whole table in one fixed index order.
 */
#include "catalogs/goods/dictionary_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/controls/grid_plus.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

DictionaryWindow::DictionaryWindow(engine::Table& browse, shell::company::CompanyData& company,
                                   shell::registers::Rights& rights, const Declaration& declaration,
                                   const QString& indexName, QWidget* parent)
    : RegisterWindow(browse, company.writer(), rights, declaration, parent),
      company_(company),
      indexName_(indexName) {
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton());
    auto* all = new QVBoxLayout(this);
    all->addLayout(toolBar());
    all->addWidget(grid(), 1);
    all->addLayout(bottom);
    int width = 0;
    for (const shell::registers::Column& c : declaration.columns)
        width += c.width;
    // Room for the columns, the row marks and the scroll bar.
    grid()->setMinimumWidth(width + 40);
    // Subscribes the list to the company's change notices, then builds the view once.
    list().followChanges(company.changes());
    rebuildView();
}

shell::registers::View DictionaryWindow::currentView() const {
    // Only the index is set, with no range or filter, so every record of the table is listed.
    shell::registers::View v;
    v.indexName = indexName_;
    return v;
}

}  // namespace catalogs::goods
