/*
 * Builds the form for one goods group, a name field and a description field, and fills it from the
 * current row when changing or deleting. Saving and deleting go to the group helpers, and their
 * outcomes are turned into the editor's own result values.
 */
#include "catalogs/goods/group_editor.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "catalogs/goods/goods_groups.h"

namespace catalogs::goods {

TNowaGrupa::TNowaGrupa(shell::company::CompanyData& company, EditorMode mode,
                       engine::Table* current, QWidget* parent)
    : DictionaryEditor(company, mode,
                       {QStringLiteral("Nowa grupa towarowa"),
                        QStringLiteral("Zmiana danych grupy towarowej"),
                        QStringLiteral("Kasowanie grupy towarowej"),
                        {},
                        {}},
                       parent) {
    setObjectName(QStringLiteral("TNowaGrupa"));
    Nazwa = shell::registers::textField(this, "Nazwa", 18);
    Opis = shell::registers::textField(this, "Opis", 50);
    // Widens the description field to about fifty average characters, the same as its 50-character
    // length.
    Opis->setMinimumWidth(Opis->fontMetrics().averageCharWidth() * 50);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Nazwa"), Nazwa);
    form->addRow(QStringLiteral("&Opis"), Opis);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttonRow());
    // Only a change or a delete reads the row, so a new group starts empty even when a cursor is
    // passed.
    if (current && mode != EditorMode::New) {
        loadedFrom(*current);
        const GroupEntry group = groupFields().read(*current);
        Nazwa->setText(group.name);
        Opis->setText(group.description);
    }
    finishForm(Nazwa);
}

bool TNowaGrupa::save() {
    return finishSave(
        saveGroup(company(), {Nazwa->text(), Opis->text()}, kod(), windowTitle(), edited()));
}

TNowaGrupa::Removal TNowaGrupa::remove() {
    // Failed leaves the switch and reaches the last return, so any outcome not handled above also
    // counts as Failed.
    switch (removeGroup(company(), kod(), edited())) {
        case GroupRemoval::Deleted:
            return Removal::Done;
        case GroupRemoval::Refused:
            return Removal::Refused;
        case GroupRemoval::Failed:
            break;
    }
    return Removal::Failed;
}

void TNowaGrupa::resetForNew() {
    // Drops the earlier loaded record before clearing the fields, so the form is ready for another
    // new group.
    forgetLoaded();
    Nazwa->clear();
    Opis->clear();
    Nazwa->setFocus();
}

}  // namespace catalogs::goods
