#include "catalogs/goods/goods_documents.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "catalogs/goods/goods_tables.h"
#include "common/controls/grid_plus.h"
#include "common/dates.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_info.h"

namespace catalogs::goods {
namespace {

using shell::registers::Column;

// The ranges of the line references: sales documents below 100000000, warehouse issues up to
// 400000000, receipts up to 700000000.
QString kindFilter(GoodsDocuments::Kind kind) {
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
const QString kNotABill = QStringLiteral(
    "Znaleziono dokument, ale nie jest on zwykłym rachunkiem.\rFirma jest określona w opcjach "
    "jako wystawiająca tylko\rzwykłe rachunki. Aby dotrzeć do innych rodzajów dokumentów\rnależy "
    "zmienić opcję w oknie \"Dane firmy\".");

QString symbolOfVersion(engine::Database& db, qint64 kod) {
    engine::Table firmy(db, QStringLiteral("firmy"));
    firmy.setIndexName(QStringLiteral("mainkod"));
    firmy.open();
    return firmy.findKey({kod}) ? firmy.fieldByName(QStringLiteral("Symbol")).asString()
                                : QString();
}

}  // namespace

LineDocument findLineDocument(shell::company::CompanyData& company, qint64 kodFaktury) {
    using namespace shell::company;
    LineDocument d;
    d.warehouse = isWarehouseReference(kodFaktury);
    engine::Table doc(company.database(),
                      d.warehouse ? QStringLiteral("magazynowe") : QStringLiteral("faktury"));
    doc.setIndexName(QStringLiteral("main"));
    doc.open();
    if (!doc.findKey({d.warehouse ? warehouseDocumentKod(kodFaktury) : kodFaktury}))
        return d;
    d.found = true;
    d.kind = doc.fieldByName(QStringLiteral("RodzajDok")).asString();
    const QString numer = doc.fieldByName(QStringLiteral("Numer")).asString();
    if (d.warehouse) {
        d.title = warehouseFullNumer(d.kind, numer,
                                     doc.fieldByName(QStringLiteral("Sprzedaz")).asInteger());
        d.date = doc.fieldByName(QStringLiteral("DataWyst")).asDate();
        d.counterparty = symbolOfVersion(
            company.database(), doc.fieldByName(QStringLiteral("KontrahentKod")).asInteger());
    } else {
        d.date = doc.fieldByName(QStringLiteral("DataWyst")).asDate();
        d.title = salesFullNumer(d.kind, numer,
                                 doc.fieldByName(QStringLiteral("DataWyst")).asDateTime(), true);
        d.counterparty = symbolOfVersion(company.database(),
                                         doc.fieldByName(QStringLiteral("NabywcaKod")).asInteger());
    }
    return d;
}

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
    list_ = new shell::registers::RegisterList(
        tables.TableTowSpec,
        {Column{QStringLiteral("DataWyst"), QStringLiteral("Data"), 80, Qt::AlignLeft,
                [](engine::Table& t) {
                    return QVariant(
                        common::formatDate(t.fieldByName(QStringLiteral("DataWyst")).asDateTime()));
                }},
         Column{QStringLiteral("Dokument"), QStringLiteral("Dokument"), 160},
         Column{QStringLiteral("DaneKlienta"), QStringLiteral("Kontrahent"), 120}},
        grid_, this);
    goFaktura_ = new QPushButton(QStringLiteral("Znajdź dokument sprzedaży"), this);
    goFaktura_->setObjectName(QStringLiteral("GoFaktura"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    layout->addWidget(grid_, 1);
    layout->addWidget(goFaktura_, 0, Qt::AlignLeft);
    connect(tabs_, &QTabBar::currentChanged, this, [this] { showItem(numer_); });
    connect(goFaktura_, &QPushButton::clicked, this, &GoodsDocuments::GoFakturaClick);
    connect(list_, &shell::registers::RegisterList::buttonsChanged, this,
            [this](const shell::company::RecordButtons& b) { goFaktura_->setEnabled(b.edit); });
}

void GoodsDocuments::setKind(Kind kind) {
    tabs_->setCurrentIndex(static_cast<int>(kind));
}

void GoodsDocuments::showItem(qint64 numer) {
    numer_ = numer;
    shell::registers::View v;
    v.indexName = QStringLiteral("main");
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
    const bool found =
        shell::company::isWarehouseReference(kodFaktury) && findWarehouseDocument_
            ? findWarehouseDocument_(shell::company::warehouseDocumentKod(kodFaktury))
            : tellLineDocument(company_, kodFaktury);
    if (!found)
        shell::showMessage(kNotFound);
}

bool tellLineDocument(shell::company::CompanyData& company, qint64 kodFaktury) {
    const LineDocument d = findLineDocument(company, kodFaktury);
    if (!d.found)
        return false;
    if (!d.warehouse) {
        data::SettingsStore store(company.TableOpcje);
        shell::companydata::CompanyInfo seller;
        seller.load(store);
        if (seller.kind == shell::companydata::SellerKind::BillsOnly &&
            d.kind != QStringLiteral("R")) {
            shell::showMessage(kNotABill);
            return true;
        }
    }
    shell::showMessage(
        d.title + QStringLiteral("\rz dnia ") + common::formatDate(d.date) +
        (d.counterparty.isEmpty() ? QString() : QStringLiteral("\rKontrahent: ") + d.counterparty));
    return true;
}

}  // namespace catalogs::goods
