#pragma once
// A company with the goods (its default VAT rates: 23 %, 8 %, 5 %, 0 %, ZW, NP) and purchases
// parts open, a logged-in user and the purchase rules, for the purchase tests; and a purchase
// as the editor would enter it.

#include <memory>

#include "catalogs/goods/goods_tables.h"
#include "purchases/purchase_record.h"
#include "purchases/purchase_rules.h"
#include "purchases/purchase_tables.h"
#include "support/session_fixture.h"

namespace purchasetest {

inline engine::Currency money(const char* text) {
    return *engine::Currency::fromDecimalText(text);
}

// A purchase of 100,00 net at 23 % from counterparty 1 (version 1), issued and received on
// 15 March 2024.
inline purchases::PurchaseData samplePurchase() {
    purchases::PurchaseData d;
    d.numerDokumentu = QStringLiteral("FV 12/2024");
    d.dataWyst = d.dataWplywu = d.dataPlat = QDate(2024, 3, 15);
    d.formaPlat = QStringLiteral("Przelew");
    d.kontrahent = 1;
    d.kontrahentKod = 1;
    d.amounts.stawki = {QStringLiteral("23%"), QStringLiteral("8%"), QStringLiteral("5%"),
                        QStringLiteral("0%"),  QStringLiteral("ZW"), QStringLiteral("----")};
    d.amounts.netto[0] = money("100");
    d.amounts.vat[0] = money("23");
    d.amounts.brutto = money("123");
    return d;
}

template <typename... MoreParts>
class PurchaseSessionTest
    : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables, MoreParts...,
                                             purchases::PurchaseTables> {
  protected:
    void SetUp() override {
        sessiontest::CompanySessionTest<catalogs::goods::GoodsTables, MoreParts...,
                                        purchases::PurchaseTables>::SetUp();
        rules_ = std::make_unique<purchases::PurchaseRules>(*this->company_);
    }

    const catalogs::goods::VatRates& rates() {
        return this->company_->template part<catalogs::goods::GoodsTables>().prices().rates;
    }

    // Stores a purchase as it is and returns its Kod.
    qint64 store(const purchases::PurchaseData& d) {
        engine::Table t(this->company_->database(), QStringLiteral("zakupy"));
        t.open();
        t.append();
        purchases::purchaseFields().write(t, d);
        t.post();
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    purchases::PurchaseData stored(qint64 kod) { return *rules_->find(kod); }
    qint64 purchaseCount() {
        engine::Table t(this->company_->database(), QStringLiteral("zakupy"));
        t.open();
        return t.count();
    }
    // A payment line of purchase `kod` carried by cash entry `kodPlat`.
    void addPayment(qint64 kod, qint64 kodPlat, const char* amount) {
        this->add(QStringLiteral("plspec"), {{"KodFaktury", purchases::paymentKeyOf(kod)},
                                             {"KodPlat", kodPlat},
                                             {"Kwota", money(amount).toDouble()}});
    }

    std::unique_ptr<purchases::PurchaseRules> rules_;
};

using PurchaseTest = PurchaseSessionTest<>;

}  // namespace purchasetest
