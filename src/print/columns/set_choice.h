#pragma once
// TWyborZestawu, "Wybór zestawu kolumn": the choice of a ready-made set for one layout.

#include <QDialog>

#include <optional>

#include "print/columns/column.h"

class QRadioButton;

namespace print::columns {

class TWyborZestawu : public QDialog {
    Q_OBJECT
  public:
    explicit TWyborZestawu(LayoutKind kind, QWidget* parent = nullptr);

    // The index of the chosen set in presetsFor(kind).
    int chosen() const;

    // Shows the dialog; the chosen set, or nothing when the user cancels.
    static std::optional<int> choose(LayoutKind kind, QWidget* parent);

  private:
    QList<QRadioButton*> sets_;
};

}  // namespace print::columns
