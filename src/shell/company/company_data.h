#pragma once
// The open company's data: its database, the settings object, the write helpers and the table
// objects that the parts of the program bring in. One CompanyData exists while a company is
// open; the main window owns it and hands it to the windows and rules that need it.
//
// Each part (counterparties, goods, sales documents, ...) keeps its own table objects, named
// as everywhere else in the program: TableFaktury is the sales list's cursor, ...Bis, ...Look
// and ...Pomoc objects are second cursors on the same table for searching, checking and writing
// without moving a list's cursor. The parts are added before the tables open, and are found by
// their type: company.part<CounterpartyTables>().TableFirmy.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/formats.h"
#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/data_changes.h"
#include "shell/company/table_part.h"
#include "shell/company/write_helpers.h"

namespace shell::company {

class CompanyData {
    // First, because every table object is built on it.
    engine::Database db_;

  public:
    // Opens the company database file (throws engine::Error(Io)); no table is opened yet.
    explicit CompanyData(const QString& databasePath);
    ~CompanyData();
    CompanyData(const CompanyData&) = delete;
    CompanyData& operator=(const CompanyData&) = delete;

    engine::Database& database() { return db_; }

    // Makes a part on this company (`Part(CompanyData&)`) and keeps it to the end; it opens
    // after the parts added before it. Parts are added before openCompanyTables, one of a type.
    template <class Part>
    Part& addPart() {
        if (findPart<Part>())
            throw std::logic_error(std::string("the company has a part ") + typeid(Part).name());
        auto made = std::make_unique<Part>(*this);
        Part& part = *made;
        parts_.push_back(std::move(made));
        return part;
    }
    template <class Part>
    Part* findPart() {
        for (const auto& p : parts_) {
            if (auto* found = dynamic_cast<Part*>(p.get()))
                return found;
        }
        return nullptr;
    }
    // A part the program cannot work without: throws std::logic_error when it was not added.
    template <class Part>
    Part& part() {
        if (Part* found = findPart<Part>())
            return *found;
        throw std::logic_error(std::string("the company has no part ") + typeid(Part).name());
    }

    // Opens the settings object, checks that the stored definition of every company table
    // reads, then opens the parts in their order, upgrading tables of older layouts on the way.
    // On any failure every object is closed again and the result is false.
    bool openCompanyTables();
    // Closes every object; one that fails to close does not keep the others open.
    void closeCompanyTables();
    // The upgrades the last openCompanyTables carried out, as "table step" ("firmy 1",
    // "faktury fnab"), in order.
    const QStringList& upgradeLog() const { return upgradeLog_; }

    // Every table object of the company database: the settings object, then the parts'.
    QList<engine::Table*> tableObjects();

    // Transactions and record probes on the company database.
    WriteHelper& writer() { return writer_; }
    // Announces every write of the company database when its transaction ends, so that open
    // lists read themselves again.
    const DataChanges& changes() const { return changes_; }

    // Decimals of goods and line prices (2, 3 or 4), from the goods options as the company opens.
    int priceDecimals() const { return priceDecimals_; }
    void setPriceDecimals(int decimals) { priceDecimals_ = common::validPriceDecimals(decimals); }

    // The settings store's object (data::SettingsStore).
    engine::Table TableOpcje{db_, QStringLiteral("opcjef")};

  private:
    void checkStoredDefinitions();

    std::vector<std::unique_ptr<TablePart>> parts_;
    QStringList upgradeLog_;
    int priceDecimals_ = common::kDefaultPriceDecimals;
    WriteHelper writer_;
    DataChanges changes_{db_};
};

}  // namespace shell::company
