#pragma once
// The lines of a warehouse document in the database: written in the order of the editor's line
// table (a renamed line first gets a goods version of its own, so that the document keeps the
// name the user gave it), each with its entry in the goods' document index; and read back into
// a line table, priced as the document is.

#include <QDate>
#include <QList>

#include "sales/lines/document_line.h"

namespace shell::company {
class CompanyData;
}
namespace engine {
class Table;
}

namespace warehouse {

// What every line of one document is written with.
struct LineTarget {
    qint64 documentKod = 0;
    QString kind;
    QDate dataWyst;
    qint64 counterpartyKod = 0;  // the version of the counterparty, for the document index
    sales::PriceMode mode = sales::PriceMode::Net;
    // The lines are the stored document's own, so a private version they refer to is theirs to
    // rename; a new document (a duplicate, say) makes private versions of its own.
    bool ownLines = false;
};

// Writes `lines` as lines 1, 2, ... of the document inside the caller's transaction. A line
// whose name the user changed refers to a private goods version afterwards (written here).
void writeLines(shell::company::CompanyData& company, const LineTarget& target,
                const QList<sales::DocumentLine>& lines);

// The version a renamed line refers to: its own private version renamed (when `own`), or a new
// private version of the goods it was taken from (`towary` is an open cursor, on any index).
// Returns that version's Kod.
qint64 privateGoodsVersion(engine::Table& towary, const sales::DocumentLine& line, bool own);

// The lines of the stored document `kod` in `Lp` order, priced in `mode`: the goods data of
// the version each line was written with, its rate, quantity, discount and prices as stored.
// A line whose version is private counts as renamed.
QList<sales::DocumentLine> readLines(shell::company::CompanyData& company, qint64 kod,
                                     sales::PriceMode mode);

}  // namespace warehouse
