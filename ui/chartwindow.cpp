#include "ui/chartwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "engine/calculator.h"
#include "ui/course_chart_view.h"
#include "ui/fonts.h"
#include "ui/result_notice.h"

namespace {

const QString kTitle = QStringLiteral("Graf over forløbet");
const QString kHint =
    QStringLiteral("Peg på en ydelse med musen eller piletasterne for at se dens tal.");

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TChartWindow::TChartWindow(const Calculator& calc, QWidget* owner)
    : TModalWindow(owner, Qt::WindowMaximizeButtonHint),
      calc_(calc),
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

TChartWindow::~TChartWindow() = default;

void TChartWindow::showEvent(QShowEvent* event) {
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
    course_ = CourseOf(calc_);
    view_->SetSeries(CourseChart(course_));
    ShowLine(course_.points.empty() ? view_->accessibleDescription() : kHint);
}

void TChartWindow::PointAt(int payment) { view_->PointAt(payment); }

void TChartWindow::CopyPicture() {
    if (course_.points.empty()) return;
    QGuiApplication::clipboard()->setImage(view_->Picture());
}

// The line under the chart; a screen reader reads it as its name.
void TChartWindow::ShowLine(const QString& text) {
    figures_->setText(text);
    figures_->setAccessibleName(text);
}

void TChartWindow::ShowFigures(int payment) {
    const QString figures =
        Text(PaymentFigures(course_.points[static_cast<std::size_t>(payment - 1)]));
    ShowLine(figures);
    notice_->Tell(figures);
}
