// "Graf over forløbet": the course of a loan as a chart, drawn afresh from its
// source each time the window is shown: the balance after each payment as a
// line, each payment's parts stacked (ui/course_chart_view.*). The source is
// the calculator's table, or another model's payments (the loan offer's, with
// bidrag as a third part; an omlægning's two loans year by year, under a
// title and hint of its own). Modal like the other small windows. The mouse
// or the arrow keys point at a payment, whose figures show under the chart
// and reach a screen reader; Ctrl+C copies the picture; Esc closes.
#pragma once

#include <functional>

#include "engine/numbers/chart_series.h"
#include "ui/modal_window.h"

class Calculator;
class CourseChartView;
class QLabel;
class ResultNotice;

class TChartWindow : public TModalWindow {
    Q_OBJECT
public:
    using Source = std::function<ChartContent()>;
    TChartWindow(Source source, QWidget* owner);
    // The course of the loan in the calculator's table.
    TChartWindow(const Calculator& calc, QWidget* owner);
    ~TChartWindow() override;

    // Takes the content from the source and draws it.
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

    Source source_;
    ChartContent content_;
    CourseChartView* view_;
    QLabel* figures_;
    ResultNotice* notice_;
};
