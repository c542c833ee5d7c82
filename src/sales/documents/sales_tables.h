#pragma once
// The sales documents' table objects in the open company: the sales list with its numbers and
// balances, the lines and payments of the current document, and the second cursors.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/list_fields.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace sales {

class SalesTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit SalesTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    // The discount column (RabatC) of the lines, as the line editing shows it; empty until set.
    void setLineDiscountText(shell::company::LineDiscountText text) {
        lineDiscountText_ = std::move(text);
    }

    // The calculated and lookup fields of the sales list, the lines and the payments of a
    // document, for the cursors that read those lists (the table objects below have them).
    void setUpDocumentList(engine::Table& faktury);
    void setUpLineList(engine::Table& fspec);
    void setUpPaymentList(engine::Table& plspec);

    engine::Table TableFaktury{db_, QStringLiteral("faktury")};
    engine::Table TableFSpec{db_, QStringLiteral("fspec")};
    engine::Table TablePlSpec{db_, QStringLiteral("plspec")};
    engine::Table TableFakturyBis{db_, QStringLiteral("faktury")};
    engine::Table TableFakturyLook{db_, QStringLiteral("faktury")};
    // Not opened with the others: those who need it open it.
    engine::Table TableFakturyPomoc{db_, QStringLiteral("faktury")};
    engine::Table TableFSpecBis{db_, QStringLiteral("fspec")};

  private:
    void ensureBuyerIndex(shell::company::TableOpening& opening);

    shell::company::LineDiscountText lineDiscountText_;
    // Cursors of the lookups into the counterparties, goods and cash and bank entries.
    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
    engine::Table towaryLook_{db_, QStringLiteral("towary")};
    engine::Table kasaBankLook_{db_, QStringLiteral("kasabank")};
};

}  // namespace sales
