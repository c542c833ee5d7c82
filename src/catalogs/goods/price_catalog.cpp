/*
 * Loads the VAT rates and margins from their tables into lists in memory and answers lookups by
 * kod or by name. Loading the rates reads them in table order, fills an empty table with defaults,
 * stores any case of "np" back as NP, adds a missing NP, and then sorts them. Both loaders put the
 * caller's index back when they finish. Lookups scan the list one entry at a time and return 0, an
 * empty value or null when nothing matches.
 */
#include "catalogs/goods/price_catalog.h"

#include <algorithm>

#include "engine/table.h"
#include "shell/company/calculations.h"

namespace catalogs::goods {
namespace {

const QString kZw = QStringLiteral("ZW");
const QString kNp = QStringLiteral("NP");

// The order of rates: highest percentage first, then "ZW", then "NP".
Currency orderValue(const VatRate& r) {
    // ZW and NP get values far below any percentage, with NP lowest, so that they sort after 0%.
    // For example, 23, 0, ZW and NP order as 23, 0, -10000 and -20000.
    if (r.name == kZw)
        return Currency::fromWhole(-10000);
    if (r.name.toUpper() == kNp)
        return Currency::fromWhole(-20000);
    return r.percent;
}

void appendRate(engine::Table& stawki, const QString& name, const QString& value, bool active) {
    stawki.append();
    stawki.fieldByName(QStringLiteral("Stawka")).setString(name);
    stawki.fieldByName(QStringLiteral("Wartosc")).setString(value);
    stawki.fieldByName(QStringLiteral("Aktywna"))
        .setString(active ? QStringLiteral("TAK") : QStringLiteral("NIE"));
    stawki.post();
}

// Any value other than exactly TAK, lower case and empty included, counts as inactive.
bool isTak(engine::Table& t) {
    return t.fieldByName(QStringLiteral("Aktywna")).asString() == QStringLiteral("TAK");
}

}  // namespace

// ---------------------------------------------------------------- rates

void VatRates::load(engine::Table& stawki) {
    // Keeps the caller's index so it can be put back after the scan in table order.
    const QString index = stawki.indexName();
    // Table order: the order the rates were written in.
    stawki.setIndexName(QString());
    stawki.first();
    // An empty table gets six defaults, with NP inactive, and first() runs again so that the loop
    // starts on the first new row.
    if (stawki.isEmpty()) {
        appendRate(stawki, QStringLiteral("23"), QStringLiteral("23%"), true);
        appendRate(stawki, QStringLiteral("8"), QStringLiteral("8%"), true);
        appendRate(stawki, QStringLiteral("5"), QStringLiteral("5%"), true);
        appendRate(stawki, QStringLiteral("0"), QStringLiteral("0%"), true);
        appendRate(stawki, kZw, QStringLiteral("0%"), true);
        appendRate(stawki, kNp, QStringLiteral("0%"), false);
        stawki.first();
    }
    QList<VatRate> read;
    bool npMet = false;
    bool allRead = true;
    for (; !stawki.isEmpty(); stawki.next()) {
        // The check runs before a row is read, so an eighth row stops the loop and clears allRead.
        // With exactly seven rows, the loop ends at the last one and allRead stays true.
        if (read.size() == kMaxRates) {
            allRead = false;
            break;
        }
        VatRate r;
        r.kod = stawki.fieldByName(QStringLiteral("Kod")).asInteger();
        r.name = stawki.fieldByName(QStringLiteral("Stawka")).asString();
        r.pkwiu = stawki.fieldByName(QStringLiteral("SWWKU")).asString();
        r.active = isTak(stawki);
        // The name is matched without case, so "np" or "Np" is rewritten as NP both in the table
        // and in memory, and the exact comparisons later on hold.
        if (r.name.toUpper() == kNp) {
            npMet = true;
            if (r.name != kNp) {
                stawki.edit();
                stawki.fieldByName(QStringLiteral("Stawka")).setString(kNp);
                stawki.post();
                r.name = kNp;
            }
        }
        const QString value = stawki.fieldByName(QStringLiteral("Wartosc")).asString();
        // A value that cannot be read keeps its raw text for display, leaves percent at its
        // default and marks the rate unreadable.
        try {
            const shell::company::RateDisplay shown = shell::company::rateDisplay(r.name, value);
            r.display = shown.text;
            r.percent = shown.percent;
        } catch (const std::exception&) {
            // Nothing can be priced with it; the prices that would need it are not shown.
            r.display = value;
            r.readable = false;
        }
        read << r;
        if (!stawki.hasNeighbour(true))
            break;
    }
    // The NP added here goes into the table but not into `read`, so it only shows up after the
    // next load.
    if (allRead && !npMet && read.size() < kMaxRates)
        appendRate(stawki, kNp, QStringLiteral("0%"), false);
    // Selection sort, as the rates have always been ordered: each pass swaps the first of the
    // highest that remain into place (so rates of equal value may change places).
    for (qsizetype i = 0; i < read.size(); ++i) {
        // For example, 8, 23, ZW, 0 becomes 23, 8, ZW, 0 after the first pass, and 23, 8, 0, ZW
        // after the third.
        qsizetype best = i;
        for (qsizetype j = i + 1; j < read.size(); ++j)
            if (orderValue(read[j]) > orderValue(read[best]))
                best = j;
        if (best != i)
            read.swapItemsAt(i, best);
    }
    rates_ = read;
    // Puts back the index the caller had before the load.
    stawki.setIndexName(index);
}

const VatRate* VatRates::find(qint64 kod) const {
    // The returned pointer points into rates_ and stays valid until the next load replaces the
    // list.
    for (const VatRate& r : rates_)
        if (r.kod == kod)
            return &r;
    return nullptr;
}

const VatRate* VatRates::findByName(const QString& name) const {
    // If several names match without case, the first in sorted order wins.
    for (const VatRate& r : rates_)
        if (r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

Currency VatRates::percentOf(qint64 kod) const {
    const VatRate* r = find(kod);
    return r ? r->percent : Currency();
}

Currency VatRates::percentOfName(const QString& name) const {
    const VatRate* r = findByName(name);
    return r ? r->percent : Currency();
}

qint64 VatRates::kodOfName(const QString& name) const {
    const VatRate* r = findByName(name);
    return r ? r->kod : 0;
}

QString VatRates::displayOf(qint64 kod) const {
    const VatRate* r = find(kod);
    return r ? r->display : QString();
}

QString VatRates::pkwiuOf(qint64 kod) const {
    const VatRate* r = find(kod);
    return r ? r->pkwiu : QString();
}

// Requiring keep != 0 means the default kod 0 never brings in an inactive rate.
QStringList VatRates::listNames(bool withInactive, qint64 keep) const {
    QStringList names;
    for (const VatRate& r : rates_)
        if (r.active || withInactive || (keep != 0 && r.kod == keep))
            names << r.name;
    return names;
}

// ---------------------------------------------------------------- margins

void Margins::load(engine::Table& marze) {
    // Margins are not seeded, not limited in number in this loop and not sorted, so they keep the
    // table's order.
    const QString index = marze.indexName();
    marze.setIndexName(QString());
    QList<Margin> read;
    for (marze.first(); !marze.isEmpty(); marze.next()) {
        Margin m;
        m.kod = marze.fieldByName(QStringLiteral("Kod")).asInteger();
        m.name = marze.fieldByName(QStringLiteral("Nazwa")).asString();
        m.display = m.name;
        m.active = isTak(marze);
        // A value that is not a percentage leaves percent at its default and marks the margin
        // unreadable.
        try {
            m.percent = shell::company::percentOfText(
                marze.fieldByName(QStringLiteral("Wartosc")).asString());
        } catch (const std::exception&) {
            // Nothing can be priced with it; the prices that would need it are not shown.
            m.readable = false;
        }
        read << m;
        if (!marze.hasNeighbour(true))
            break;
    }
    margins_ = read;
    marze.setIndexName(index);
}

const Margin* Margins::find(qint64 kod) const {
    for (const Margin& m : margins_)
        if (m.kod == kod)
            return &m;
    return nullptr;
}

Currency Margins::percentOf(qint64 kod) const {
    const Margin* m = find(kod);
    return m ? m->percent : Currency();
}

qint64 Margins::kodOfName(const QString& name) const {
    // The comparison is exact and case-sensitive, unlike rate names, so kNone or an unknown name
    // returns 0.
    for (const Margin& m : margins_)
        if (m.name == name)
            return m.kod;
    return 0;
}

QString Margins::displayOf(qint64 kod) const {
    const Margin* m = find(kod);
    return m ? m->display : QString();
}

QStringList Margins::listNames(bool withInactive, qint64 keep) const {
    // kNone always comes first, so index 0 of the list means no margin and the margin names begin
    // at index 1.
    QStringList names{kNone};
    for (const Margin& m : margins_)
        if (m.active || withInactive || (keep != 0 && m.kod == keep))
            names << m.name;
    return names;
}

}  // namespace catalogs::goods
