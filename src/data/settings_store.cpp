/*
 * Reads and writes the company's options as records of one table keyed by group, subgroup and
 * name, each value kept as text in Wartosc or as bytes in Image. Every read and write first
 * positions the table on the key through positionOn, which relies on the index the constructor
 * sets. Reads turn engine errors into the caller's default. write turns any failure into false
 * after cancelling the pending edit. Typed settings are stored as text: flags as "Tak" or "Nie",
 * numbers in decimal, dates through common::formatDate.
 */
#include "data/settings_store.h"

#include <QRegularExpression>

#include "common/dates.h"
#include "engine/error.h"
#include "engine/table.h"

namespace data {
namespace {

const QString kTrue = QStringLiteral("Tak");
const QString kFalse = QStringLiteral("Nie");

}  // namespace

SettingsStore::SettingsStore(engine::Table& opcjef) : table_(opcjef) {
    // positionOn hands three key values to findKey, so the table must be on the index set here; an
    // index already named main in another letter case is kept.
    if (table_.indexName().compare(QLatin1String("main"), Qt::CaseInsensitive) != 0)
        table_.setIndexName(QStringLiteral("main"));
}

bool SettingsStore::positionOn(const QString& group, const QString& subgroup, const QString& name) {
    // An empty store answers at once, without a search.
    if (table_.isEmpty() && table_.recordCount() == 0)
        return false;
    return table_.findKey({group, subgroup, name});
}

QString SettingsStore::readSetting(const QString& group, const QString& subgroup,
                                   const QString& name) {
    try {
        if (positionOn(group, subgroup, name))
            return table_.fieldByName("Wartosc").asString();
    } catch (const engine::Error&) {
    }
    return {};
}

bool SettingsStore::readFlagSetting(bool defaultValue, const QString& group,
                                    const QString& subgroup, const QString& name) {
    try {
        // Any other text, such as "tak" or "1", reads as false rather than as the default.
        if (positionOn(group, subgroup, name))
            return table_.fieldByName("Wartosc").asString() == kTrue;
    } catch (const engine::Error&) {
    }
    return defaultValue;
}

qint64 SettingsStore::readNumberSetting(const QString& group, const QString& subgroup,
                                        const QString& name) {
    // Nothing around the digits: no blanks, no plus sign, no line break at the end.
    static const QRegularExpression wholeNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
    const QString text = readSetting(group, subgroup, name);
    // The pattern lets through numbers too large for qint64, such as twenty nines; toLongLong then
    // fails and -1 is returned. A stored "-1" reads the same as a missing setting.
    if (!wholeNumber.match(text).hasMatch())
        return -1;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : -1;
}

QDate SettingsStore::readDateSetting(const QString& group, const QString& subgroup,
                                     const QString& name) {
    // Stored with the separator of the machine that wrote it, which travels with backups.
    static const QRegularExpression date(
        QStringLiteral("^\\s*(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})\\s*$"));
    const auto m = date.match(readSetting(group, subgroup, name));
    if (!m.hasMatch())
        return {};
    // Captures are day, month and year in that order; an impossible date such as 31.02.2024 gives
    // an invalid QDate.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QByteArray SettingsStore::readPicture(const QString& group, const QString& subgroup,
                                      const QString& name) {
    try {
        if (positionOn(group, subgroup, name))
            return table_.fieldByName("Image").asBytes();
    } catch (const engine::Error&) {
    }
    return {};
}

bool SettingsStore::write(const QString& group, const QString& subgroup, const QString& name,
                          const QString* text, const QByteArray* picture) {
    try {
        if (positionOn(group, subgroup, name))
            table_.edit();
        else
            table_.append();
        // The key fields are written on edit as well as on append, so the stored key always takes
        // the spelling passed here.
        table_.fieldByName("Grupa").setString(group);
        table_.fieldByName("Podgrupa").setString(subgroup);
        table_.fieldByName("Nazwa").setString(name);
        // A null text, as writePicture passes, empties Wartosc; a null picture leaves Image as it
        // was, so writeSetting on an existing record keeps its picture.
        table_.fieldByName("Wartosc").setString(text ? *text : QString());
        if (picture)
            table_.fieldByName("Image").setBytes(*picture);
        table_.post();
        return true;
    } catch (const std::exception&) {
        try {
            // Cancelling takes the table out of edit or append mode so later calls can position
            // it; a failure of the cancel itself is swallowed so the caller still gets false.
            table_.cancel();
        } catch (...) {
        }
        return false;
    }
}

bool SettingsStore::writeSetting(const QString& group, const QString& subgroup, const QString& name,
                                 const QString& text) {
    return write(group, subgroup, name, &text, nullptr);
}

bool SettingsStore::writeNumberSetting(const QString& group, const QString& subgroup,
                                       const QString& name, qint64 number) {
    return writeSetting(group, subgroup, name, QString::number(number));
}

bool SettingsStore::writeFlagSetting(const QString& group, const QString& subgroup,
                                     const QString& name, bool flag) {
    return writeSetting(group, subgroup, name, flag ? kTrue : kFalse);
}

bool SettingsStore::writeDateSetting(const QString& group, const QString& subgroup,
                                     const QString& name, const QDate& date) {
    return writeSetting(group, subgroup, name, common::formatDate(date));
}

bool SettingsStore::writePicture(const QString& group, const QString& subgroup, const QString& name,
                                 const QByteArray& picture) {
    return write(group, subgroup, name, nullptr, &picture);
}

qint64 SettingsStore::settingsCount() {
    try {
        return table_.recordCount();
    } catch (const engine::Error&) {
        return 0;
    }
}

bool SettingsStore::isDateInClosedPeriod(const QDate& date) {
    const QString group = QStringLiteral("Księga"), subgroup = QStringLiteral("Okresy"),
                  name = QStringLiteral("Zamknięty do");
    QDate closedTo(1980, 1, 1);
    // Blank text keeps the 1980 date, so e.g. 31 December 1979 counts as closed and 2 January 1980
    // does not.
    if (!readSetting(group, subgroup, name).trimmed().isEmpty()) {
        closedTo = readDateSetting(group, subgroup, name);
        if (!closedTo.isValid())
            return false;
    }
    return date <= closedTo;
}

}  // namespace data
