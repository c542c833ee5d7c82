#pragma once
// What a document printout takes from the company besides the document: the invoice options
// with the page layout, the company data, the column layouts, the copies and the logo.

#include <QDate>
#include <QImage>

#include <exception>

#include "print/columns/column_layouts.h"
#include "sales/options/invoice_options.h"
#include "shell/companydata/company_info.h"

namespace print {
class TRyPrinter;
}

namespace print::documents {

struct PrintSetup {
    sales::InvoiceOptions options;
    shell::companydata::CompanyInfo company;
    columns::ColumnLayouts columns;
    int copies = 1;       // printed after the original
    QImage logo;          // null: none
    QDate duplicateDate;  // null: not a duplicate (sales documents only)
    int priceDecimals = 2;
};

// Draws `document` with the printout `Printout` (constructed from the printer, the set-up and
// the document); false when it could not be made, which leaves the document unprinted.
template <typename Printout, typename Document>
bool buildPrintout(TRyPrinter& printer, const PrintSetup& setup, const Document& document) {
    try {
        Printout(printer, setup, document).build();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace print::documents
