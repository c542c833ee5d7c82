#pragma once
// The VAT rates and margins that every price is made of, held in memory: loaded from their
// tables when a company opens and after every change of them, and read by every price
// calculation, list and editor.
//
// Rates are ordered highest first, "ZW" after 0 % and "NP" last (23, 8, 5, 0, ZW, NP); margins
// keep the table's order. Lists of names offer the active entries, and an item's own entry
// even when it was deactivated since, so that an existing item keeps showing what it uses.

#include <QList>
#include <QString>
#include <QStringList>

#include "engine/currency.h"

namespace engine {
class Table;
}

namespace catalogs::goods {

using engine::Currency;

struct VatRate {
    qint64 kod = 0;
    QString display;  // "23%", or "ZW" and "NP" by their names
    QString name;     // `Stawka`
    QString pkwiu;    // `SWWKU`
    bool active = true;
    Currency percent;      // 0 for "ZW" and "NP"
    bool readable = true;  // false: the stored value is no percentage (percent then 0)
};

class VatRates {
  public:
    static constexpr int kMaxRates = 7;
    inline static const QString kFullMessage =
        QStringLiteral("W tabeli została już zdefiniowana maksymalna liczba stawek.");

    // Reads the rates through `stawki` (open, any index), at most kMaxRates. An empty table is
    // first given the six default rates; a rate named "np" in another letter case is stored
    // back as "NP"; when all rates were read, none is "NP" and there is room, an inactive "NP"
    // is appended (it comes in with the next load). The writes run in the caller's transaction
    // or each in one of its own. Throws the engine's errors.
    void load(engine::Table& stawki);

    const QList<VatRate>& rates() const { return rates_; }
    const VatRate* find(qint64 kod) const;
    const VatRate* findByName(const QString& name) const;  // names compared without case

    Currency percentOf(qint64 kod) const;
    Currency percentOfName(const QString& name) const;
    qint64 kodOfName(const QString& name) const;  // 0 when none
    QString displayOf(qint64 kod) const;
    QString pkwiuOf(qint64 kod) const;
    // The names a rate list shows, in order; inactive rates only with `withInactive`, or the
    // rate `keep` (the item's own).
    QStringList listNames(bool withInactive, qint64 keep = 0) const;

  private:
    QList<VatRate> rates_;
};

struct Margin {
    qint64 kod = 0;
    QString name;     // `Nazwa`
    QString display;  // what lists show: the name
    bool active = true;
    Currency percent;
    bool readable = true;  // false: the stored value is no percentage (percent then 0)
};

class Margins {
  public:
    static constexpr int kMaxMargins = 9;
    // The first entry of every margin list: no margin.
    inline static const QString kNone = QStringLiteral("--------");
    inline static const QString kFullMessage =
        QStringLiteral("W tabeli została już zdefiniowana maksymalna liczba marży.");

    // Reads every margin through `marze` (open), in the table's order.
    void load(engine::Table& marze);

    const QList<Margin>& margins() const { return margins_; }
    const Margin* find(qint64 kod) const;
    Currency percentOf(qint64 kod) const;
    qint64 kodOfName(const QString& name) const;  // compared exactly; 0 for kNone and unknown
    QString displayOf(qint64 kod) const;
    // kNone, then the names of the margins; inactive ones only with `withInactive`, or the
    // margin `keep`.
    QStringList listNames(bool withInactive, qint64 keep = 0) const;

  private:
    QList<Margin> margins_;
};

// The rates and margins of the open company.
struct PriceCatalog {
    VatRates rates;
    Margins margins;
};

}  // namespace catalogs::goods
