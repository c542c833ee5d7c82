/*
 * Implements the document print dialog and two helpers it shares with printouts. ensureSellerData
 * keeps asking for the seller's data until they exist or the user gives up, and markPrinted writes
 * "TAK" into a document's field inside a write transaction. The dialog uses the context's printer
 * or, when there is none, a QtPrinterDevice of its own. It restores the stored orientation and, in
 * PokazClick, builds the printout through the subclass's build before sending it to the printer,
 * the preview or a PDF file. markDocument runs only when pages really printed, and the dialog
 * closes with 1 on success and 2 on failure or cancel.
 */
#include "print/documents/document_print_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/settings_store.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "platform/machine_settings.h"
#include "print/documents/sales_printout.h"
#include "print/engine/qt_printer_device.h"
#include "print/engine/ry_preview_frm.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "shell/companydata/company_info.h"
#include "shell/mainwindow/error_handler.h"
#include "shell/registers/rights.h"

namespace print::documents {

namespace {

const QString kLandscape = QStringLiteral("Landscape");
const QString kPortrait = QStringLiteral("Portrait");

}  // namespace

bool ensureSellerData(const PrintContext& context, shell::companydata::CompanyInfo& company) {
    // The check repeats after each edit, because saved company data can still lack the seller.
    while (sellerMissing(company)) {
        // A null rights object grants every right; without the option-change right the user is
        // only told, since the data cannot be entered.
        if (context.rights && !context.rights->hasRight(QStringLiteral("Zmiana_opcji"))) {
            shell::showMessage(kNoSellerNoRightMessage);
            return false;
        }
        if (shell::messages().askCustom(kNoSellerQuestion, QString(), QStringLiteral("Wpisz"),
                                        QStringLiteral("Anuluj")) != shell::Answer::Ok)
            return false;
        // A missing callback or a company dialog closed without saving stops printing.
        if (!context.editCompanyData || !context.editCompanyData())
            return false;
        // Reloads from the options table so that the next sellerMissing check sees what was just
        // saved.
        data::SettingsStore store(context.company->TableOpcje);
        company.load(store);
    }
    return true;
}

bool markPrinted(shell::company::CompanyData& company, const QString& table, const QString& field,
                 qint64 kod) {
    engine::Table record(company.database(), table);
    record.setIndexName(QStringLiteral("main"));
    record.open();
    shell::company::WriteHelper helper(&company.database(), {&record});
    // When the write cannot begin, false comes back without a rollback.
    if (!helper.beginWrite(true))
        return false;
    try {
        // A vanished record throws, so it takes the same rollback and message path as a database
        // error.
        if (!record.findKey({kod}))
            throw std::runtime_error("the printed document has gone");
        record.edit();
        record.fieldByName(field).setString(QStringLiteral("TAK"));
        record.post();
        helper.commitWrite();
        return true;
    } catch (const std::exception&) {
        helper.rollbackWrite();
        shell::company::showUnexpectedDbError();
        return false;
    }
}

DocumentPrintDialog::DocumentPrintDialog(PrintContext context, QString orientationKey,
                                         QWidget* parent)
    : QDialog(parent), context_(std::move(context)), orientationKey_(std::move(orientationKey)) {
    setWindowTitle(kPrintCaption);
    auto* layout = new QVBoxLayout(this);
    LabelNumer = new QLabel(this);
    LabelNumer->setObjectName(QStringLiteral("LabelNumer"));
    layout->addWidget(LabelNumer);
    options_ = new QVBoxLayout;
    layout->addLayout(options_);

    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(QStringLiteral("Liczba kopii:"), this));
    Kopie = new QSpinBox(this);
    Kopie->setObjectName(QStringLiteral("Kopie"));
    // The copies box takes 0 to 99.
    Kopie->setRange(0, 99);
    copiesRow->addWidget(Kopie);
    copiesRow->addStretch();
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Ustawienia drukarki"));
    SpeedButton2->setToolTip(SpeedButton2->text());
    copiesRow->addWidget(SpeedButton2);
    layout->addLayout(copiesRow);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    Pokaz = button("Pokaz", QStringLiteral("&Pokaż"));
    PrintBtn = button("PrintBtn", QStringLiteral("&Drukuj"));
    PdfBtn = button("PdfBtn", QStringLiteral("Zapisz do pliku P&DF"));
    Anuluj = button("Anuluj", QStringLiteral("&Anuluj"));
    PrintBtn->setDefault(true);
    layout->addLayout(buttons);

