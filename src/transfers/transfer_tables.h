#pragma once
// The transfers' table objects in the open company: the transfer register and the payers.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace transfers {

class TransferTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit TransferTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    engine::Table TablePrzelewy{db_, QStringLiteral("przelewy")};
    engine::Table TablePrzelewyBis{db_, QStringLiteral("przelewy")};
    engine::Table TablePrzelewyLook{db_, QStringLiteral("przelewy")};
    engine::Table TablePlatnicy{db_, QStringLiteral("platnicy")};
    engine::Table TablePlatnicyBis{db_, QStringLiteral("platnicy")};

  private:
    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
};

}  // namespace transfers
