/*
 * Builds the ready-made column sets for the three layout kinds. Each set row gives a code, a
 * display name and a width per slot. build starts from the slots shared by every kind, fills the
 * later slots for the kind, then takes width and shown from the row, so a width of 0 hides a slot.
 * presetsFor builds each kind's list once, on first use, and returns a reference to it;
 * defaultLayout picks one set from those lists.
 */
#include "print/columns/presets.h"

namespace print::columns {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct SetRow {
    const char* code;
    const char* name;
    // Millimetres per slot; 0 leaves the slot off the printout.
    std::array<int, kColumnCount> widths;
};

TKolumna column(const QString& name, const QString& title, ColumnKind kind, Alignment title_,
                Alignment data, bool optional) {
    // Width, shown, content and contentChoosable keep TKolumna's defaults here; build sets width
    // and shown afterwards.
    TKolumna c;
    c.name = name;
    c.title = title;
    c.kind = kind;
    c.titleAlignment = title_;
    c.dataAlignment = data;
    c.optional = optional;
    return c;
}

TKolumna extra(const QString& name, ColumnKind kind, Alignment title_, Alignment data) {
    // An extra column is optional, takes its title from its name and lets the user choose its
    // content.
    TKolumna c = column(name, name, kind, title_, data, true);
    c.contentChoosable = true;
    return c;
}

// Slots 1 to 8, the same in every set but for the extra columns' use and alignment.
ColumnLayout commonSlots(const QString& code, const SetRow& row) {
    using A = Alignment;
    ColumnLayout l;
    l[0] = column(QStringLiteral("Liczba porządkowa"), QStringLiteral("L.p."),
                  ColumnKind::LineNumber, A::Centre, A::Centre, false);
    // Dodatkowa 1 aligns its data left in N6 and R2 and centred elsewhere.
    l[1] = extra(QStringLiteral("Dodatkowa 1"), ColumnKind::Extra1, A::Left,
                 code == u"N6" || code == u"R2" ? A::Left : A::Centre);
    // A set that gives this slot a width turns it into the goods symbol column: N2 gives it 15 mm,
    // so it prints as Symbol, while N1 gives 0 and keeps the generic title.
    if (row.widths[1] > 0) {
        l[1].title = QStringLiteral("Symbol");
        l[1].content = ExtraContent::Symbol;
    }
    l[2] = extra(QStringLiteral("Dodatkowa 2"), ColumnKind::Extra2, A::Left, A::Centre);
    l[3] = column(QStringLiteral("Nazwa towaru / usługi"), QStringLiteral("Nazwa"),
                  ColumnKind::GoodsName, A::Left, A::Left, false);
    l[4] = column(QStringLiteral("PKWiU"), QStringLiteral("PKWiU"), ColumnKind::Classification,
                  A::Left, A::Left, true);
    l[5] = column(QStringLiteral("Ilość"), QStringLiteral("Ilość"), ColumnKind::Quantity, A::Right,
                  A::Right, false);
    l[6] = column(QStringLiteral("Jednostka miary"), QStringLiteral("J.m."), ColumnKind::Unit,
                  A::Centre, A::Centre, false);
    // Dodatkowa 3 has a left title in N1 and left data in B2, right otherwise. With a width it
    // becomes the discount column, as with N3's 15 mm.
    l[7] = extra(QStringLiteral("Dodatkowa 3"), ColumnKind::Extra3,
                 code == u"N1" ? A::Left : A::Right, code == u"B2" ? A::Left : A::Right);
    if (row.widths[7] > 0) {
        l[7].title = QStringLiteral("Rabat");
        l[7].content = ExtraContent::Discount;
    }
    return l;
}

void netSlots(ColumnLayout& l, bool oneLineTitles) {
    using A = Alignment;
    // oneLineTitles is set for N1 only; the other sets break these titles over two lines with CR
    // LF.
    l[8] = column(QStringLiteral("Cena jednostkowa"),
                  oneLineTitles ? QStringLiteral("Cena netto") : u"Cena"_qs + kCrLf + u"netto"_qs,
                  ColumnKind::UnitPrice, A::Right, A::Right, false);
    l[9] = column(
        QStringLiteral("Wartość netto"),
        oneLineTitles ? QStringLiteral("Wartość netto") : u"Wartość"_qs + kCrLf + u"netto"_qs,
        ColumnKind::NetValue, A::Right, A::Right, false);
    l[10] = column(QStringLiteral("Stawka VAT"), QStringLiteral("VAT"), ColumnKind::VatRate,
                   A::Centre, A::Centre, false);
    l[11] = column(QStringLiteral("Kwota VAT"), u"Kwota"_qs + kCrLf + u"VAT"_qs,
                   ColumnKind::VatAmount, A::Right, A::Right, true);
    l[12] = column(QStringLiteral("Wartość brutto"), u"Wartość"_qs + kCrLf + u"brutto"_qs,
                   ColumnKind::GrossValue, A::Right, A::Right, true);
}

// Slots the layout keeps but never offers nor prints.
TKolumna unnamed(ColumnKind kind) {
    // An empty name keeps the slot off the list in showLayout, and every gross and bill row gives
    // these slots width 0, so they are never shown.
    return column(QString(), QString(), kind, Alignment::Right, Alignment::Right, false);
}

void grossSlots(ColumnLayout& l) {
    using A = Alignment;
    l[8] = column(QStringLiteral("Cena jednostkowa"), QStringLiteral("Cena brutto"),
                  ColumnKind::UnitPrice, A::Right, A::Right, false);
    l[9] = column(QStringLiteral("Stawka VAT"), QStringLiteral("VAT"), ColumnKind::VatRate,
                  A::Centre, A::Centre, false);
    l[10] = column(QStringLiteral("Wartość brutto"), QStringLiteral("Wartość brutto"),
                   ColumnKind::GrossValue, A::Right, A::Right, false);
    l[11] = unnamed(ColumnKind::NetValue);
    l[12] = unnamed(ColumnKind::VatAmount);
}

void billSlots(ColumnLayout& l) {
    using A = Alignment;
    l[8] = column(QStringLiteral("Cena jednostkowa"), QStringLiteral("Cena jednostkowa"),
                  ColumnKind::UnitPrice, A::Right, A::Right, false);
    l[9] = column(QStringLiteral("Wartość"), QStringLiteral("Wartość"), ColumnKind::GrossValue,
                  A::Right, A::Right, false);
    l[10] = unnamed(ColumnKind::VatRate);
    l[11] = unnamed(ColumnKind::NetValue);
    l[12] = unnamed(ColumnKind::VatAmount);
}

PresetSet build(LayoutKind kind, const SetRow& row) {
    // The code selects the per-set alignment rules in commonSlots and N1's one-line titles in
    // netSlots.
    const QString code = QString::fromLatin1(row.code);
    ColumnLayout l = commonSlots(code, row);
    switch (kind) {
        case LayoutKind::Net:
            netSlots(l, code == u"N1");
            break;
        case LayoutKind::Gross:
            grossSlots(l);
            break;
        case LayoutKind::Bill:
            billSlots(l);
            break;
    }
    // Every slot takes its width from the row and is shown exactly when that width is above 0.
    for (int i = 0; i < kColumnCount; ++i) {
        l[i].width = row.widths[i];
        l[i].shown = row.widths[i] > 0;
    }
    return {code, QString::fromUtf8(row.name), l};
}

QList<PresetSet> buildAll(LayoutKind kind, std::initializer_list<SetRow> rows) {
    QList<PresetSet> sets;
    for (const SetRow& row : rows)
        sets.append(build(kind, row));
    return sets;
}

}  // namespace

