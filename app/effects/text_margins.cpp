/*
 * Sets 2-pixel side margins according to the text box's widget type; any other widget, or null, is
 * left unchanged.
 */
#include "app/effects/text_margins.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quenlark {

namespace {
constexpr int kMargin = 2;
}

void SetTextMargins(QWidget* textBox)
{
    if (auto* line = qobject_cast<QLineEdit*>(textBox)) {
        line->setTextMargins(kMargin, 0, kMargin, 0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox)) {
        // A document margin applies on all four sides, not only left and right.
        plain->document()->setDocumentMargin(kMargin);
    } else if (auto* rich = qobject_cast<QTextEdit*>(textBox)) {
        rich->document()->setDocumentMargin(kMargin);
    }
}

} // namespace quenlark
