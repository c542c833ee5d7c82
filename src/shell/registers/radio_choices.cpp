/*
 * Creates one named radio button per choice, with the choice's id, in a new group owned by box,
 * and lays the buttons out in rows in list order. The group's checkedId() then gives the chosen
 * id.
 */
#include "shell/registers/radio_choices.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace shell::registers {

QButtonGroup* addRadioChoices(QWidget* box, QBoxLayout* rows, const QList<RadioChoice>& choices) {
    auto* group = new QButtonGroup(box);
    for (const RadioChoice& c : choices) {
        auto* r = new QRadioButton(c.text, box);
        r->setObjectName(c.objectName);
        group->addButton(r, c.id);
        rows->addWidget(r);
    }
    return group;
}

}  // namespace shell::registers
