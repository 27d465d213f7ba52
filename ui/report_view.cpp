/*
 * Shows lines of report text read-only, sized by the font's own measures, and keeps the reader's
 * place when they are replaced. ShowLines notes the scroll position and caret line before it sets
 * the new text and puts them back afterwards. The keyboard leaves the view by Tab, handled in
 * keyPressEvent, or by F6, handled by a shortcut object that belongs to the window.
 */
#include "ui/report_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

#include "ui/fonts.h"
#include "ui/form_accessibles.h"

ReportView::ReportView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setTabChangesFocus(true);
    setFont(TextFont());
    ReadAsTableView(*this);
}

void ReportView::ShowLines(const std::vector<std::string>& lines, int headingLines) {
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    const int caretLine = textCursor().blockNumber();
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    SetTableHeadingLines(*this, headingLines);
    setPlainText(text.join(u'\n'));
    // In a shorter text the caret goes to the start of the last line: from block 9 into 4 lines,
    // min(9, 3) gives 3. The scroll bars are set after this, since placing the caret can itself
    // scroll.
    QTextCursor caret(document()->findBlockByNumber(std::min(caretLine, blockCount() - 1)));
    setTextCursor(caret);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
}

namespace {

// What the frame and the document's margins take, on both sides together.
int FrameWidths(const QPlainTextEdit& view) {
    return 2 * (view.frameWidth() + static_cast<int>(view.document()->documentMargin()));
}

}  // namespace

int ReportView::WidthForColumns(int columns) const {
    const QFontMetrics metrics(font());
    // A run of zeros measures other text of that length only while the font is monospaced.
    return metrics.horizontalAdvance(QString(columns, u'0')) + FrameWidths(*this) +
           verticalScrollBar()->sizeHint().width();
}

void ReportView::FitHeightToLines(int lines) {
    const QFontMetrics metrics(font());
    setFixedHeight((lines + 1) * metrics.lineSpacing() + FrameWidths(*this));
}

void ReportView::SetOutdated(bool outdated) {
    outdated_ = outdated;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, outdated ? colours.color(QPalette::Disabled, QPalette::Text)
                                              : QPalette().color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

// Tab and Shift+Tab move on even where the text would take them: the view
// is read only.
void ReportView::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // True moves forward; Backtab, or Tab with Shift held, gives false and moves back.
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

namespace {

// Owned by the window, so it needs no deletion elsewhere. It asks shownTable_ at each press, so
// the table may change between presses, but the function must then return a widget.
class TableKey : public QShortcut {
public:
    TableKey(QWidget& window, std::function<QWidget*()> shownTable)
        : QShortcut(QKeySequence(Qt::Key_F6), &window), shownTable_(std::move(shownTable)) {
        connect(this, &QShortcut::activated, this, &TableKey::Switch);
    }

private:
    void Switch() {
        QWidget* table = shownTable_();
        QWidget* focus = QApplication::focusWidget();
        if (focus != table) {
            cameFrom_ = focus;
            table->setFocus(Qt::OtherFocusReason);
        } else if (cameFrom_ && cameFrom_->isVisible() && cameFrom_->isEnabled()) {
            cameFrom_->setFocus(Qt::OtherFocusReason);
        }
    }

    std::function<QWidget*()> shownTable_;
    // Becomes null if the control is deleted meanwhile, so F6 in the table then does nothing.
    QPointer<QWidget> cameFrom_;
};

}  // namespace

void AddTableKey(QWidget& window, std::function<QWidget*()> shownTable) {
    new TableKey(window, std::move(shownTable));
}
