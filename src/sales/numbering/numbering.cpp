/*
 * Keeps the numbering counters of sales, cash and warehouse documents in the settings store, each
 * counter known by an index, a kind code and a word that names its settings keys. nextNumber reads
 * a counter, applies a fixed number or the monthly restart, and writes the following value back
 * unless only peeking. formatNumber turns a template and the chosen sequence into the number text,
 * both for the proposal and at save. On a delete, giveNumberBack returns the last number to its
 * counter when no later document of that counter exists. lastDocumentDate supplies the latest
 * issue date that the monthly restart and the later-date warning compare against.
 */
#include "sales/numbering/numbering.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "common/clock.h"
#include "common/conversion_error.h"
#include "data/settings_store.h"
#include "engine/database.h"
#include "engine/error.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "sales/numbering/numbering_options.h"

namespace sales {
namespace {

// One counter: its index, its document kind code and the word that ends each of its settings key
// names.
struct CounterInfo {
    int index;
    const char* kind;
    const char16_t* word;
};

// In the order of the numbering window.
constexpr CounterInfo kCounters[] = {
    {kInvoiceCounter, "F", u"faktury"},     {kCorrectionCounter, "K", u"korekty"},
    {kBillCounter, "R", u"rachunku"},       {kProFormaCounter, "PF", u"proforma"},
    {kCashCounter, "DK", u"kasowego"},      {kOrderCounter, "Z", u"zamówienia"},
    {kReceiptCounter, "P", u"paragonu"},    {kGoodsIssuedCounter, "WZ", u"WZ"},
    {kGoodsReceivedCounter, "PZ", u"PZ"},   {kInternalIssueCounter, "RW", u"RW"},
    {kInternalReceiptCounter, "PW", u"PW"},
};

// Linear search; an unknown index gives null, which counterWord and counterKind turn into an empty
// string.
const CounterInfo* infoOf(int index) {
    for (const CounterInfo& c : kCounters)
        if (c.index == index)
            return &c;
    return nullptr;
}

const QString kInvoiceGroup = QStringLiteral("Faktura");
const QString kTextsSubgroup = QStringLiteral("Napisy");

// The error carries the Locked code and names the counter by its word.
void throwWriteFailed(int index) {
    throw engine::Error(
        engine::Error::Code::Locked,
        QStringLiteral("the counter \"%1\" could not be written").arg(counterWord(index)));
}

}  // namespace

// Built once, in the order of kCounters.
const QList<int>& counterIndices() {
    static const QList<int> indices = [] {
        QList<int> out;
        for (const CounterInfo& c : kCounters)
            out << c.index;
        return out;
    }();
    return indices;
}

QString counterWord(int index) {
    const CounterInfo* c = infoOf(index);
    return c ? QString::fromUtf16(c->word) : QString();
}

QString counterKind(int index) {
    const CounterInfo* c = infoOf(index);
    return c ? QString::fromLatin1(c->kind) : QString();
}

// Any kind not listed, including an empty one, falls to the order counter.
int salesCounterIndex(const QString& kind) {
    if (kind == u"F")
        return kInvoiceCounter;
    if (kind == u"K")
        return kCorrectionCounter;
    if (kind == u"R")
        return kBillCounter;
    if (kind == u"PF")
        return kProFormaCounter;
    if (kind == u"P")
        return kReceiptCounter;
    return kOrderCounter;
}

// Any kind other than WZ, PZ or RW falls to the internal receipt counter.
int warehouseCounterIndex(const QString& kind) {
    if (kind == u"WZ")
        return kGoodsIssuedCounter;
    if (kind == u"PZ")
        return kGoodsReceivedCounter;
    if (kind == u"RW")
        return kInternalIssueCounter;
    return kInternalReceiptCounter;
}

// The key name is built from the counter's word, so an unknown index yields a name ending in a
// bare space.
SettingKey counterKey(int index) {
    return {kInvoiceGroup, kTextsSubgroup, QStringLiteral("Kolejny numer ") + counterWord(index)};
}

SettingKey copiesKey(int index) {
    return {kInvoiceGroup, kTextsSubgroup, QStringLiteral("Liczba kopii ") + counterWord(index)};
}

SettingKey templateKey(int index) {
    // The cash template belongs to the cash book's own settings.
    if (index == kCashCounter)
        return {QStringLiteral("Kasa"), kTextsSubgroup,
                QStringLiteral("Format numeru dokumentu kasowego")};
    return {kInvoiceGroup, kTextsSubgroup, QStringLiteral("Format numeru ") + counterWord(index)};
}

SettingKey continuationKey() {
    return {kInvoiceGroup, QStringLiteral("Numeracja"), QStringLiteral("Kontynuacja")};
}

SettingKey monthlyKey() {
    return {kInvoiceGroup, QStringLiteral("Numeracja"), QStringLiteral("CoMiesiąc")};
}

QString defaultTemplate(int index) {
    return index == kCashCounter ? QStringLiteral("nr DK #/$") : QStringLiteral("nr #/$");
}

const QStringList& offeredTemplates() {
    static const QStringList templates{
        QStringLiteral("nr #"),      QStringLiteral("nr #/@"),   QStringLiteral("Nr #/$"),
        QStringLiteral("nr ####/$"), QStringLiteral("nr #/&/$"), QStringLiteral("ZPCHr nr #/$"),
        QStringLiteral("PZP nr #"),
    };
    return templates;
}

// Only the first run of '#' is used, zero-padded to the run's length: "nr ####/$" with sequence 7
// gives "nr 0007/" plus the year. A longer sequence is not cut, so 12345 stays five digits. Later
// '#' runs are dropped entirely. '$', '@' and '&' each print only at their first occurrence; '@'
// takes characters 2 and 3 of the year text, and the month is always two digits.
QString formatNumber(const QString& numberTemplate, int year, int month, qint64 sequence) {
    const QString yearText = QString::number(year);
    const QString monthText = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    bool sequenceDone = false, yearDone = false, shortYearDone = false, monthDone = false;
    QString out;
    for (qsizetype i = 0; i < numberTemplate.size(); ++i) {
        const QChar c = numberTemplate.at(i);
        if (c == u'#') {
            if (sequenceDone)
                continue;
            sequenceDone = true;
            qsizetype run = 1;
            while (i + run < numberTemplate.size() && numberTemplate.at(i + run) == u'#')
                ++run;
            i += run - 1;
            out += QStringLiteral("%1").arg(sequence, static_cast<int>(run), 10, QLatin1Char('0'));
        } else if (c == u'$') {
            if (!yearDone)
                out += yearText;
            yearDone = true;
        } else if (c == u'@') {
            if (!shortYearDone)
                out += yearText.mid(2, 2);
            shortYearDone = true;
        } else if (c == u'&') {
            if (!monthDone)
                out += monthText;
            monthDone = true;
        } else {
            out += c;
        }
    }
    return out;
}

// The monthly flag wins over the continuation flag; with neither set, numbering restarts each
// year.
NumberingMode readNumberingMode(data::SettingsStore& store) {
    const SettingKey monthly = monthlyKey(), continuation = continuationKey();
    if (store.readFlagSetting(false, monthly.group, monthly.subgroup, monthly.name))
        return NumberingMode::MonthlyRestart;
    if (store.readFlagSetting(false, continuation.group, continuation.subgroup, continuation.name))
        return NumberingMode::Continuation;
    return NumberingMode::YearlyRestart;
}

qint64 readCounter(data::SettingsStore& store, int index) {
    // An optional sign and at most 18 digits, so any text that matches fits in a qint64;
    // surrounding blanks are allowed and trimmed before conversion.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[-+]?[0-9]{1,18}\\s*$"));
    const SettingKey key = counterKey(index);
    const QString text = store.readSetting(key.group, key.subgroup, key.name);
    // Empty or non-numeric text throws instead of quietly reading as 0.
    if (!wholeNumber.match(text).hasMatch())
        throw common::ConversionError(
            text, QStringLiteral("'%1' is not a valid integer value").arg(text));
    return text.trimmed().toLongLong();
}

qint64 nextNumber(data::SettingsStore& store, int index, qint64 fixed, const QDate& newDate,
                  const QDate& lastDate, bool peek) {
    const qint64 counter = readCounter(store, index);
    qint64 result = counter;
    // A fixed number of 0 or more overrides the counter and the monthly rule.
    if (fixed >= 0) {
        result = fixed;
    } else if (readNumberingMode(store) == NumberingMode::MonthlyRestart) {
        // Day 2 of the last month against day 1 of the new month: last in March and new in March
        // or February keeps the counter, while new in April gives false and the sequence restarts
        // at 1. An invalid date on either side also restarts.
        const bool sameMonthOrLater = lastDate.isValid() && newDate.isValid() &&
                                      QDate(lastDate.year(), lastDate.month(), 2) >=
                                          QDate(newDate.year(), newDate.month(), 1);
        if (!sameMonthOrLater)
            result = 1;
    }
    // The stored value becomes the number just given plus one, so a fixed number also moves the
    // counter on.
    if (!peek) {
        const SettingKey key = counterKey(index);
        if (!store.writeNumberSetting(key.group, key.subgroup, key.name, result + 1))
            throwWriteFailed(index);
    }
    return result;
}

LastDocument lastDocumentDate(engine::Database& db, const QString& table, const QString& kind,
                              const QDate& documentDate) {
    // Sales documents are searched on frdatan and any other table on mrdata, each range pairing
    // the kind with dates from 1900 to 2100.
    const bool sales = table.compare(QLatin1String("faktury"), Qt::CaseInsensitive) == 0;
    engine::Table cursor(db, table);
    cursor.open();
    cursor.setIndexName(sales ? QStringLiteral("frdatan") : QStringLiteral("mrdata"));
    cursor.setRange({kind, QDate(1900, 1, 1)}, {kind, QDate(2100, 1, 1)});
    LastDocument out;
    if (!cursor.isEmpty()) {
        // The last record of the range supplies the date; "later" needs both dates valid and the
        // stored date strictly after the new document's.
        cursor.last();
        out.date = cursor.fieldByName(QStringLiteral("DataWyst")).asDate();
        out.later = out.date.isValid() && documentDate.isValid() && out.date > documentDate;
    }
    return out;
}

LastDocument lastSalesDocumentDate(engine::Database& db, const QString& kind,
                                   const QDate& documentDate) {
    return lastDocumentDate(db, QStringLiteral("faktury"), kind, documentDate);
}

LastDocument lastWarehouseDocumentDate(engine::Database& db, const QString& kind,
                                       const QDate& documentDate) {
    return lastDocumentDate(db, QStringLiteral("magazynowe"), kind, documentDate);
}

void showLaterDocumentWarning() {
    shell::showMessage(kLaterDocumentWarning, kLaterDocumentCaption);
}

// Kinds without their own word read the order copies key. A negative setting gives 1 and a huge
// one is clamped to int.
int copiesOf(data::SettingsStore& store, const QString& kindCode) {
    static const QStringList ownWord{QStringLiteral("WZ"), QStringLiteral("PZ"),
                                     QStringLiteral("RW"), QStringLiteral("PW"),
                                     QStringLiteral("ZW")};
    QString word;
    if (kindCode == u"F")
        word = QStringLiteral("faktury");
    else if (kindCode == u"K")
        word = QStringLiteral("korekty");
    else if (kindCode == u"R")
        word = QStringLiteral("rachunku");
    else if (kindCode == u"DK")
        word = QStringLiteral("kasowego");
    else if (kindCode == u"PF")
        word = QStringLiteral("proforma");
    else if (kindCode == u"P")
        word = QStringLiteral("paragonu");
    else if (ownWord.contains(kindCode))
        word = kindCode;
    else
        word = QStringLiteral("zamówienia");
    const qint64 n = store.readNumberSetting(kInvoiceGroup, kTextsSubgroup,
                                             QStringLiteral("Liczba kopii ") + word);
    return n < 0 ? 1 : static_cast<int>(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

QString numberTextAtSave(const QString& boxText, const QString& proposedText,
                         const QString& numberTemplate, qint64 sequenceTaken, NumberingMode mode,
                         const QDate& issueDate, const QDate& lastDate, const QDate& today) {
    // Text the user edited in the box is saved as typed.
    if (boxText != proposedText)
        return boxText;
    // Outside the monthly restart the number shows today's year and month. With it, the issue date
    // is used, replaced by the last document's date when that is later or the issue date is
    // invalid.
    QDate basis = today;
    if (mode == NumberingMode::MonthlyRestart) {
        basis = issueDate;
        if (lastDate.isValid() && (!basis.isValid() || lastDate > basis))
            basis = lastDate;
    }
    return formatNumber(numberTemplate, basis.year(), basis.month(), sequenceTaken)
        .left(kNumberTextMaxLength);
}

QList<CounterDocuments> salesDocumentsOf(const QString& kind) {
    return {{QStringLiteral("faktury"), QStringLiteral("RodzajDok"), kind}};
}

QList<CounterDocuments> warehouseDocumentsOf(const QString& kind) {
    return {{QStringLiteral("magazynowe"), QStringLiteral("RodzajDok"), kind}};
}

QList<CounterDocuments> cashDocuments() {
    return {{QStringLiteral("kasabank"), QStringLiteral("Kasa"), 1}};
}

// Only when the counter still stands right after the deleted number (counter == numerKolejny + 1)
// can that number be returned.
bool giveNumberBack(engine::Database& db, data::SettingsStore& store, int index,
                    qint64 numerKolejny, qint64 deletedKod,
                    const QList<CounterDocuments>& documents) {
    if (readCounter(store, index) != numerKolejny + 1)
        return false;
    // After a restart an older document can hold the counter's last number too; only the
    // newest document of the counter may give it back. Documents are rarely added after the
    // one being deleted, so only those are read, whatever the size of the table.
    for (const CounterDocuments& d : documents) {
        engine::Table cursor(db, d.table);
        cursor.open();
        cursor.setIndexName(QStringLiteral("main"));
        cursor.setRange({deletedKod + 1}, {std::numeric_limits<qint64>::max()});
        // String values are quoted for the filter text; others are written as they convert.
        const QString value = d.value.typeId() == QMetaType::QString
                                  ? QStringLiteral("'%1'").arg(d.value.toString())
                                  : d.value.toString();
        cursor.setFilter(QStringLiteral("%1 = %2").arg(d.field, value));
        cursor.setFiltered(true);
        cursor.first();
        // Any later record matching the field means a newer document of this counter exists, so
        // the counter is left alone.
        if (!cursor.eof())
            return false;
    }
    const SettingKey key = counterKey(index);
    // The counter goes back to the deleted number, which will be given again; a failed write
    // throws rather than returning false.
    if (!store.writeNumberSetting(key.group, key.subgroup, key.name, numerKolejny))
        throwWriteFailed(index);
    return true;
}

QString proposedNumberText(data::SettingsStore& store, int index, const QDate& lastDate) {
    const QDate today = common::today();
    NumberingOptions numbering;
    numbering.loadTemplates(store);
    try {
        // Peeking leaves the counter untouched; a counter that cannot be read makes the proposal
        // empty instead of raising an error.
        const qint64 sequence = nextNumber(store, index, -1, today, lastDate, true);
        return formatNumber(numbering.templates.value(index), today.year(), today.month(), sequence)
            .left(kNumberTextMaxLength);
    } catch (...) {
        return {};
    }
}

}  // namespace sales
