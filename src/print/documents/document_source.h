#pragma once
// Reading what the document printouts print from the open company: the company's options,
// the counterparties of a document and the catalog data of its goods.

#include <QImage>
#include <QString>

#include <optional>

#include "print/documents/sales_printout.h"
#include "print/documents/warehouse_printout.h"

namespace engine {
class Database;
}
namespace shell::company {
class CompanyData;
}

namespace print::documents {

// The name, address and tax number of counterparty version `kod`; nothing when it is not there.
std::optional<PartyLines> readParty(engine::Database& db, qint64 kod);

// What a printout shows of goods version `kod` beyond the document line.
struct GoodsExtras {
    QString symbol;
    QString name;
    QString classification;
    QString unit;
    QString group;
    QString barcode;
    QString remarks;
};
GoodsExtras readGoodsExtras(engine::Database& db, qint64 kod);

// The stored logo; a null image when there is none or it is not a picture.
QImage readLogoImage(shell::company::CompanyData& company);

// The options, company data, column layouts and copies a sales printout of `kind` uses.
PrintSetup readPrintSetup(shell::company::CompanyData& company, const QString& kind);
// The document `kod` with its lines and counterparties; nothing when it is not there.
std::optional<SalesPrintDocument> readSalesDocument(shell::company::CompanyData& company,
                                                    qint64 kod);

// The warehouse document `kod` with its lines in order and its counterparty.
std::optional<WarehousePrintDocument> readWarehouseDocument(shell::company::CompanyData& company,
                                                            qint64 kod);

}  // namespace print::documents
