/*
 * Moves the purchase that a warehouse receipt keeps between the receipt's editor and the purchase
 * record. writePzPurchase fills the record that the caller's table is appending or editing, and
 * pzPurchaseOf copies the same fields back for the editor. pzGrossChangeRefused decides whether a
 * purchase that has payments may take a new gross.
 */
#include "purchases/pz_purchase.h"

#include "engine/table.h"

namespace purchases {

void writePzPurchase(engine::Table& zakupy, const PzPurchase& pz, qint64 kodMagazynu,
                     bool newPurchase) {
    // A new purchase starts from a default PurchaseData, so the fields the receipt never sets take
    // its defaults. An existing one is read first, so its paid amount and reverse-charge kind
    // survive the write.
    PurchaseData record = newPurchase ? PurchaseData{} : purchaseFields().read(zakupy);
    // An invalid date from the editor leaves the stored date alone: the default date for a new
    // record, its own date for an existing one.
    const auto keepUnlessGiven = [](QDate& stored, const QDate& given) {
        if (given.isValid())
            stored = given;
    };
    keepUnlessGiven(record.dataWyst, pz.dataWyst);
    keepUnlessGiven(record.dataWplywu, pz.dataWplywu);
    keepUnlessGiven(record.dataPlat, pz.dataPlat);
    record.numerDokumentu = pz.numerDokumentu;
    record.rodzajDokumentu = pz.rodzajDokumentu;
    record.formaPlat = pz.formaPlat;
    record.kontrahent = pz.kontrahent;
    record.kontrahentKod = pz.kontrahentKod;
    record.amounts = pz.amounts;
    record.kodMagazynu = kodMagazynu;
    purchaseFields().write(zakupy, record);
}

PzPurchase pzPurchaseOf(const PurchaseData& stored) {
    PzPurchase pz;
    pz.numerDokumentu = stored.numerDokumentu;
    pz.dataWyst = stored.dataWyst;
    pz.dataWplywu = stored.dataWplywu;
    pz.dataPlat = stored.dataPlat;
    pz.rodzajDokumentu = stored.rodzajDokumentu;
    pz.formaPlat = stored.formaPlat;
    pz.kontrahent = stored.kontrahent;
    pz.kontrahentKod = stored.kontrahentKod;
    pz.amounts = stored.amounts;
    return pz;
}

bool pzGrossChangeRefused(Currency paid, Currency storedGross, Currency confirmedGross) {
    // With nothing paid the save is never refused. Otherwise both grosses are compared in grosze,
    // so 100.00 against 100.01 is refused.
    return paid > Currency() && storedGross.roundedToGrosze() != confirmedGross.roundedToGrosze();
}

}  // namespace purchases
