#pragma once
// The options of "Dane towarów i usług" (settings group "Towary", subgroup "Wprowadzanie"):
// what a new item starts with, which fields the goods windows show, how Tab moves over the
// prices, whether margins are used, and how many decimals prices have.

#include <QString>
#include <QStringList>

#include <array>

namespace data {
class SettingsStore;
}
namespace engine {
class Table;
}

namespace catalogs::goods {

class Margins;
class VatRates;

// Which price fields of the goods editor Tab and Enter stop at.
enum class PriceTabbing { NetAndGross, NetOnly, GrossOnly };

// What the unit field suggests.
inline const QStringList kUnitSuggestions{
    QStringLiteral("szt"),   QStringLiteral("kg"),    QStringLiteral("opak."),
    QStringLiteral("kmpl"),  QStringLiteral("mb"),    QStringLiteral("kart."),
    QStringLiteral("jedn."), QStringLiteral("godz."), QStringLiteral("para")};

struct GoodsOptions {
    bool usluga = false;                            // "Usługa": a new item starts as a service
    bool showBarcode = true;                        // "Kod kreskowy"
    bool showReceiptName = true;                    // "Paragon"
    bool showPkwiu = true;                          // "SWW"
    QString jm = QStringLiteral("szt");             // "Jm"
    QString stawka;                                 // "Stawka": a rate name, empty for none
    PriceTabbing taby = PriceTabbing::NetAndGross;  // "Taby"
    bool margins = true;                            // "Marże"
    std::array<QString, 3> marze;                   // "Marża 1" to "Marża 3": margin names
    int priceDecimals = 2;                          // "IleCyfr": 2, 3 or 4

    bool operator==(const GoodsOptions&) const = default;

    static GoodsOptions load(data::SettingsStore& store);
    static GoodsOptions load(engine::Table& opcjef);
    // Every value in the caller's transaction; false when one could not be written.
    bool save(data::SettingsStore& store) const;

    // The VAT rate of a new item: the chosen rate, or without one the rate whose identity is 1;
    // 0 when that rate is missing or inactive (a new item is offered active rates only).
    qint64 newItemRate(const VatRates& rates) const;
    // The margins of a new item: none while margins are not used, and none for a margin that
    // is missing or inactive.
    std::array<qint64, 3> newItemMargins(const Margins& margins) const;
};

}  // namespace catalogs::goods
