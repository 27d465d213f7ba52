// The chart window "Graf over forløbet": its series and axes from the table,
// the line it shows without a table, its words for a screen reader, pointing
// at a payment, the picture on the clipboard, Esc, a new loan, and the menu
// item that opens it.
#include <QAccessible>
#include <QAction>
#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtTest>
#include <memory>

#include "engine/course_chart.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/chartwindow.h"
#include "ui/program.h"

class ChartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void twelvePaymentsAsBarsAndALine();
    void thousandPaymentsAsAreasThenColumns();
    void withoutATableSaysSo();
    void describesTheChartInWords();
    void pointingAtAPaymentShowsItsRow();
    void ctrlCCopiesThePicture();
    void escCloses();
    void followsANewLoanEachTimeItIsShown();
    void menuItemOpensTheChartOfTheLoan();

private:
    QChartView* View() const { return window_->findChild<QChartView*>(QStringLiteral("Graf")); }
    QChart* Chart() const { return View()->chart(); }
    QLabel* Figures() const { return window_->findChild<QLabel*>(QStringLiteral("Tal")); }
    template <typename Series>
    QList<Series*> SeriesOf() const;
    // Shows the window and waits until its parts have the shape the plot's width allows.
    void ShowWindow();

    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<Rig> rig_;
    std::unique_ptr<TChartWindow> window_;
};

namespace {

const QString kNoTable = QString::fromUtf8("Der er ingen tabel over forløbet at vise.");

// The chart's loan of twelve payments: 1 % per term, 10000 lent, the payment
// computed (888.49, the last one 888.46).
void TwelvePayments(Calculator& calc) {
    SetLoan(calc, {1, 12, 0, 10000});
    calc.SolvePayment();
    calc.BuildScheduleTable();
}

void ThousandPayments(Calculator& calc) {
    SetLoan(calc, {0.5L, 1000, 0, 100000});
    calc.SolvePayment();
    calc.BuildScheduleTable();
}

QStringList Labels(QAbstractAxis* axis) {
    return static_cast<QCategoryAxis*>(axis)->categoriesLabels();
}

}  // namespace

// The shown series of a kind: the shape of the payments' parts not in use is hidden.
template <typename Series>
QList<Series*> ChartWindowTest::SeriesOf() const {
    QList<Series*> found;
    for (QAbstractSeries* series : Chart()->series()) {
        auto* typed = qobject_cast<Series*>(series);
        if (typed && typed->isVisible()) found.append(typed);
    }
    return found;
}

void ChartWindowTest::init() {
    owner_ = std::make_unique<QWidget>();
    owner_->setGeometry(0, 0, 200, 100);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
    rig_ = std::make_unique<Rig>();
    window_ = std::make_unique<TChartWindow>(rig_->calc, owner_.get());
}

void ChartWindowTest::cleanup() {
    window_.reset();
    rig_.reset();
    owner_.reset();
}

void ChartWindowTest::ShowWindow() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
    if (!View()->isVisible()) return;
    const auto* payments = static_cast<QValueAxis*>(Chart()->axes(Qt::Horizontal).front());
    // Bars from 8 pixels of room per payment.
    auto barsFit = [&] {
        return Chart()->plotArea().width() / (payments->max() - payments->min()) >= 8;
    };
    QTRY_VERIFY(SeriesOf<QStackedBarSeries>().isEmpty() != barsFit());
}

void ChartWindowTest::twelvePaymentsAsBarsAndALine() {
    TwelvePayments(rig_->calc);
    const CourseSeries course = CourseOf(rig_->calc);
    ShowWindow();

    const QList<QStackedBarSeries*> bars = SeriesOf<QStackedBarSeries>();
    QCOMPARE(bars.size(), 1);
    QVERIFY(SeriesOf<QAreaSeries>().isEmpty());
    const QList<QBarSet*> sets = bars.front()->barSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets[0]->label(), QStringLiteral("Renter"));
    QCOMPARE(sets[1]->label(), QStringLiteral("Afdrag"));
    // Bar k stands at payment k; payment 0 has none.
    QCOMPARE(sets[0]->count(), 13);
    QCOMPARE(sets[1]->count(), 13);
    QCOMPARE(sets[0]->at(0) + sets[1]->at(0), 0.0);
    QCOMPARE(sets[0]->at(1), 100.0);
    QCOMPARE(sets[1]->at(1), 788.49);
    for (int k = 1; k <= 12; ++k) {
        const CoursePoint& point = course.points[static_cast<std::size_t>(k - 1)];
        QCOMPARE(sets[0]->at(k), static_cast<qreal>(point.interest));
        QCOMPARE(sets[1]->at(k), static_cast<qreal>(point.repayment));
    }
    // The corrected last payment.
    QVERIFY(qAbs(sets[0]->at(12) + sets[1]->at(12) - 888.4632) < 1e-4);

    const QList<QLineSeries*> lines = SeriesOf<QLineSeries>();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.front()->name(), QStringLiteral("Saldo"));
    const QList<QPointF> balance = lines.front()->points();
    QCOMPARE(balance.size(), 13);
    QCOMPARE(balance.front(), QPointF(0, 10000));
    QCOMPARE(balance[1], QPointF(1, 9211.51));
    QCOMPARE(balance.back(), QPointF(12, 0));

    // The axes in Danish with the program's number texts.
    QCOMPARE(Chart()->axes(Qt::Horizontal).size(), 1);
    QAbstractAxis* payments = Chart()->axes(Qt::Horizontal).front();
    QCOMPARE(payments->titleText(), QStringLiteral("Ydelse nr."));
    QCOMPARE(Labels(payments), QStringList({"0", "2", "4", "6", "8", "10", "12"}));
    const QList<QAbstractAxis*> amounts = Chart()->axes(Qt::Vertical);
    QCOMPARE(amounts.size(), 2);
    QAbstractAxis* balanceAxis = lines.front()->attachedAxes().back();
    QAbstractAxis* partsAxis = bars.front()->attachedAxes().back();
    QCOMPARE(balanceAxis->titleText(), QStringLiteral("kr"));
    QCOMPARE(partsAxis->titleText(), QStringLiteral("kr"));
    QCOMPARE(Labels(balanceAxis), QStringList({"0", "2000", "4000", "6000", "8000", "10000"}));
    QCOMPARE(Labels(partsAxis), QStringList({"0", "200", "400", "600", "800", "1000"}));

    QStringList legend;
    for (QLegendMarker* marker : Chart()->legend()->markers()) {
        if (marker->isVisible()) legend << marker->label();
    }
    QCOMPARE(legend, QStringList({"Renter", "Afdrag", "Saldo"}));
}

