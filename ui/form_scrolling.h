// The keyboard's way around a form that scrolls in a smaller area: a control
// that gets the focus is scrolled into view however it gets it (Qt does so
// only for Tab), Alt+PageDown and Alt+PageUp scroll the form a page to the
// right and to the left, as in a spreadsheet, and what the program has just
// filled in can be brought into view. A report view higher than the area
// keeps the line of its caret in view as the arrow keys move it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QScrollArea;
class ReportView;
class QWidget;

class FormScrolling : public QObject {
    Q_OBJECT
public:
    // Lives as long as `area`, whose form it scrolls.
    explicit FormScrolling(QScrollArea* area);

    // Brings `control` into view once the form's layout has settled, and the
    // focused control too where both fit; the controls of several calls
    // before then are brought in together.
    void BringIntoView(QWidget* control);

private:
    void FocusChanged(QWidget* now);
    void FollowCaret(ReportView* view);
    void ScrollPage(bool right);
    void BringPendingIntoView();

    QScrollArea* area_;
    QList<QPointer<QWidget>> pending_;
    QMetaObject::Connection caretWatch_;
};
