// Writing a recorded document to PDF: each page replayed at the writer's resolution, the text as
// text so that it can be selected and searched.

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "print/engine/ry_printer.h"

namespace print {

OutputResult TRyPrinter::writePdf(QIODevice& device) {
    finishDocument();
    QPdfWriter writer(&device);
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("Rolvan M"));
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return OutputResult::failure(kPdfWriteFailed);
    const QRectF sheet(0, 0, writer.width(), writer.height());
    for (int page = 1; page <= pageCount(); ++page) {
        if (page > 1 && !writer.newPage()) {
            painter.end();
            return OutputResult::failure(kPdfWriteFailed);
        }
        replay(page, painter, sheet);
    }
    if (!painter.end())
        return OutputResult::failure(kPdfWriteFailed);
    return {};
}

OutputResult TRyPrinter::writePdf(const QString& path) {
    // Through a save file: a full disk or an unwritable folder leaves no half-written file, and
    // the old file of that name stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return OutputResult::failure(kPdfWriteFailed);
    const OutputResult written = writePdf(static_cast<QIODevice&>(file));
    if (!written.ok) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return OutputResult::failure(kPdfWriteFailed);
    return {};
}

}  // namespace print
