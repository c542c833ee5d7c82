#pragma once
// A company database with its tables open and a logged-in user, for the counterparty tests.

#include "catalogs/counterparties/counterparty_tables.h"
#include "support/session_fixture.h"

namespace counterpartytest {

class CounterpartyTest
    : public sessiontest::CompanySessionTest<catalogs::counterparties::CounterpartyTables> {
  protected:
    // Every version of a counterparty number, in the order they were written.
    QList<QVariantMap> versions(qint64 numer) {
        engine::Table t(company_->database(), QStringLiteral("firmy"));
        t.open();
        t.setIndexName(QStringLiteral("mainkod"));
        QList<QVariantMap> out;
        for (t.first(); !t.isEmpty(); t.next()) {
            if (t.fieldByName(QStringLiteral("Numer")).asInteger() == numer)
                out << QVariantMap{
                    {"Kod", qlonglong(t.fieldByName(QStringLiteral("Kod")).asInteger())},
                    {"Last", t.fieldByName(QStringLiteral("Last")).asBoolean()},
                    {"Symbol", t.fieldByName(QStringLiteral("Symbol")).asString()},
                    {"AUlica", t.fieldByName(QStringLiteral("AUlica")).asString()},
                    {"AKod", t.fieldByName(QStringLiteral("AKod")).asString()},
                    {"Tel1", t.fieldByName(QStringLiteral("Tel1")).asString()},
                    {"NIP", t.fieldByName(QStringLiteral("NIP")).asString()},
                };
            if (t.eof() || !t.hasNeighbour(true))
                break;
        }
        return out;
    }
};

}  // namespace counterpartytest
