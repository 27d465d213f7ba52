// "Graf over forløbet": the course of the loan as a chart (Qt Charts), drawn
// afresh from the calculator's table each time the window is shown. The
// balance after each payment is a line; each payment, split into interest and
// repayment, a stacked bar, or a stacked area where bars would be thinner than
// a pixel. Modal like the other small windows. The mouse or the arrow keys
// point at a payment and show its figures; Ctrl+C copies the picture; Esc
// closes.
#pragma once

#include <QString>

#include "engine/course_chart.h"
#include "ui/modal_window.h"

class Calculator;
class QAbstractAxis;
class QAbstractSeries;
class QAreaSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int LastPayment() const;
    int PaymentAt(const QPoint& viewportPosition) const;
    // The payment pointed at after `key`, or 0 when the key does not point.
    int PaymentAfterKey(int key) const;
    // How the payments' parts are drawn.
    enum class PartsShape { Bars, Columns, Areas };
    PartsShape FittingShape() const;
    void SetScales();
    void AddSeries();
    void Add(QAbstractSeries* series, QAbstractAxis* amounts);
    void ClearSeries();
    void ClearParts();
    void FillParts(PartsShape shape);
    void FillBars();
    void FillAreas(bool asColumns);
    void UpdatePartsShape();

    const Calculator& calc_;
    CourseSeries course_;
    int pointed_ = 0;
    PartsShape shown_ = PartsShape::Areas;
    QChart* chart_;
    QChartView* view_;
    QLabel* figures_;
    QCategoryAxis* payments_;
    QCategoryAxis* balanceAmounts_;
    QCategoryAxis* partAmounts_;
    QStackedBarSeries* bars_ = nullptr;
    QBarSet* interestBars_ = nullptr;
    QBarSet* repaymentBars_ = nullptr;
    QAreaSeries* interestArea_ = nullptr;
    QAreaSeries* repaymentArea_ = nullptr;
    QLineSeries* balance_ = nullptr;
    QScatterSeries* marker_ = nullptr;
};
