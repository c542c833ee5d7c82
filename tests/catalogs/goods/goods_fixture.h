#pragma once
// A company with the goods part open (the default VAT rates written: Kod 1 "23", 2 "8", 3 "5",
// 4 "0", 5 "ZW", 6 "NP"), a logged-in user and the goods rules, for the goods tests.

#include <memory>

#include "catalogs/goods/goods_rules.h"
#include "catalogs/goods/goods_tables.h"
#include "support/session_fixture.h"

namespace goodstest {

inline engine::Currency money(const char* text) {
    return *engine::Currency::fromDecimalText(text);
}

class GoodsTest : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables> {
  protected:
    void SetUp() override {
        CompanySessionTest::SetUp();
        rules_ = std::make_unique<catalogs::goods::GoodsRules>(*company_);
    }

    catalogs::goods::GoodsTables& goods() { return company_->part<catalogs::goods::GoodsTables>(); }

    // A margin of that percentage ("20%"), in the prices from now on.
    void addMargin(const QString& name, const QString& value, bool active = true) {
        add(QStringLiteral("marze"), {{"Nazwa", name},
                                      {"Wartosc", value},
                                      {"Aktywna", active ? QStringLiteral("TAK") : "NIE"}});
        goods().reloadPrices();
    }

    // A goods item the editor would accept: group 1 (added here), rate 1 ("23").
    catalogs::goods::GoodsData sample(const QString& symbol) {
        if (rules_->groupKodOfName(QStringLiteral("Narzędzia")) == 0)
            add(QStringLiteral("grupy"), {{"Nazwa", QStringLiteral("Narzędzia")}});
        catalogs::goods::GoodsData d;
        d.symbol = symbol;
        d.nazwa = QStringLiteral("Towar ") + symbol;
        d.jm = QStringLiteral("szt");
        d.grupa = 1;
        d.stawkaVat = 1;
        d.cenaZakupu = money("10");
        d.cenySprzedazy = {money("12"), money("13"), money("14")};
        return d;
    }

    // Every version of a goods number, in the order they were written.
    QList<QVariantMap> versions(qint64 numer) {
        return versionsOf(
            QStringLiteral("towary"), numer,
            {QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("NazwaShort"),
             QStringLiteral("Jm"), QStringLiteral("CenaSprzedA"), QStringLiteral("Private"),
             QStringLiteral("NazwaEtykiet"), QStringLiteral("Kiedy")});
    }

    // The current version of a goods number.
    catalogs::goods::GoodsData currentVersion(qint64 numer) {
        engine::Table t(company_->database(), QStringLiteral("towary"));
        t.open();
        t.setIndexName(QStringLiteral("main"));
        EXPECT_TRUE(t.findKey({true, numer})) << numer;
        return catalogs::goods::readGoods(t);
    }

    std::unique_ptr<catalogs::goods::GoodsRules> rules_;
};

}  // namespace goodstest
