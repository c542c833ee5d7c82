#pragma once
// PKartka: the A4 sheet of the invoice options, drawn at scale, with one panel per printed
// element. A panel is selected by pressing the mouse on it, dragged with the mouse, and the
// selected one moved one millimetre at a time with the arrow keys, always within the bounds the
// layout gives it. Panels left off the printout are not shown.

#include <QWidget>

#include <array>

#include "sales/options/page_layout.h"

class QLabel;

namespace sales {

class PageSheet : public QWidget {
    Q_OBJECT
  public:
    // Screen pixels per millimetre of the page.
    static constexpr int kScale = 2;

    explicit PageSheet(QWidget* parent = nullptr);

    const PageLayout& page() const { return page_; }
    void setPage(const PageLayout& page);
    QLabel* panel(Panel p) const { return panels_[listIndex(p)]; }

    Panel selected() const { return selected_; }
    // Colours every panel plainly, the selected one as selected, and brings it to the front.
    void select(Panel p);
    void setPrinted(Panel p, bool printed);
    // Moves the selected panel within its bounds; true when it moved.
    bool moveSelected(int dx, int dy);
    // Marks panels in the colour of a fault until the next selection or layout.
    void markFaulty(const QList<Panel>& faulty);

  signals:
    // The user pressed the mouse on a panel.
    void pressed(sales::Panel p);
    // A panel moved by the mouse or the keys.
    void moved(sales::Panel p);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void place(Panel p);
    void paint(Panel p, const char* colour);

    PageLayout page_ = PageLayout::withoutLogo();
    std::array<QLabel*, kPanelCount> panels_{};
    Panel selected_ = Panel::Logo;
    // The drag under way: where the mouse was pressed and where the panel stood then.
    bool dragging_ = false;
    QPointF pressedAt_;
    PanelPlace startPlace_;
};

}  // namespace sales
