#include "print/columns/width_spin.h"

#include <algorithm>

namespace print::columns {

WidthSpin::WidthSpin(QWidget* parent) : QSpinBox(parent) {
    setRange(kMinimum, kMaximum);
    // The value is taken when the field is left or an arrow is used, not at every key.
    setKeyboardTracking(false);
}

void WidthSpin::stepBy(int steps) {
    const int v = value();
    if (steps > 0)
        setValue(std::max(v, std::min(v + steps, kArrowMaximum)));
    else
        setValue(std::max(v + steps, kMinimum));
}

QAbstractSpinBox::StepEnabled WidthSpin::stepEnabled() const {
    StepEnabled e = StepNone;
    if (value() < kArrowMaximum)
        e |= StepUpEnabled;
    if (value() > kMinimum)
        e |= StepDownEnabled;
    return e;
}

}  // namespace print::columns
