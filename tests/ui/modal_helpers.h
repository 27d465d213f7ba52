// Test helpers for modal windows: run steps inside exec() and never leave a
// window open.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

// True once `window` is the active window of the application, as its widgets see it.
inline bool WaitUntilActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

// Opens `dialog` with exec(), runs `steps` once it is the active window, and
// tells whether the steps closed it. It is closed in any case; afterwards its
// owner, when shown, is the active window again.
inline bool ExecWith(QDialog& dialog, const std::function<void()>& steps) {
    bool closedBySteps = false;
    QTimer::singleShot(0, &dialog, [&] {
        if (WaitUntilActive(&dialog)) steps();
        closedBySteps = !dialog.isVisible();
        if (!closedBySteps) dialog.done(QDialog::Rejected);
    });
    dialog.exec();
    if (QWidget* owner = dialog.parentWidget(); owner && owner->isVisible())
        WaitUntilActive(owner->window());
    return closedBySteps;
}

// Makes another window of the program active, then `window` again: the window
// loses its activation only for a while.
inline bool ActivateAnotherAndBack(QWidget& window) {
    QWidget other;
    other.setGeometry(10, 10, 100, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other)) return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    QCoreApplication::processEvents();
    return true;
}

// Runs `open` (which shows some modal window and returns when it closes) with
// `steps` run inside the modal window once it is active; closes it if the
// steps did not. Tells whether the steps closed it.
inline bool WithModal(const std::function<void()>& open,
                      const std::function<void(QWidget*)>& steps) {
    bool closedBySteps = false;
    QObject context;  // cancels the steps when `open` shows nothing
    QTimer::singleShot(0, &context, [&] {
        QWidget* modal = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((modal = QApplication::activeModalWidget()) != nullptr, 5000);
        if (WaitUntilActive(modal)) steps(modal);
        closedBySteps = !modal->isVisible();
        if (!closedBySteps) modal->close();
    });
    open();
    return closedBySteps;
}
