#include "ui/chartwindow.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/axis_scale.h"
#include "engine/calculator.h"
#include "ui/fonts.h"

namespace {

const QString kTitle = QStringLiteral("Graf over forløbet");
const QString kHint =
    QStringLiteral("Peg på en ydelse med musen eller piletasterne for at se dens tal.");

const QColor kBalanceColor(0x1f, 0x4e, 0x79);
const QColor kInterestColor(0xd9, 0x6c, 0x2c);
const QColor kRepaymentColor(0x5b, 0x9b, 0x4f);

// A bar's width as a part of the room of one payment.
constexpr qreal kBarWidth = 0.7;
// About so many steps between the marks of an axis.
constexpr int kPaymentSteps = 6;
constexpr int kAmountSteps = 5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The axis shows the scale's marks, labelled with the program's number texts
// (a value axis would write them with printf), from its first mark to `high`.
void SetScale(QCategoryAxis* axis, const AxisScale& scale, qreal high) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setStartValue(static_cast<qreal>(scale.low));
    for (const AxisMark& mark : scale.marks)
        axis->append(Text(mark.label), static_cast<qreal>(mark.value));
    axis->setRange(static_cast<qreal>(scale.low), high);
}

QCategoryAxis* NewAxis(const QString& title, QChart* chart, Qt::Alignment side) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(axis, side);
    return axis;
}

QLineSeries* NewLine(const QList<QPointF>& points, QObject* owner) {
    auto* line = new QLineSeries(owner);
    line->append(points);
    return line;
}

}  // namespace

TChartWindow::TChartWindow(const Calculator& calc, QWidget* owner)
    : TModalWindow(owner, Qt::WindowMaximizeButtonHint),
      calc_(calc),
      chart_(new QChart),
      view_(new QChartView(chart_, this)),
      figures_(new QLabel(this)),
      payments_(NewAxis(QStringLiteral("Ydelse nr."), chart_, Qt::AlignBottom)),
      balanceAmounts_(NewAxis(QStringLiteral("kr"), chart_, Qt::AlignLeft)),
      partAmounts_(NewAxis(QStringLiteral("kr"), chart_, Qt::AlignRight)) {
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    resize(720, 480);

    // The balance has its own scale, in the line's colour: beside it the
    // payments would be too small to see.
    balanceAmounts_->setLabelsColor(kBalanceColor);
    balanceAmounts_->setTitleBrush(kBalanceColor);
    balanceAmounts_->setLinePenColor(kBalanceColor);
    partAmounts_->setGridLineVisible(false);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    connect(chart_, &QChart::plotAreaChanged, this, &TChartWindow::UpdatePartsShape,
            Qt::QueuedConnection);

    view_->setObjectName(QStringLiteral("Graf"));
    view_->setAccessibleName(kTitle);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->viewport()->setMouseTracking(true);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);

    figures_->setObjectName(QStringLiteral("Tal"));
    figures_->setAccessibleName(QStringLiteral("Valgt ydelse"));
    figures_->setFont(TextFont());
    figures_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(figures_);
}

TChartWindow::~TChartWindow() = default;

void TChartWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) ShowCourse();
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

// The chart view's keys and the mouse over it point at payments.
bool TChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        if (const int payment = PaymentAfterKey(static_cast<QKeyEvent*>(event)->key())) {
            PointAt(payment);
            return true;
        }
    } else if (watched == view_->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (const int payment = PaymentAt(at)) PointAt(payment);
    }
    return TModalWindow::eventFilter(watched, event);
}

void TChartWindow::ShowCourse() {
    course_ = CourseOf(calc_);
    pointed_ = 0;
    const QString description = Text(CourseDescription(course_));
    view_->setAccessibleDescription(description);
    view_->setVisible(!course_.points.empty());
    figures_->setText(course_.points.empty() ? description : kHint);
    if (!course_.points.empty()) SetScales();
    Draw(BarsFit());
}

void TChartWindow::PointAt(int payment) {
    if (payment < 1 || payment > LastPayment()) return;
    pointed_ = payment;
    const CoursePoint& point = course_.points[static_cast<std::size_t>(payment - 1)];
    marker_->replace({QPointF(payment, static_cast<qreal>(point.balance))});
    figures_->setText(Text(PaymentFigures(point)));
}

void TChartWindow::CopyPicture() {
    if (course_.points.empty()) return;
    QGuiApplication::clipboard()->setImage(view_->grab().toImage());
}

int TChartWindow::LastPayment() const { return static_cast<int>(course_.points.size()); }

int TChartWindow::PaymentAt(const QPoint& viewportPosition) const {
    if (course_.points.empty()) return 0;
    const QPointF inChart = chart_->mapFromScene(view_->mapToScene(viewportPosition));
    if (!chart_->plotArea().contains(inChart)) return 0;
    const qreal x = chart_->mapToValue(inChart, balance_).x();
    return std::clamp(qRound(x), 1, LastPayment());
}

