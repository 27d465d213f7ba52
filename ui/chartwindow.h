// "Graf over forløbet": the course of the loan as a chart, drawn afresh from
// the calculator's table each time the window is shown: the balance after each
// payment as a line, each payment's interest and repayment stacked
// (ui/course_chart_view.*). Modal like the other small windows. The mouse or
// the arrow keys point at a payment, whose figures show under the chart and
// reach a screen reader; Ctrl+C copies the picture; Esc closes.
#pragma once

#include "engine/course_chart.h"
#include "ui/modal_window.h"

class Calculator;
class CourseChartView;
class QLabel;
class ResultNotice;

class TChartWindow : public TModalWindow {
    Q_OBJECT
public:
    TChartWindow(const Calculator& calc, QWidget* owner);
    ~TChartWindow() override;

    // Takes the course from the calculator's table and draws it.
    void ShowCourse();
    // Marks payment `payment` (1 .. the last) and shows its figures.
    void PointAt(int payment);
    // The chart as a picture on the clipboard.
    void CopyPicture();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLine(const QString& text);
    void ShowFigures(int payment);

    const Calculator& calc_;
    CourseSeries course_;
    CourseChartView* view_;
    QLabel* figures_;
    ResultNotice* notice_;
};
