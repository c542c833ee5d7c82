#pragma once
// The counterparties' table objects in the open company: the list's cursor with the texts it
// shows, and the second cursors for writing and for looking versions up.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::counterparties {

class CounterpartyTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit CounterpartyTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    engine::Table TableFirmy{db_, QStringLiteral("firmy")};
    engine::Table TableFirmyBis{db_, QStringLiteral("firmy")};
    engine::Table TableFirmyLook{db_, QStringLiteral("firmy")};
};

}  // namespace catalogs::counterparties
