/*
 * Offers the preset sets of one layout kind as radio buttons in a modal dialog and reports which
 * one was chosen. The buttons are made in presetsFor order, so the index choose returns is a
 * position in presetsFor(kind), as WybierzClick expects.
 */
#include "print/columns/set_choice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "print/columns/presets.h"

namespace print::columns {
namespace {

QString captionFor(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::Gross:
            return QStringLiteral("Wybór zestawu kolumn dla faktury brutto");
        case LayoutKind::Bill:
            return QStringLiteral("Wybór zestawu kolumn dla rachunku");
        case LayoutKind::Net:
            break;
    }
    return QStringLiteral("Wybór zestawu kolumn dla faktury netto");
}

}  // namespace

TWyborZestawu::TWyborZestawu(LayoutKind kind, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WyborZestawu"));
    setWindowTitle(captionFor(kind));
    auto* group = new QGroupBox(QStringLiteral("Na wydruku będzie typowy zestaw kolumn oraz"));
    auto* list = new QVBoxLayout(group);
    for (const PresetSet& set : presetsFor(kind)) {
        auto* button = new QRadioButton(set.name, group);
        // Each button is named Zestaw plus the set's code, for example ZestawN3.
        button->setObjectName(QStringLiteral("Zestaw") + set.code);
        list->addWidget(button);
        sets_.append(button);
    }
    // The first set starts checked and has the focus, so Ok without a click chooses it.
    sets_.first()->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("Ok"));
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"));
    cancel->setObjectName(QStringLiteral("Anuluj"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    sets_.first()->setFocus();
}

int TWyborZestawu::chosen() const {
    for (int i = 0; i < sets_.size(); ++i)
        if (sets_[i]->isChecked())
            return i;
    // Falls back to 0 when no button is checked.
    return 0;
}

std::optional<int> TWyborZestawu::choose(LayoutKind kind, QWidget* parent) {
    TWyborZestawu dialog(kind, parent);
    // Cancel or closing the window gives nothing; the dialog runs modally and lives only for this
    // call.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

}  // namespace print::columns
