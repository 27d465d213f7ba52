// The common behaviour of the three small windows: each is shown modally,
// activates itself when shown (a window manager would do it; without one
// nobody does), runs its FormActivate once per opening when it becomes the
// active window, and hands the activation back to its owner when it closes.
// Esc closes it as its close box does (QDialog's own key handling); a window
// with a cancel button presses that instead.
#pragma once

#include <QDialog>

class TModalWindow : public QDialog {
    Q_OBJECT
public:
    // A dialog with a title bar and a close box, and any `extraFlags`.
    explicit TModalWindow(QWidget* owner, Qt::WindowFlags extraFlags = {});
    void done(int result) override;

protected:
    virtual void FormActivate() {}
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool activatePending_ = false;
};
