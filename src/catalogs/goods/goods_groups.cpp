/*
 * Looks up groups in the "grupy" table by name or by Kod, and saves and deletes them through the
 * registers' checked save. Each lookup opens its own cursor on the database, so the calls share no
 * state. Saving checks that the name is not blank and that no other group holds it. Deleting
 * checks that no goods version names the group, then removes the record, and maps the outcome to
 * Deleted, Refused or Failed.
 */
#include "catalogs/goods/goods_groups.h"

#include <optional>

#include "common/text_utils.h"
#include "engine/error.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

namespace {

const QString kGrupy = QStringLiteral("grupy");
const QString kNameField = QStringLiteral("Nazwa");

// A cursor on "grupy" in name order.
void openByName(engine::Table& grupy) {
    grupy.open();
    grupy.setIndexName(QStringLiteral("gnazwa"));
}

// True when a group other than `kod` holds the name. The range on the name index limits the cursor
// to records of that name, and skipping kod's own record lets a change keep its current name.
bool nameTaken(engine::Database& db, const QString& name, qint64 kod) {
    engine::Table t(db, kGrupy);
    openByName(t);
    t.setRange({name}, {name});
    for (t.first(); !t.eof(); t.next())
        if (kodOf(t) != kod)
            return true;
    return false;
}

// Whether any version of any goods item, current or superseded, belongs to the group.
bool usedByGoods(engine::Database& db, qint64 kod) {
    engine::Table towary(db, QStringLiteral("towary"));
    towary.open();
    towary.setIndexName(QStringLiteral("tgrupa"));
    // The tgrupa key starts with a current-or-superseded flag, then the group. Both flags are
    // tried, so a group named only by superseded versions still counts as used.
    for (bool current : {false, true})
        if (towary.findKey({current, kod}))
            return true;
    return false;
}

}  // namespace

const shell::registers::RecordFields<GroupEntry>& groupFields() {
    static const auto fields = shell::registers::RecordFields<GroupEntry>()
                                   .text(kNameField, &GroupEntry::name)
                                   .text(QStringLiteral("Opis"), &GroupEntry::description);
    return fields;
}

qint64 groupKodOfName(engine::Database& db, const QString& name) {
    engine::Table t(db, kGrupy);
    openByName(t);
    // Gives 0 when no group has that name.
    return t.findKey({name}) ? kodOf(t) : 0;
}

QString groupNameOf(engine::Database& db, qint64 kod) {
    engine::Table t(db, kGrupy);
    t.open();
    t.setIndexName(QStringLiteral("main"));
    return t.findKey({kod}) ? t.fieldByName(kNameField).asString() : QString();
}

QStringList groupNames(engine::Database& db) {
    engine::Table t(db, kGrupy);
    openByName(t);
    QStringList names;
    for (t.first(); !t.eof(); t.next())
        names << t.fieldByName(kNameField).asString();
    return names;
}

EntrySaved saveGroup(shell::company::CompanyData& company, const GroupEntry& entry, qint64 kod,
                     const QString& caption, const EditedRecord& edited) {
    engine::Database& db = company.database();
    // Names the Nazwa field so the editor can show where the check failed.
    const Check nameGiven = [&entry]() -> std::optional<Problem> {
        if (common::isBlank(entry.name))
            return Problem{QStringLiteral("Brak nazwy grupy."), kNameField};
        return std::nullopt;
    };
    const Check nameFree = [&db, &entry, kod]() -> std::optional<Problem> {
        if (nameTaken(db, entry.name, kod))
            return Problem{kDuplicateGroupMessage, kNameField};
        return std::nullopt;
    };
    return saveEntry(
        company, kGrupy, kod, {nameGiven}, {nameFree},
        [&entry](engine::Table& t) { groupFields().write(t, entry); }, caption, edited);
}

GroupRemoval removeGroup(shell::company::CompanyData& company, qint64 kod,
                         const EditedRecord& edited) {
    engine::Database& db = company.database();
    const Check unused = [&db, kod]() -> std::optional<Problem> {
        if (usedByGoods(db, kod))
            return Problem{kGroupInUseMessage, {}};
        return std::nullopt;
    };
    // Runs as the save's action only after the unused check has passed.
    const auto remove = [&db, kod] {
        engine::Table t(db, kGrupy);
        t.open();
        t.setIndexName(QStringLiteral("main"));
        if (!t.findKey({kod}))
            throw engine::Error(engine::Error::Code::NoRecord,
                                QStringLiteral("grupy: the group to delete has gone"));
        t.deleteRecord();
    };
    // The refusal carries the application's title.
    const shell::registers::SaveOutcome outcome =
        shell::registers::saveWithChecks(company.writer(), {}, {unused}, remove, QString(), edited);
    if (outcome.saved)
        return GroupRemoval::Deleted;
    // A check that stopped the removal gives Refused; any other unsaved outcome gives Failed.
    return outcome.refused ? GroupRemoval::Refused : GroupRemoval::Failed;
}

}  // namespace catalogs::goods
