#pragma once
// The width of a column in millimetres: typed from 1 to 150, while the arrows stop at 100 on
// the way up (wider columns are rare and typed on purpose).

#include <QSpinBox>

namespace print::columns {

class WidthSpin : public QSpinBox {
    Q_OBJECT
  public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 150;
    static constexpr int kArrowMaximum = 100;

    explicit WidthSpin(QWidget* parent = nullptr);
    void stepBy(int steps) override;

  protected:
    StepEnabled stepEnabled() const override;
};

}  // namespace print::columns
