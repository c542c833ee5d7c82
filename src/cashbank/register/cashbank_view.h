#pragma once
// What the cash book and the bank register list: the entries of one register (`Kasa`) between
// two days inclusive, of one kind or all, of one counterparty or all, in the order of the
// running balance (`Data`, `Czas`, `Kod`). Every choice is a key range on an index that begins
// with exactly the fields chosen, so the list opens at once however many entries there are.

#include <QDate>
#include <QString>

#include "shell/registers/register_model.h"

namespace cashbank {

struct EntryFilter {
    int kasa = 1;
    QString kind;             // empty: every kind
    qint64 counterparty = 0;  // `Kontrahent`; 0: all
    QDate from;               // invalid: from the beginning
    QDate to;                 // invalid: today
};

// The range on "kdata", "kfdata" (a counterparty), "krdata" (a kind) or "krfdata" (both), from
// (kasa, [kind], [counterparty], from, time 0) to (kasa, [kind], [counterparty], to, time 1.0,
// the largest key), so that the whole last day is in.
shell::registers::View entryView(const EntryFilter& filter);

}  // namespace cashbank
