/*
 * Gives number boxes, table views and plain frames accessible interfaces of their own. The public
 * functions install a factory and, for boxes and views, mark the widget with a property; when Qt
 * asks for an interface, the factory answers for marked widgets and declines the rest. A box keeps
 * its offsets, since its spoken text is as long as the shown one, whereas a table view goes
 * through SpokenLines, which translates offsets between shown and spoken lines. A separate event
 * filter reorders focus and selection changes in a box, so that the focus is reported first.
 */
#include "ui/form_accessibles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/numbers/spoken_text.h"

namespace {

// These properties are the only link between the marking functions and the code that reads them. A
// widget without them reads as false or 0.
const char* const kNumberBoxProperty = "readAsNumberBox";
const char* const kTableViewProperty = "readAsTableView";
const char* const kHeadingLinesProperty = "tableHeadingLines";

QString SpokenFiguresOf(const QString& text) {
    return QString::fromStdString(SpokenFigures(text.toStdString()));
}

// Makes the interface of `widget` again where Qt had made one before.
template <typename Wanted>
void ForgetOtherInterface(QWidget& widget) {
    // The query itself makes an interface if there is none, so the factory must be installed and
    // the property set before this runs.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && !dynamic_cast<Wanted*>(made)) {
        // Deleting it also drops it from Qt's cache, so the next query asks the factories again.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// A number box as a screen reader reads it: the shown text, each decimal point
// a comma, as many characters long as the shown text so that offsets agree.
class NumberBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NumberBoxAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    QString Spoken() const { return SpokenFiguresOf(Edit()->text()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the text interface lies at another address than
        // the object, and the caller gets only a void pointer.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Spoken();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 can name one; other indexes
        // report the empty range 0 to 0.
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = *start + static_cast<int>(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit takes a start and a length, not an end: 2 to 5 becomes start 2, length 3.
        if (index == 0) Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Spoken().mid(start, end - start); }
    // Counted on the shown text, which is right only while Spoken() keeps the same length.
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QLineEdit* edit = Edit();
        const QString shown = edit->text();
        const QFontMetrics metrics = edit->fontMetrics();
        const QRect area = edit->contentsRect() - edit->textMargins();
        const int width = metrics.horizontalAdvance(shown);
        int left = area.left() + 2;
        // Right-aligned text begins its own width before its right end: with area.right() 100 and
        // a width of 40, left is 58.
        if (edit->alignment() & Qt::AlignRight) left = area.right() - 2 - width;
        if (edit->alignment() & Qt::AlignHCenter) left = area.center().x() - width / 2;
        const int x = left + metrics.horizontalAdvance(shown.left(offset));
        // The offset just past the last character has no glyph to measure and gets a width of 1.
        const int w = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        const QRect local(x, area.center().y() - metrics.height() / 2, w, metrics.height());
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run of text without attributes: the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// What a screen reader reads of a view: its lines, each figure with a
// decimal comma; below heading lines, each line with its columns' headings
// (SpokenTableLine), so longer than shown. Offsets map line by line, a column
// beyond a spoken line's end to that end.
class SpokenLines {
public:
    explicit SpokenLines(const QPlainTextEdit& view) {
        // A view without the property gives 0, and each of its lines is then read by SpokenFigures
        // alone.
        const int headingLines = view.property(kHeadingLinesProperty).toInt();
        std::vector<std::string> headings;
        QStringList lines;
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
            const std::string shown = block.text().toStdString();
            // With two heading lines, blocks 0 and 1 are headings. They come first in the
            // document, so headings is complete before the first figure line uses it.
            const bool heading = block.blockNumber() < headingLines;
            if (heading) headings.push_back(shown);
            lines << QString::fromStdString(headingLines > 0 && !heading
                                                ? SpokenTableLine(headings, shown)
                                                : SpokenFigures(shown));
        }
        // Lines of 5 and 8 characters start at 0 and 6, and the joined text is 14 long.
        int start = 0;
        for (const QString& line : lines) {
            starts_.push_back(start);
            lengths_.push_back(static_cast<int>(line.size()));
            start += lengths_.back() + 1;  // and its line break
        }
        text_ = lines.join(u'\n');
    }

    const QString& Text() const { return text_; }
    // Keeps the line and the column, cut to the spoken line's length. On a line that starts at 6
    // and is 8 long, column 3 gives 9 and column 20 gives 14.
    int FromShown(const QTextDocument& document, int offset) const {
        const QTextBlock block = document.findBlock(offset);
        // An offset past the document maps to the end of the spoken text.
        if (!block.isValid() || block.blockNumber() >= static_cast<int>(starts_.size()))
            return static_cast<int>(text_.size());
        const int line = block.blockNumber();
        return starts_[line] + std::min(offset - block.position(), lengths_[line]);
    }
    int ToShown(const QTextDocument& document, int offset) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const int line = std::max(static_cast<int>(after - starts_.begin()) - 1, 0);
        const QTextBlock block = document.findBlockByNumber(line);
        // The document counts a closing paragraph separator, so the last caret position is one
        // less than its character count.
        if (!block.isValid()) return document.characterCount() - 1;
        // block.length() includes the separator as well. A shown line of 6 characters has length
        // 7, so column 20 of its longer spoken line lands at 6, the line's end.
        return block.position() + std::clamp(offset - starts_[line], 0, block.length() - 1);
    }

private:
    QString text_;
    std::vector<int> starts_;
    std::vector<int> lengths_;
};

// The table view as a screen reader reads it: read-only lines of figures with
// decimal commas, the caret's line read as the arrow keys move it.
class TableViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TableViewAccessible(QPlainTextEdit* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    QPlainTextEdit* View() const { return static_cast<QPlainTextEdit*>(widget()); }
    const QTextDocument& Document() const { return *View()->document(); }
    // Made again only when the view's text has changed.
    const SpokenLines& Spoken() const {
        // The revision rises with each change of the document, so repeated queries between changes
        // cost no new pass over the lines.
        if (!spoken_ || revision_ != Document().revision()) {
            spoken_ = std::make_unique<SpokenLines>(*View());
            revision_ = Document().revision();
        }
        return *spoken_;
    }
    int FromShown(int offset) const { return Spoken().FromShown(Document(), offset); }
    int ToShown(int offset) const { return Spoken().ToShown(Document(), offset); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Spoken().Text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = View()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        const QTextCursor caret = View()->textCursor();
        *start = *end = 0;
        if (index != 0 || !caret.hasSelection()) return;
        *start = FromShown(caret.selectionStart());
        *end = FromShown(caret.selectionEnd());
    }
    int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0) return;
        QTextCursor caret = View()->textCursor();
        caret.clearSelection();
        // textCursor() returns a copy, so a change takes effect only when it is set back.
        View()->setTextCursor(caret);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        QTextCursor caret = View()->textCursor();
        caret.setPosition(ToShown(start));
        // The anchor stays at the start while the caret moves to the end, which makes the
        // selection.
        caret.setPosition(ToShown(end), QTextCursor::KeepAnchor);
        View()->setTextCursor(caret);
    }
    int cursorPosition() const override { return FromShown(View()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor caret = View()->textCursor();
        caret.setPosition(ToShown(position));
        View()->setTextCursor(caret);
    }
    QString text(int start, int end) const override {
        return Spoken().Text().mid(start, end - start);
    }
    // Unlike in the number box, the spoken text sets the count here, as it may be longer than the
    // shown one.
    int characterCount() const override { return static_cast<int>(Spoken().Text().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor at(View()->document());
        at.setPosition(ToShown(offset));
        // cursorRect is in viewport coordinates, hence the mapping through the viewport and not
        // the view. Several spoken offsets beyond a shown line's end share one rectangle.
        const QRect local = View()->cursorRect(at);
        return QRect(View()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return FromShown(
            View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position());
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // Mutable because the const queries fill the cache on demand.
    mutable std::unique_ptr<SpokenLines> spoken_;
    mutable int revision_ = -1;
};

QAccessibleInterface* TableViewFactory(const QString& className, QObject* object) {
    // Returning null leaves the widget to Qt's other factories, so text edits that are not marked
    // keep their usual interface.
    if (className != QLatin1String("QPlainTextEdit") ||
        !object->property(kTableViewProperty).toBool())
        return nullptr;
    return new TableViewAccessible(static_cast<QPlainTextEdit*>(object));
}

QAccessibleInterface* NumberBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLineEdit") || !object->property(kNumberBoxProperty).toBool())
        return nullptr;
    return new NumberBoxAccessible(static_cast<QLineEdit*>(object));
}

QAccessibleInterface* PlainFrameFactory(const QString& className, QObject* object) {
    // The cast below needs a widget, which the class name alone does not prove.
    if (className != QLatin1String("QFrame") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

}  // namespace

void ReadAsNumberBox(QLineEdit& edit) {
    // Installing the same factory again does nothing.
    QAccessible::installFactory(NumberBoxFactory);
    // Must come before the query in ForgetOtherInterface, or the factory would decline the box.
    edit.setProperty(kNumberBoxProperty, true);
    // An interface Qt made before the box was marked would stay in its cache.
    ForgetOtherInterface<NumberBoxAccessible>(edit);
}

namespace {

// Replaces a focus event that would change the box's selection by one with a
// reason that keeps it, and changes the selection once that is reported.
// Installed first, it runs after the box's other filters have seen the event.
class FocusBeforeSelection : public QObject {
public:
    // Being a child of the box, the filter is deleted with it, so the reference does not outlive
    // the box.
    explicit FocusBeforeSelection(QLineEdit& edit) : QObject(&edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        // The replacement event passes through this same filter; resending_ lets it through to the
        // box instead of replacing it again.
        if (watched != &edit_ || resending_ || !focus) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason)) {
            // QLineEdit selects its whole text on Tab, Backtab and shortcut focus, but not for
            // OtherFocusReason.
            Resend(QEvent::FocusIn, Qt::OtherFocusReason);
            QMetaObject::invokeMethod(
                &edit_,
                [edit = &edit_] {
                    // Runs from the event loop, when the focus may have moved on or something may
                    // have been selected already; either way the box is left alone.
                    if (edit->hasFocus() && !edit->hasSelectedText()) edit->selectAll();
                },
                Qt::QueuedConnection);
            // Stops the original event, as the box has already handled its replacement.
            return true;
        }
        const bool keepsSelection = reason == Qt::ActiveWindowFocusReason ||
                                    reason == Qt::PopupFocusReason ||
                                    reason == Qt::MenuBarFocusReason;
        if (event->type() == QEvent::FocusOut && !keepsSelection && edit_.hasSelectedText()) {
            // For this reason QLineEdit keeps its selection when it loses the focus; the queued
            // call below clears it afterwards.
            Resend(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QMetaObject::invokeMethod(
                &edit_,
                [edit = &edit_] {
                    // If the focus has come back in the meantime, the selection stays.
                    if (!edit->hasFocus()) edit->deselect();
                },
                Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    void Resend(QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent plain(type, reason);
        resending_ = true;
        // Delivery is synchronous, so the event may live on the stack and the flag covers all of
        // it. The box's other filters run again too and see both the original and the replacement.
        QCoreApplication::sendEvent(&edit_, &plain);
        resending_ = false;
    }

    QLineEdit& edit_;
    bool resending_ = false;
};

}  // namespace

void ReportFocusBeforeSelection(QLineEdit& edit) {
    // Call this before installing other filters on the box, since Qt runs the latest installed
    // first. The box owns the filter; a second call would add a second one.
    edit.installEventFilter(new FocusBeforeSelection(edit));
}

void ReadAsTableView(QPlainTextEdit& view) {
    QAccessible::installFactory(TableViewFactory);
    view.setProperty(kTableViewProperty, true);
    // The view must be marked by now, as in ReadAsNumberBox.
    ForgetOtherInterface<TableViewAccessible>(view);
}

void SetTableHeadingLines(QPlainTextEdit& view, int headingLines) {
    // Set this before the text it describes: the spoken lines are made again when the document's
    // revision changes, not when this property does.
    view.setProperty(kHeadingLinesProperty, headingLines);
}

// Holds for the whole application and needs no mark on the frames.
void ExposePlainFramesAsGroupings() { QAccessible::installFactory(PlainFrameFactory); }
