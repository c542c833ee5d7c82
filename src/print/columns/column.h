#pragma once
// One column of a printed item table, and a layout: the thirteen columns of one kind of
// document in print order.

#include <QString>

#include <array>

namespace print::columns {

enum class Alignment : quint8 { Left = 0, Right = 1, Centre = 2 };

// What a column prints.
enum class ColumnKind : quint8 {
    LineNumber = 0,
    Extra1 = 1,
    Extra2 = 2,
    Extra3 = 3,
    GoodsName = 4,
    Classification = 5,
    Quantity = 6,
    Unit = 7,
    UnitPrice = 8,
    NetValue = 9,
    VatRate = 10,
    VatAmount = 11,
    GrossValue = 12,
};
inline constexpr int kLastKind = 12;

// What an extra column prints.
enum class ExtraContent : quint8 {
    Empty = 0,
    Symbol = 1,
    Group = 2,
    Discount = 3,
    PriceBeforeDiscount = 4,
    Barcode = 5,
    Remarks = 6,
};
inline constexpr int kLastContent = 6;

struct TKolumna {
    int width = 0;  // millimetres; 0 in slots that are not shown
    // An empty name keeps the slot out of the window and off the printout.
    QString name;
    QString title;  // one or two lines joined by CR LF
    Alignment titleAlignment = Alignment::Left;
    bool shown = false;
    bool optional = false;  // the user may switch it on and off
    ColumnKind kind = ColumnKind::LineNumber;
    Alignment dataAlignment = Alignment::Left;
    bool contentChoosable = false;
    ExtraContent content = ExtraContent::Empty;
    // Horizontal position in print units, set by the printout when it lays the table out.
    int left = 0;
    int right = 0;

    // Printed, and offered in the window.
    bool printed() const { return shown && !name.isEmpty(); }

    // Equal in everything stored; the positions are not.
    bool sameStoredValues(const TKolumna& o) const;
};

inline constexpr int kColumnCount = 13;
using ColumnLayout = std::array<TKolumna, kColumnCount>;

// The three layouts, in the order of the window's tabs.
enum class LayoutKind { Net = 0, Gross = 1, Bill = 2 };
inline constexpr std::array<LayoutKind, 3> kLayoutKinds = {LayoutKind::Net, LayoutKind::Gross,
                                                           LayoutKind::Bill};

bool sameStoredValues(const ColumnLayout& a, const ColumnLayout& b);

}  // namespace print::columns
