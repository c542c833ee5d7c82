/*
 * Builds the widgets of the column layout window and puts them on the given window. The layout
 * tabs sit on top; the column list with its up and down buttons sits beside the title, alignment,
 * content and width editors; the preset, preview, Ok and Cancel buttons sit at the bottom. The
 * form only creates and places the widgets and exposes them as members; it connects no signals.
 */
#include "print/columns/columns_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "print/columns/width_spin.h"

namespace print::columns {
namespace {

// Returns the widget it was given, so creation and naming fit in one expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// StrongFocus lets the button take focus both from Tab and from a click.
QToolButton* toolButton(const char* name, const QString& text, const QString& tip) {
    auto* b = named(new QToolButton, name);
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Three checkable buttons for left, right and centre, of which one is down.
QButtonGroup* alignmentButtons(QWidget* owner, std::array<QToolButton*, 3>& buttons,
                               std::array<const char*, 3> names, QHBoxLayout* row) {
    const std::array<QString, 3> texts = {QStringLiteral("L"), QStringLiteral("P"),
                                          QStringLiteral("Ś")};
    const std::array<QString, 3> tips = {QStringLiteral("Do lewej"), QStringLiteral("Do prawej"),
                                         QStringLiteral("Do środka")};
    // Each button's group id is its index: 0 left, 1 right, 2 centre. These match the numeric
    // values of Alignment, and an exclusive QButtonGroup keeps only one of them down.
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = toolButton(names[i], texts[i], tips[i]);
        buttons[i]->setCheckable(true);
        group->addButton(buttons[i], i);
    }
    // On the screen: left, centre, right.
    for (int i : {0, 2, 1})
        row->addWidget(buttons[i]);
    row->addStretch();
    return group;
}

}  // namespace

ColumnsForm::ColumnsForm(QWidget* window) {
    // The tabs follow the order of kLayoutKinds, so a tab index is a LayoutKind value.
    tabs = named(new QTabBar, "Zakladki");
    for (const char* text : {"Faktura netto", "Faktura brutto", "Rachunek"})
        tabs->addTab(QString::fromUtf8(text));

    columns = named(new QListWidget, "Lista");
    up = toolButton("ButtonUp", QStringLiteral("▲"), QStringLiteral("W górę (Ctrl+↑)"));
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    down = toolButton("ButtonDown", QStringLiteral("▼"), QStringLiteral("W dół (Ctrl+↓)"));
    down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();

    auto* titleGroup = named(new QGroupBox(QStringLiteral("Tytuł")), "GroupTytul");
    title = named(new QPlainTextEdit, "Tytul");
    title->setTabChangesFocus(true);
    // The height fits about three text lines plus 12 pixels of margin, enough for a two-line
    // title.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 3 + 12);
    auto* titleRow = new QHBoxLayout;
    // The groups are owned by the window, while their buttons join the window through the layouts.
    titleAlignments =
        alignmentButtons(window, titleAlignment, {"LeftBT", "RightBT", "CenterBT"}, titleRow);
    auto* titleBox = new QVBoxLayout(titleGroup);
    titleBox->addWidget(title);
    titleBox->addLayout(titleRow);

    auto* contentGroup = named(new QGroupBox(QStringLiteral("Zawartość")), "GroupZawartosc");
    auto* dataRow = new QHBoxLayout;
    dataAlignments =
        alignmentButtons(window, dataAlignment, {"LeftBD", "RightBD", "CenterBD"}, dataRow);
    content = named(new QComboBox, "ComboTresc");
    // The items are not in ExtraContent order; for example, index 1 is "Cena przed rabatem" while
    // ExtraContent value 1 is Symbol. A combo index therefore cannot be cast straight to
    // ExtraContent.
    for (const char* text : {"Puste pole", "Cena przed rabatem", "Grupa towarowa", "Kod kreskowy",
                             "Rabat", "Symbol towaru", "Uwagi"})
        content->addItem(QString::fromUtf8(text));
    auto* contentBox = new QVBoxLayout(contentGroup);
    contentBox->addLayout(dataRow);
    contentBox->addWidget(content);

    width = named(new WidthSpin, "Rozmiar");
    auto* widthLabel = new QLabel(QStringLiteral("Szerokość w milimetrach"));
    widthLabel->setBuddy(width);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(width);
    widthRow->addStretch();
    sum = named(new QLabel, "Suma");

    auto* side = new QVBoxLayout;
    side->addWidget(titleGroup);
    side->addWidget(contentGroup);
    side->addLayout(widthRow);
    side->addWidget(sum);
    side->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(columns, 1);
    middle->addLayout(moves);
    middle->addLayout(side, 1);

    presets = named(new QPushButton(QStringLiteral("&Wybierz domyślne")), "WybierzDomyslne");
    preview = named(new QPushButton(QStringLiteral("&Podgląd")), "Podglad");
    ok = named(new QPushButton(QStringLiteral("Ok")), "Ok");
    // As the default button, Ok is pressed by Enter.
    ok->setDefault(true);
    cancel = named(new QPushButton(QStringLiteral("&Anuluj")), "Anuluj");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(presets);
    buttons->addWidget(preview);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // Setting this layout on the window makes every widget created above a child of the window.
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(tabs);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // The move buttons are placed in the tab chain between the column list and the title editor.
    QWidget::setTabOrder(columns, up);
    QWidget::setTabOrder(up, down);
    QWidget::setTabOrder(down, title);
}

}  // namespace print::columns
