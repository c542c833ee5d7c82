/*
 * Implements the goods catalog's rules over three cursors of its own on the company database. The
 * reading cursor answers lookups by symbol and barcode, the writing cursor serves the editor's
 * versioned save, and a cursor on "stany" serves the stock check. goodsFields builds one field
 * table that readGoods and the save's fill step both use, so a column added there is read and
 * written alike. save rounds prices, builds the version description and passes it with both check
 * lists to the shared catalog-version save. remove passes a document-reference test to the shared
 * delete.
 */
#include "catalogs/goods/goods_rules.h"

#include "catalogs/goods/goods_groups.h"
#include "common/text_utils.h"
#include "shell/company/company_data.h"
#include "shell/registers/catalog_versions.h"

namespace catalogs::goods {

using shell::registers::Check;
using shell::registers::isOtherEntry;
using shell::registers::Problem;

namespace {

// Width of the list's short name: nazwaShort cuts the first line to this many characters before
// adding "...".
constexpr int kShortLength = 37;
// Upper limit of name lines in checksBefore; the message text spells out 20 as well, so both must
// change together.
constexpr int kMaxNameLines = 20;

// Reads Numer from whatever record the cursor stands on; the callers in this file use it only
// after a successful findKey.
qint64 numberOf(engine::Table& t) {
    return t.fieldByName(QStringLiteral("Numer")).asInteger();
}

// Suffixes of the three price levels: index i pairs MarzaA/B/C and CenaSprzedA/B/C with element i
// of marze and cenySprzedazy.
const QString kLevels[3]{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

}  // namespace

const shell::registers::RecordFields<GoodsData>& goodsFields() {
    using D = GoodsData;
    using shell::registers::Flag;
    // Built once, on the first call, as a function-local static; every later call gets the same
    // object, so nothing in it may depend on a particular company.
    static const auto fields = [] {
        shell::registers::RecordFields<D> f;
        // The name goes through a custom read/write pair, so the stored Nazwa and the derived
        // NazwaShort always come from the same trimmed text; reading takes Nazwa as stored.
        f.text(QStringLiteral("Symbol"), &D::symbol)
            .custom([](engine::Table& t,
                       D& d) { d.nazwa = t.fieldByName(QStringLiteral("Nazwa")).asString(); },
                    // The name never ends in blanks or empty lines; the lists show its short form.
                    [](engine::Table& t, const D& d) {
                        const QString name = common::trimRightBlank(d.nazwa);
                        t.fieldByName(QStringLiteral("Nazwa")).setString(name);
                        t.fieldByName(QStringLiteral("NazwaShort")).setString(nazwaShort(name));
                    })
            .text(QStringLiteral("NazwaParag"), &D::nazwaParag)
            .text(QStringLiteral("KodKres"), &D::kodKres)
            .text(QStringLiteral("SWWKU"), &D::swwku)
            .text(QStringLiteral("Jm"), &D::jm)
            .text(QStringLiteral("Uwagi"), &D::uwagi)
            .number(QStringLiteral("Grupa"), &D::grupa)
            .number(QStringLiteral("StawkaVAT"), &D::stawkaVat)
            .money(QStringLiteral("CenaZakupu"), &D::cenaZakupu)
            .flag(QStringLiteral("TowarUs"), &D::usluga, Flag::OneZero);
        // Each level gets its own pair of closures capturing i and both field names by value, so
        // they stay valid after the loop ends and for the life of the static table.
        for (size_t i = 0; i < 3; ++i) {
            const QString margin = QStringLiteral("Marza") + kLevels[i];
            const QString price = QStringLiteral("CenaSprzed") + kLevels[i];
            f.custom(
                [=](engine::Table& t, D& d) {
                    d.marze[i] = t.fieldByName(margin).asInteger();
                    d.cenySprzedazy[i] = t.fieldByName(price).asCurrency();
                },
                [=](engine::Table& t, const D& d) {
                    t.fieldByName(margin).setInteger(d.marze[i]);
                    t.fieldByName(price).setCurrency(d.cenySprzedazy[i]);
                });
        }
        return f;
    }();
    return fields;
}

// Fills a GoodsData from the record the given cursor stands on, through the shared field table.
GoodsData readGoods(engine::Table& towary) {
    return goodsFields().read(towary);
}

// Example: a one-line name of 40 characters gives its first 37 plus "..."; a two-line name whose
// first line is "Bolt" gives "Bolt..."; a one-line name of 37 characters or fewer comes back
// unchanged. value(0) gives an empty string when memoLines returns no line.
QString nazwaShort(const QString& nazwa) {
    const QString first = common::memoLines(nazwa, 1).value(0);
    if (first.size() > kShortLength || common::lineCount(nazwa) > 1)
        return first.left(kShortLength) + QStringLiteral("...");
    return first;
}

// Names are compared after trailing blanks are trimmed, the same way the write step stores them,
// so an edit that only adds trailing blanks is no change; the other three fields are compared as
// they stand.
bool documentDataDiffers(const GoodsData& a, const GoodsData& b) {
    return common::trimRightBlank(a.nazwa) != common::trimRightBlank(b.nazwa) ||
           a.nazwaParag != b.nazwaParag || a.swwku != b.swwku || a.jm != b.jm;
}

// ------------------------------------------------------------------------------ rules

GoodsRules::GoodsRules(shell::company::CompanyData& company)
    : company_(company),
      lookup_(company.database(), QStringLiteral("towary")),
      writer_(company.database(), QStringLiteral("towary")),
      stock_(company.database(), QStringLiteral("stany")) {
    // All three cursors open together. writer_ and stock_ get fixed indexes here; lookup_ gets
    // none, because each finder sets its own index before searching.
    for (engine::Table* t : {&lookup_, &writer_, &stock_})
        t->open();
    writer_.setIndexName(QStringLiteral("mainkod"));
    stock_.setIndexName(QStringLiteral("main"));
}

GoodsRules::~GoodsRules() = default;

qint64 GoodsRules::findBySymbol(const QString& symbol) {
    // The index is set on every call because findBySymbol and findByBarcode share lookup_. The key
    // puts true ahead of the symbol, so only records with true in the index's first field can
    // match.
    lookup_.setIndexName(QStringLiteral("tsymbol"));
    return lookup_.findKey({true, symbol}) ? numberOf(lookup_) : 0;
}

qint64 GoodsRules::findByBarcode(const QString& barcode) {
    lookup_.setIndexName(QStringLiteral("tkodkres"));
    return lookup_.findKey({true, barcode}) ? numberOf(lookup_) : 0;
}

// Delegates to the shared catalog numbering, reading through lookup_.
qint64 GoodsRules::nextNumber() {
    return shell::registers::nextCatalogNumber(lookup_);
}

// These three forward to the goods-group functions with the company's database, so the editor
// needs only this rules object.
QStringList GoodsRules::groupNames() {
    return catalogs::goods::groupNames(company_.database());
}

qint64 GoodsRules::groupKodOfName(const QString& name) {
    return catalogs::goods::groupKodOfName(company_.database(), name);
}

QString GoodsRules::groupNameOf(qint64 kod) {
    return catalogs::goods::groupNameOf(company_.database(), kod);
}

// Key {1, numer} on the "main" index set in the constructor means warehouse 1 and the item's
// Numer. The result is true when a stock record exists, whatever quantity it holds.
bool GoodsRules::hasStockInFirstWarehouse(qint64 numer) {
    return stock_.findKey({1, numer});
}

// The checks are closures that the shared save runs later. They capture d by reference, so the
// GoodsData passed in must outlive the returned list. Each returns the message and the name of the
// control to focus, or nullopt.
QList<Check> GoodsRules::checksBefore(const GoodsData& d) {
    return {
        [&d]() -> std::optional<Problem> {
            if (common::isBlank(d.nazwa))
                return Problem{QStringLiteral("Brak nazwy towaru lub usługi."),
                               QStringLiteral("Nazwa")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (common::lineCount(d.nazwa) > kMaxNameLines)
                return Problem{QStringLiteral("Za długa nazwa - więcej niż 20 linii."),
                               QStringLiteral("Nazwa")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            // 0 is the struct's value for none, so an unchosen rate fails here; the group check
            // below works the same way.
            if (d.stawkaVat == 0)
                return Problem{QStringLiteral("Brak stawki VAT."), QStringLiteral("Vat")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (common::isBlank(d.symbol))
                return Problem{QStringLiteral("Brak symbolu towaru lub usługi."),
                               QStringLiteral("Symbol")};
            return std::nullopt;
        },
        [&d]() -> std::optional<Problem> {
            if (d.grupa == 0)
                return Problem{QStringLiteral("Brak nazwy grupy towarowej."),
                               QStringLiteral("ComboGrupa")};
            return std::nullopt;
        },
    };
}

// These run inside the save's transaction. Each found number (0 when nothing is found) is passed
// to isOtherEntry together with editedNumer, which is 0 for a new item.
QList<Check> GoodsRules::checksInside(const GoodsData& d, qint64 editedNumer,
                                      bool turnedIntoService) {
    return {
        [this, &d, editedNumer]() -> std::optional<Problem> {
            if (isOtherEntry(findBySymbol(d.symbol), editedNumer))
                return Problem{QStringLiteral("W bazie jest już pozycja o podanym symbolu.\r"
                                              "Wpisz coś innego."),
                               QStringLiteral("Symbol")};
            return std::nullopt;
        },
        [this, &d, editedNumer]() -> std::optional<Problem> {
            // A blank barcode is never looked up, so any number of items may have none.
            if (!common::isBlank(d.kodKres) && isOtherEntry(findByBarcode(d.kodKres), editedNumer))
                return Problem{QStringLiteral("W bazie jest już pozycja o identycznym kodzie "
                                              "kreskowym.\rWpisz coś innego."),
                               QStringLiteral("KodKreskowy")};
            return std::nullopt;
        },
        // Stock kept of goods cannot belong to a service.
        [this, editedNumer, turnedIntoService]() -> std::optional<Problem> {
            // Checked only when the save turns goods into a service. The stock lookup uses
            // editedNumer, the Numer that all versions of the item share.
            if (turnedIntoService && hasStockInFirstWarehouse(editedNumer))
                return Problem{QStringLiteral("Edytowana pozycja była używana w dokumentach "
                                              "magazynowych jako towar,\rnie można jej teraz "
                                              "zmienić w usługę."),
                               QStringLiteral("Usluga")};
            return std::nullopt;
        },
    };
}

// Order matters here. editedNumer is read through writer_ from editedKod before the shared save
// runs. Prices are rounded in this by-value copy before the version and the checks capture it by
// reference, so nothing they capture may outlive this call.
GoodsRules::Saved GoodsRules::save(GoodsData data, EditorMode mode, qint64 editedKod,
                                   const GoodsData& loaded, const QString& caption,
                                   const QDate& today,
                                   const shell::registers::EditedRecord& edited) {
    const bool editing = mode == EditorMode::Edit;
    // A new item has no Numer yet; checksInside expects 0 for it.
    const qint64 editedNumer = editing ? shell::registers::numberOfVersion(writer_, editedKod) : 0;
    const int decimals = company_.priceDecimals();
    // Rounding happens on the copy before anything captures data, so the fill step writes the
    // rounded selling prices; the purchase price is written as entered.
    for (Currency& price : data.cenySprzedazy)
        price = price.rounded(decimals);
    // A factory rather than a value, so the shared save builds the description when it needs it.
    // It captures data and the other arguments by reference.
    const auto version = [&] {
        return shell::registers::VersionWrite{
            .editedKod = editing ? editedKod : 0,
            .newVersion = editing && documentDataDiffers(loaded, data),
            .symbol = data.symbol,
            .today = today,
            .retire = {},
            .fill = [&data](engine::Table& t) {
                // Private and NazwaEtykiet are cleared on every write, before the shared fields
                // are written, so a saved item never keeps an earlier label name.
                t.fieldByName(QStringLiteral("Private")).setBoolean(false);
                t.fieldByName(QStringLiteral("NazwaEtykiet")).setString(QString());
                goodsFields().write(t, data);
            }};
    };
    // Only a change from goods to service counts. A service turned back into goods, or a new item,
    // skips the stock check.
    const bool turnedIntoService = editing && !loaded.usluga && data.usluga;
    return shell::registers::saveCatalogVersion(
        company_.writer(), writer_, lookup_, version, checksBefore(data),
        checksInside(data, editedNumer, turnedIntoService), caption, edited);
}

// onDocumentLine is given a Numer and tests the sales lines first, then the warehouse lines,
// through their "fsktowar" field, stopping at the first match.
DeleteOutcome GoodsRules::remove(qint64 kod, const shell::registers::EditedRecord& edited) {
    const auto onDocumentLine = [this](qint64 numer) {
        engine::Database& db = company_.database();
        return shell::registers::referredTo(db, QStringLiteral("fspec"), QStringLiteral("fsktowar"),
                                            numer) ||
               shell::registers::referredTo(db, QStringLiteral("magspec"),
                                            QStringLiteral("fsktowar"), numer);
    };
    return shell::registers::deleteCatalogVersion(company_.writer(), writer_, kod, onDocumentLine,
                                                  kDeleteRefusedMessage, edited);
}

}  // namespace catalogs::goods
