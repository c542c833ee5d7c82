/*
 * Builds the print dialog of a sales document on DocumentPrintDialog. The constructor adds a
 * duplicate checkbox, a date field and a calendar button. initialise reads the document and its
 * print set-up and must succeed before the dialog is shown. build turns the dialog's choices into
 * a copy of the set-up and draws the printout, and markDocument flags the document as printed. A
 * separate function previews a one-row sample table for a column layout.
 */
#include "print/documents/sales_print_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/clock.h"
#include "data/settings_store.h"
#include "print/documents/document_sheet.h"
#include "print/documents/document_source.h"
#include "print/engine/qt_printer_device.h"
#include "print/engine/ry_preview_frm.h"
#include "shell/company/company_data.h"
#include "shell/mainwindow/error_handler.h"
#include "shell/registers/date_field.h"

namespace print::documents {

// The date starts at today and stays disabled until the duplicate box is ticked; the toggle
// handler enables or disables the field and its button together.
TDrukS::TDrukS(PrintContext context, QWidget* parent)
    : DocumentPrintDialog(std::move(context), QStringLiteral("OrientacjaFaktury"), parent) {
    auto* row = new QHBoxLayout;
    Duplikat = new QCheckBox(QStringLiteral("Drukuj jako duplikat wystawiony dnia"), this);
    Duplikat->setObjectName(QStringLiteral("Duplikat"));
    DataOd = new shell::registers::DateField(this);
    DataOd->setObjectName(QStringLiteral("DataOd"));
    DataOd->setRefusal(QStringLiteral("Wpisz lub wybierz poprawną datę."));
    DataOdB = new QToolButton(this);
    DataOdB->setObjectName(QStringLiteral("DataOdB"));
    DataOdB->setText(QStringLiteral("..."));
    DataOdB->setToolTip(QStringLiteral("Wybierz datę z kalendarza"));
    row->addWidget(Duplikat);
    row->addWidget(DataOd);
    row->addWidget(DataOdB);
    optionsArea()->addLayout(row);
    DataOd->setDate(common::today());
    DataOd->setEnabled(false);
    DataOdB->setEnabled(false);
    connect(Duplikat, &QCheckBox::toggled, this, [this](bool on) {
        DataOd->setEnabled(on);
        DataOdB->setEnabled(on);
    });
    connect(DataOdB, &QToolButton::clicked, this, [this] { DataOd->chooseFromCalendar(DataOdB); });
}

// When the document is missing, nothing else is read. Otherwise the options are read for the
// document's kind, the copy count comes from them, and the label shows the title followed by the
// number.
bool TDrukS::initialise(qint64 kod) {
    document_ = readSalesDocument(*context().company, kod);
    if (!document_)
        return false;
    const sales::SalesHeader& h = document_->header;
    setup_ = readPrintSetup(*context().company, h.rodzajDok);
    setCopies(setup_.copies);
    LabelNumer->setText(salesTitle(h.rodzajDok, h.dataWyst.year(), setup_.options) + h.numer);
    return true;
}

// Works on a copy, so the copies and duplicate date chosen for one build never change setup_ for
// the next. A ticked duplicate box with an invalid date returns false and nothing is drawn.
bool TDrukS::build(TRyPrinter& engine) {
    if (!document_ || !ensureSellerData(context(), setup_.company))
        return false;
    PrintSetup setup = setup_;
    setup.copies = copies();
    setup.duplicateDate = Duplikat->isChecked() ? DataOd->date() : QDate();
    if (Duplikat->isChecked() && !setup.duplicateDate.isValid())
        return false;
    return buildSalesPrintout(engine, setup, *document_);
}

ContentExtent TDrukS::contentExtent() const {
    return LayoutValues::forPage(landscape()).extent;
}

// Requires document_ to be set, as after a successful initialise.
bool TDrukS::markDocument() {
    return markPrinted(*context().company, QStringLiteral("faktury"), QStringLiteral("Drukowana"),
                       document_->header.kod);
}

// True only when the dialog ends with result 1.
bool printSalesDocument(const PrintContext& context, qint64 kod, QWidget* parent) {
    TDrukS dialog(context, parent);
    if (!dialog.initialise(kod))
        return false;
    return dialog.exec() == 1;
}

// The sample uses the page layout from the company's stored invoice options and is previewed at
// the portrait extent; when the sample cannot be built, no preview opens.
void previewSalesSample(shell::company::CompanyData& company, columns::LayoutKind kind,
                        const columns::ColumnLayout& layout) {
    data::SettingsStore store(company.TableOpcje);
    const sales::InvoiceOptions options = sales::InvoiceOptions::load(store);
    QtPrinterDevice printer;
    TRyPrinter engine(printer, false);
    if (!buildSamplePrintout(engine, kind, layout, options.layout))
        return;
    TRyPreviewFrm::preview(engine, LayoutValues::forPage(false).extent, shell::handleUncaughtError);
}

}  // namespace print::documents
