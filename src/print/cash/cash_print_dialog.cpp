/*
 * Runs the print dialog shared by its subclasses. The constructor makes the buttons and sets the
 * printer's orientation from the remembered machine value. Pokaz and PrintBtn both run PokazClick,
 * which builds a fresh document through the subclass's build and previews or prints it. PdfClick
 * builds one and writes it to a chosen file. Every close through finish stores the orientation,
 * read back from the printer's paper size, and the subclass's choices. AnulujClick closes without
 * storing and sets a flag that run checks after processing events.
 */
#include "print/cash/cash_print_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <exception>

#include "platform/machine_settings.h"
#include "print/engine/printer_device.h"
#include "print/engine/ry_printer.h"

namespace print::cash {

namespace {

const QString kLandscape = QStringLiteral("Landscape");
const QString kPortrait = QStringLiteral("Portrait");

}  // namespace

CashPrintDialog::CashPrintDialog(const PrintServices& services, QString orientationValue,
                                 QWidget* parent)
    : QDialog(parent), services_(services), orientationValue_(std::move(orientationValue)) {
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Ustawienia drukarki"));
    // The setup button's handler calls printerSetup unchecked, so the button is enabled only when
    // that callback is set.
    SpeedButton2->setEnabled(static_cast<bool>(services_.printerSetup));
    Pokaz = new QPushButton(QStringLiteral("&Pokaż"), this);
    Pokaz->setObjectName(QStringLiteral("Pokaz"));
    PrintBtn = new QPushButton(QStringLiteral("&Drukuj"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setDefault(true);
    PdfBtn = new QPushButton(QStringLiteral("Zapisz PD&F"), this);
    PdfBtn->setObjectName(QStringLiteral("PdfBtn"));
    PdfBtn->setToolTip(QStringLiteral("Zapisz dokument jako PDF"));
    PdfBtn->setEnabled(static_cast<bool>(services_.choosePdfFile));
    Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    Anuluj->setObjectName(QStringLiteral("Anuluj"));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { services_.printerSetup(this); });
    connect(Pokaz, &QPushButton::clicked, this, &CashPrintDialog::PokazClick);
    // Both buttons share one slot, and PokazClick tells them apart through sender().
    connect(PrintBtn, &QPushButton::clicked, this, &CashPrintDialog::PokazClick);
    connect(PdfBtn, &QPushButton::clicked, this, &CashPrintDialog::PdfClick);
    connect(Anuluj, &QPushButton::clicked, this, &CashPrintDialog::AnulujClick);

    // An unreadable value reads as empty text, which means portrait.
    services_.printer->setLandscape(services_.machine->readValue(orientationValue_) == kLandscape);
}

void CashPrintDialog::addButtons(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addWidget(SpeedButton2);
    row->addStretch();
    row->addWidget(Pokaz);
    row->addWidget(PrintBtn);
    row->addWidget(PdfBtn);
    row->addWidget(Anuluj);
    layout->addLayout(row);
}

bool CashPrintDialog::landscape() const {
    // The orientation is read from the printer's paper size, so a change made in the printer
    // set-up counts. For example, 297 by 210 is landscape, while a square page is portrait.
    const QSize paper = services_.printer->geometry().paperSize;
    return paper.width() > paper.height();
}

void CashPrintDialog::AnulujClick() {
    // The flag stays set. A run still processing events after a preview then returns kNotPrinted,
    // and PokazClick returns before finish.
    cancelRequested_ = true;
    done(kNotPrinted);
}

void CashPrintDialog::PokazClick() {
    // Called directly rather than through a signal, sender() is null. pressed then differs from
    // PrintBtn, so the document is previewed.
    auto* pressed = qobject_cast<QPushButton*>(sender());
    if (pressed)
        pressed->setFocus();
    if (!canBuild())
        return;
    const int result = run(pressed != PrintBtn);
    if (cancelRequested_)
        return;
    finish(result);
}

void CashPrintDialog::PdfClick() {
    if (!canBuild())
        return;
    // The document is built before the file is chosen, so a document that cannot be made never
    // opens the file chooser.
    const std::unique_ptr<TRyPrinter> pr = buildDocument();
    if (!pr)
        return;
    const QString path = services_.choosePdfFile(this);
    if (path.isEmpty())
        return;
    const OutputResult written = pr->writePdf(path);
    if (!written.ok) {
        services_.reportPrinterError(written.error);
        return;
    }
    finish(kNotPrinted);
}

void CashPrintDialog::finish(int result) {
    // done sets the result and hides the dialog. The printer and the subclass's controls are still
    // there for the orientation and choices stored next.
    done(result);
    services_.machine->writeValue(orientationValue_, landscape() ? kLandscape : kPortrait);
    storeChoices();
}

std::unique_ptr<TRyPrinter> CashPrintDialog::buildDocument() {
    std::unique_ptr<TRyPrinter> pr;
    try {
        // Every way out of the try restores the cursor: after build returns, or in the catch when
        // the engine, beginDocument or build throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pr = std::make_unique<TRyPrinter>(*services_.printer, landscape());
        pr->beginDocument(documentTitle());
        const bool built = build(*pr);
        QApplication::restoreOverrideCursor();
        if (!built)
            return nullptr;
    } catch (const std::exception&) {
        // A document that could not be made is not printed, and nothing more is said.
        QApplication::restoreOverrideCursor();
        return nullptr;
    }
    return pr;
}

int CashPrintDialog::run(bool preview) {
    const std::unique_ptr<TRyPrinter> pr = buildDocument();
    if (!pr)
        return kNotPrinted;
    if (preview) {
        hide();
        // The dialog hides while the preview runs. Only kPrinted (1) from the preview counts as
        // printed.
        const int shown =
            services_.preview(*pr, extent(), services_.reportPrinterError, parentWidget());
        if (shown != kPrinted)
            return kNotPrinted;
        // Pending events run first, so an Anuluj click waiting in the queue sets cancelRequested_
        // before the result is settled.
        QApplication::processEvents();
        return cancelRequested_ ? kNotPrinted : kPrinted;
    }
    // The same check applies before printing, so a queued cancel stops the print from starting.
    QApplication::processEvents();
    if (cancelRequested_)
        return kNotPrinted;
    const OutputResult printed = pr->printDocument(0, extent());
    if (!printed.ok) {
        services_.reportPrinterError(printed.error);
        return kNotPrinted;
    }
    return kPrinted;
}

}  // namespace print::cash
