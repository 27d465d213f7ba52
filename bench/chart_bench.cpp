// The chart "Graf over forløbet" of a new 1000-payment loan, built from the
// calculator's table and painted, beside the time of one frame at 60 Hz: the
// counter frame_ratio is the chart's time over 16.7 ms, in thread CPU time.
// The window is the program's, on the offscreen platform; 720 x 480 draws the
// payments as areas, 1920 x 1080 as 1000 stacked bars.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>

#include "bench/time_beside.h"
#include "engine/calculator.h"
#include "tests/support/loan_setup.h"
#include "ui/chartwindow.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void ChartOfThousandPayments(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
        calc.BuildScheduleTable();
        lowRate = !lowRate;
    };
    newLoan();

    QWidget owner;
    TChartWindow window(calc, &owner);
    window.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window.show();
    QCoreApplication::processEvents();
    auto* view = window.findChild<QChartView*>();
    QImage frame(view->size(), QImage::Format_ARGB32_Premultiplied);

    double seconds = 0;
    for (auto _ : state) {
        newLoan();
        const double start = ThreadSeconds();
        window.ShowCourse();
        QCoreApplication::sendPostedEvents();  // the chart's layout
        QPainter painter(&frame);
        view->render(&painter);
        painter.end();
        const double elapsed = ThreadSeconds() - start;
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["frame_ratio"] =
        benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChartOfThousandPayments)
    ->Args({720, 480})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
