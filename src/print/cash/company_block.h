#pragma once
// The seller's block at the top of the cash printouts, and the check that the seller's data were
// entered at all before anything is printed.

#include <QString>
#include <QStringList>

#include <functional>

#include "shell/companydata/company_info.h"

namespace print {
class TRyPrinter;
}
namespace shell::registers {
class Rights;
}

namespace print::cash {

enum class BlockKind { Voucher, Report };

struct CompanyBlock {
    QStringList nameLines;  // three, empty when missing; printed bold
    QStringList others;     // street, town, and the voucher's telephone, NIP, bank and account
};

CompanyBlock companyBlock(const shell::companydata::CompanyInfo& info, BlockKind kind);

// "NIP: " before a text that starts with two digits and has at least four characters; an empty
// text gives the label alone.
QString nipItem(const QString& taxNumber);

bool companyDataMissing(const shell::companydata::CompanyInfo& info, BlockKind kind);

// Draws the block from y 0 down, skipping blank items; returns the y under the last one.
int drawCompanyBlock(TRyPrinter& pr, const CompanyBlock& block);

// What the printouts need to let the user enter missing data: the right to change them, and the
// company data dialog, which answers true when it was closed with the data saved.
struct CompanyDataAccess {
    std::function<shell::companydata::CompanyInfo()> load;
    std::function<bool()> hasChangeRight;
    std::function<bool()> editCompanyData;
};

// The seller's data, asking for them while they are missing; false when the user cannot or
// does not enter them (the printout is then not made).
bool companyDataReady(const CompanyDataAccess& access, BlockKind kind,
                      shell::companydata::CompanyInfo& info);

inline const QString kVoucherNoCompanyData = QStringLiteral(
    "Nie można wydrukować dokumentu, gdyż dane firmy wystawiającej\rnie zostały jeszcze "
    "wpisane.");
inline const QString kReportNoCompanyData =
    QStringLiteral("Nie można wydrukować raportu, gdyż dane firmy\rnie zostały jeszcze wpisane.");
inline const QString kVoucherEnterCompanyData = QStringLiteral(
    "Dane firmy wystawiającej nie zostały jeszcze podane.\rMożesz wpisać je teraz lub anulować "
    "drukowanie.");
inline const QString kReportEnterCompanyData = QStringLiteral(
    "Dane firmy nie zostały jeszcze podane.\rMożesz wpisać je teraz lub anulować drukowanie.");

}  // namespace print::cash
