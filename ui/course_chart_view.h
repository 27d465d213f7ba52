// The payment chart as one widget of our own: a ChartSeries (any number of
// named parts per payment and the balance after it, or two balances) painted
// with QPainter in one paintEvent, from the arithmetic of
// engine/numbers/chart_layout.*. The mouse and the keys (the arrows, Home,
// End, PageUp, PageDown) point at a payment, which is marked on the balance
// lines; PaymentPointed tells the owner, which shows the payment's figures. The accessible
// description is the series' own; the owner gives the accessible name.
#pragma once

#include <QWidget>

#include "engine/numbers/chart_layout.h"
#include "engine/numbers/chart_series.h"

class CourseChartView : public QWidget {
    Q_OBJECT
public:
    explicit CourseChartView(QWidget* parent = nullptr);

    // Draws `series` from now on, with no payment pointed at.
    void SetSeries(ChartSeries series);
    const ChartSeries& Series() const { return series_; }
    // Where everything stands at the widget's present size.
    const ChartLayout& Layout() const { return layout_; }

    // The payment pointed at, 0 while none is.
    int Pointed() const { return pointed_; }
    // Points at payment `payment` (1 .. the last) and tells PaymentPointed.
    void PointAt(int payment);
    // The chart as it is shown.
    QImage Picture();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void PaymentPointed(int payment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Relayout();

    ChartSeries series_;
    ChartLayout layout_;
    int pointed_ = 0;
    bool picturing_ = false;
};
