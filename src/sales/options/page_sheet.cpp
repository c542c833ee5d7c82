/*
 * Shows the page as one fixed-size label per panel, sized from panelInfo at kScale pixels per
 * millimetre, with this sheet filtering each label's events. page_ holds every position and
 * printed flag. Setting a layout, switching a panel on or off, dragging and the arrow keys all
 * change page_ first, then call place() to copy that panel onto its label. select() repaints every
 * panel, so colours from markFaulty last only until the next select or setPage. A drag is measured
 * from where it started, not step by step.
 */
#include "sales/options/page_sheet.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace sales {
namespace {

// paint compares the pointer with kSelected, so callers must pass these constants rather than
// equal strings.
const char* const kPlain = "green";
const char* const kSelected = "lime";
const char* const kFaulty = "red";

// Whole millimetres for a mouse displacement in pixels.
int millimetres(double pixels) {
    // Rounds to the nearest whole millimetre, halves away from zero: at kScale 2, 3 pixels are 1.5
    // mm and give 2, 1 pixel gives 1, -1 pixel gives -1.
    return static_cast<int>(std::lround(pixels / PageSheet::kScale));
}

}  // namespace

PageSheet::PageSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PKartka"));
    // 210 × 2 by 297 × 2, a fixed 420 × 594 pixels.
    setFixedSize(kPageWidth * kScale, kPageHeight * kScale);
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    setPalette(paper);
    // The sheet must be able to take keyboard focus, or keyPressEvent never sees the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < kPanelCount; ++i) {
        const PanelInfo& info = panelInfo(panelAt(i));
        auto* label = new QLabel(info.caption, this);
        label->setObjectName(QString::fromLatin1(info.objectName));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFixedSize(info.width * kScale, info.height * kScale);
        // Mouse events on a label reach eventFilter, which finds the panel by looking the label up
        // in panels_.
        label->installEventFilter(this);
        panels_[i] = label;
    }
    // panels_ must be filled by now, because setPage places and repaints every label.
    setPage(page_);
}

void PageSheet::setPage(const PageLayout& page) {
    page_ = page;
    for (int i = 0; i < kPanelCount; ++i)
        place(panelAt(i));
    // Repaints every panel plainly, which also clears any faulty marks.
    select(selected_);
}

void PageSheet::place(Panel p) {
    QLabel* label = panel(p);
    label->move(page_[p].left * kScale, page_[p].top * kScale);
    // A hidden panel gets no mouse events, so an unprinted one cannot be pressed or dragged.
    label->setVisible(page_[p].printed);
}

void PageSheet::paint(Panel p, const char* colour) {
    const bool dark = colour != kSelected;
    panel(p)->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid black; "
                       "font-size: 7pt; }")
            .arg(QLatin1String(colour), QLatin1String(dark ? "white" : "black")));
}

void PageSheet::select(Panel p) {
    selected_ = p;
    for (int i = 0; i < kPanelCount; ++i)
        paint(panelAt(i), kPlain);
    paint(p, kSelected);
    // Raised so that where panels overlap, the selected one is drawn and pressed on top.
    panel(p)->raise();
}

void PageSheet::setPrinted(Panel p, bool printed) {
    page_[p].printed = printed;
    place(p);
}

bool PageSheet::moveSelected(int dx, int dy) {
    // moveBy applies the bounds; when they stop the panel, nothing is placed or signalled.
    if (!page_.moveBy(selected_, dx, dy))
        return false;
    place(selected_);
    emit moved(selected_);
    return true;
}

void PageSheet::markFaulty(const QList<Panel>& faulty) {
    for (Panel p : faulty)
        paint(p, kFaulty);
}

bool PageSheet::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(panels_.begin(), panels_.end(), watched);
    if (found == panels_.end())
        return QWidget::eventFilter(watched, event);
    const Panel p = panelAt(static_cast<int>(found - panels_.begin()));
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons are not consumed, so the label handles them itself.
            if (mouse->button() != Qt::LeftButton)
                return false;
            setFocus(Qt::MouseFocusReason);
            select(p);
            emit pressed(p);
            dragging_ = true;
            // Global position and starting place are kept so each move is worked out from the
            // press, and rounding does not add up over many small moves.
            pressedAt_ = mouse->globalPosition();
            startPlace_ = page_[p];
            return true;
        }
        case QEvent::MouseMove: {
            // Moves without a left press, or over a panel other than the selected one, are passed
            // on.
            if (!dragging_ || p != selected_)
                return false;
            const QPointF by = static_cast<QMouseEvent*>(event)->globalPosition() - pressedAt_;
            // Example: a panel at left 20 dragged 9 pixels right gives 4.5, rounded to 5 mm, so
            // the target is left 25 before clamping.
            const QPoint to = page_.clamped(p, startPlace_.left + millimetres(by.x()),
                                            startPlace_.top + millimetres(by.y()));
            // Signals only when the clamped millimetre position changed, so jiggles under half a
            // millimetre send nothing.
            if (to != QPoint(page_[p].left, page_[p].top)) {
                page_[p].left = to.x();
                page_[p].top = to.y();
                place(p);
                emit moved(p);
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Any button's release ends the drag.
            dragging_ = false;
            return true;
        default:
            return false;
    }
}

void PageSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Each arrow key moves the selected panel one millimetre; every other key goes to QWidget.
        case Qt::Key_Left:
            moveSelected(-1, 0);
            break;
        case Qt::Key_Right:
            moveSelected(1, 0);
            break;
        case Qt::Key_Up:
            moveSelected(0, -1);
            break;
        case Qt::Key_Down:
            moveSelected(0, 1);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace sales
