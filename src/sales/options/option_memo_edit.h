#pragma once
// The multi-line field of a text printed on documents: it takes five lines at most, so Enter in
// the fifth line moves on to the next control instead of starting a sixth.

#include <QPlainTextEdit>

namespace sales {

class OptionMemoEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit OptionMemoEdit(const QString& objectName, QWidget* parent = nullptr);

    void setAlignment(Qt::Alignment alignment);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sales