const QList<PresetSet>& presetsFor(LayoutKind kind) {
    // Slots:                     1  2  3   4   5   6   7   8   9  10  11  12  13
    static const QList<PresetSet> net = buildAll(
        LayoutKind::Net,
        {{"N1", "Brak innych kolumn", {9, 0, 0, 60, 20, 12, 12, 0, 24, 28, 15, 0, 0}},
         {"N2", "Symbol towaru", {7, 15, 0, 56, 16, 12, 11, 0, 25, 25, 13, 0, 0}},
         {"N3", "Rabat", {7, 0, 0, 56, 16, 12, 11, 15, 25, 25, 13, 0, 0}},
         {"N4", "Wartości VAT i brutto", {7, 0, 0, 55, 13, 9, 9, 0, 20, 20, 10, 17, 20}},
         {"N5", "Rabat, wartości VAT i brutto", {7, 0, 0, 55, 14, 9, 9, 11, 16, 18, 9, 14, 18}},
         {"N6",
          "Symbol towaru, rabat, wartości VAT i brutto",
          {6, 13, 0, 55, 12, 9, 8, 10, 14, 16, 8, 13, 16}}});
    static const QList<PresetSet> gross =
        buildAll(LayoutKind::Gross,
                 {{"B1", "Brak innych kolumn", {7, 0, 0, 62, 20, 13, 13, 0, 25, 15, 25, 0, 0}},
                  {"B2", "Symbol towaru", {8, 19, 0, 57, 20, 10, 9, 0, 23, 9, 25, 0, 0}},
                  {"B3", "Rabat", {8, 0, 0, 59, 21, 10, 11, 12, 23, 11, 25, 0, 0}},
                  {"B4", "Symbol towaru i rabat", {8, 14, 0, 58, 20, 10, 8, 11, 19, 8, 24, 0, 0}}});
    static const QList<PresetSet> bill =
        buildAll(LayoutKind::Bill,
                 {{"R1", "Brak dodatkowych kolumn", {9, 0, 0, 63, 25, 14, 15, 0, 27, 27, 0, 0, 0}},
                  {"R2", "Symbol towaru", {7, 21, 0, 56, 25, 11, 10, 0, 27, 23, 0, 0, 0}}});
    switch (kind) {
        case LayoutKind::Gross:
            return gross;
        case LayoutKind::Bill:
            return bill;
        case LayoutKind::Net:
            break;
    }
    return net;
}

const ColumnLayout& defaultLayout(LayoutKind kind) {
    // The indices follow the order of the lists in presetsFor, so reordering a list changes the
    // default.
    switch (kind) {
        case LayoutKind::Gross:
            return presetsFor(kind)[2].columns;  // B3
        case LayoutKind::Bill:
            return presetsFor(kind)[0].columns;  // R1
        case LayoutKind::Net:
            break;
    }
    return presetsFor(kind)[4].columns;  // N5
}

}  // namespace print::columns
