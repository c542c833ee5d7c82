#pragma once
// The cash book's and bank register's table objects in the open company: their lists and the
// documents paid by the current entry.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace cashbank {

class CashBankTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit CashBankTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    // The list fields of the entries (`DaneNabywcy`, `DispNumer` of the cash book or, with
    // `bank`, of the bank register) and of the documents an entry paid (`Dokument`, `DataDok`,
    // `DataPlatDok`), for the lists' own reading cursors too.
    void setUpEntryList(engine::Table& entries, bool bank);
    void setUpPaidDocuments(engine::Table& paid);

    engine::Table TableKasa{db_, QStringLiteral("kasabank")};
    engine::Table TablePlSpecK{db_, QStringLiteral("plspec")};
    engine::Table TableBank{db_, QStringLiteral("kasabank")};
    engine::Table TablePlSpecB{db_, QStringLiteral("plspec")};
    engine::Table TableKasaBankBis{db_, QStringLiteral("kasabank")};
    engine::Table TableKasaBankLook{db_, QStringLiteral("kasabank")};

  private:
    void computePaidDocument(engine::Table& t);

    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
    // Cursors of the calculated fields alone, so that computing a list's row never moves a
    // cursor that a window or an editor relies on.
    engine::Table fakturyCalc_{db_, QStringLiteral("faktury")};
    engine::Table zakupyCalc_{db_, QStringLiteral("zakupy")};
};

}  // namespace cashbank