// 1000 bars at 0.7 of a payment's width are thinner than a pixel in a plot
// narrower than 700 pixels: areas through the payments stand in for them.
// Wider, but with less than 8 pixels a payment, the payments are columns side
// by side, drawn as the same two areas.
void ChartWindowTest::thousandPaymentsAsAreasThenColumns() {
    ThousandPayments(rig_->calc);
    window_->resize(720, 480);
    ShowWindow();
    QVERIFY(SeriesOf<QStackedBarSeries>().isEmpty());
    const QList<QAreaSeries*> areas = SeriesOf<QAreaSeries>();
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas[0]->name(), QStringLiteral("Renter"));
    QCOMPARE(areas[1]->name(), QStringLiteral("Afdrag"));
    QCOMPARE(areas[0]->upperSeries()->count(), 1000);
    // The repayment lies on the interest; together they are the payment.
    QCOMPARE(areas[1]->lowerSeries()->points(), areas[0]->upperSeries()->points());
    const CourseSeries course = CourseOf(rig_->calc);
    const CoursePoint& first = course.points.front();
    const CoursePoint& last = course.points.back();
    const auto sum = [](const CoursePoint& point) {
        return static_cast<qreal>(point.interest + point.repayment);
    };
    QList<QPointF> payments = areas[1]->upperSeries()->points();
    QCOMPARE(payments.front(), QPointF(1, sum(first)));
    QCOMPARE(payments.back(), QPointF(1000, sum(last)));
    QCOMPARE(SeriesOf<QLineSeries>().front()->count(), 1001);

    window_->resize(2000, 480);
    QTRY_COMPARE(areas[0]->upperSeries()->count(), 2000);
    QVERIFY(SeriesOf<QStackedBarSeries>().isEmpty());
    QCOMPARE(SeriesOf<QAreaSeries>().size(), 2);
    QCOMPARE(areas[1]->lowerSeries()->points(), areas[0]->upperSeries()->points());
    payments = areas[1]->upperSeries()->points();
    QCOMPARE(payments[0], QPointF(0.5, sum(first)));
    QCOMPARE(payments[1], QPointF(1.5, sum(first)));
    QCOMPARE(payments.back(), QPointF(1000.5, sum(last)));
    QCOMPARE(areas[0]->upperSeries()->at(1), QPointF(1.5, static_cast<qreal>(first.interest)));
}

void ChartWindowTest::withoutATableSaysSo() {
    ShowWindow();
    QVERIFY(!View()->isVisible());
    QVERIFY(Figures()->isVisible());
    QCOMPARE(Figures()->text(), kNoTable);
    for (QAbstractSeries* series : Chart()->series()) {
        if (auto* line = qobject_cast<QXYSeries*>(series)) QCOMPARE(line->count(), 0);
    }
}

void ChartWindowTest::describesTheChartInWords() {
    TwelvePayments(rig_->calc);
    ShowWindow();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
    QVERIFY(view);
    QCOMPARE(view->text(QAccessible::Name), QString::fromUtf8("Graf over forløbet"));
    QCOMPARE(view->text(QAccessible::Description),
             QString::fromUtf8("Saldoen går fra 10000.00 kr til 0.00 kr over 12 ydelser. "
                               "Rentetillæg i alt: 661.85 kr. Hver ydelse er vist delt i "
                               "renter og afdrag."));
    QCOMPARE(window_->accessibleName(), QString::fromUtf8("Graf over forløbet"));
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("Graf over forløbet"));
    QCOMPARE(Figures()->accessibleName(), QStringLiteral("Valgt ydelse"));
}

