/*
 * Writes one dictionary entry through saveWithChecks, where the record's Kod decides between
 * appending and editing, and reads the Kod of a cursor's record.
 */
#include "catalogs/goods/dictionary_entry.h"

#include "engine/error.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

EntrySaved saveEntry(shell::company::CompanyData& company, const QString& table, qint64 kod,
                     const QList<Check>& before, const QList<Check>& inside,
                     const std::function<void(engine::Table&)>& fill, const QString& caption,
                     const EditedRecord& edited) {
    EntrySaved result;
    // Runs inside saveWithChecks; mark is set only when this lambda reaches its end, so a refused
    // save returns a default-constructed bookmark.
    const auto write = [&] {
        // A failure leaves through the cursor's end, which cancels what it had begun before the
        // transaction is rolled back.
        engine::Table t(company.database(), table);
        t.open();
        t.setIndexName(QStringLiteral("main"));
        if (kod == 0) {
            t.append();
        } else {
            // A record deleted since the edit began is reported as an error rather than appended
            // again.
            if (!t.findKey({kod}))
                throw engine::Error(engine::Error::Code::NoRecord,
                                    table + QStringLiteral(": the entry being changed has gone"));
            t.edit();
        }
        fill(t);
        t.post();
        result.mark = t.bookmark();
    };
    const shell::registers::SaveOutcome outcome =
        shell::registers::saveWithChecks(company.writer(), before, inside, write, caption, edited);
    result.saved = outcome.saved;
    result.field = outcome.field;
    return result;
}

qint64 kodOf(engine::Table& table) {
    // An empty table gives 0, which saveEntry reads as a new entry.
    return table.isEmpty() ? 0 : table.fieldByName(QStringLiteral("Kod")).asInteger();
}

}  // namespace catalogs::goods
