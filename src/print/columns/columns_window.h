#pragma once
// TKolumny, "Kolumny na wydruku faktury i rachunku": edits the three column layouts, one per
// tab. The window is made once and keeps the layouts in memory: "&Anuluj" only closes it, and
// the next LoadLayouts (which every printout performs first) reads the stored ones again. "Ok"
// refuses a layout wider than the item table and saves all three in one transaction.

#include <QDialog>

#include <functional>
#include <optional>

#include "print/columns/column_layouts.h"

namespace engine {
class Table;
}
namespace shell::registers {
class Rights;
}
namespace shell::company {
class WriteHelper;
}

namespace print::columns {

struct ColumnsForm;

class TKolumny : public QDialog {
    Q_OBJECT
  public:
    static const QString kCaption;
    static const QString kTooWideMessage;

    // Shows a sample document printed with the layout (the printout's sample mode).
    using SamplePreview = std::function<void(LayoutKind kind, const ColumnLayout& layout)>;
    // Asks for a ready-made set of the layout; its index in presetsFor(kind), or nothing.
    using SetChooser = std::function<std::optional<int>(LayoutKind kind, QWidget* parent)>;

    // `settings` is the company's settings table object. Like every options window it saves
    // only for a user with the right to change options.
    TKolumny(engine::Table& settings, shell::company::WriteHelper& writer,
             shell::registers::Rights& session, QWidget* parent = nullptr);
    ~TKolumny() override;

    // Reads the stored layouts (defaults for those absent or damaged) and shows the net layout
    // with its first column selected.
    void LoadLayouts();
    const ColumnLayouts& layouts() const { return layouts_; }
    LayoutKind currentKind() const { return kind_; }
    ColumnsForm& form() const { return *form_; }

    // "&Podgląd" is enabled while a preview is installed.
    void setSamplePreview(SamplePreview preview);
    void setSetChooser(SetChooser chooser) { chooseSet_ = std::move(chooser); }

  public slots:
    void ZapiszClick();
    void WybierzClick();
    void PodgladClick();
    void ButtonUpClick() { moveSelected(-1); }
    void ButtonDownClick() { moveSelected(1); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectControls();
    void showLayout(int row);
    void selectRow(int row);
    void showColumn();
    void showSum();
    void checkChanged(int row);
    void moveSelected(int by);
    void tabChanged(int tab);
    // Takes the title and width being edited into the column.
    void storePendingEdits();
    void storeTitle();
    void storeWidth();
    // The columns of the tab into its layout.
    void storeShown();
    TKolumna* selected();

    engine::Table& settings_;
    shell::company::WriteHelper& writer_;
    shell::registers::Rights& session_;
    ColumnsForm* form_;
    SamplePreview preview_;
    SetChooser chooseSet_;
    ColumnLayouts layouts_;
    LayoutKind kind_ = LayoutKind::Net;
    ColumnLayout columns_;  // the tab's columns as edited
    QList<int> rows_;       // the slot of each row of the list
    int row_ = -1;
    QString typedTitle_;    // the title's text before the last key
    bool showing_ = false;  // controls being filled, not edited
};

}  // namespace print::columns
