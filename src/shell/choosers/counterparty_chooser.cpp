/*
 * Derives a chosen counterparty's text layouts, for documents and for transfer forms, from its
 * data alone.
 */
#include "shell/choosers/counterparty_chooser.h"

#include "common/text_utils.h"

namespace shell::choosers {

QStringList ChosenCounterparty::nameLines() const {
    // Three lines are asked of memoLines, and fewer are padded with empty strings: a one-line name
    // gives {name, "", ""}.
    QStringList lines = common::memoLines(QString(data.nazwa).remove(QLatin1Char('\n')), 3);
    while (lines.size() < 3)
        lines << QString();
    return lines;
}

QString ChosenCounterparty::postCodeAndCity() const {
    return common::trim(data.kod + QLatin1Char(' ') + data.miasto);
}

QString ChosenCounterparty::transferName(bool fullNames) const {
    // Otherwise the short name is used as it stands.
    if (fullNames || common::isBlank(data.krotkaNazwa))
        return common::joinLines(data.nazwa);
    return data.krotkaNazwa;
}

QString ChosenCounterparty::transferStreet() const {
    return data.adresWNazwie ? QString() : data.ulica;
}

QString ChosenCounterparty::transferPostCodeAndCity() const {
    return data.adresWNazwie ? QString() : postCodeAndCity();
}

QString ChosenCounterparty::receivedBy() const {
    return data.odbiera ? data.osoba : QString();
}

}  // namespace shell::choosers
