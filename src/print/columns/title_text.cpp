#include "print/columns/title_text.h"

#include <QStringList>

namespace print::columns {

QString titleFromEditor(const QString& text) {
    QStringList lines = text.split(u'\n').mid(0, 2);
    for (QString& line : lines)
        line.remove(u'\r');
    QString title = lines.join(QStringLiteral("\r\n"));
    title.truncate(kMaxTitleLength);
    if (title.endsWith(u'\r'))
        title.chop(1);
    return title;
}

QString editorTextFromTitle(const QString& title) {
    QString text = title;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace print::columns
