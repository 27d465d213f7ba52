#include "ui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Set on a window fitted before its frame was known: it is fitted again once shown.
const char* const kFrameUnknown = "solviraFrameUnknown";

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

QMargins OwnFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The window's frame; before a window manager has framed it, the frame of
// another shown window of the program, if there is one.
QMargins FrameOf(const QWidget& window) {
    const QMargins own = OwnFrame(window);
    if (!own.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !IsWindowOrDialog(*other)) continue;
        const QMargins frame = OwnFrame(*other);
        if (!frame.isNull()) return frame;
    }
    return {};
}

}  // namespace

QRect FitIntoArea(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const int left =
        std::clamp(frame.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

FittedWindow FitWithFrame(const QRect& geometry, const QMargins& margins, const QRect& available) {
    const QRect frame = geometry.marginsAdded(margins);
    const QRect fitted = FitIntoArea(frame, available);
    return {fitted.topLeft(), geometry.size() - (frame.size() - fitted.size())};
}

void FitToScreen(QWidget& window) {
    const bool framed = !OwnFrame(window).isNull();
    const QMargins margins = FrameOf(window);
    // Until a window manager has framed it, a window's position is its frame's.
    const QRect geometry =
        framed ? window.geometry()
               : QRect(window.frameGeometry().topLeft() + QPoint(margins.left(), margins.top()),
                       window.size());
    const FittedWindow fitted =
        FitWithFrame(geometry, margins, window.screen()->availableGeometry());
    if (fitted.frameTopLeft == window.frameGeometry().topLeft() && fitted.size == window.size())
        return;
    // A layout's minimum gives way: what does not fit beside the rest is
    // better squeezed than off the screen.
    window.setMinimumSize(window.minimumSize().boundedTo(fitted.size));
    window.resize(fitted.size);
    window.move(fitted.frameTopLeft);
}

ScreenFit::ScreenFit() { qApp->installEventFilter(this); }

ScreenFit::~ScreenFit() { qApp->removeEventFilter(this); }

// A window's own show handling may still size it (a message box fits its
// text): the native window's show, which comes last, is the moment to fit.
// A window manager frames it only after that; where its frame could not be
// told from another window's, the window is fitted again when first exposed.
bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Expose) && watched->isWindowType()) {
        QWidget* window = WidgetOf(static_cast<QWindow*>(watched));
        if (window && IsWindowOrDialog(*window)) {
            if (type == QEvent::Show) {
                window->setProperty(kFrameUnknown, FrameOf(*window).isNull());
                FitToScreen(*window);
            } else if (window->property(kFrameUnknown).toBool() && !OwnFrame(*window).isNull()) {
                window->setProperty(kFrameUnknown, false);
                FitToScreen(*window);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
