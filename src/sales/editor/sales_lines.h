#pragma once
// The lines of a sales document in the database. Every line written refers to a private
// snapshot of its goods, so that an issued document keeps printing the symbol, name, unit and
// classification it was issued with whatever later happens to the catalog; and every line
// leaves an entry in the goods' sales history.

#include <QDate>
#include <QList>

#include "sales/lines/document_line.h"

namespace shell::company {
class CompanyData;
}

namespace sales {

// What every line of one document is written with.
struct SalesLineTarget {
    qint64 documentKod = 0;
    QDate dataWyst;
    qint64 buyerKod = 0;  // the buyer's version, for the sales history
    PriceMode mode = PriceMode::Net;
};

// Writes `lines` as lines 1, 2, ... inside the caller's transaction.
void writeLines(shell::company::CompanyData& company, const SalesLineTarget& target,
                const QList<DocumentLine>& lines);

// Deletes the lines of the document `kod` and their sales history; `payments` also its payment
// records (a new document's code may still be named by those of a deleted one).
void removeLines(shell::company::CompanyData& company, qint64 kod, bool payments);

// The lines of the stored document `kod` in `Lp` order, priced in `mode`, with the goods data
// of their snapshots.
QList<DocumentLine> readLines(shell::company::CompanyData& company, qint64 kod, PriceMode mode,
                              bool bill);

}  // namespace sales
