#pragma once
// The three column layouts of the printed item tables (net-priced documents, gross-priced
// documents, bills) as the company keeps them in its settings. A layout that is absent or
// damaged in the store is read as its default set, so a printout always has columns.

#include <QString>

#include <array>

#include "print/columns/column.h"

namespace data {
class SettingsStore;
}

namespace print::columns {

struct LayoutSetting {
    QString group;
    QString subgroup;
    QString name;
};
const LayoutSetting& layoutSetting(LayoutKind kind);

// The layout a sales document prints with: bills ("R") the bill layout, documents priced gross
// (an odd price level) the gross layout, all others the net layout.
LayoutKind layoutKindForSalesDocument(const QString& documentKind, int priceLevel);

class ColumnLayouts {
  public:
    // The default sets.
    ColumnLayouts();

    static ColumnLayouts load(data::SettingsStore& store);
    // Writes the three settings inside the caller's transaction; false when one could not be
    // written (the caller rolls back), or when a layout would not fit the setting's 800
    // characters, which only a layout that no window can make would not.
    bool save(data::SettingsStore& store) const;

    ColumnLayout& operator[](LayoutKind kind) { return layouts_[static_cast<int>(kind)]; }
    const ColumnLayout& operator[](LayoutKind kind) const {
        return layouts_[static_cast<int>(kind)];
    }

  private:
    std::array<ColumnLayout, 3> layouts_;
};

// The setting's text as a layout, or the default set of that layout.
ColumnLayout layoutFromSetting(const QString& text, LayoutKind kind);
QString settingFromLayout(const ColumnLayout& layout);

}  // namespace print::columns
