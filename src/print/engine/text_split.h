#pragma once
// Cutting a text that does not fit one line into two lines of about the same length.

#include <QString>

namespace print {

struct SplitText {
    QString first;
    QString second;
    bool operator==(const SplitText&) const = default;
};

// Cuts at the separator (space , - . / : ;) nearest the middle, or at the middle when there is
// none within half of the half length. A space at the cut is dropped; any other separator
// begins the second part. Texts under four characters stay whole.
SplitText splitNearMiddle(const QString& text);

}  // namespace print
