/*
 * Turns an EntryFilter into a key range on the entry index whose leading fields are exactly the
 * chosen filters. The date and time bounds close the range at both ends, so every entry of the
 * first and the last day falls inside it.
 */
#include "cashbank/register/cashbank_view.h"

#include "common/clock.h"
#include "common/dates.h"
#include "engine/datetime.h"

namespace cashbank {

namespace {

// Above every `Kod` the engine gives, so that the range takes the last entry of the last day.
constexpr qint64 kAfterEveryKey = 2000000000;

}  // namespace

shell::registers::View entryView(const EntryFilter& filter) {
    const QDate from =
        filter.from.isValid() ? filter.from : common::parseDateWord(QStringLiteral("Początku"));
    const QDate to = filter.to.isValid() ? filter.to : common::today();
    const bool byKind = !filter.kind.isEmpty();
    const bool byCounterparty = filter.counterparty > 0;

    shell::registers::View v;
    // Only the chosen filters enter the index name and the key, in the same order. With kind "KP"
    // and counterparty 0 the index is "krdata" and both bounds begin (kasa, "KP").
    v.indexName = QStringLiteral("k") + (byKind ? QStringLiteral("r") : QString()) +
                  (byCounterparty ? QStringLiteral("f") : QString()) + QStringLiteral("data");
    QVariantList key{filter.kasa};
    if (byKind)
        key << filter.kind;
    if (byCounterparty)
        key << filter.counterparty;
    v.rangeStart = key;
    v.rangeStart << engine::toDateTime(from) << 0.0;
    v.rangeEnd = key;
    v.rangeEnd << engine::toDateTime(to) << 1.0 << kAfterEveryKey;
    return v;
}

}  // namespace cashbank
