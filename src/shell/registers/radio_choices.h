#pragma once
// A group of radio buttons for one choice among a few, as the options and filter dialogs have
// them: each button named, with its id in the group standing for its choice.

#include <QList>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QWidget;

namespace shell::registers {

struct RadioChoice {
    QString objectName;
    QString text;
    int id;
};

// The buttons are children of `box`, laid out in `rows` in the order given; the group belongs to
// `box`.
QButtonGroup* addRadioChoices(QWidget* box, QBoxLayout* rows, const QList<RadioChoice>& choices);

}  // namespace shell::registers
