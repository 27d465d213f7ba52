#include "ui/number_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Keys that the key filter leaves alone: navigation and function keys (no
// text), shortcuts (copy, paste, select all, undo, ...) and control
// characters such as backspace, delete and tab.
bool IsEditingKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return true;
    const QString text = event.text();
    if (text.isEmpty()) return true;
    const char16_t first = text.front().unicode();
    return first < 0x20 || first == 0x7f;
}

// What typing `text` puts into a box: digits, points and commas only, a comma
// becoming a point where `commaToPoint`.
QString FilteredTyping(const QString& text, bool commaToPoint) {
    QString kept;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u',' && commaToPoint) {
            kept += QChar(u'.');
        } else if ((u >= u'0' && u <= u'9') || u == u'.' || u == u',') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

bool FilterNumberKey(QLineEdit& edit, const QKeyEvent& event, bool commaToPoint) {
    if (IsEditingKey(event)) return false;
    const QString typed = FilteredTyping(event.text(), commaToPoint);
    if (typed == event.text()) return false;
    if (!typed.isEmpty()) edit.insert(typed);
    return true;
}

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
