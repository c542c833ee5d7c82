/*
 * Makes a window's action accept the number typed into its focused TNumInp first, as leaving the
 * field would.
 */
#include "common/controls/pending_input.h"

#include <QWidget>

#include "common/controls/numeric_input.h"

namespace controls {

bool acceptPendingInput(QWidget* window) {
    QWidget* focused = window ? window->focusWidget() : nullptr;
    if (auto* number = qobject_cast<TNumInp*>(focused))
        return number->validateAndLeave();
    return true;
}

}  // namespace controls
