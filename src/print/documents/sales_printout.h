#pragma once
// The printout of a sales document (invoice, bill, receipt, pro-forma, order) recorded into a
// print engine, from the document as read and the company's options. Draws only; reading the
// document and marking it printed are the caller's.

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "print/columns/column_layouts.h"
#include "print/engine/ry_printer.h"
#include "sales/editor/sales_document.h"
#include "sales/options/invoice_options.h"
#include "shell/companydata/company_info.h"

namespace print::documents {

struct PartyLines {
    QStringList name;     // three lines
    QStringList address;  // street; postcode and town
    QString taxNumber;
};

struct SalesPrintLine {
    sales::DocumentLine line;
    QString group;
    QString barcode;
    QString remarks;
};

struct SalesPrintDocument {
    sales::SalesHeader header;
    QList<SalesPrintLine> lines;
    std::optional<PartyLines> buyer;
    std::optional<PartyLines> recipient;
    shell::companydata::BankAccount bank;
};

struct SalesPrintSetup {
    sales::InvoiceOptions options;
    shell::companydata::CompanyInfo company;
    columns::ColumnLayouts columns;
    int copies = 1;       // printed after the original
    QImage logo;          // null: none
    QDate duplicateDate;  // null: not a duplicate
    int priceDecimals = 2;
};

// The title printed before the number.
QString salesTitle(const QString& kind, int issueYear, const sales::InvoiceOptions& options);
// The company data are too incomplete to issue a document.
bool sellerMissing(const shell::companydata::CompanyInfo& company);
// The rate column's text of a stored rate code.
QString rateCodeText(int code);

// Records the whole printout; false when it could not be built.
bool buildSalesPrintout(TRyPrinter& printer, const SalesPrintSetup& setup,
                        const SalesPrintDocument& document);

// The item table alone with one fixed row, to show a column layout.
bool buildSamplePrintout(TRyPrinter& printer, columns::LayoutKind kind,
                         const columns::ColumnLayout& layout, const sales::PageLayout& page);

}  // namespace print::documents
