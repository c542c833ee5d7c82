#pragma once
// When a field counts as left: a message box, a menu or another window that takes the focus for
// a while does not leave the field, so its check does not run then.

#include <Qt>

namespace shell::registers {

inline bool leavesWindowOnly(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace shell::registers
