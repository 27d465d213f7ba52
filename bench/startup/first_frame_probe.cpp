// Preloaded (LD_PRELOAD) into a Qt Widgets program: at the program's first
// painted frame it prints the wall-clock time in nanoseconds, the processor
// time used so far and the peak resident memory so far, then ends the program. The program itself
// carries no hook; the measuring script subtracts its own start time.
#include <sys/resource.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    std::printf("first_frame_ns %lld peak_rss_kib %ld cpu_ms %.1f\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    // The report waits until the painting that this event starts has been
    // flushed to the screen and the event loop is back.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, &ReportAndExit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void InstallProbe() { qApp->installEventFilter(new FirstFrame(qApp)); }

}  // namespace

// Runs inside the QApplication constructor.
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
