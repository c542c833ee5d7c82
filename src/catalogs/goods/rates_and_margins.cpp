/*
 * Stores, checks and saves VAT rates ("stawki") and margins ("marze") through one Dictionary
 * description each. A Dictionary holds the table, the name field, the entry limit, the messages
 * and the rule for comparing names. percentFields maps an entry to its record. saveIn runs the
 * checks, writes through saveEntry and reloads the price data when the save succeeds. mayAdd and
 * saveIn share refusedWhenFull, so the limit is tested before an editor opens and again when the
 * entry is saved.
 */
#include "catalogs/goods/rates_and_margins.h"

#include <optional>

#include "catalogs/goods/goods_tables.h"
#include "catalogs/goods/price_catalog.h"
#include "common/text_utils.h"
#include "engine/error.h"
#include "messages/messages.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"

namespace catalogs::goods {

using shell::registers::Flag;
using shell::registers::RecordFields;

namespace {

const QString kNameControl = QStringLiteral("Nazwa");
const QString kValueControl = QStringLiteral("Wartosc");

struct Dictionary {
    QString table;
    QString nameField;
    int limit;
    QString fullMessage;
    QString duplicateMessage;
    // Rates compare names case-insensitively, so "vat" clashes with "VAT"; margin names clash only
    // when they match letter for letter.
    Qt::CaseSensitivity names;
};

const Dictionary& rates() {
    static const Dictionary d{QStringLiteral("stawki"), QStringLiteral("Stawka"),
                              VatRates::kMaxRates,      VatRates::kFullMessage,
                              kDuplicateRateMessage,    Qt::CaseInsensitive};
    return d;
}

const Dictionary& margins() {
    static const Dictionary d{QStringLiteral("marze"), QStringLiteral("Nazwa"),
                              Margins::kMaxMargins,    Margins::kFullMessage,
                              kDuplicateMarginMessage, Qt::CaseSensitive};
    return d;
}

template <typename Entry>
RecordFields<Entry> percentFields(const QString& nameField) {
    RecordFields<Entry> fields;
    fields.text(nameField, &Entry::name)
        .custom(
            [](engine::Table& t, Entry& e) {
                e.value = t.fieldByName(QStringLiteral("Wartosc")).asString();
                // Drops the last character, the "%" written below, so "23%" reads back as "23".
                e.value.chop(1);
            },
            [](engine::Table& t, const Entry& e) {
                t.fieldByName(QStringLiteral("Wartosc")).setString(e.value + QLatin1Char('%'));
            })
        .flag(QStringLiteral("Aktywna"), &Entry::active, Flag::TakNie);
    return fields;
}

std::optional<Problem> refusedWhenFull(engine::Database& db, const Dictionary& d) {
    engine::Table t(db, d.table);
    t.open();
    // Counts every record, inactive ones too; once the count reaches the limit, a new entry is
    // refused.
    if (t.recordCount() >= d.limit)
        return Problem{d.fullMessage, {}};
    return std::nullopt;
}

// The table, not the rates and margins in memory: another user may have added the name since
// they were loaded.
bool nameTaken(engine::Database& db, const Dictionary& d, const QString& name, qint64 kod) {
    engine::Table t(db, d.table);
    t.open();
    // The record being changed is skipped, so a change may keep its own name.
    for (t.first(); !t.eof(); t.next())
        if (kodOf(t) != kod && t.fieldByName(d.nameField).asString().compare(name, d.names) == 0)
            return true;
    return false;
}

bool mayAdd(shell::company::CompanyData& company, const Dictionary& d) {
    if (const std::optional<Problem> full = refusedWhenFull(company.database(), d)) {
        shell::showMessage(full->message);
        return false;
    }
    return true;
}

void reloadPrices(shell::company::CompanyData& company) {
    try {
        company.part<GoodsTables>().reloadPrices();
    } catch (const engine::Error&) {
        // The entry is saved; what prices read is the old one until the company opens again.
        shell::company::showUnexpectedDbError();
    }
}

template <typename Entry>
EntrySaved saveIn(shell::company::CompanyData& company, const Dictionary& d,
                  const RecordFields<Entry>& fields, const Entry& entry, qint64 kod,
                  const QList<Check>& before, const QString& caption, const EditedRecord& edited) {
    engine::Database& db = company.database();
    QList<Check> inside;
    // Only a new entry (kod 0) can exceed the limit; a change leaves the count as it is.
    if (kod == 0)
        inside << [&db, &d] { return refusedWhenFull(db, d); };
    // These checks capture locals and parameters by reference, so they are valid only while this
    // call runs.
    inside << [&db, &d, &entry, kod]() -> std::optional<Problem> {
        if (nameTaken(db, d, entry.name, kod))
            return Problem{d.duplicateMessage, kNameControl};
        return std::nullopt;
    };
    const EntrySaved saved = saveEntry(
        company, d.table, kod, before, inside,
        [&fields, &entry](engine::Table& t) { fields.write(t, entry); }, caption, edited);
    // Prices are reloaded only after a save that went through; a refused save leaves them as they
    // were.
    if (saved.saved)
        reloadPrices(company);
    return saved;
}

Check nameGiven(const QString& name, const QString& message) {
    // `name` is captured by reference, so the entry it belongs to must live until the check runs,
    // as the callers' entries do.
    return [&name, message]() -> std::optional<Problem> {
        if (common::isBlank(name))
            return Problem{message, kNameControl};
        return std::nullopt;
    };
}

// The stored name of rate `kod` (empty when there is none).
QString storedRateName(engine::Database& db, qint64 kod) {
    engine::Table t(db, rates().table);
    t.open();
    t.setIndexName(QStringLiteral("main"));
    // Looks the rate up by kod on the "main" index. A missing record gives the empty name, which
    // isNamedRate is then asked about like any other.
    return t.findKey({kod}) ? t.fieldByName(rates().nameField).asString() : QString();
}

}  // namespace

const RecordFields<RateEntry>& rateFields() {
    static const RecordFields<RateEntry> fields =
        percentFields<RateEntry>(rates().nameField)
            .text(QStringLiteral("SWWKU"), &RateEntry::pkwiu);
    return fields;
}

const RecordFields<MarginEntry>& marginFields() {
    static const RecordFields<MarginEntry> fields = percentFields<MarginEntry>(margins().nameField);
    return fields;
}

bool mayAddRate(shell::company::CompanyData& company) {
    return mayAdd(company, rates());
}

bool mayAddMargin(shell::company::CompanyData& company) {
    return mayAdd(company, margins());
}

EntrySaved saveRate(shell::company::CompanyData& company, RateEntry entry, qint64 kod,
                    const QString& caption, const EditedRecord& edited) {
    if (kod != 0) {
        const QString stored = storedRateName(company.database(), kod);
        // The test uses the stored name, not the edited one. Renaming a named rate is therefore
        // undone, and its value is written as "0%".
        if (shell::company::isNamedRate(stored)) {
            entry.name = stored;
            entry.value = QStringLiteral("0");
        }
    }
    return saveIn(company, rates(), rateFields(), entry, kod,
                  {nameGiven(entry.name, QStringLiteral("Brak nazwy stawki."))}, caption, edited);
}

EntrySaved saveMargin(shell::company::CompanyData& company, const MarginEntry& entry, qint64 kod,
                      const QString& caption, const EditedRecord& edited) {
    const Check valueGiven = [&entry]() -> std::optional<Problem> {
        bool given = false;
        try {
            // Zero and text that does not parse both count as no value. A rate has no such check,
            // so a 0 % rate may be saved.
            given = shell::company::percentOfText(entry.value) != engine::Currency();
        } catch (const std::exception&) {
            // No number is no value either.
        }
        if (!given)
            return Problem{QStringLiteral("Brak wartości marży."), kValueControl};
        return std::nullopt;
    };
    return saveIn(company, margins(), marginFields(), entry, kod,
                  {nameGiven(entry.name, QStringLiteral("Brak nazwy marży.")), valueGiven}, caption,
                  edited);
}

}  // namespace catalogs::goods
