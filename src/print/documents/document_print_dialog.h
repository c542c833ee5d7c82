#pragma once
// The print dialog a document printout opens with: the printer set-up, a preview, printing,
// writing a PDF file and cancelling. A document counts as printed only when its pages really
// went to the printer (directly or from the preview); then it is marked in its table inside a
// fail-safe transaction. Printer errors reach the user and leave the document unmarked.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "print/engine/ry_printer.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

namespace platform {
class MachineSettings;
}
namespace shell::company {
class CompanyData;
}
namespace shell::registers {
class Rights;
}
namespace shell::companydata {
struct CompanyInfo;
}

namespace print {
class QtPrinterDevice;
}

namespace print::documents {

// What the print dialogs need of the program around them.
struct PrintContext {
    shell::company::CompanyData* company = nullptr;
    platform::MachineSettings* machine = nullptr;  // null: orientation not kept
    shell::registers::Rights* rights = nullptr;    // null: every right
    // The company data dialog, focused on the name; true when the data were saved.
    std::function<bool()> editCompanyData;
    // Where printer and PDF errors go; null: the main window's printer messages.
    std::function<void(const QString&)> reportError;
    PrinterDevice* printer = nullptr;  // null: the system's current printer
    // The PDF file to write; empty: none. Null: asked with a file dialog.
    std::function<QString()> pdfPath;
};

inline const QString kPrintCaption = QStringLiteral("Drukowanie dokumentu");
inline const QString kNoSellerNoRightMessage = QStringLiteral(
    "Nie można wydrukować dokumentu, gdyż dane firmy wystawiającej\rnie zostały jeszcze wpisane.");
inline const QString kNoSellerQuestion = QStringLiteral(
    "Dane firmy wystawiającej nie zostały jeszcze podane.\rMożesz wpisać je teraz "
    "lub anulować drukowanie.");

// Asks for the company data while they are missing; false when printing is to stop.
bool ensureSellerData(const PrintContext& context, shell::companydata::CompanyInfo& company);

// Sets the text field `field` of record `kod` of `table` to "TAK" in a fail-safe transaction;
// false (after the user was told) when that could not be done.
bool markPrinted(shell::company::CompanyData& company, const QString& table, const QString& field,
                 qint64 kod);

class DocumentPrintDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Output { Preview, Print, Pdf };

    DocumentPrintDialog(PrintContext context, QString orientationKey, QWidget* parent = nullptr);
    ~DocumentPrintDialog() override;

    QLabel* LabelNumer = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* Pokaz = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* PdfBtn = nullptr;
    QPushButton* Anuluj = nullptr;
    QSpinBox* Kopie = nullptr;

    bool landscape() const { return landscape_; }
    void setLandscape(bool landscape);

    // Builds the printout and sends it where asked; the dialog's result follows.
    void PokazClick(Output output);

  protected:
    // Records the whole printout into `engine`; false when it was refused or failed.
    virtual bool build(TRyPrinter& engine) = 0;
    virtual ContentExtent contentExtent() const = 0;
    // Marks the document printed; false when it could not be.
    virtual bool markDocument() = 0;

    const PrintContext& context() const { return context_; }
    PrinterDevice& device();
    QVBoxLayout* optionsArea() const { return options_; }
    // Copies set for the document kind, as the copies box starts.
    void setCopies(int copies);
    int copies() const;

  private:
    void printerSetup();
    void storeOrientation();
    void reportError(const QString& text) const;

    PrintContext context_;
    QString orientationKey_;
    std::unique_ptr<QtPrinterDevice> systemPrinter_;
    bool landscape_ = false;
    bool cancelRequested_ = false;
    QVBoxLayout* options_ = nullptr;
};

}  // namespace print::documents
