/*
 * Gives a table object the field list and index the program expects, and throws logic_error when
 * its name is not a known company table.
 */
#include "shell/company/table_part.h"

#include <stdexcept>

#include "data/schema.h"
#include "engine/table.h"

namespace shell::company {

void declareCompanyTable(engine::Table& t, const QString& index) {
    const engine::TableDef* def = data::companyTable(t.tableName());
    if (!def)
        throw std::logic_error("no company table " + t.tableName().toStdString());
    t.setDeclaredFields(def->fields);
    t.setIndexName(index);
}

}  // namespace shell::company
