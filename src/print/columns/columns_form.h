#pragma once
// The controls of the column layout window, laid out; the window gives them their behaviour.

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;

namespace print::columns {

class WidthSpin;

struct ColumnsForm {
    // Builds the controls into `window` and gives it the layout.
    explicit ColumnsForm(QWidget* window);

    QTabBar* tabs;          // "Faktura netto", "Faktura brutto", "Rachunek"
    QListWidget* columns;   // the named columns, checked when printed
    QToolButton* up;        // ButtonUp
    QToolButton* down;      // ButtonDown
    QPlainTextEdit* title;  // Tytul
    // Left, right, centre, in the order of the stored alignment codes.
    std::array<QToolButton*, 3> titleAlignment;  // LeftBT, RightBT, CenterBT
    std::array<QToolButton*, 3> dataAlignment;   // LeftBD, RightBD, CenterBD
    QButtonGroup* titleAlignments;
    QButtonGroup* dataAlignments;
    QComboBox* content;    // ComboTresc
    WidthSpin* width;      // Rozmiar
    QLabel* sum;           // "Sumaryczna szerokość: ..."
    QPushButton* presets;  // "&Wybierz domyślne"
    QPushButton* preview;  // "&Podgląd"
    QPushButton* ok;
    QPushButton* cancel;
};

}  // namespace print::columns
