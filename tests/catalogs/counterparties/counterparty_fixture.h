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
        return versionsOf(QStringLiteral("firmy"), numer,
                          {QStringLiteral("Symbol"), QStringLiteral("AUlica"),
                           QStringLiteral("AKod"), QStringLiteral("Tel1"), QStringLiteral("NIP")});
    }
};

}  // namespace counterpartytest
