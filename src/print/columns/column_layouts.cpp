/*
 * Maps each of the three layout kinds to its settings key, converts a layout to and from setting
 * text through the codec, and loads or saves all three layouts. Reading falls back to the default
 * layout whenever the text cannot be turned into bytes or decoded.
 */
#include "print/columns/column_layouts.h"

#include "data/settings_store.h"
#include "print/columns/layout_codec.h"
#include "print/columns/presets.h"

namespace print::columns {
namespace {

// The length of the settings' value field.
constexpr qsizetype kMaxSettingLength = 800;

}  // namespace

// The array is indexed by the enum's value, so its rows must stay in the order Net, Gross, Bill.
const LayoutSetting& layoutSetting(LayoutKind kind) {
    static const std::array<LayoutSetting, 3> settings = {{
        {QStringLiteral("Faktura"), QStringLiteral("Kolumny"), QStringLiteral("Układ netto")},
        {QStringLiteral("Faktura"), QStringLiteral("Kolumny"), QStringLiteral("Układ brutto")},
        {QStringLiteral("Rachunek"), QStringLiteral("Kolumny"), QStringLiteral("Układ")},
    }};
    return settings[static_cast<int>(kind)];
}

// Examples: kind " R " gives Bill; price level 3 gives Gross; 2 gives Net. -1 also gives Gross,
// since -1 % 2 is -1.
LayoutKind layoutKindForSalesDocument(const QString& documentKind, int priceLevel) {
    if (documentKind.trimmed() == u"R")
        return LayoutKind::Bill;
    return priceLevel % 2 != 0 ? LayoutKind::Gross : LayoutKind::Net;
}

// A failure at either step, unreadable text or bytes that do not decode, gives the default layout.
ColumnLayout layoutFromSetting(const QString& text, LayoutKind kind) {
    if (const auto bytes = storedBytes(text))
        if (const auto layout = decodeLayout(*bytes))
            return *layout;
    return defaultLayout(kind);
}

QString settingFromLayout(const ColumnLayout& layout) {
    return storedText(encodeLayout(layout));
}

ColumnLayouts::ColumnLayouts() {
    for (LayoutKind kind : kLayoutKinds)
        (*this)[kind] = defaultLayout(kind);
}

ColumnLayouts ColumnLayouts::load(data::SettingsStore& store) {
    ColumnLayouts layouts;
    for (LayoutKind kind : kLayoutKinds) {
        const LayoutSetting& key = layoutSetting(kind);
        layouts[kind] =
            layoutFromSetting(store.readSetting(key.group, key.subgroup, key.name), kind);
    }
    return layouts;
}

// Saving stops at the first failure and leaves the earlier settings written. The length is checked
// before writing, so text that is too long is never stored.
bool ColumnLayouts::save(data::SettingsStore& store) const {
    for (LayoutKind kind : kLayoutKinds) {
        const LayoutSetting& key = layoutSetting(kind);
        const QString text = settingFromLayout((*this)[kind]);
        if (text.size() > kMaxSettingLength ||
            !store.writeSetting(key.group, key.subgroup, key.name, text))
            return false;
    }
    return true;
}

}  // namespace print::columns
