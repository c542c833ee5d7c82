#pragma once
// The save shared by the three small dictionaries of the goods (groups, margins, VAT rates): an
// entry is one record found by its Kod, or appended for a new one, written on a cursor of its
// own inside the save's one transaction, so that no list moves under the user.

#include <QList>
#include <QString>

#include <functional>

#include "engine/table.h"
#include "shell/registers/editor_save.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

using shell::registers::Check;
using shell::registers::EditedRecord;
using shell::registers::EditorMode;
using shell::registers::Problem;

// What a dictionary's save tells its editor.
struct EntrySaved {
    bool saved = false;
    QString field;          // where the focus goes after a refusal
    engine::Bookmark mark;  // the record written
};

// saveWithChecks for one entry of `table`: `kod` 0 appends, else that record is changed; `fill`
// sets its fields.
EntrySaved saveEntry(shell::company::CompanyData& company, const QString& table, qint64 kod,
                     const QList<Check>& before, const QList<Check>& inside,
                     const std::function<void(engine::Table&)>& fill, const QString& caption,
                     const EditedRecord& edited);

// The Kod of the record a cursor stands on (0 when it stands on none).
qint64 kodOf(engine::Table& table);

}  // namespace catalogs::goods
