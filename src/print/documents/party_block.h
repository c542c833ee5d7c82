#pragma once
// The blocks of names and addresses on document printouts: the issuing company and a
// counterparty, each a line a row with the name lines bold and blank lines closed up.

#include <QString>
#include <QStringList>

#include "print/documents/document_sheet.h"

namespace shell::companydata {
struct CompanyInfo;
}

namespace print::documents {

struct PartyLines {
    QStringList name;     // three lines
    QStringList address;  // street; postcode and town
    QString taxNumber;
};

inline constexpr int kPartyLineRows = 7;

// The company's seven lines; with a header, the header takes the first of eight rows.
void printCompany(DocumentSheet& sheet, const Box& box, const shell::companydata::CompanyInfo& c,
                  const QString& header);

// A counterparty in rows of a seventh, below the header when there is one; the tax number in
// its place or in the last row.
void printParty(DocumentSheet& sheet, const Box& box, const QString& header,
                const PartyLines& party, bool taxAtBottom, int size);

}  // namespace print::documents
