// Keeps every window of the program within the available screen (the desktop
// less its panels): a window whose position or size does not fit is moved,
// then shrunk, to fit. The program's own windows, its message boxes and Qt's
// print dialog with its properties dialog are all fitted the same way.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// `frame` moved into `available` as far as it must, then made smaller where
// it is still too large.
QRect FitIntoArea(const QRect& frame, const QRect& available);

// Fits the window's frame into the available area of its screen.
void FitToScreen(QWidget& window);

// Installed on the application while it exists: fits each window and dialog
// just before it appears. Menus and tool tips place themselves.
class ScreenFit : public QObject {
public:
    ScreenFit();
    ~ScreenFit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
