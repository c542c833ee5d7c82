/*
 * Sets up document-line tests on a company session with the goods part open. Rows are written
 * straight into the "towary", "stany" and "marze" tables, and settings into the options table,
 * each starting from defaults that a test changes only where it needs to. money() parses decimal
 * text into a Currency, and PrintTo lets gtest show a Currency in failure messages. After
 * inserting a margin row, addMargin has the goods part reload its prices.
 */
#pragma once
// A company with the goods part open (the default VAT rates: Kod 1 "23%", 2 "8%", 3 "5%",
// 4 "0%", 5 "ZW", 6 "NP"), goods, stock and settings as a test writes them, for the tests of
// document lines.

#include <array>
#include <functional>
#include <ostream>

#include "catalogs/goods/goods_tables.h"
#include "data/settings_store.h"
#include "engine/currency.h"
#include "sales/lines/document_line.h"
#include "support/session_fixture.h"

namespace engine {
// Placed in namespace engine so that gtest finds it for Currency through argument-dependent
// lookup.
inline void PrintTo(const Currency& c, std::ostream* out) {
    *out << c.toDecimalText();
}
}  // namespace engine

namespace linestest {

using engine::Currency;

inline Currency money(const char* text) {
    // The parsed result is dereferenced without a check, so the text must be a valid decimal.
    return *Currency::fromDecimalText(text);
}

class LinesTest : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables> {
  protected:
    // The defaults of one goods row; `prices` holds the A, B and C sale prices in that order, and
    // the margins start at zero.
    struct Goods {
        qint64 numer = 1;
        QString symbol = QStringLiteral("MLOTEK");
        QString nazwa = QStringLiteral("Młotek");
        double purchase = 10;
        std::array<double, 3> prices{10, 11, 12};
        qint64 rate = 1;  // "23%"
        std::array<qint64, 3> margins{};
        bool service = false;
        QString pkwiu;
        bool current = true;
    };

    // Appends a version of a goods item: the defaults above, changed by `adjust`.
    void addGoods(qint64 numer, const QString& symbol,
                  const std::function<void(Goods&)>& adjust = {}) {
        // The number and symbol are set before `adjust` runs, so an adjuster may still change
        // them.
        Goods g;
        g.numer = numer;
        g.symbol = symbol;
        if (adjust)
            adjust(g);
        add(QStringLiteral("towary"), {{"Numer", g.numer},
                                       {"Last", g.current},
                                       {"Private", false},
                                       {"Symbol", g.symbol},
                                       {"Nazwa", g.nazwa},
                                       {"SWWKU", g.pkwiu},
                                       {"Jm", QStringLiteral("szt")},
                                       {"CenaZakupu", g.purchase},
                                       {"CenaSprzedA", g.prices[0]},
                                       {"CenaSprzedB", g.prices[1]},
                                       {"CenaSprzedC", g.prices[2]},
                                       {"StawkaVAT", g.rate},
                                       {"MarzaA", g.margins[0]},
                                       {"MarzaB", g.margins[1]},
                                       {"MarzaC", g.margins[2]},
                                       {"TowarUs", g.service ? 1 : 0}});
    }

    // Writes the stock and the amount on orders for one goods number, in warehouse 1 unless
    // another is given.
    void addStock(qint64 numer, double stock, double reserved, qint64 warehouse = 1) {
        add(QStringLiteral("stany"), {{"Magazyn", warehouse},
                                      {"Numer", numer},
                                      {"Stan", stock},
                                      {"NaZamowieniach", reserved}});
    }

    // A margin ("20%"), in the prices from now on; the first one added is Kod 1.
    void addMargin(const QString& name, const QString& value) {
        add(QStringLiteral("marze"),
            {{"Nazwa", name}, {"Wartosc", value}, {"Aktywna", QStringLiteral("TAK")}});
        // Reloads the goods part's prices after the margin row is inserted, so they are read with
        // it in the table.
        goods().reloadPrices();
    }

    void setSetting(const QString& group, const QString& subgroup, const QString& name,
                    const QString& text) {
        // ASSERT_TRUE in a void helper returns from this helper alone on failure; the calling test
        // carries on.
        data::SettingsStore store(company_->TableOpcje);
        ASSERT_TRUE(store.writeSetting(group, subgroup, name, text));
    }

    catalogs::goods::GoodsTables& goods() { return company_->part<catalogs::goods::GoodsTables>(); }
};

}  // namespace linestest
