#include "ui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect FitIntoArea(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const int left =
        std::clamp(frame.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

void FitToScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitIntoArea(frame, window.screen()->availableGeometry());
    if (fitted == frame) return;
    const QSize size = window.size() - (frame.size() - fitted.size());
    // A layout's minimum gives way: what does not fit beside the rest is
    // better squeezed than off the screen.
    window.setMinimumSize(window.minimumSize().boundedTo(size));
    window.resize(size);
    window.move(fitted.topLeft());
}

namespace {

bool IsWindowOrDialog(const QWidget& widget) {
    return widget.windowType() == Qt::Window || widget.windowType() == Qt::Dialog;
}

QWidget* WidgetOf(const QWindow* window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](QWidget* widget) {
        return widget->windowHandle() == window;
    });
    return found == windows.end() ? nullptr : *found;
}

}  // namespace

ScreenFit::ScreenFit() { qApp->installEventFilter(this); }

ScreenFit::~ScreenFit() { qApp->removeEventFilter(this); }

// A window's own show handling may still size it (a message box fits its
// text): the native window's show, which comes last, is the moment to fit.
bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        QWidget* window = WidgetOf(static_cast<QWindow*>(watched));
        if (window && IsWindowOrDialog(*window)) FitToScreen(*window);
    }
    return QObject::eventFilter(watched, event);
}
