#pragma once
// A company with the goods' tables open and a logged-in user, for the tests of the groups,
// margins and VAT rates.

#include "catalogs/goods/goods_tables.h"
#include "support/session_fixture.h"

namespace dictionarytest {

class DictionaryTest : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables> {
  protected:
    catalogs::goods::GoodsTables& goods() { return company_->part<catalogs::goods::GoodsTables>(); }
    const catalogs::goods::PriceCatalog& prices() { return goods().prices(); }

    // One field of every record of a table, in the order they were written.
    QStringList stored(const QString& table, const QString& field) {
        engine::Table t(company_->database(), table);
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(field).asString();
        return out;
    }
};

}  // namespace dictionarytest
