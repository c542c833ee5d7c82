/*
 * Sets up the options' multi-line text field: no wrapping, Tab leaves the field, and a fixed
 * height that shows every allowed line without scrolling. Alignment is set on the document's
 * default text option, so it applies to all lines.
 */
#include "sales/options/option_memo_edit.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTextOption>

#include "sales/options/invoice_options.h"

namespace sales {

OptionMemoEdit::OptionMemoEdit(const QString& objectName, QWidget* parent)
    : QPlainTextEdit(parent) {
    setObjectName(objectName);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFixedHeight(fontMetrics().lineSpacing() * OptionMemo::kMaxLines + 12);
}

void OptionMemoEdit::setAlignment(Qt::Alignment alignment) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void OptionMemoEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Each line is one block, so once the text holds the limit, Enter moves focus wherever the
    // caret stands rather than splitting a line.
    if (enter && document()->blockCount() >= OptionMemo::kMaxLines) {
        focusNextChild();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace sales
