#pragma once
// The warehouse's table objects in the open company: the warehouse documents with their lines,
// the stock, the purchase lots and the stocktaking sheet.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/list_fields.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace warehouse {

class WarehouseTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit WarehouseTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    // The calculated and lookup fields of a cursor on the documents ("DispNumer", "FullNumer",
    // "DaneNabywcy") and of one on their lines (goods lookups and line values), for the reading
    // cursors of lists.
    void setUpDocumentList(engine::Table& magazynowe);
    void setUpLineList(engine::Table& magspec);

    // The discount column (RabatC) of the lines, as the line editing shows it; empty until set.
    void setLineDiscountText(shell::company::LineDiscountText text) {
        lineDiscountText_ = std::move(text);
    }

    engine::Table TableMagazynowe{db_, QStringLiteral("magazynowe")};
    engine::Table TableMagazynoweSpec{db_, QStringLiteral("magspec")};
    engine::Table TableMagazynoweBis{db_, QStringLiteral("magazynowe")};
    engine::Table TableMagazynoweLook{db_, QStringLiteral("magazynowe")};
    engine::Table TableMagazynoweSpecBis{db_, QStringLiteral("magspec")};
    engine::Table TableStany{db_, QStringLiteral("stany")};
    engine::Table TableStanyLook{db_, QStringLiteral("stany")};
    engine::Table TablePartie{db_, QStringLiteral("partie")};
    engine::Table TablePartieSpec{db_, QStringLiteral("partspec")};
    // Recreated by the stocktaking, which opens it itself.
    engine::Table TableRemanent{db_, QStringLiteral("remanent")};

  private:
    shell::company::LineDiscountText lineDiscountText_;
    // Cursors of the lookups into the counterparties and goods.
    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
    engine::Table towaryLook_{db_, QStringLiteral("towary")};
};

}  // namespace warehouse
