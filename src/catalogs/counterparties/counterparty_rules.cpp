/*
 * Holds the widget-free logic of the counterparty catalog. One static field table maps
 * CounterpartyData to the columns of "firmy" and serves both reading and writing. Six options are
 * kept in one settings group. Tax numbers are normalised and filter expressions built from the
 * list's patterns. CounterpartyRules owns two cursors: lookup_, whose index is switched before
 * each search, and writer_, kept on "mainkod" for saving and deleting. save runs checksBefore and
 * checksInside around the versioned write; remove refuses, retires or deletes depending on which
 * registers still refer to the number.
 */
#include "catalogs/counterparties/counterparty_rules.h"

#include <algorithm>

#include "common/identifiers.h"
#include "common/text_utils.h"
#include "data/settings_store.h"
#include "shell/company/company_data.h"
#include "shell/registers/catalog_versions.h"

namespace catalogs::counterparties {

using shell::registers::Check;
using shell::registers::Problem;

namespace {

// The group and subgroup shared by all six option keys in load and save.
const QString kGroup = QStringLiteral("Firmy");
const QString kSubgroup = QStringLiteral("Wprowadzanie");

// Both helpers read a named column of the cursor's current record; the cursor must already be
// positioned.
QString str(engine::Table& t, const char* field) {
    return t.fieldByName(QString::fromLatin1(field)).asString();
}
qint64 num(engine::Table& t, const char* field) {
    return t.fieldByName(QString::fromLatin1(field)).asInteger();
}

bool blank(const QString& text) {
    return common::isBlank(text);
}

using shell::registers::isOtherEntry;

}  // namespace

// The table is built once, on the first call, as a function-local static. readCounterparty and the
// save's fill step both use it, so a column added here is read and written alike.
const shell::registers::RecordFields<CounterpartyData>& counterpartyFields() {
    using D = CounterpartyData;
    using shell::registers::Flag;
    static const auto fields =
        shell::registers::RecordFields<D>()
            .text(QStringLiteral("Symbol"), &D::symbol)
            .custom([](engine::Table& t, D& d) { d.nazwa = str(t, "Nazwa"); },
                    // The name never ends in blanks or empty lines.
                    [](engine::Table& t, const D& d) {
                        // A name ending in "ABC\n\n  " is stored as "ABC", so trailing blanks or
                        // empty lines never reach the database.
                        t.fieldByName(QStringLiteral("Nazwa"))
                            .setString(common::trimRightBlank(d.nazwa));
                    })
            .text(QStringLiteral("AUlica"), &D::ulica)
            .text(QStringLiteral("AKod"), &D::kod)
            .text(QStringLiteral("APoczta"), &D::miasto)
            .text(QStringLiteral("NIP"), &D::nip)
            .flag(QStringLiteral("Firma"), &D::firma, Flag::TakNie)
            .flag(QStringLiteral("Aktywna"), &D::adresWNazwie, Flag::Boolean)
            // The list position 0..2 is stored doubled (odd values stood for gross prices).
            .custom(
                [](engine::Table& t, D& d) {
                    // Stored 0 or 1 reads as level 0, 2 or 3 as 1, 4 or 5 as 2; anything above is
                    // clamped to 2 and anything negative to 0. The write stores 2 × level, so a
                    // stored 3 read as 1 is saved back as 2.
                    d.priceLevel =
                        static_cast<int>(std::clamp<qint64>(num(t, "PoziomCen") / 2, 0, 2));
                },
                [](engine::Table& t, const D& d) {
                    t.fieldByName(QStringLiteral("PoziomCen")).setInteger(2 * d.priceLevel);
                })
            .money(QStringLiteral("Rabat"), &D::rabat)
            .flag(QStringLiteral("Dost"), &D::dostawca, Flag::OneZero)
            .flag(QStringLiteral("Odb"), &D::odbiorca, Flag::OneZero)
            .text(QStringLiteral("TelKier"), &D::telKier)
            .text(QStringLiteral("Tel1"), &D::tel1)
            .text(QStringLiteral("Tel2"), &D::tel2)
            .text(QStringLiteral("Fax"), &D::fax)
            .text(QStringLiteral("OsobaPan"), &D::osobaPan)
            .text(QStringLiteral("Osoba"), &D::osoba)
            .flag(QStringLiteral("Odbiera"), &D::odbiera, Flag::OneZero)
            .text(QStringLiteral("EMail"), &D::email)
            .text(QStringLiteral("KrotkaNazwa"), &D::krotkaNazwa)
            .text(QStringLiteral("BankNazwa"), &D::bank)
            .text(QStringLiteral("BankKonto"), &D::konto)
            .text(QStringLiteral("Uwagi"), &D::uwagi);
    return fields;
}

CounterpartyData readCounterparty(engine::Table& t) {
    return counterpartyFields().read(t);
}

// Only name, address, NIP, short name, bank and account count. A change to the flags, discount,
// phones or notes alone does not make a new version.
bool documentDataDiffers(const CounterpartyData& a, const CounterpartyData& b) {
    return a.nazwa != b.nazwa || a.ulica != b.ulica || a.kod != b.kod || a.miasto != b.miasto ||
           a.nip != b.nip || a.krotkaNazwa != b.krotkaNazwa || a.bank != b.bank ||
           a.konto != b.konto;
}

// Wraps the options table in a settings store for the call.
CounterpartyOptions CounterpartyOptions::load(engine::Table& opcjef) {
    data::SettingsStore store(opcjef);
    return load(store);
}

CounterpartyOptions CounterpartyOptions::load(data::SettingsStore& store) {
    CounterpartyOptions o;
    // Any stored text other than exactly "Nie" reads as true, which matches the struct's default
    // of true.
    o.symbolFromName = store.readFlagSetting(false, kGroup, kSubgroup, QStringLiteral("Symbol"));
    o.firma =
        store.readSetting(kGroup, kSubgroup, QStringLiteral("Firma")) != QStringLiteral("Nie");
    o.sameNipAllowed =
        store.readFlagSetting(false, kGroup, kSubgroup, QStringLiteral("Identyczny NIP"));
    const qint64 level = store.readNumberSetting(kGroup, kSubgroup, QStringLiteral("Poziom cen"));
    // A stored level outside 0..2, for example 5, falls back to 0 rather than being clamped.
    o.priceLevel = level >= 0 && level <= 2 ? static_cast<int>(level) : 0;
    o.odbiera = store.readFlagSetting(false, kGroup, kSubgroup, QStringLiteral("Odbiorca"));
    const QString pan = store.readSetting(kGroup, kSubgroup, QStringLiteral("OsobaPan"));
    // An empty stored value gives "Pan", the same as the struct's default.
    o.osobaPan = pan.isEmpty() ? QStringLiteral("Pan") : pan;
    return o;
}

bool CounterpartyOptions::save(engine::Table& opcjef) const {
    data::SettingsStore store(opcjef);
    return save(store);
}

// The && chain stops at the first failed write and returns false, leaving the later keys
// unwritten.
bool CounterpartyOptions::save(data::SettingsStore& store) const {
    return store.writeFlagSetting(kGroup, kSubgroup, QStringLiteral("Symbol"), symbolFromName) &&
           store.writeFlagSetting(kGroup, kSubgroup, QStringLiteral("Firma"), firma) &&
           store.writeFlagSetting(kGroup, kSubgroup, QStringLiteral("Identyczny NIP"),
                                  sameNipAllowed) &&
           store.writeNumberSetting(kGroup, kSubgroup, QStringLiteral("Poziom cen"), priceLevel) &&
           store.writeFlagSetting(kGroup, kSubgroup, QStringLiteral("Odbiorca"), odbiera) &&
           store.writeSetting(kGroup, kSubgroup, QStringLiteral("OsobaPan"), osobaPan);
}

// Blank text and a valid NIP pass through unchanged with no question. An invalid entry is also
// kept exactly as typed, but gets a question.
NipNormalisation normaliseNip(const QString& typed) {
    if (blank(typed) || common::isValidNIP(typed))
        return {typed, std::nullopt};
    // Spaces are removed first, so a number typed in groups is still recognised. For example,
    // eleven digits that pass the PESEL check become the PESEL entry form, and nine digits that
    // pass the REGON check become the REGON entry form.
    const QString bare = common::removeSpaces(typed);
    // The stored forms hold the digits alone, so that a number typed in groups still fits the
    // field.
    if (common::isDigits(bare) && bare.size() == 11 && common::isValidPESEL(bare))
        return {common::formatPESELEntry(bare), std::nullopt};
    if (common::isDigits(bare) && bare.size() == 9 && common::isValidREGON(bare))
        return {common::formatREGONEntry(bare), std::nullopt};
    // Text already in the labelled PESEL or REGON form is reformatted into the stored form.
    if (common::isPESELEntry(typed))
        return {common::formatPESELEntry(typed), std::nullopt};
    if (common::isREGONEntry(typed))
        return {common::formatREGONEntry(typed), std::nullopt};
    // The question names the number by the first letter of the trimmed text. For example, "r 123"
    // asks about a REGON, "P…" about a PESEL, and anything else about a NIP.
    const QString start = common::trim(typed).left(1).toUpper();
    const QString kind = start == QStringLiteral("P")   ? QStringLiteral("PESEL")
                         : start == QStringLiteral("R") ? QStringLiteral("REGON")
                                                        : QStringLiteral("NIP");
    return {typed,
            QStringLiteral("Numer ") + kind +
                QStringLiteral(" prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?")};
}

QString filterExpression(const FilterPatterns& p, FilterMode mode) {
    // Each pattern normally searches one column; the phone pattern searches Tel1, Tel2 and Fax
    // together.
    const auto one = [](const char* field, const QString& pattern) {
        return shell::registers::PatternCondition{{QString::fromLatin1(field)}, pattern};
    };
    return shell::registers::patternFilter(
        {one("Nazwa", p.nazwa),
         one("Symbol", p.symbol),
         one("AUlica", p.ulica),
         one("AKod", p.kod),
         one("APoczta", p.miasto),
         one("NIP", p.nip),
         {{QStringLiteral("Tel1"), QStringLiteral("Tel2"), QStringLiteral("Fax")}, p.telefon},
         one("Osoba", p.osoba),
         one("EMail", p.email)},
        mode);
}

// ------------------------------------------------------------------------------ rules

CounterpartyRules::CounterpartyRules(shell::company::CompanyData& company)
    : company_(company),
      lookup_(company.database(), QStringLiteral("firmy")),
      writer_(company.database(), QStringLiteral("firmy")) {
    // Lookups and writes use separate cursors, so a search never moves the record being written.
    lookup_.open();
    writer_.open();
    writer_.setIndexName(QStringLiteral("mainkod"));
}

CounterpartyRules::~CounterpartyRules() = default;

qint64 CounterpartyRules::findBySymbol(const QString& symbol) {
    // Each finder sets its index first because lookup_ is shared. A miss gives 0, and the found
    // Numer is read from the record the search landed on.
    lookup_.setIndexName(QStringLiteral("fsymbol"));
    return lookup_.findKey({true, symbol}) ? num(lookup_, "Numer") : 0;
}

qint64 CounterpartyRules::findByNip(const QString& nip) {
    lookup_.setIndexName(QStringLiteral("fnip"));
    return lookup_.findKey({true, nip}) ? num(lookup_, "Numer") : 0;
}

QString CounterpartyRules::symbolOf(qint64 numer) {
    lookup_.setIndexName(QStringLiteral("main"));
    return lookup_.findKey({true, numer}) ? str(lookup_, "Symbol") : QString();
}

qint64 CounterpartyRules::nextNumber() {
    return shell::registers::nextCatalogNumber(lookup_);
}

// The checks run in list order, so the NIP is normalised before the checks for a Firma without a
// NIP and for a duplicate NIP see it. The lambdas hold d by reference, so the list must be used
// while that data still exists; save does this by passing the lists straight on.
QList<Check> CounterpartyRules::checksBefore(CounterpartyData& d, qint64 editedNumer,
                                             const CounterpartyOptions& options) {
    return {
        [&d]() -> std::optional<Problem> {
            const NipNormalisation n = normaliseNip(d.nip);
            d.nip = n.nip;
            if (n.question)
                return Problem{*n.question, QStringLiteral("NIP"), true};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            // Only wrong check digits raise the question; any other result of the account check
            // passes here.
            if (common::checkNRB(d.konto) == common::NRBCheck::WrongCheckDigits)
                return Problem{common::kDoubtfulAccountQuestion, QStringLiteral("Konto"), true};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (blank(d.nazwa))
                return Problem{QStringLiteral("Brak nazwy kontrahenta."), QStringLiteral("Nazwa")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            // The address counts as missing only when street, postal code and town are all blank;
            // any one of them is enough.
            if (blank(d.ulica) && blank(d.kod) && blank(d.miasto))
                return Problem{QStringLiteral("Brak adresu kontrahenta."), QStringLiteral("Ulica")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            // The name may have at most three lines and the notes at most twenty; the name is
            // checked first.
            if (common::lineCount(d.nazwa) > 3)
                return Problem{QStringLiteral("Za długa nazwa - więcej niż 3 linie."),
                               QStringLiteral("Nazwa")};
            if (common::lineCount(d.uwagi) > 20)
                return Problem{QStringLiteral("Za długa informacja - więcej niż 20 linii."),
                               QStringLiteral("Info")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (blank(d.symbol))
                return Problem{QStringLiteral("Brak symbolu kontrahenta."),
                               QStringLiteral("Symbol")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            // The problem sends focus to the customer checkbox.
            if (!d.dostawca && !d.odbiorca)
                return Problem{QStringLiteral("Nie zaznaczono żadnego z pól Dostawca / Odbiorca."),
                               QStringLiteral("CheckOdbiorca")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (d.firma && blank(d.nip))
                return Problem{QStringLiteral("Firmy muszą mieć wpisany NIP (ewentualnie REGON "
                                              "lub PESEL).\rWpisz odpowiedni numer, lub usuń "
                                              "zaznaczenie z pola Firma."),
                               QStringLiteral("NIP")};
            return std::nullopt;
        },
        [this, &d, editedNumer, options]() -> std::optional<Problem> {
            // Nothing is raised for a blank NIP, or when the match found is not another entry than
            // the one being edited. With duplicates refused by the options the problem is final;
            // otherwise it is put as a question.
            if (blank(d.nip) || !isOtherEntry(findByNip(d.nip), editedNumer))
                return std::nullopt;
            if (!options.sameNipAllowed)
                return Problem{QStringLiteral("W bazie jest już kontrahent o identycznym numerze "
                                              "NIP.\rWpisz właściwy numer lub pozostaw puste "
                                              "pole. (Wtedy\rpole Firma nie może być "
                                              "zaznaczone.)"),
                               QStringLiteral("NIP")};
            return Problem{QStringLiteral("W bazie jest już kontrahent o identycznym numerze "
                                          "NIP.\rCzy chcesz wpisać inny numer?"),
                           QStringLiteral("NIP"), true};
        },
    };
}

// The symbol's uniqueness is checked only in this list; a blank symbol never gets here, because
// checksBefore refuses it first. The NIP refusal repeats the one above when duplicates are not
// allowed.
QList<Check> CounterpartyRules::checksInside(const CounterpartyData& d, qint64 editedNumer,
                                             const CounterpartyOptions& options) {
    return {
        [this, &d, editedNumer]() -> std::optional<Problem> {
            if (isOtherEntry(findBySymbol(d.symbol), editedNumer))
                return Problem{
                    QStringLiteral("W bazie jest już firma o podanym symbolu.\rWpisz coś innego."),
                    QStringLiteral("Symbol")};
            return std::nullopt;
        },
        [this, &d, editedNumer, options]() -> std::optional<Problem> {
            if (!options.sameNipAllowed && !blank(d.nip) &&
                isOtherEntry(findByNip(d.nip), editedNumer))
                return Problem{QStringLiteral("W bazie jest już firma o identycznym numerze NIP."
                                              "\rWpisz właściwy numer lub pozostaw puste pole."),
                               QStringLiteral("NIP")};
            return std::nullopt;
        },
    };
}

CounterpartyRules::Saved CounterpartyRules::save(CounterpartyData data, EditorMode mode,
                                                 qint64 editedKod, const CounterpartyData& loaded,
                                                 const CounterpartyOptions& options,
                                                 const QString& caption, const QDate& today,
                                                 const shell::registers::EditedRecord& edited) {
    const bool editing = mode == EditorMode::Edit;
    // For new and duplicate saves editedNumer is 0, so any counterparty found by symbol or NIP is
    // passed to isOtherEntry with 0 as the edited number.
    const qint64 editedNumer = editing ? shell::registers::numberOfVersion(writer_, editedKod) : 0;
    // A new version is asked for only in Edit mode when the document data differ from the data as
    // loaded. The retire step blanks Uwagi on the record it is given. The fill step reads data by
    // reference, so it writes whatever the checks left there, such as the normalised NIP.
    const auto version = [&] {
        return shell::registers::VersionWrite{
            .editedKod = editing ? editedKod : 0,
            .newVersion = editing && documentDataDiffers(loaded, data),
            .symbol = data.symbol,
            .today = today,
            .retire =
                [](engine::Table& t) { t.fieldByName(QStringLiteral("Uwagi")).setString({}); },
            .fill = [&data](engine::Table& t) { counterpartyFields().write(t, data); }};
    };
    return shell::registers::saveCatalogVersion(
        company_.writer(), writer_, lookup_, version, checksBefore(data, editedNumer, options),
        checksInside(data, editedNumer, options), caption, edited);
}

// Opens a cursor of its own on the table and returns true at the first of the fields that holds
// the number.
bool CounterpartyRules::namedBy(const QString& table, const QStringList& fields, qint64 numer) {
    engine::Table t(company_.database(), table);
    t.open();
    for (const QString& field : fields)
        if (t.locate({field}, {numer}))
            return true;
    return false;
}

DeleteOutcome CounterpartyRules::remove(qint64 kod, const shell::registers::EditedRecord& edited) {
    // A reference from any of the five registers, each searched through its own index, makes inUse
    // true.
    const auto inUse = [this](qint64 numer) {
        const auto usedBy = [&](const char* table, const char* index) {
            return shell::registers::referredTo(company_.database(), QString::fromLatin1(table),
                                                QString::fromLatin1(index), numer);
        };
        return usedBy("kasabank", "nfdata") || usedBy("faktury", "fnab") ||
               usedBy("magazynowe", "mnab") || usedBy("zakupy", "kontra") ||
               usedBy("przelewy", "firmy");
    };
    const auto retireOrDelete = [this](engine::Table& t, qint64 numer) {
        // Documents that name it only as recipient or payer read its data through its number;
        // retiring the version takes it out of the catalog and keeps those documents whole.
        if (namedBy(QStringLiteral("faktury"),
                    {QStringLiteral("Odbiorca"), QStringLiteral("Platnik")}, numer) ||
            namedBy(QStringLiteral("magazynowe"), {QStringLiteral("OdbiorcaDostawca")}, numer)) {
            // The record stays in the table with Last false instead of being deleted.
            t.edit();
            t.fieldByName(QStringLiteral("Last")).setBoolean(false);
            t.post();
            return DeleteOutcome::Retired;
        }
        // With no document naming it as recipient, payer or stock-document party, the record is
        // removed outright.
        t.deleteRecord();
        return DeleteOutcome::Deleted;
    };
    return shell::registers::deleteCatalogVersion(company_.writer(), writer_, kod, inUse,
                                                  kDeleteRefusedMessage, edited, retireOrDelete);
}

}  // namespace catalogs::counterparties
