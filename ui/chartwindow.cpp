#include "ui/chartwindow.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsScene>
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
#include <initializer_list>
#include <tuple>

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
// Below so many pixels of room per payment the gaps between bars are hardly
// seen, and the parts are drawn as columns side by side: two polygons paint
// far faster than a graphics item for each bar.
constexpr qreal kRoomForBars = 8;
// About so many steps between the marks of an axis.
constexpr int kPaymentSteps = 6;
constexpr int kAmountSteps = 5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A payment's share of an area's edge: its point, or the top of its column.
void AppendEdge(QList<QPointF>& edge, int payment, qreal value, bool asColumn) {
    if (asColumn) {
        edge.append({QPointF(payment - 0.5, value), QPointF(payment + 0.5, value)});
    } else {
        edge.append(QPointF(payment, value));
    }
}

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
    AddSeries();
    connect(chart_, &QChart::plotAreaChanged, this, &TChartWindow::UpdatePartsShape,
            Qt::QueuedConnection);

    // The chart moves its items at every new loan: an index of them would be
    // built anew each time and never pay off.
    view_->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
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

// The series get their points in one step each, after the axes have their
// ranges: every change of either lays out all the points again.
void TChartWindow::ShowCourse() {
    course_ = CourseOf(calc_);
    pointed_ = 0;
    const QString description = Text(CourseDescription(course_));
    view_->setAccessibleDescription(description);
    view_->setVisible(!course_.points.empty());
    figures_->setText(course_.points.empty() ? description : kHint);
    ClearSeries();
    if (course_.points.empty()) return;
    SetScales();
    FillParts(FittingShape());
    QList<QPointF> balance;
    balance.reserve(static_cast<qsizetype>(course_.points.size()) + 1);
    balance.append(QPointF(0, static_cast<qreal>(course_.principal)));
    for (const CoursePoint& point : course_.points)
        balance.append(QPointF(point.payment, static_cast<qreal>(point.balance)));
    balance_->replace(balance);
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

TChartWindow::PartsShape TChartWindow::FittingShape() const {
    const qreal payments = payments_->max() - payments_->min();
    const qreal room = payments > 0 ? chart_->plotArea().width() / payments : 0;
    if (room * kBarWidth < 1) return PartsShape::Areas;
    return room < kRoomForBars ? PartsShape::Columns : PartsShape::Bars;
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

// Both shapes of the payments' parts, only one of them shown at a time, then
// the balance line over them and the mark of the payment pointed at.
void TChartWindow::AddSeries() {
    bars_ = new QStackedBarSeries;
    bars_->setBarWidth(kBarWidth);
    Add(bars_, partAmounts_);
    for (const auto& [set, name, color] :
         {std::tuple{&interestBars_, QStringLiteral("Renter"), kInterestColor},
          std::tuple{&repaymentBars_, QStringLiteral("Afdrag"), kRepaymentColor}}) {
        *set = new QBarSet(name);
        (*set)->setColor(color);
        (*set)->setBorderColor(color);
        bars_->append(*set);
    }

    for (const auto& [area, name, color] :
         {std::tuple{&interestArea_, QStringLiteral("Renter"), kInterestColor},
          std::tuple{&repaymentArea_, QStringLiteral("Afdrag"), kRepaymentColor}}) {
        *area = new QAreaSeries;
        (*area)->setName(name);
        (*area)->setLowerSeries(new QLineSeries(*area));
        (*area)->setUpperSeries(new QLineSeries(*area));
        Add(*area, partAmounts_);
        (*area)->setColor(color);
        // A border would be stroked along all the points at every paint.
        (*area)->setPen(Qt::NoPen);
    }

    balance_ = new QLineSeries;
    balance_->setName(QStringLiteral("Saldo"));
    Add(balance_, balanceAmounts_);
    balance_->setPen(QPen(kBalanceColor, 2));

    marker_ = new QScatterSeries;
    Add(marker_, balanceAmounts_);
    marker_->setColor(kBalanceColor);
    marker_->setMarkerSize(10);
    chart_->legend()->markers(marker_).front()->setVisible(false);
}

void TChartWindow::Add(QAbstractSeries* series, QAbstractAxis* amounts) {
    chart_->addSeries(series);
    series->attachAxis(payments_);
    series->attachAxis(amounts);
}

void TChartWindow::ClearSeries() {
    ClearParts();
    balance_->clear();
    marker_->clear();
}

void TChartWindow::ClearParts() {
    for (QBarSet* set : {interestBars_, repaymentBars_}) set->remove(0, set->count());
    for (QAreaSeries* area : {interestArea_, repaymentArea_}) {
        area->lowerSeries()->clear();
        area->upperSeries()->clear();
    }
}

// Bars, columns or, where bars would be thinner than a pixel, areas through
// the payments; the shape not drawn stays empty and out of the legend.
void TChartWindow::FillParts(PartsShape shape) {
    shown_ = shape;
    const bool asBars = shape == PartsShape::Bars;
    bars_->setVisible(asBars);
    for (QAreaSeries* area : {interestArea_, repaymentArea_}) area->setVisible(!asBars);
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{bars_, interestArea_, repaymentArea_}) {
        for (QLegendMarker* marker : chart_->legend()->markers(series))
            marker->setVisible(series->isVisible());
    }
    if (asBars) {
        FillBars();
    } else {
        FillAreas(shape == PartsShape::Columns);
    }
}

// Bar k stands at payment k: payment 0, the opening line, has none.
void TChartWindow::FillBars() {
    QList<qreal> interest{0};
    QList<qreal> repayment{0};
    for (const CoursePoint& point : course_.points) {
        interest.append(static_cast<qreal>(point.interest));
        repayment.append(static_cast<qreal>(point.repayment));
    }
    interestBars_->append(interest);
    repaymentBars_->append(repayment);
}

// The interest from zero up, the repayment on top of it.
void TChartWindow::FillAreas(bool asColumns) {
    QList<QPointF> interest;
    QList<QPointF> payment;
    const qsizetype points = static_cast<qsizetype>(course_.points.size()) * (asColumns ? 2 : 1);
    interest.reserve(points);
    payment.reserve(points);
    for (const CoursePoint& point : course_.points) {
        AppendEdge(interest, point.payment, static_cast<qreal>(point.interest), asColumns);
        AppendEdge(payment, point.payment, static_cast<qreal>(point.interest + point.repayment),
                   asColumns);
    }
    interestArea_->lowerSeries()->replace(
        {QPointF(interest.front().x(), 0), QPointF(interest.back().x(), 0)});
    interestArea_->upperSeries()->replace(interest);
    repaymentArea_->lowerSeries()->replace(interest);
    repaymentArea_->upperSeries()->replace(payment);
}

// A new size of the plot can call for another shape.
void TChartWindow::UpdatePartsShape() {
    if (course_.points.empty() || FittingShape() == shown_) return;
    ClearParts();
    FillParts(FittingShape());
}
