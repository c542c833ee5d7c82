#pragma once
// The rules of the goods groups, free of widgets: the lookups the goods editor and list use,
// and the group editor's save and delete. Every goods item belongs to one group, also in its
// superseded versions, which documents still show; so a group goes only when no version of any
// item names it.

#include <QString>
#include <QStringList>

#include "catalogs/goods/dictionary_entry.h"
#include "shell/registers/record_fields.h"

namespace engine {
class Database;
}
namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

struct GroupEntry {
    QString name;         // Nazwa
    QString description;  // Opis
};

// How the entry is stored in "grupy".
const shell::registers::RecordFields<GroupEntry>& groupFields();

inline const QString kDuplicateGroupMessage =
    QStringLiteral("W bazie jest już grupa o podanej nazwie.\rWpisz coś innego.");
inline const QString kGroupInUseMessage =
    QStringLiteral("Nie można usunąć grupy, gdyż jej dane są wykorzystywane w tabeli towarów.");

// The Kod of the group of that name (the name index's key, so letter case does not count), or
// 0.
qint64 groupKodOfName(engine::Database& db, const QString& name);
// The name of group `kod`, or empty.
QString groupNameOf(engine::Database& db, qint64 kod);
// Every group's name, in name order.
QStringList groupNames(engine::Database& db);

// Saves a new group (`kod` 0) or a change of group `kod`; `edited` is the record as the editor
// loaded it. Fields named are the editor's controls ("Nazwa").
EntrySaved saveGroup(shell::company::CompanyData& company, const GroupEntry& entry, qint64 kod,
                     const QString& caption, const EditedRecord& edited = {});

enum class GroupRemoval { Deleted, Refused, Failed };
// Deletes group `kod` unless a goods version names it (then Refused, the user told).
GroupRemoval removeGroup(shell::company::CompanyData& company, qint64 kod,
                         const EditedRecord& edited = {});

}  // namespace catalogs::goods
