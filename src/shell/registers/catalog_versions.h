#pragma once
// The versions of a catalog entry, the same for counterparties and goods. Documents keep the
// Kod of the version that was current when they were written, so a change of the data they
// print keeps that version (Last false) and appends a new one under the same Numer; other
// changes edit the current version in place. Numer identifies the entry for good: it is never
// given twice, not even after the entry that held the highest one was deleted.
//
// The catalog's table has the indexes "main" (Last, Numer) and "mainkod" (Kod).

#include <QDate>
#include <QString>

#include <functional>

#include "engine/table.h"
#include "shell/registers/editor_save.h"

namespace engine {
class Database;
}
namespace shell::company {
class WriteHelper;
}

namespace shell::registers {

// 1 + the highest Numer of all versions, current or not (1 for an empty table). `lookup` is an
// open cursor on the catalog's table; it is left on index "main" without a range.
qint64 nextCatalogNumber(engine::Table& lookup);

// A lookup found `found` (0: nothing): is that another entry than the one being edited
// (`editedNumer`, 0 for a new entry, when any entry counts)?
inline bool isOtherEntry(qint64 found, qint64 editedNumer) {
    return found != 0 && (editedNumer == 0 || found != editedNumer);
}

// True when `table` holds a record whose index `index` begins with `numer`: a document or line
// that refers to the entry.
bool referredTo(engine::Database& db, const QString& table, const QString& index, qint64 numer);

struct VersionWrite {
    qint64 editedKod = 0;     // the version being edited; 0 appends a new entry
    bool newVersion = false;  // when editing: keep the edited version, append its successor
    QString symbol;           // the kept version takes the new symbol too
    QDate today;              // `Kiedy` of an appended record
    // Further changes to the kept version (may be empty).
    std::function<void(engine::Table&)> retire;
    // The entry's own fields, written into the edited or appended record.
    std::function<void(engine::Table&)> fill;
};

struct WrittenVersion {
    qint64 kod = 0;
    qint64 numer = 0;
    engine::Bookmark mark;
};

// The Numer of the version `kod`, read through `writer` (on index "mainkod"); 0 when it has gone.
qint64 numberOfVersion(engine::Table& writer, qint64 kod);

// Writes the entry inside the caller's transaction: `writer` is an open cursor on index
// "mainkod", `lookup` another one for the next number. The record written has Last true and
// the entry's Numer. On any error the writer's pending edit is cancelled and the error goes on.
WrittenVersion writeCatalogVersion(engine::Table& writer, engine::Table& lookup,
                                   const VersionWrite& w);

// The editor's save of an entry: the checks of saveWithChecks, then writeCatalogVersion, all in
// one transaction. `version` is asked for what to write once the checks have passed (they may
// have normalised the data).
SavedRecord saveCatalogVersion(company::WriteHelper& helper, engine::Table& writer,
                               engine::Table& lookup, const std::function<VersionWrite()>& version,
                               const QList<Check>& before, const QList<Check>& inside,
                               const QString& caption, const EditedRecord& edited);

// Deletes the current version `kod` in one transaction, unless `inUse` says a document still
// refers to the entry's number: then nothing is written and `refusal` is shown (titled with the
// application's title). `remove` may do otherwise than delete the record `writer` stands on
// (retire it, say); by default it deletes.
using RemoveVersion = std::function<DeleteOutcome(engine::Table& writer, qint64 numer)>;
DeleteOutcome deleteCatalogVersion(company::WriteHelper& helper, engine::Table& writer, qint64 kod,
                                   const std::function<bool(qint64 numer)>& inUse,
                                   const QString& refusal, const EditedRecord& edited,
                                   const RemoveVersion& remove = {});

}  // namespace shell::registers
