/*
 * Lists the document lines of one goods item under three tabs and opens the document of the chosen
 * line. showItem remembers the item number and puts a view on TableTowSpec: the 'main' index is
 * narrowed to that number and filtered by the tab's range of KodFaktury. A tab change runs
 * showItem again with the remembered number. The search button is enabled along with the list's
 * edit button and hands the line's reference to one of two finders set from outside.
 */
#include "catalogs/goods/goods_documents.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "catalogs/goods/goods_tables.h"
#include "common/controls/grid_plus.h"
#include "common/dates.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {
namespace {

using shell::registers::Column;

// The ranges of the line references: sales documents below 100000000, warehouse issues up to
// 400000000, receipts up to 700000000.
QString kindFilter(GoodsDocuments::Kind kind) {
    // Receipts get 400000000 < KodFaktury < 700000000 and issues get 100000000 < KodFaktury <
    // 400000000; Sales falls through to the final return.
    switch (kind) {
        case GoodsDocuments::Kind::Receipts:
            return QStringLiteral("(KodFaktury > 400000000) and (KodFaktury < 700000000)");
        case GoodsDocuments::Kind::Issues:
            return QStringLiteral("(KodFaktury > 100000000) and (KodFaktury < 400000000)");
        case GoodsDocuments::Kind::Sales:
            break;
    }
    return QStringLiteral("(KodFaktury < 100000000)");
}

const QString kNotFound = QStringLiteral("Nie znaleziono dokumentu.");

}  // namespace

GoodsDocuments::GoodsDocuments(shell::company::CompanyData& company, GoodsTables& tables,
                               QWidget* parent)
    : QWidget(parent), company_(company), tables_(tables) {
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabDokumenty"));
    tabs_->addTab(QStringLiteral("Sprzedaż"));
    tabs_->addTab(QStringLiteral("Magazyn+"));
    tabs_->addTab(QStringLiteral("Magazyn-"));
    grid_ = new controls::TDBGridPlus(this);
    grid_->setObjectName(QStringLiteral("GridDokumenty"));
    // Only DataWyst has a computed value, formatted as a date. The last argument hands the cursor
    // to the goods tables to set up its document index.
    list_ = new shell::registers::RegisterList(
        tables.TableTowSpec,
        {Column{QStringLiteral("DataWyst"), QStringLiteral("Data"), 80, Qt::AlignLeft,
                [](engine::Table& t) {
                    return QVariant(
                        common::formatDate(t.fieldByName(QStringLiteral("DataWyst")).asDateTime()));
                }},
         Column{QStringLiteral("Dokument"), QStringLiteral("Dokument"), 160},
         Column{QStringLiteral("DaneKlienta"), QStringLiteral("Kontrahent"), 120}},
        grid_, this, [&tables](engine::Table& t) { tables.setUpDocumentIndexList(t); });
    goFaktura_ = new QPushButton(QStringLiteral("Znajdź dokument sprzedaży"), this);
    goFaktura_->setObjectName(QStringLiteral("GoFaktura"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    layout->addWidget(grid_, 1);
    layout->addWidget(goFaktura_, 0, Qt::AlignLeft);
    // A tab change shows the same item again under the new tab's filter.
    connect(tabs_, &QTabBar::currentChanged, this, [this] { showItem(numer_); });
    connect(goFaktura_, &QPushButton::clicked, this, &GoodsDocuments::GoFakturaClick);
    connect(list_, &shell::registers::RegisterList::buttonsChanged, this,
            [this](const shell::company::RecordButtons& b) { goFaktura_->setEnabled(b.edit); });
}

void GoodsDocuments::setKind(Kind kind) {
    // The enum values 0 to 2 follow the order the tabs were added in; a changed index fires
    // currentChanged and so showItem.
    tabs_->setCurrentIndex(static_cast<int>(kind));
}

void GoodsDocuments::showItem(qint64 numer) {
    numer_ = numer;
    shell::registers::View v;
    v.indexName = QStringLiteral("main");
    // Start and end are both numer, so the range covers only that item's key.
    v.rangeStart = v.rangeEnd = {numer};
    v.filter = kindFilter(static_cast<Kind>(tabs_->currentIndex()));
    v.filtered = true;
    list_->setView(v);
}

void GoodsDocuments::GoFakturaClick() {
    engine::Table& line = list_->browse();
    if (line.isEmpty())
        return;
    const qint64 kodFaktury = line.fieldByName(QStringLiteral("KodFaktury")).asInteger();
    // A warehouse reference is turned into the warehouse document's Kod before its finder gets it,
    // while a sales reference is passed unchanged. The message shows when no finder is set or the
    // finder returns false.
    const bool warehouse = shell::company::isWarehouseReference(kodFaktury);
    const DocumentFinder& find = warehouse ? findWarehouseDocument_ : findSalesDocument_;
    if (!find || !find(warehouse ? shell::company::warehouseDocumentKod(kodFaktury) : kodFaktury))
        shell::showMessage(kNotFound);
}

}  // namespace catalogs::goods
