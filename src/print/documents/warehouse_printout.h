#pragma once
// The printout of a warehouse document (WZ, PZ, RW, PW) on the page layout of the sales
// documents: issuer, counterparty, number block, field 1, the item table with values computed
// from the stored prices, the stored totals and the two signature captions.

#include <QList>
#include <QString>

#include <optional>

#include "print/documents/item_table.h"
#include "print/documents/party_block.h"
#include "print/documents/print_setup.h"
#include "print/engine/ry_printer.h"
#include "warehouse/documents/warehouse_document.h"

namespace print::documents {

struct WarehousePrintLine {
    QString symbol;
    QString name;
    QString group;
    QString barcode;
    QString remarks;
    QString classification;
    QString unit;
    int rateCode = 0;
    engine::Currency quantity;
    engine::Currency price;     // CenaJed: net or gross by the document's price basis
    engine::Currency discount;  // per cent
};

struct WarehousePrintDocument {
    warehouse::WarehouseHeader header;
    QList<WarehousePrintLine> lines;
    std::optional<PartyLines> counterparty;
};

QString warehouseTitle(const QString& kind);

// The item table's texts of line `index` (from 0).
RowValues warehouseRow(int index, const WarehousePrintLine& line, bool grossPriced,
                       int priceDecimals);

bool buildWarehousePrintout(TRyPrinter& printer, const PrintSetup& setup,
                            const WarehousePrintDocument& document);

}  // namespace print::documents