int TChartWindow::PaymentAfterKey(int key) const {
    const int last = LastPayment();
    if (last == 0) return 0;
    const int page = std::max(1, last / 10);
    switch (key) {
    case Qt::Key_Left: return std::max(pointed_ - 1, 1);
    case Qt::Key_Right: return std::min(pointed_ + 1, last);
    case Qt::Key_PageUp: return std::max(pointed_ - page, 1);
    case Qt::Key_PageDown: return std::min(pointed_ + page, last);
    case Qt::Key_Home: return 1;
    case Qt::Key_End: return last;
    default: return 0;
    }
}

bool TChartWindow::BarsFit() const {
    const qreal payments = payments_->max() - payments_->min();
    return payments > 0 && chart_->plotArea().width() * kBarWidth / payments >= 1;
}

void TChartWindow::SetScales() {
    long double balanceLow = 0;
    long double balanceHigh = course_.principal;
    long double partLow = 0;
    long double partHigh = 0;
    for (const CoursePoint& point : course_.points) {
        balanceLow = std::min(balanceLow, point.balance);
        balanceHigh = std::max(balanceHigh, point.balance);
        partLow = std::min({partLow, point.interest, point.repayment});
        partHigh = std::max({partHigh, point.interest, point.interest + point.repayment});
    }
    const AxisScale payments = ScaleFor(0, LastPayment(), kPaymentSteps, 1);
    // Room for half a bar beyond the last payment.
    SetScale(payments_, payments, static_cast<qreal>(payments.high) + 0.5);
    const AxisScale balance = ScaleFor(balanceLow, balanceHigh, kAmountSteps);
    SetScale(balanceAmounts_, balance, static_cast<qreal>(balance.high));
    const AxisScale parts = ScaleFor(partLow, partHigh, kAmountSteps);
    SetScale(partAmounts_, parts, static_cast<qreal>(parts.high));
}

// The payments' parts first, so that the balance line is drawn over them.
void TChartWindow::Draw(bool asBars) {
    chart_->removeAllSeries();
    balance_ = nullptr;
    marker_ = nullptr;
    barsShown_ = asBars;
    if (course_.points.empty()) return;

    if (asBars) {
        AddBars();
    } else {
        AddAreas();
    }

    QList<QPointF> balance;
    balance.reserve(static_cast<qsizetype>(course_.points.size()) + 1);
    balance.append(QPointF(0, static_cast<qreal>(course_.principal)));
    for (const CoursePoint& point : course_.points)
        balance.append(QPointF(point.payment, static_cast<qreal>(point.balance)));
    balance_ = new QLineSeries;
    balance_->setName(QStringLiteral("Saldo"));
    balance_->append(balance);
    balance_->setPen(QPen(kBalanceColor, 2));
    Add(balance_, balanceAmounts_);

    marker_ = new QScatterSeries;
    marker_->setColor(kBalanceColor);
    marker_->setMarkerSize(10);
    Add(marker_, balanceAmounts_);
    chart_->legend()->markers(marker_).front()->setVisible(false);
    PointAt(pointed_);
}

// Bar k stands at payment k: payment 0, the opening line, has none.
void TChartWindow::AddBars() {
    QList<qreal> interest{0};
    QList<qreal> repayment{0};
    for (const CoursePoint& point : course_.points) {
        interest.append(static_cast<qreal>(point.interest));
        repayment.append(static_cast<qreal>(point.repayment));
    }
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(kBarWidth);
    for (const auto& [name, values, color] :
         {std::tuple{QStringLiteral("Renter"), interest, kInterestColor},
          std::tuple{QStringLiteral("Afdrag"), repayment, kRepaymentColor}}) {
        auto* set = new QBarSet(name);
        set->append(values);
        set->setColor(color);
        set->setBorderColor(color);
        bars->append(set);
    }
    Add(bars, partAmounts_);
}

// The interest from zero up, the repayment on top of it.
void TChartWindow::AddAreas() {
    QList<QPointF> zero;
    QList<QPointF> interest;
    QList<QPointF> payment;
    for (const CoursePoint& point : course_.points) {
        const qreal x = point.payment;
        zero.append(QPointF(x, 0));
        interest.append(QPointF(x, static_cast<qreal>(point.interest)));
        payment.append(QPointF(x, static_cast<qreal>(point.interest + point.repayment)));
    }
    for (const auto& [name, lower, upper, color] :
         {std::tuple{QStringLiteral("Renter"), zero, interest, kInterestColor},
          std::tuple{QStringLiteral("Afdrag"), interest, payment, kRepaymentColor}}) {
        auto* area = new QAreaSeries;
        area->setName(name);
        area->setLowerSeries(NewLine(lower, area));
        area->setUpperSeries(NewLine(upper, area));
        area->setColor(color);
        area->setBorderColor(color);
        Add(area, partAmounts_);
    }
}

void TChartWindow::Add(QAbstractSeries* series, QAbstractAxis* amounts) {
    chart_->addSeries(series);
    series->attachAxis(payments_);
    series->attachAxis(amounts);
}

// A new size of the plot can make the bars thinner or wider than a pixel.
void TChartWindow::UpdatePartsShape() {
    if (!course_.points.empty() && BarsFit() != barsShown_) Draw(!barsShown_);
}
