/*
 * Extends the shared pattern filter dialog with five goods fields and a radio group for the
 * quantity condition. Each radio's id is its QuantityFilter value, so the checked id converts
 * straight back.
 */
#include "catalogs/goods/goods_filter_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "shell/registers/radio_choices.h"

namespace catalogs::goods {

// The order of this list fixes the pattern indexes that filterPatterns reads back: 0 name, 1
// symbol, 2 receipt name, 3 barcode, 4 SWW.
TFiltrTow::TFiltrTow(QWidget* parent)
    : PatternFilterDialog({{QStringLiteral("Nazwa"), QStringLiteral("&Nazwa"), 37},
                           {QStringLiteral("Symbol"), QStringLiteral("&Symbol"), 25},
                           {QStringLiteral("NazwaParag"), QStringLiteral("Na&zwa parag."), 15},
                           {QStringLiteral("KodKres"), QStringLiteral("&Kod kreskowy"), 15},
                           {QStringLiteral("SWWKU"), QStringLiteral("SWW/K&U"), 20}},
                          parent) {
    setObjectName(QStringLiteral("TFiltrTow"));
    auto* box = new QGroupBox(QStringLiteral("Towary"), this);
    auto* rows = new QVBoxLayout(box);
    const auto id = [](QuantityFilter f) { return static_cast<int>(f); };
    quantity_ = shell::registers::addRadioChoices(
        box, rows,
        {{QStringLiteral("IloscDowolna"), QStringLiteral("Niezależnie od iloś&ci"),
          id(QuantityFilter::Any)},
         {QStringLiteral("IloscNiezerowa"), QStringLiteral("&Tylko niezerowe"),
          id(QuantityFilter::NonZero)},
         {QStringLiteral("IloscZerowa"), QStringLiteral("Ty&lko zerowe"),
          id(QuantityFilter::Zero)}});
    extraRows()->addWidget(box);
    // Qualified so this class's own reset runs, which checks Any as the starting quantity
    // condition.
    TFiltrTow::reset();
}

void TFiltrTow::reset() {
    PatternFilterDialog::reset();
    quantity_->button(static_cast<int>(QuantityFilter::Any))->setChecked(true);
}

GoodsFilterPatterns TFiltrTow::filterPatterns() const {
    const QStringList p = patterns();
    // value() gives an empty string for an index the base returns no pattern for, instead of
    // failing.
    return {p.value(0), p.value(1), p.value(2), p.value(3), p.value(4)};
}

QuantityFilter TFiltrTow::quantityFilter() const {
    // Valid only because the ids given to addRadioChoices are exactly the enum's values.
    return static_cast<QuantityFilter>(quantity_->checkedId());
}

}  // namespace catalogs::goods
