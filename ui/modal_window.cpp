#include "ui/modal_window.h"

#include <QEvent>
#include <QShowEvent>
#include <QTimer>

TModalWindow::TModalWindow(QWidget* owner, Qt::WindowFlags extraFlags)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | extraFlags) {}

void TModalWindow::done(int result) {
    QDialog::done(result);
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

void TModalWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    activatePending_ = true;
    activateWindow();
    // A closing menu may take the activation back to the main window right
    // after this; ask again once that has settled.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) activateWindow();
    });
}

void TModalWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && activatePending_) {
        activatePending_ = false;
        FormActivate();
    }
}
