#pragma once
// The pattern filter of the catalogs: a text pattern per field ("*" for any text, a pattern is
// looked for anywhere in the field), combined as all, any or none of the conditions; and the
// dialog that asks for the patterns.

#include <QDialog>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace shell::registers {

enum class FilterMode { All, Any, None };

// A pattern matched against a field, or against any of several fields.
struct PatternCondition {
    QStringList fields;
    QString pattern;
};

// The engine filter of the conditions, in their order; empty when no pattern holds anything
// besides blanks, line breaks and "*".
QString patternFilter(const QList<PatternCondition>& conditions, FilterMode mode);

// The filter dialog: a pattern field per condition, each "*" at first, "&Wyczyść pola", the
// three modes, "&Zastosuj" and "&Anuluj". A catalog adds its own controls to extraRows().
class PatternFilterDialog : public QDialog {
    Q_OBJECT
  public:
    struct Field {
        QString objectName;
        QString label;
        int length;
    };
    explicit PatternFilterDialog(const QList<Field>& fields, QWidget* parent = nullptr);

    QStringList patterns() const;  // in the order of the fields
    FilterMode mode() const;
    // Every pattern back to "*" and all conditions (a company was opened).
    virtual void reset();
    QPushButton* applyButton() const { return zastosuj_; }

  protected:
    QVBoxLayout* extraRows() const { return extra_; }

  private:
    QList<QLineEdit*> fields_;
    QButtonGroup* mode_;
    QVBoxLayout* extra_;
    QPushButton* zastosuj_;
};

}  // namespace shell::registers