    // All three output buttons go through PokazClick; only the Output differs.
    connect(Pokaz, &QPushButton::clicked, this, [this] { PokazClick(Output::Preview); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PokazClick(Output::Print); });
    connect(PdfBtn, &QPushButton::clicked, this, [this] { PokazClick(Output::Pdf); });
    // The flag lets a PokazClick that is pumping events notice the cancel and close with 2 instead
    // of sending output.
    connect(Anuluj, &QPushButton::clicked, this, [this] {
        cancelRequested_ = true;
        reject();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, &DocumentPrintDialog::printerSetup);

    // Exactly one of context_.printer and systemPrinter_ is set after this, which device() relies
    // on.
    if (!context_.printer)
        systemPrinter_ = std::make_unique<QtPrinterDevice>();
    const QString stored =
        context_.machine ? context_.machine->readValue(orientationKey_) : QString();
    // Any stored value other than "Landscape", including none or missing machine settings, gives
    // portrait.
    setLandscape(stored == kLandscape);
}

DocumentPrintDialog::~DocumentPrintDialog() = default;

PrinterDevice& DocumentPrintDialog::device() {
    return context_.printer ? *context_.printer : *systemPrinter_;
}

void DocumentPrintDialog::setLandscape(bool landscape) {
    landscape_ = landscape;
    // Keeps the flag given to each new TRyPrinter and the device's own orientation in step.
    device().setLandscape(landscape);
}

void DocumentPrintDialog::setCopies(int copies) {
    Kopie->setValue(copies);
}

int DocumentPrintDialog::copies() const {
    return Kopie->value();
}

void DocumentPrintDialog::printerSetup() {
    // With a printer supplied by the context the set-up button does nothing.
    if (!systemPrinter_)
        return;
    QPageSetupDialog dialog(&systemPrinter_->printer(), this);
    // The page set-up dialog changes the printer itself; only an accepted dialog reads the
    // orientation back, so the next engine and the stored value match it.
    if (dialog.exec() == QDialog::Accepted)
        landscape_ = systemPrinter_->printer().pageLayout().orientation() == QPageLayout::Landscape;
}

void DocumentPrintDialog::storeOrientation() {
    if (context_.machine)
        context_.machine->writeValue(orientationKey_, landscape_ ? kLandscape : kPortrait);
}

void DocumentPrintDialog::reportError(const QString& text) const {
    if (context_.reportError)
        context_.reportError(text);
    else
        shell::handleUncaughtError(text);
}

void DocumentPrintDialog::PokazClick(Output output) {
    // Clears a cancel left over from an earlier attempt so it cannot abort this one.
    cancelRequested_ = false;
    if (QWidget* pressed = output == Output::Preview ? Pokaz
                           : output == Output::Print ? PrintBtn
                                                     : PdfBtn)
        pressed->setFocus();
    // Each attempt builds a fresh engine with the current orientation.
    auto engine = std::make_unique<TRyPrinter>(device(), landscape_);
    bool built = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An exception from build counts as a refusal, and the catch also guarantees the wait
        // cursor is restored.
        try {
            built = build(*engine);
        } catch (const std::exception&) {
            built = false;
        }
        QApplication::restoreOverrideCursor();
    }
    if (!built) {
        done(2);
        return;
    }
    // Runs queued events such as an Anuluj click made during the build; a cancel then closes with
    // 2 before anything is output.
    QApplication::processEvents();
    if (cancelRequested_) {
        done(2);
        return;
    }
    bool printed = false;
    int result = 1;
    switch (output) {
        case Output::Print: {
            const OutputResult r = engine->printDocument(0, contentExtent());
            printed = r.ok;
            if (!r.ok) {
                reportError(r.error);
                result = 2;
            }
            break;
        }
        case Output::Preview: {
            // The dialog is hidden while the preview runs; only printing from the preview counts
            // as printed, and preview errors go through reportError.
            hide();
            try {
                printed = TRyPreviewFrm::preview(*engine, contentExtent(),
                                                 [this](const QString& e) { reportError(e); }) ==
                          TRyPreviewFrm::kPrinted;
                result = printed ? 1 : 2;
            } catch (const std::exception&) {
                // A failing preview brings the dialog back and keeps the orientation, but leaves
                // it open with nothing marked.
                show();
                storeOrientation();
                return;
            }
            break;
        }
        case Output::Pdf: {
            // The context's callback wins; otherwise a save dialog titled with the button text
            // without its '&' asks for the file.
            const QString path = context_.pdfPath ? context_.pdfPath()
                                                  : QFileDialog::getSaveFileName(
                                                        this, PdfBtn->text().remove(u'&'),
                                                        QString(), QStringLiteral("PDF (*.pdf)"));
            // An empty path, from a cancelled dialog or the callback, writes nothing and leaves
            // the dialog open.
            if (path.isEmpty())
                return;
            const OutputResult r = engine->writePdf(path);
            if (!r.ok)
                reportError(r.error);
            // A file is no printed copy: the document stays as it was.
            result = r.ok ? 1 : 2;
            break;
        }
    }
    engine.reset();
    // When marking fails, the dialog stays open, without storing the orientation or closing.
    if (printed && !markDocument())
        return;
    // The orientation is kept after every finished output, then the dialog closes with the result.
    storeOrientation();
    done(result);
}

}  // namespace print::documents