void ChartWindowTest::pointingAtAPaymentShowsItsRow() {
    TwelvePayments(rig_->calc);
    const CourseSeries course = CourseOf(rig_->calc);
    auto figures = [&](int k) {
        return QString::fromStdString(
            PaymentFigures(course.points[static_cast<std::size_t>(k - 1)]));
    };
    ShowWindow();
    QScatterSeries* marker = SeriesOf<QScatterSeries>().front();

    // The mouse over payment 5, a little above its balance.
    QLineSeries* line = SeriesOf<QLineSeries>().front();
    const QPointF inChart = Chart()->mapToPosition(QPointF(5.2, 3000), line);
    const QPoint inView = View()->mapFromScene(Chart()->mapToScene(inChart));
    QMouseEvent move(QEvent::MouseMove, inView, View()->viewport()->mapToGlobal(inView),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(View()->viewport(), &move);
    QCOMPARE(Figures()->text(), figures(5));
    QCOMPARE(marker->points(),
             QList<QPointF>({QPointF(5, static_cast<qreal>(course.points[4].balance))}));

    // The keys from there.
    View()->setFocus();
    const struct {
        Qt::Key key;
        int payment;
    } steps[] = {{Qt::Key_Right, 6}, {Qt::Key_End, 12},     {Qt::Key_Right, 12}, {Qt::Key_Home, 1},
                 {Qt::Key_Left, 1},  {Qt::Key_PageDown, 2}, {Qt::Key_Left, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(View(), step.key);
        QCOMPARE(Figures()->text(), figures(step.payment));
    }
}

void ChartWindowTest::ctrlCCopiesThePicture() {
    TwelvePayments(rig_->calc);
    ShowWindow();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QImage picture = clipboard->image();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), View()->size() * View()->devicePixelRatio());
    // Not blank: the chart is drawn in it.
    QVERIFY(picture.convertToFormat(QImage::Format_Indexed8).colorCount() > 2);
}

void ChartWindowTest::escCloses() {
    TwelvePayments(rig_->calc);
    QVERIFY(ExecWith(*window_, [&] { QTest::keyClick(View(), Qt::Key_Escape); }));
    QVERIFY(!window_->isVisible());
}

void ChartWindowTest::followsANewLoanEachTimeItIsShown() {
    TwelvePayments(rig_->calc);
    QString description;
    auto showAndRead = [&] {
        ExecWith(*window_, [&] { description = View()->accessibleDescription(); });
    };
    showAndRead();
    QVERIFY(description.contains(QStringLiteral("over 12 ydelser")));

    SetLoan(rig_->calc, {1, 24, 0, 5000});
    rig_->calc.SolvePayment();
    rig_->calc.BuildScheduleTable();
    int balancePoints = 0;
    ExecWith(*window_, [&] {
        description = View()->accessibleDescription();
        balancePoints = static_cast<int>(SeriesOf<QLineSeries>().front()->count());
    });
    QCOMPARE(balancePoints, 25);
    QVERIFY(description.startsWith(QString::fromUtf8("Saldoen går fra 5000.00 kr")));
    QVERIFY(description.contains(QStringLiteral("over 24 ydelser")));

    rig_->calc.ClearForm();
    QString shown;
    ExecWith(*window_, [&] { shown = Figures()->text(); });
    QCOMPARE(shown, kNoTable);
}

// Afbetaling > "&Graf over forløbet" (Ctrl+G), right after the table item,
// opens the chart of the loan just computed.
void ChartWindowTest::menuItemOpensTheChartOfTheLoan() {
    window_.reset();
    RecordingProblems problems;
    Program program(problems);
    QVERIFY(StartTwelvePaymentsAYear(program));
    EnterEach({"1", "12", "1000"});

    QMenu* menu = program.Form1.findChild<QMenu*>(QStringLiteral("Afbetaling1"));
    const QList<QAction*> items = menu->actions();
    const auto at = [&items](const char* name) {
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i]->objectName() == QLatin1String(name)) return i;
        return qsizetype{-1};
    };
    const qsizetype chart = at("Graf1");
    QVERIFY(chart > 0);
    QCOMPARE(chart, at("Tabel1") + 1);
    QCOMPARE(items[chart]->text(), QString::fromUtf8("&Graf over forløbet"));
    QCOMPARE(items[chart]->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

    QString description;
    const bool closed = WithModal(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); },
        [&](QWidget* modal) {
            auto* view = modal->findChild<QChartView*>(QStringLiteral("Graf"));
            description = view->accessibleDescription();
            QTest::keyClick(view, Qt::Key_Escape);
        });
    QVERIFY(closed);
    QVERIFY(description.contains(QStringLiteral("over 12 ydelser")));
    QVERIFY(WaitUntilActive(&program.Form1));
    QVERIFY(problems.shown.empty());
}

QTEST_MAIN(ChartWindowTest)
#include "chartwindow_test.moc"
