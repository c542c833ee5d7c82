#pragma once
// What the voucher and the report dialogs share: the program's printer and its set-up button,
// "&Pokaż" and "&Drukuj" that build a new document and preview or print it, "Zapisz PD&F" that
// writes it to a file instead (a document to send by e-mail; it is not printed), "&Anuluj" that
// also stops a dialog waiting after its preview, and the remembered page orientation. The
// dialog closes with kPrinted only when the document really printed: a printer error reaches
// the user through the error reporter and the dialog closes with kNotPrinted.

#include <QDialog>

#include <functional>
#include <memory>

#include "print/engine/print_geometry.h"

class QBoxLayout;
class QPushButton;
class QToolButton;

namespace platform {
class MachineSettings;
}

namespace print {
class PrinterDevice;
class TRyPrinter;
}  // namespace print

namespace print::cash {

// The program's pieces a print dialog works with; all must outlive the dialog.
struct PrintServices {
    PrinterDevice* printer = nullptr;
    platform::MachineSettings* machine = nullptr;
    // "Ustawienia drukarki"; the button is disabled without it.
    std::function<void(QWidget* parent)> printerSetup;
    // Receives the platform's text of a printer error.
    std::function<void(const QString& error)> reportPrinterError;
    // The file a document is written to as PDF; empty for none. Tests replace it.
    std::function<QString(QWidget* parent)> choosePdfFile;
    // The preview; tests replace it. Returns 1 when the user printed from it.
    std::function<int(TRyPrinter&, ContentExtent, std::function<void(const QString&)>, QWidget*)>
        preview;
};

class CashPrintDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kPrinted = 1;
    static constexpr int kNotPrinted = 2;

    QPushButton* showButton() const { return Pokaz; }
    QPushButton* printButton() const { return PrintBtn; }
    QPushButton* pdfButton() const { return PdfBtn; }
    QPushButton* cancelButton() const { return Anuluj; }
    QToolButton* printerSetupButton() const { return SpeedButton2; }

  public slots:
    void PokazClick();
    void PdfClick();
    void AnulujClick();

  protected:
    // `orientationValue`: the machine value remembering the orientation.
    CashPrintDialog(const PrintServices& services, QString orientationValue, QWidget* parent);

    // Adds the buttons row under the dialog's own controls.
    void addButtons(QBoxLayout* layout);

    bool landscape() const;
    const PrintServices& services() const { return services_; }

    // Before building; false stops with nothing stored (the dialog stays open).
    virtual bool canBuild() { return true; }
    // Draws the whole document on a begun engine; false when it cannot be made.
    virtual bool build(TRyPrinter& pr) = 0;
    virtual QString documentTitle() const = 0;
    virtual ContentExtent extent() const = 0;
    // The choices kept for next time, besides the orientation.
    virtual void storeChoices() {}

  private:
    // The whole document drawn on a new engine; none when it could not be made.
    std::unique_ptr<TRyPrinter> buildDocument();
    int run(bool preview);
    // The dialog closes with `result`, keeping its choices for next time.
    void finish(int result);

    PrintServices services_;
    QString orientationValue_;
    bool cancelRequested_ = false;

    QToolButton* SpeedButton2;
    QPushButton* Pokaz;
    QPushButton* PrintBtn;
    QPushButton* PdfBtn;
    QPushButton* Anuluj;
};

}  // namespace print::cash
