#include "ui/form_scrolling.h"

#include <QApplication>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "ui/report_view.h"

namespace {

// Room kept beside a control brought into view: the form's panels keep as
// much beyond their last control.
constexpr int kMargin = 8;

}  // namespace

FormScrolling::FormScrolling(QScrollArea* area) : QObject(area), area_(area) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
    const struct {
        QKeyCombination key;
        bool right;
    } pageKeys[] = {{Qt::ALT | Qt::Key_PageDown, true}, {Qt::ALT | Qt::Key_PageUp, false}};
    for (const auto& [key, right] : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), area);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);  // from any control of the form
        connect(shortcut, &QShortcut::activated, this,
                [this, right = right] { ScrollPage(right); });
    }
}

void FormScrolling::BringIntoView(QWidget* control) {
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &FormScrolling::BringPendingIntoView);
    pending_.append(control);
}

// The caret of a box, the whole of any other control (QScrollArea's rule).
// The area is only compared with until the focus is found inside it: while
// the area is destroyed the focus may still move.
// A report view is read whole, not at its caret: the whole of it, or as much
// as fits from its top.
void FormScrolling::FocusChanged(QWidget* now) {
    FollowCaret(nullptr);
    for (QWidget* inside = now; inside; inside = inside->parentWidget()) {
        if (inside != area_) continue;
        if (auto* report = qobject_cast<ReportView*>(now)) {
            FollowCaret(report);
            const QRect view(now->mapTo(area_->widget(), QPoint(0, 0)), now->size());
            const int height = std::min(view.height(), area_->viewport()->height() - 2 * kMargin);
            area_->ensureVisible(view.center().x(), view.top() + height / 2,
                                 std::min(view.width(), area_->viewport()->width()) / 2,
                                 height / 2 + kMargin);
        } else {
            area_->ensureWidgetVisible(now);
        }
        return;
    }
}

void FormScrolling::FollowCaret(ReportView* view) {
    disconnect(caretWatch_);
    if (!view) return;
    caretWatch_ = connect(view, &QPlainTextEdit::cursorPositionChanged, this, [this, view] {
        const QRect caret = view->cursorRect();
        const QPoint line = view->viewport()->mapTo(area_->widget(), caret.center());
        area_->ensureVisible(line.x(), line.y(), kMargin, caret.height() / 2 + kMargin);
    });
}

void FormScrolling::ScrollPage(bool right) {
    area_->horizontalScrollBar()->triggerAction(right ? QAbstractSlider::SliderPageStepAdd
                                                      : QAbstractSlider::SliderPageStepSub);
}

// The controls' new sizes reach the scroll range through posted layout
// requests; those are handled first.
void FormScrolling::BringPendingIntoView() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QWidget* focus = QApplication::focusWidget()) FocusChanged(focus);
    for (const QPointer<QWidget>& control : std::as_const(pending_)) {
        if (control && control->isVisible()) area_->ensureWidgetVisible(control, kMargin, kMargin);
    }
    pending_.clear();
}
