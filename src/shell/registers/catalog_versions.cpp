/*
 * Writes, saves and deletes the versions of a catalog entry. write() does one of three things: it
 * appends a new entry under the next free Numer, edits the current version in place, or marks the
 * current version not Last and appends its successor under the same Numer. writeCatalogVersion
 * wraps write() so that a half-done edit is cancelled before the error goes on. saveCatalogVersion
 * and deleteCatalogVersion run their writes through saveWithChecks. The in-use test of a delete is
 * passed as one of its checks, so the record is located and its Numer is read inside the same
 * transaction as the delete.
 */
#include "shell/registers/catalog_versions.h"

#include <algorithm>

#include "engine/error.h"
#include "shell/company/write_helpers.h"

namespace shell::registers {
namespace {

qint64 numberOf(engine::Table& t) {
    return t.fieldByName(QStringLiteral("Numer")).asInteger();
}

// Throws a NoRecord error when the version was deleted in the meantime, rather than writing on
// whatever record the cursor stands on.
void findVersion(engine::Table& writer, qint64 kod) {
    if (!writer.findKey({kod}))
        throw engine::Error(engine::Error::Code::NoRecord,
                            writer.tableName() + QStringLiteral(": the version has gone"));
}

WrittenVersion write(engine::Table& writer, engine::Table& lookup, const VersionWrite& w) {
    qint64 numer = 0;
    // `appended` tracks whether the record posted at the end is new, and that alone decides
    // whether Kiedy is set.
    bool appended = w.editedKod == 0;
    if (appended) {
        numer = nextCatalogNumber(lookup);
        writer.append();
    } else {
        findVersion(writer, w.editedKod);
        // The edited version keeps its Numer, and a successor reuses it.
        numer = numberOf(writer);
        writer.edit();
        // Example: editing Kod 7 (Numer 3) with newVersion posts Kod 7 as Last false with the new
        // symbol, then appends a record with Numer 3 and Last true.
        if (w.newVersion) {
            writer.fieldByName(QStringLiteral("Last")).setBoolean(false);
            writer.fieldByName(QStringLiteral("Symbol")).setString(w.symbol);
            if (w.retire)
                w.retire(writer);
            writer.post();
            writer.append();
            appended = true;
        }
    }
    // Both paths end with the posted record marked Last with the entry's Numer; fill runs after
    // these two fields are set.
    writer.fieldByName(QStringLiteral("Last")).setBoolean(true);
    writer.fieldByName(QStringLiteral("Numer")).setInteger(numer);
    w.fill(writer);
    // An in-place edit keeps its original Kiedy.
    if (appended)
        writer.fieldByName(QStringLiteral("Kiedy")).setDate(w.today);
    writer.post();
    // Kod is read after post, so an appended record reports the value it was stored with.
    return {writer.fieldByName(QStringLiteral("Kod")).asInteger(), numer, writer.bookmark()};
}

}  // namespace

qint64 nextCatalogNumber(engine::Table& lookup) {
    // Superseded and retired versions keep their numbers, so they count too.
    lookup.setIndexName(QStringLiteral("main"));
    qint64 highest = 0;
    // Index "main" is (Last, Numer), so last() within each Last range gives that range's highest
    // Numer. Example: current entries up to 5 and a superseded version numbered 8 give 9.
    for (bool last : {false, true}) {
        lookup.setRange({last}, {last});
        lookup.last();
        // An empty range (for example, no superseded versions) adds nothing.
        if (!lookup.isEmpty())
            highest = std::max(highest, numberOf(lookup));
    }
    lookup.cancelRange();
    return highest + 1;
}

bool referredTo(engine::Database& db, const QString& table, const QString& index, qint64 numer) {
    // Uses its own cursor, so the caller's cursors keep their positions.
    engine::Table t(db, table);
    t.open();
    t.setIndexName(index);
    return t.findKey({numer});
}

WrittenVersion writeCatalogVersion(engine::Table& writer, engine::Table& lookup,
                                   const VersionWrite& w) {
    // The write helper cancels the edits of the company's table objects; this cursor is the
    // caller's own.
    try {
        return write(writer, lookup, w);
    } catch (...) {
        // Cancel only applies to a pending append or edit; the rethrow lets the caller's
        // transaction see the error.
        if (writer.state() != engine::Table::State::Browse)
            writer.cancel();
        throw;
    }
}

qint64 numberOfVersion(engine::Table& writer, qint64 kod) {
    return writer.findKey({kod}) ? numberOf(writer) : 0;
}

SavedRecord saveCatalogVersion(company::WriteHelper& helper, engine::Table& writer,
                               engine::Table& lookup, const std::function<VersionWrite()>& version,
                               const QList<Check>& before, const QList<Check>& inside,
                               const QString& caption, const EditedRecord& edited) {
    // If the write never runs (a check refused), the defaults kod 0 and numer 0 are returned
    // beside saved false.
    WrittenVersion written;
    const SaveOutcome outcome = saveWithChecks(
        helper, before, inside, [&] { written = writeCatalogVersion(writer, lookup, version()); },
        caption, edited);
    return {outcome.saved, outcome.field, written.kod, written.numer, written.mark};
}

DeleteOutcome deleteCatalogVersion(company::WriteHelper& helper, engine::Table& writer, qint64 kod,
                                   const std::function<bool(qint64 numer)>& inUse,
                                   const QString& refusal, const EditedRecord& edited,
                                   const RemoveVersion& remove) {
    qint64 numer = 0;
    // Captures numer by reference for the write below. A vanished version throws from here instead
    // of returning a Problem.
    const Check notInUse = [&]() -> std::optional<Problem> {
        findVersion(writer, kod);
        numer = numberOf(writer);
        if (inUse(numer))
            return Problem{refusal, {}};
        return std::nullopt;
    };
    // Stays Deleted when no remove function was given.
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    const auto write = [&] {
        if (remove)
            outcome = remove(writer, numer);
        else
            writer.deleteRecord();
    };
    const SaveOutcome done = saveWithChecks(helper, {}, {notInUse}, write, QString(), edited);
    if (done.saved)
        return outcome;
    // A refusal comes from a check, here the in-use test; any other unsaved result is a failure.
    return done.refused ? DeleteOutcome::Refused : DeleteOutcome::Failed;
}

}  // namespace shell::registers
