// Start-up work the user cannot see, kept out of the way of the first frame:
// it runs once the window's first painting has been handed to the screen, and
// in any case before the program handles any input, since a key press or a
// click arriving first runs it at once, before that event is delivered.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(const QWidget& window, std::function<void()> work);
    ~AfterFirstFrame() override;

    // Runs the work now unless it has run; it runs once.
    void RunNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    const QWidget& window_;
    std::function<void()> work_;
    bool painted_ = false;
    bool done_ = false;
};
