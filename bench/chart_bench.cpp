// The chart "Graf over forløbet" of a new 1000-payment loan, built from the
// calculator's table, laid out and painted in the program's window, beside the
// time of one frame at 60 Hz and beside the build of the table itself, in
// thread CPU time. Counters: frame_ratio is the chart's time over 16.7 ms,
// table_ms the table's build and table_ratio the chart's time over it.
// The window is the program's, on the offscreen platform, at its opening size
// (the payments as areas), maximized on 1920 x 1080 (each payment a column just
// over a pixel wide), and at scale factor 2 maximized on 2560 x 2048 and on
// 1280 x 1024 (640 x 512 of Qt's pixels).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "bench/time_beside.h"
#include "engine/instalment/calculator.h"
#include "tests/support/loan_setup.h"
#include "ui/chartwindow.h"
#include "ui/course_chart_view.h"

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Arguments: the window's width and height in logical pixels, the scale factor.
void ChartOfThousandPayments(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(state.range(2)));
    int argc = 1;
    char name[] = "solvira_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    // 1000 payments, 100000 lent, the payment computed; the rate alternates
    // between 0.5 % and 0.6 % per term, so that every chart is of a new loan.
    Calculator calc;
    bool lowRate = true;
    auto newLoan = [&] {
        SetLoan(calc, {lowRate ? 0.5L : 0.6L, 1000, 0, 100000});
        calc.SolvePayment();
        lowRate = !lowRate;
    };
    newLoan();
    calc.BuildScheduleTable();

    QWidget owner;
    TChartWindow window(calc, &owner);
    window.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.findChild<CourseChartView*>()->installEventFilter(&counter);

    double chartSeconds = 0;
    double tableSeconds = 0;
    for (auto _ : state) {
        newLoan();
        const double start = ThreadSeconds();
        calc.BuildScheduleTable();
        const double built = ThreadSeconds();
        window.ShowCourse();
        // The window's paint, as the event loop does it.
        QCoreApplication::sendPostedEvents();
        const double painted = ThreadSeconds();
        tableSeconds += built - start;
        chartSeconds += painted - built;
        state.SetIterationTime(painted - built);
    }
    qunsetenv("QT_SCALE_FACTOR");
    if (counter.paints != state.iterations()) {
        state.SkipWithError("the chart was not painted once for each loan");
        return;
    }
    state.counters["frame_ratio"] =
        benchmark::Counter(chartSeconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["table_ms"] =
        benchmark::Counter(tableSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["table_ratio"] = chartSeconds / tableSeconds;
}
BENCHMARK(ChartOfThousandPayments)
    ->Args({720, 480, 1})
    ->Args({1920, 1080, 1})
    ->Args({1280, 1024, 2})
    ->Args({640, 512, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
