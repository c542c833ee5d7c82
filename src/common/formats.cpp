/*
 * Keeps the date separator: either the one fixed by setDateSeparator or the system's, cached until
 * setLocaleFormats reads it again.
 */
#include "common/formats.h"

#include <QLocale>
#include <QString>

namespace common {
namespace {

QChar fixedDateSeparator;    // set by setDateSeparator; null = follow the system
QChar currentDateSeparator;  // null until first read

}  // namespace

QChar systemDateSeparator() {
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // "dd.MM.yyyy" gives "." and "yyyy-MM-dd" gives "-".
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'' && c != u' ')
            return c;
    return u'.';
}

void setLocaleFormats() {
    currentDateSeparator = fixedDateSeparator.isNull() ? systemDateSeparator() : fixedDateSeparator;
}

QChar dateSeparator() {
    // The first read fills the cache.
    if (currentDateSeparator.isNull())
        setLocaleFormats();
    return currentDateSeparator;
}

void setDateSeparator(QChar separator) {
    fixedDateSeparator = separator;
    setLocaleFormats();
}

}  // namespace common
