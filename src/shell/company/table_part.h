#pragma once
// A part of the program that brings its own table objects into the open company: the objects
// with their lookup and calculated fields, and how they open. The data module keeps the parts in
// the order they were added and opens them in that order, so that it knows the tables of no
// subsystem and does not grow when one is added.

#include <QList>
#include <QString>

namespace engine {
class Table;
}

namespace shell::company {

// What a part may do while the company opens.
class TableOpening {
  public:
    virtual ~TableOpening() = default;
    // Opens the object, first upgrading its stored table step by step when it has an older
    // layout (the steps are logged for upgradeLog()).
    virtual void openUpgrading(engine::Table& table) = 0;
    // Opens the object once every part has opened its own objects, in the order asked. For a
    // part's cursors on tables that another part owns: an open cursor would keep that part from
    // upgrading its table. Objects whose calculated fields search through such cursors wait too,
    // so that their first record is computed whole.
    virtual void openAfterParts(engine::Table& table) = 0;
    virtual void log(const QString& entry) = 0;  // e.g. "faktury fnab"
};

class TablePart {
  public:
    virtual ~TablePart() = default;
    // Opens the part's objects in their order; throws the engine's error.
    virtual void open(TableOpening& opening) = 0;
    // Every object of the part, its private cursors included: all of them close with the
    // company, and a rollback cancels their pending edits.
    virtual QList<engine::Table*> tables() = 0;
};

// The field list the program relies on and the object's default index.
void declareCompanyTable(engine::Table& t, const QString& index);

}  // namespace shell::company
