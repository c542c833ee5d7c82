#pragma once
// The list window every register is built on. It owns what every register repeats: the tool
// buttons (new, edit, delete, duplicate, navigation, refresh, export, filter) and their states,
// the grid over the register's browsing cursor, the keys of the grid (Insert, Enter, Delete, a
// letter), the close button that becomes "&Użyj" while the window serves as a picker, the
// blinking filter switch, and the way to the editor: the right of the mode, the lock probe of
// the record, the editor itself, and the return to the record it saved.
//
// A register derives from it and declares its table object, columns, buttons and right; it
// adds its own controls (tabs, search, details) around grid() and toolBar(), and answers the
// few questions below: what the list shows now, how its editor runs, what a letter typed in
// the grid looks for, how its filter is chosen.

#include <QDialog>

#include <QTimer>
#include "shell/registers/rights.h"

#include "shell/registers/editor_save.h"
#include "shell/registers/register_list.h"

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class QToolButton;

namespace controls {
class TDBGridPlus;
}
namespace shell::company {
class WriteHelper;
}

namespace shell::registers {

class RegisterWindow : public QDialog {
    Q_OBJECT
  public:
    // A tool button: its caption (empty: the hint stands as its text) and hint.
    struct Button {
        QString caption;
        QString hint;
    };
    struct Declaration {
        QString objectName;
        QString caption;
        QString rightSuffix;  // "firma": the rights Nowe_firma, Zmiana_firma, Kasowanie_firma
        QList<Column> columns;
        Button add, edit, remove;
        Button duplicate;  // no hint: the register does not duplicate
        bool navigation = true;
        // Shown only when the register asks; a failed probe reads the list again anyway.
        Button refresh{{}, QStringLiteral("Odśwież dane")};
        bool refreshShown = false;
        bool exportable = false;  // "Eksport danych", disabled until the export window exists
        bool filterable = false;  // the "Filtr" switch
        // The calculated and lookup fields the columns read, given to the list's reading cursor.
        RegisterModel::CursorSetUp setUpReader;
        int newKey = Qt::Key_Insert;     // the key in the grid that starts a new record
        int deleteKey = Qt::Key_Delete;  // 0: none
    };

    RegisterWindow(engine::Table& browse, company::WriteHelper& writer, Rights& session,
                   const Declaration& declaration, QWidget* parent = nullptr);
    ~RegisterWindow() override;

    RegisterList& list() { return *list_; }
    controls::TDBGridPlus* grid() const { return grid_; }
    QAbstractButton* button(const QString& objectName) const;
    bool isPicking() const { return picking_; }

    // Shows what the register's list shows now (its tab, order and filter), keeping the current
    // record when it stays in view.
    void rebuildView();
    // The editor in a mode, after the right of the mode and, for an existing record, the probe
    // of its lock; true when it saved or deleted. The list then shows the saved record.
    bool openEditor(EditorMode mode);

  public slots:
    void NowaBClick() { openEditor(EditorMode::New); }
    void EditBClick() { openEditor(EditorMode::Edit); }
    void DeleteBClick() { openEditor(EditorMode::Delete); }
    void PowielBClick() { openEditor(EditorMode::Duplicate); }
    void RefreshBClick() { list_->reload(); }
    void ZamknijClick();

  protected:
    struct EditorResult {
        bool done = false;       // saved or deleted
        engine::Bookmark saved;  // the record to show afterwards (none after a delete)
    };

    virtual View currentView() const = 0;
    // Shows the register's editor; for all modes but New the browsing cursor stands on the
    // record.
    virtual EditorResult showEditor(EditorMode mode) = 0;
    // The right a mode needs; the rights of Nowe_/Zmiana_/Kasowanie_ with the declared suffix
    // unless a register has rules of its own.
    virtual bool mayOpen(EditorMode mode);
    // Whether the record may be opened in `mode`: nobody else is editing it and it is still
    // there.
    virtual bool probe(EditorMode mode);
    // A printable character typed in the grid; true when the register looked it up.
    virtual bool typedInGrid(const QString&) { return false; }
    // Runs when the filter is switched on; false leaves it off.
    virtual bool chooseFilter() { return false; }
    // The browsing cursor moved to another record (or the view changed).
    virtual void currentRecordChanged() {}
    // Extra states of the register's own buttons.
    virtual void buttonsUpdated(const company::RecordButtons&) {}

    QHBoxLayout* toolBar() const { return toolBar_; }
    // A button of the register's own, after the shared ones (before the tool bar's stretch),
    // with its hint as its text.
    QToolButton* addRegisterButton(const char* name, const QString& hint, bool enabled = true);
    QPushButton* closeButton() const { return close_; }
    // The tool bar over two columns of equal stretch: the list's column and the details' one,
    // which ends with the close button.
    void layOutListAndDetails(QVBoxLayout* listColumn, QVBoxLayout* detailsColumn);
    bool filterOn() const;
    // Switches the filter without asking (as when a picker needs every record).
    void setFilterOn(bool on);
    // Shows the window modally as a picker; true when the user chose a record, on which the
    // browsing cursor then stands.
    bool pick();
    Rights& session() const { return session_; }
    company::WriteHelper& writer() const { return writer_; }
    engine::Table& browse() const { return browse_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolButton* addButton(const char* name, const Button& button);
    void updateButtons(const company::RecordButtons& b);
    void filterClicked(bool down);
    void use();

    engine::Table& browse_;
    company::WriteHelper& writer_;
    Rights& session_;
    Declaration declaration_;
    controls::TDBGridPlus* grid_ = nullptr;
    RegisterList* list_ = nullptr;
    QHBoxLayout* toolBar_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* edit_ = nullptr;
    QToolButton* remove_ = nullptr;
    QToolButton* duplicate_ = nullptr;
    QList<QToolButton*> navigation_;  // first, prior, next, last
    QToolButton* filter_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer blink_;
    bool blinkRed_ = false;
    bool picking_ = false;
};

}  // namespace shell::registers
