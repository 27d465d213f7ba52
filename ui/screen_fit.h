// Keeps every window of the program within the available screen (the desktop
// less its panels): a window whose position or size does not fit is moved,
// then shrunk, to fit, its window manager's frame (the title bar) counted. The
// program's own windows, its message boxes and Qt's print dialog with its
// properties dialog are all fitted the same way.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// `frame` moved into `available` as far as it must, then made smaller where
// it is still too large.
QRect FitIntoArea(const QRect& frame, const QRect& available);

// The window geometry `geometry` (without its frame) fitted so that it lies
// within `available` with the frame `margins` around it; the frame's top left
// and the size within the frame.
struct FittedWindow {
    QPoint frameTopLeft;
    QSize size;
};
FittedWindow FitWithFrame(const QRect& geometry, const QMargins& margins, const QRect& available);

// Fits the window's frame into the available area of its screen. Before a
// window manager has framed it, its frame is taken to be as wide as that of
// another of the program's windows.
void FitToScreen(QWidget& window);

// Installed on the application while it exists: fits each window and dialog
// just before it appears, and once more when it is first shown with a frame
// that could not be known before. Menus and tool tips place themselves.
class ScreenFit : public QObject {
public:
    ScreenFit();
    ~ScreenFit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
