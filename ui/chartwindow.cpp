/*
 * Shows a payment course as a chart with one line of text below it. Each showing by the program
 * calls the source, keeps its content and hands the series to the view. Pointing comes back from
 * the view as a signal, whether by mouse, key or PointAt, and ShowFigures then asks the kept
 * content for that payment's text.
 */
#include "ui/chartwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "engine/instalment/calculator.h"
#include "engine/instalment/course_chart.h"
#include "ui/course_chart_view.h"
#include "ui/fonts.h"
#include "ui/result_notice.h"

namespace {

const QString kTitle = QStringLiteral("Graf over forløbet");
const QString kHint =
    QStringLiteral("Peg på en ydelse med musen eller piletasterne for at se dens tal.");

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TChartWindow::TChartWindow(Source source, QWidget* owner)
    : TModalWindow(owner, Qt::WindowMaximizeButtonHint),
      source_(std::move(source)),
      view_(new CourseChartView(this)),
      figures_(new QLabel(this)),
      notice_(new ResultNotice(this)) {
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    resize(720, 480);

    view_->setObjectName(QStringLiteral("Graf"));
    view_->setAccessibleName(kTitle);
    connect(view_, &CourseChartView::PaymentPointed, this, &TChartWindow::ShowFigures);

    figures_->setObjectName(QStringLiteral("Tal"));
    figures_->setFont(TextFont());
    figures_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(figures_);
}

// The calculator is held by reference and read again at each showing, so it must outlive the
// window.
TChartWindow::TChartWindow(const Calculator& calc, QWidget* owner)
    : TChartWindow(
          [&calc] {
              // The figures function outlives this call, so it shares ownership of the course;
              // chart and figures thus come from the same computation.
              auto course = std::make_shared<const CourseSeries>(CourseOf(calc));
              return ChartContent{
                  CourseChart(*course), [course](int payment) {
                      // Payments count from 1, the points from 0: payment 1 reads points[0].
                      return PaymentFigures(course->points[static_cast<std::size_t>(payment - 1)]);
                  }};
          },
          owner) {}

TChartWindow::~TChartWindow() = default;

void TChartWindow::showEvent(QShowEvent* event) {
    // A window restored by the system keeps its chart; drawing afresh would clear the pointed
    // payment.
    if (!event->spontaneous()) {
        ShowCourse();
        view_->setFocus();
    }
    TModalWindow::showEvent(event);
}

void TChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyPicture();
    } else if (event->matches(QKeySequence::Cancel)) {
        reject();
    } else {
        TModalWindow::keyPressEvent(event);
    }
}

void TChartWindow::ShowCourse() {
    // Series and figures function are replaced together, so a payment number valid for the one
    // fits the other.
    content_ = source_();
    const ChartSeries& series = content_.series;
    const QString title = series.title.empty() ? kTitle : Text(series.title);
    setWindowTitle(title);
    setAccessibleName(title);
    view_->setAccessibleName(title);
    view_->SetSeries(series);
    const QString hint = series.hint.empty() ? kHint : Text(series.hint);
    // With no payments there is nothing to point at, so the description takes the place of the
    // hint.
    ShowLine(series.Count() == 0 ? Text(series.description) : hint);
}

// The view ignores a number outside 1 to the last payment; the figures then stay as they are.
void TChartWindow::PointAt(int payment) { view_->PointAt(payment); }

void TChartWindow::CopyPicture() {
    // An empty chart leaves the clipboard untouched.
    if (content_.series.Count() == 0) return;
    QGuiApplication::clipboard()->setImage(view_->Picture());
}

// The line under the chart; a screen reader reads it as its name.
void TChartWindow::ShowLine(const QString& text) {
    figures_->setText(text);
    figures_->setAccessibleName(SpokenForm(text));
}

void TChartWindow::ShowFigures(int payment) {
    const QString figures = Text(content_.figures(payment));
    ShowLine(figures);
    notice_->Tell(figures);
}
