#include "ui/after_first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The events by which a user acts on the program; hovering is none.
bool TakesInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: return true;
    default: return false;
    }
}

}  // namespace

AfterFirstFrame::AfterFirstFrame(const QWidget& window, std::function<void()> work)
    : window_(window), work_(std::move(work)) {
    qApp->installEventFilter(this);
}

AfterFirstFrame::~AfterFirstFrame() {
    if (!done_) qApp->removeEventFilter(this);
}

void AfterFirstFrame::RunNow() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    work_();
}

// The window paints its first frame in the handling of this paint event; the
// event posted here comes back after the frame has been flushed to the screen,
// and after whatever else was posted meanwhile.
bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (TakesInput(*event)) {
        RunNow();
    } else if (event->type() == QEvent::Paint && watched == &window_ && !painted_) {
        painted_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstFrame::customEvent(QEvent* event) {
    if (event->type() == QEvent::User) RunNow();
}
