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

#include "print/documents/party_block.h"
#include "print/documents/print_setup.h"
#include "print/engine/ry_printer.h"
#include "sales/editor/sales_document.h"

namespace print::documents {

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

// The title printed before the number.
QString salesTitle(const QString& kind, int issueYear, const sales::InvoiceOptions& options);
// The company data are too incomplete to issue a document.
bool sellerMissing(const shell::companydata::CompanyInfo& company);
// The rate column's text of a stored rate code.
QString rateCodeText(int code);

// Records the whole printout; false when it could not be built.
bool buildSalesPrintout(TRyPrinter& printer, const PrintSetup& setup,
                        const SalesPrintDocument& document);

// The item table alone with one fixed row, to show a column layout.
bool buildSamplePrintout(TRyPrinter& printer, columns::LayoutKind kind,
                         const columns::ColumnLayout& layout, const sales::PageLayout& page);

}  // namespace print::documents
