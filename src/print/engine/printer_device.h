#pragma once
// The printer as the engine needs it: its geometry and a print job of sheets drawn with a
// painter. The program uses the system's current printer (QtPrinterDevice); tests put a fake in.

#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace print {

// Sizes and offsets in printer dots.
struct PrinterGeometry {
    QSize resolution;       // dots per inch, x and y
    QSize paperSize;        // the whole sheet
    QSize printableSize;    // the area the printer can reach
    QPoint physicalOffset;  // top-left of the printable area on the sheet
};

// An error of the printer platform, in the platform's own words (e.g. "There is no default
// printer"); empty when the step worked.
using PrinterError = QString;

class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;

    virtual void setLandscape(bool landscape) = 0;
    virtual PrinterGeometry geometry() const = 0;

    // A job draws on its painter with the printable area's top-left corner at (0, 0), in dots.
    virtual PrinterError beginJob(const QString& title) = 0;
    virtual QPainter& painter() = 0;
    virtual PrinterError newSheet() = 0;
    virtual PrinterError endJob() = 0;
    // Drops a running job without printing what it holds.
    virtual void abortJob() = 0;
};

// The platform's messages the program answers with texts of its own.
inline const QString kNoDefaultPrinterError = QStringLiteral("There is no default printer");
inline const QString kPrinterNotSupportedError =
    QStringLiteral("Operation not supported on selected printer");

}  // namespace print
