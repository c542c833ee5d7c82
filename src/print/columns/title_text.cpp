#include "print/columns/title_text.h"

#include <QStringList>

namespace print::columns {

QString titleFromEditor(const QString& text) {
    QStringList lines = text.split(u'\n').mid(0, 2);
    for (QString& line : lines)
        line.remove(u'\r');
    QString title = lines.join(QStringLiteral("\r\n"));
    if (title.size() <= kMaxTitleLength)
        return title;
    // A cut second line leaves no empty line and no lone CR behind.
    title.truncate(kMaxTitleLength);
    if (title.endsWith(u'\r'))
        title.chop(1);
    else if (title.endsWith(QStringLiteral("\r\n")))
        title.chop(2);
    return title;
}

QString editorTextFromTitle(const QString& title) {
    QString text = title;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace print::columns
