/*
 * Checks column layouts kept in a company's settings table, and the rules the ready-made sets
 * follow. Absent or damaged settings load as the default sets. Every preset and unusual widths
 * survive a save and load. Presets fill the table width exactly and keep core columns mandatory. A
 * layout wider than the table is refused, and sales documents pick their layout kind. The fixture
 * creates the opcjef table in a database in a temporary folder, opens it on the main index and
 * wraps it in a SettingsStore.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "data/company_database.h"
#include "data/settings_store.h"
#include "engine/database.h"
#include "engine/table.h"
#include "print/columns/column_layouts.h"
#include "print/columns/layout_codec.h"
#include "print/columns/presets.h"
#include "print/columns/table_width.h"

using namespace print::columns;

class ColumnLayoutsStore : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = std::make_unique<engine::Database>(data::companyDatabasePath(dir_.path()));
        data::createCompanyTable(*db_, "opcjef");
        table_ = std::make_unique<engine::Table>(*db_, "opcjef");
        table_->setIndexName("main");
        table_->open();
        store_ = std::make_unique<data::SettingsStore>(*table_);
    }
    // Writes text straight under a layout's key without encoding, so load sees exactly the damaged
    // text given.
    void writeRaw(LayoutKind kind, const QString& text) {
        const LayoutSetting& key = layoutSetting(kind);
        ASSERT_TRUE(store_->writeSetting(key.group, key.subgroup, key.name, text));
    }

    // First declared, so it is built before the database and destroyed after it. The store, table
    // and database are destroyed in reverse order, each before what it uses.
    QTemporaryDir dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<engine::Table> table_;
    std::unique_ptr<data::SettingsStore> store_;
};

// With nothing stored, each kind loads one particular preset: the fifth for net, the third for
// gross and the first for bill.
TEST_F(ColumnLayoutsStore, AbsentSettingsGiveTheDefaultSets) {
    const ColumnLayouts layouts = ColumnLayouts::load(*store_);
    EXPECT_TRUE(sameStoredValues(layouts[LayoutKind::Net], presetsFor(LayoutKind::Net)[4].columns));
    EXPECT_TRUE(
        sameStoredValues(layouts[LayoutKind::Gross], presetsFor(LayoutKind::Gross)[2].columns));
    EXPECT_TRUE(
        sameStoredValues(layouts[LayoutKind::Bill], presetsFor(LayoutKind::Bill)[0].columns));
}

// Each preset is saved on its own. The raw stored text must turn back into exactly encodeLayout's
// bytes, and loading must give the preset back.
TEST_F(ColumnLayoutsStore, EveryPresetReadsBackFromTheStoreByteForByte) {
    for (LayoutKind kind : kLayoutKinds)
        for (const PresetSet& set : presetsFor(kind)) {
            SCOPED_TRACE(set.code.toStdString());
            // A fresh set per pass keeps the other kinds at their defaults.
            ColumnLayouts layouts;
            layouts[kind] = set.columns;
            ASSERT_TRUE(layouts.save(*store_));
            const LayoutSetting& key = layoutSetting(kind);
            EXPECT_EQ(storedBytes(store_->readSetting(key.group, key.subgroup, key.name)),
                      encodeLayout(set.columns));
            EXPECT_TRUE(sameStoredValues(ColumnLayouts::load(*store_)[kind], set.columns));
        }
}

// These widths are among those the codec test lists for code bytes with no Windows-1250 character,
// with 126 as the escape. They must survive the whole store path.
TEST_F(ColumnLayoutsStore, WidthsWithoutACharacterReadBack) {
    ColumnLayouts layouts;
    const int widths[] = {128, 130, 135, 143, 150, 126};
    for (int i = 0; i < 6; ++i)
        layouts[LayoutKind::Net][i].width = widths[i];
    ASSERT_TRUE(layouts.save(*store_));
    const ColumnLayouts back = ColumnLayouts::load(*store_);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back[LayoutKind::Net][i].width, widths[i]);
}

TEST_F(ColumnLayoutsStore, DamagedSettingsGiveTheDefaultSet) {
    ColumnLayouts mine;
    mine[LayoutKind::Net] = presetsFor(LayoutKind::Net)[0].columns;
    // The damaged texts are cut or altered from a valid setting for preset 0. Each must still load
    // as defaultLayout rather than as preset 0.
    const QString good = settingFromLayout(mine[LayoutKind::Net]);
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"cut after 100 characters", good.left(100)},
        {"one character short", good.chopped(1)},
        {"garbage", u"Tak"_qs},
        {"kind 13 in the first column", good.left(4) + QChar(14) + good.mid(5)},
        {"broken escape", good + QChar(0x7f)},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        writeRaw(LayoutKind::Net, tc.text);
        EXPECT_TRUE(sameStoredValues(ColumnLayouts::load(*store_)[LayoutKind::Net],
                                     defaultLayout(LayoutKind::Net)));
    }
}

// Every preset's printed width equals kTableWidthMm, and a column without a name is never shown.
TEST(ColumnPresets, EverySetFillsTheTableExactly) {
    for (LayoutKind kind : kLayoutKinds)
        for (const PresetSet& set : presetsFor(kind)) {
            EXPECT_EQ(printedWidth(set.columns), kTableWidthMm) << set.code.toStdString();
            for (const TKolumna& c : set.columns) {
                if (c.name.isEmpty()) {
                    EXPECT_FALSE(c.shown) << set.code.toStdString();
                }
            }
        }
}

TEST(ColumnPresets, CoreColumnsCannotBeSwitchedOff) {
    const QStringList core = {u"Nazwa towaru / usługi"_qs, u"Ilość"_qs, u"Jednostka miary"_qs,
                              u"Cena jednostkowa"_qs};
    for (LayoutKind kind : kLayoutKinds)
        for (const PresetSet& set : presetsFor(kind))
            for (const TKolumna& c : set.columns) {
                if (core.contains(c.name)) {
                    EXPECT_FALSE(c.optional) << set.code.toStdString();
                }
            }
}

// The default net layout prints 180 mm, so showing "Dodatkowa 2" at 5 mm gives 185 and does not
// fit. Its width of 0 is counted as 1, giving 181. Once its name is cleared, the column no longer
// stops the layout from fitting.
TEST(TableWidth, WiderThanTheTableIsRefused) {
    ColumnLayout net = defaultLayout(LayoutKind::Net);
    net[2].shown = true;  // "Dodatkowa 2"
    net[2].width = 5;
    EXPECT_EQ(printedWidth(net), 185);
    EXPECT_FALSE(fitsTable(net));

    net[2].width = 0;  // counts as 1
    EXPECT_EQ(printedWidth(net), 181);
    net[2].name.clear();  // never printed
    EXPECT_TRUE(fitsTable(net));
}

// Only these pairs are checked. A bill always takes the bill layout, while invoices of kind "F"
// switch from net to gross with the price level.
TEST(LayoutChoice, DocumentsTakeTheirLayout) {
    const struct {
        const char* kind;
        int priceLevel;
        LayoutKind expected;
    } cases[] = {
        {"F", 0, LayoutKind::Net},  {"F", 3, LayoutKind::Gross}, {"R", 0, LayoutKind::Bill},
        {"R", 5, LayoutKind::Bill}, {"PF", 4, LayoutKind::Net},  {"P", 1, LayoutKind::Gross},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(layoutKindForSalesDocument(QString::fromLatin1(tc.kind), tc.priceLevel),
                  tc.expected)
            << tc.kind << tc.priceLevel;
}
