#include "shell/dialogs/window_titles.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QSpacerItem>
#include <QStyle>

#include <cmath>

namespace shell {
namespace {

constexpr char kStrutProperty[] = "rv_titleStrut";

// Window managers draw titles in fonts of their own, often larger than the program's.
constexpr double kTitleFontAllowance = 1.15;
constexpr int kTitleBarPadding = 16;

// The spacer through which a window's vertical box layout asks for the title's width; made on
// first use and found again by the pointer the window keeps.
QSpacerItem* titleStrut(QWidget* window, QBoxLayout* layout) {
    auto* known = static_cast<QSpacerItem*>(window->property(kStrutProperty).value<void*>());
    for (int i = 0; i < layout->count(); ++i) {
        if (known && layout->itemAt(i) == known)
            return known;
    }
    auto* strut = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(strut);
    window->setProperty(kStrutProperty, QVariant::fromValue(static_cast<void*>(strut)));
    return strut;
}

QBoxLayout* verticalBox(QWidget* window) {
    auto* box = qobject_cast<QBoxLayout*>(window->layout());
    if (!box)
        return nullptr;
    const QBoxLayout::Direction d = box->direction();
    return d == QBoxLayout::TopToBottom || d == QBoxLayout::BottomToTop ? box : nullptr;
}

// Fits every dialog when it is first shown (after its constructor has built its layout, before
// the layout sizes it) and whenever its title changes later.
class TitleFitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::WindowTitleChange)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() &&
            (type == QEvent::Polish || dialog->testAttribute(Qt::WA_WState_Polished)))
            fitWidthToTitle(dialog);
        return false;
    }
};

}  // namespace

void setUpWindowTitles(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("rolvanm"));
    app.installEventFilter(new TitleFitter(&app));
}

int widthForTitle(const QWidget* window) {
    const QString title = window->windowTitle();
    const Qt::WindowFlags flags = window->windowFlags();
    if (title.isEmpty() || flags.testFlag(Qt::FramelessWindowHint))
        return 0;
    QFont font = window->font();
    font.setBold(true);
    const int text = static_cast<int>(
        std::ceil(QFontMetrics(font).horizontalAdvance(title) * kTitleFontAllowance));
    // The icon and the close button, and the other buttons the window asks for.
    int buttons = 2;
    if (flags.testFlag(Qt::WindowMinimizeButtonHint))
        ++buttons;
    if (flags.testFlag(Qt::WindowMaximizeButtonHint))
        ++buttons;
    const int button = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return text + buttons * button + kTitleBarPadding;
}

void fitWidthToTitle(QWidget* window) {
    const int needed = widthForTitle(window);
    if (needed == 0 && !window->property(kStrutProperty).isValid())
        return;
    if (QBoxLayout* box = verticalBox(window)) {
        const QMargins margins = box->contentsMargins();
        const int strutWidth = std::max(0, needed - margins.left() - margins.right());
        QSpacerItem* strut = titleStrut(window, box);
        if (strut->sizeHint().width() != strutWidth) {
            strut->changeSize(strutWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            box->invalidate();
        }
    }
    // Widths set by hand are not the layout's to change.
    const bool fixedWidth = window->minimumWidth() == window->maximumWidth();
    if (window->maximumWidth() < needed)
        window->setMaximumWidth(needed);
    if ((fixedWidth || !window->layout()) && window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
}

}  // namespace shell
