#include "shell/company/company_data.h"

#include <exception>
#include <utility>

#include "data/schema.h"
#include "data/settings_store.h"
#include "shell/company/price_decimals.h"
#include "shell/company/table_upgrades.h"

namespace shell::company {
namespace {

using engine::Table;

class Opening : public TableOpening {
  public:
    explicit Opening(QStringList& upgradeLog) : upgradeLog_(upgradeLog) {}

    void openUpgrading(Table& table) override {
        openWithUpgrades(table, [this, &table](int step) {
            log(table.tableName() + u' ' + QString::number(step));
        });
    }
    void openAfterParts(Table& table) override { waiting_ << &table; }
    void log(const QString& entry) override { upgradeLog_ << entry; }

    void openWaiting() {
        for (Table* t : std::as_const(waiting_))
            t->open();
    }

  private:
    QStringList& upgradeLog_;
    QList<Table*> waiting_;
};

}  // namespace

CompanyData::CompanyData(const QString& databasePath)
    : db_(databasePath), writer_(&db_, tableObjects()) {
    declareCompanyTable(TableOpcje, QStringLiteral("main"));
}

CompanyData::~CompanyData() {
    closeCompanyTables();
}

QList<Table*> CompanyData::tableObjects() {
    QList<Table*> all{&TableOpcje};
    for (const auto& part : parts_)
        all += part->tables();
    return all;
}

void CompanyData::checkStoredDefinitions() {
    // Every later read of a table leans on its definition, whichever part opens it or none.
    // A table that is missing altogether is the business of the part that opens it: the
    // stocktaking makes its sheet when it is first used.
    for (const engine::TableDef& def : data::companyTables()) {
        if (db_.tableExists(def.name))
            db_.tableDef(def.name);
    }
}

bool CompanyData::openCompanyTables() {
    upgradeLog_.clear();
    try {
        TableOpcje.open();
        data::SettingsStore options(TableOpcje);
        setPriceDecimals(readPriceDecimals(options));
        checkStoredDefinitions();
        // A rollback cancels the pending edits of whatever is open now.
        writer_.setTables(tableObjects());
        Opening opening(upgradeLog_);
        for (const auto& part : parts_)
            part->open(opening);
        opening.openWaiting();
        return true;
    } catch (const std::exception&) {
        closeCompanyTables();
        return false;
    }
}

void CompanyData::closeCompanyTables() {
    for (Table* t : tableObjects()) {
        try {
            t->close();
        } catch (...) {
            // Closing goes on with the next object.
        }
    }
}

}  // namespace shell::company
