#pragma once
// Where a document or a page picture is saved: the file the user names.

#include <QString>

class QWidget;

namespace print {

inline const QString kPdfFilter = QStringLiteral("Pliki PDF (*.pdf)");

// Asks for the name of a file to write, with `filter` and `defaultSuffix`; empty when the user
// named none.
QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix);

}  // namespace print
