/*
 * Builds the engine's filter text from pattern conditions and provides the dialog that asks for
 * one pattern per field and a mode. patternFilter turns each usable condition into
 * field='*pattern' tests. It ORs the tests for one condition's several fields, joins the
 * conditions with and or or, and wraps the whole in not (...) for None. The dialog keeps its line
 * edits in the order of the Field list it was built from, so patterns() returns the texts in that
 * same order.
 */
#include "shell/registers/pattern_filter.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text_utils.h"

namespace shell::registers {
namespace {

// The filter's text form of a pattern: looked for anywhere, apostrophes doubled.
QString quoted(QString pattern) {
    // A star is added only when the pattern lacks one at the front: "abc" becomes "*abc", while
    // "*abc" is left as it is.
    if (!pattern.startsWith(QLatin1Char('*')))
        pattern.prepend(QLatin1Char('*'));
    // Each apostrophe is doubled so the pattern stays inside the single-quoted literal that
    // condition() builds: O'Brien becomes *O''Brien.
    pattern.replace(QStringLiteral("'"), QStringLiteral("''"));
    return pattern;
}

// One test, for example (Nazwa='*abc').
QString condition(const QString& field, const QString& pattern) {
    return QStringLiteral("(") + field + QStringLiteral("='") + quoted(pattern) +
           QStringLiteral("')");
}

}  // namespace

QString patternFilter(const QList<PatternCondition>& conditions, FilterMode mode) {
    QStringList parts;
    for (const PatternCondition& c : conditions) {
        // A condition that is blank or only stars, or that names no field, adds nothing, so a form
        // left all "*" yields an empty filter.
        if (common::isBlankOrStars(c.pattern) || c.fields.isEmpty())
            continue;
        QStringList alternatives;
        for (const QString& field : c.fields)
            alternatives << condition(field, c.pattern);
        // The fields of one condition are ORed and parenthesised so the join below cannot split
        // them: fields A and B with pattern x give ((A='*x') or (B='*x')).
        parts << (alternatives.size() == 1
                      ? alternatives.first()
                      : QStringLiteral("(") + alternatives.join(QStringLiteral(" or ")) +
                            QStringLiteral(")"));
    }
    // With no usable condition the result is the empty string, in every mode, so None never
    // produces "not ()".
    if (parts.isEmpty())
        return {};
    // Any and None both join with or. None then negates the whole, so it holds only where no
    // condition matches.
    const QString joined =
        parts.join(mode == FilterMode::All ? QStringLiteral(" and ") : QStringLiteral(" or "));
    return mode == FilterMode::None ? QStringLiteral("not (") + joined + QStringLiteral(")")
                                    : joined;
}

PatternFilterDialog::PatternFilterDialog(const QList<Field>& fields, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Filtr"));
    auto* form = new QFormLayout;
    // Each edit takes its length limit from its Field. fields_ keeps the edits in the order
    // patterns() reports them.
    for (const Field& f : fields) {
        auto* e = new QLineEdit(this);
        e->setObjectName(f.objectName);
        e->setMaxLength(f.length);
        form->addRow(f.label, e);
        fields_ << e;
    }
    auto* clear = new QPushButton(QStringLiteral("&Wyczyść pola"), this);
    connect(clear, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : std::as_const(fields_))
            e->setText(QStringLiteral("*"));
    });
    auto* group = new QGroupBox(QStringLiteral("Wybierz pozycje"), this);
    auto* gl = new QVBoxLayout(group);
    // The button ids 0, 1 and 2 follow the order of the texts below, and mode() maps them back to
    // All, Any and None.
    mode_ = new QButtonGroup(this);
    const QString texts[] = {QStringLiteral("Spełniające wszystki&e powyższe warunki"),
                             QStringLiteral("Spełniające dowolny wa&runek"),
                             QStringLiteral("N&ie spełniające żadnego warunku ")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(texts[i], group);
        mode_->addButton(r, i);
        gl->addWidget(r);
    }
    // This layout is left empty here and sits between the mode group and the buttons; a derived
    // dialog fills it through extraRows().
    extra_ = new QVBoxLayout;
    zastosuj_ = new QPushButton(QStringLiteral("&Zastosuj"), this);
    auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(zastosuj_, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(zastosuj_);
    buttons->addWidget(anuluj);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(group);
    all->addLayout(extra_);
    all->addLayout(buttons);
    // The qualified call runs this class's reset(), which sets every pattern to "*" and checks the
    // first mode; it does not run a derived override.
    PatternFilterDialog::reset();
}

void PatternFilterDialog::reset() {
    for (QLineEdit* e : std::as_const(fields_))
        e->setText(QStringLiteral("*"));
    mode_->button(0)->setChecked(true);
}

QStringList PatternFilterDialog::patterns() const {
    QStringList out;
    for (const QLineEdit* e : fields_)
        out << e->text();
    return out;
}

FilterMode PatternFilterDialog::mode() const {
    // checkedId() returns -1 when no button is checked. That case falls into default and reads as
    // All, the same as id 0.
    switch (mode_->checkedId()) {
        case 1:
            return FilterMode::Any;
        case 2:
            return FilterMode::None;
        default:
            return FilterMode::All;
    }
}

}  // namespace shell::registers
