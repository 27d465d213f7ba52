// The chart window "Graf over forløbet": the series it draws from the table,
// the picture (the last payment's own column, every label whole), the line it
// shows without a table, its words for a screen reader, pointing at a payment,
// the picture on the clipboard, Esc, a new loan, the menu item that opens it,
// the chart widget drawing a series of three parts for another window, and the
// worked omlægning's two loans year by year. With SOLVIRA_CHART_PICTURE set to
// a folder, the omlægning's chart is saved there as a PNG at each size.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "engine/instalment/course_chart.h"
#include "engine/refinance/refinance.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"
#include "tests/support/worked_refinance.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/chartwindow.h"
#include "ui/course_chart_view.h"
#include "ui/program.h"
#include "ui/refinance_chart_series.h"
#include "ui/result_notice.h"

class ChartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void twelvePaymentsAsBarsAndALine();
    void thousandPaymentsAsAreasThenColumns();
    void lastPaymentIsAColumnOfItsOwn_data();
    void lastPaymentIsAColumnOfItsOwn();
    void everyLabelWhole_data();
    void everyLabelWhole();
    void withoutATableSaysSo_data();
    void withoutATableSaysSo();
    void describesTheChartInWords();
    void pointingAtAPaymentShowsAndTellsItsRow();
    void ctrlCCopiesThePicture();
    void escCloses();
    void followsANewLoanEachTimeItIsShown();
    void menuItemOpensTheChartOfTheLoan();
    void drawsASeriesOfThreeParts();
    void omlaegningDrawsBothLoansYearByYear_data();
    void omlaegningDrawsBothLoansYearByYear();
    void omlaegningPointsAtAYearAndTellsItsFigures();

private:
    CourseChartView* View() const {
        return window_->findChild<CourseChartView*>(QStringLiteral("Graf"));
    }
    QLabel* Figures() const { return window_->findChild<QLabel*>(QStringLiteral("Tal")); }
    void ShowWindow(QSize size = QSize(720, 480));
    // The window with the chart of the worked omlægning in place of the table's.
    void ShowOmlaegning(QSize size);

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

// 1000 payments on 100000 at 0.5 %, the payment computed; the last one is larger.
void ThousandPayments(Calculator& calc) {
    SetLoan(calc, {0.5L, 1000, 0, 100000});
    calc.SolvePayment();
    calc.BuildScheduleTable();
}

QStringList Labels(const AxisScale& scale) {
    QStringList labels;
    for (const AxisMark& mark : scale.marks) labels << QString::fromStdString(mark.label);
    return labels;
}

long double Payment(const ChartSeries& series, std::int32_t k) {
    long double sum = 0;
    for (const ChartPart& part : series.parts) sum += part.amounts[static_cast<std::size_t>(k - 1)];
    return sum;
}

// The worked omlægning, computed.
refinance::Refinance WorkedRefinance() {
    refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(WorkedRefinanceInputs());
    return outcome.refinance.value_or(refinance::Refinance{});
}

bool IsLight(QRgb pixel) {
    return qRed(pixel) > 0xd0 && qGreen(pixel) > 0xd0 && qBlue(pixel) > 0xd0;
}

// The top of the column of colour `pixel` standing at x from y upwards.
int TopOfColour(const QImage& picture, int x, int y) {
    const QRgb colour = picture.pixel(x, y);
    while (y > 0 && picture.pixel(x, y - 1) == colour) --y;
    return y;
}

}  // namespace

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

void ChartWindowTest::ShowWindow(QSize size) {
    window_->resize(size);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
}

void ChartWindowTest::ShowOmlaegning(QSize size) {
    window_ = std::make_unique<TChartWindow>([] { return RefinanceChart(WorkedRefinance()); },
                                             owner_.get());
    ShowWindow(size);
}

void ChartWindowTest::twelvePaymentsAsBarsAndALine() {
    TwelvePayments(rig_->calc);
    const CourseSeries course = CourseOf(rig_->calc);
    ShowWindow();

    const ChartSeries& series = View()->Series();
    QCOMPARE(series.Count(), 12);
    QCOMPARE(series.parts.size(), 2u);
    QCOMPARE(series.parts[0].name, "Renter");
    QCOMPARE(series.parts[1].name, "Afdrag");
    for (std::size_t i = 0; i < 12; ++i) {
        QCOMPARE(series.parts[0].amounts[i], course.points[i].interest);
        QCOMPARE(series.parts[1].amounts[i], course.points[i].repayment);
        QCOMPARE(series.balances[i], course.points[i].balance);
    }
    QCOMPARE(series.opening, 10000.0L);
    // The corrected last payment.
    QVERIFY(fabsl(Payment(series, 12) - 888.4632L) < 1e-4L);

    const ChartLayout& layout = View()->Layout();
    QCOMPARE(layout.shape, PartsShape::Bars);
    // Each axis titled by what it measures, its marks in the program's number texts.
    QCOMPARE(series.paymentAxis, "Ydelse nr.");
    QCOMPARE(series.balanceAxis, "Saldo, kr");
    QCOMPARE(series.partsAxis, "Ydelse, kr");
    QCOMPARE(Labels(layout.payments), QStringList({"0", "2", "4", "6", "8", "10", "12"}));
    QCOMPARE(Labels(layout.balance), QStringList({"0", "2000", "4000", "6000", "8000", "10000"}));
    QCOMPARE(Labels(layout.parts), QStringList({"0", "200", "400", "600", "800", "1000"}));
    QCOMPARE(ChartLayout::LegendTexts(series),
             std::vector<std::string>({"Renter", "Afdrag", "Sidste ydelse", "Saldo"}));

    // The picture: payment 1's bar, interest under repayment, as high as the payment.
    const QImage picture = View()->Picture();
    const int x = qRound(layout.XOf(1));
    const int interestY = qRound(layout.PartsY(50));
    const int repaymentY = qRound(layout.PartsY(500));
    QVERIFY(picture.pixel(x, interestY) != picture.pixel(x, repaymentY));
    QVERIFY(!IsLight(picture.pixel(x, repaymentY)));
    QVERIFY(qAbs(TopOfColour(picture, x, repaymentY) - layout.PartsY(Payment(series, 1))) <= 1.5);
    // Between two bars: the background.
    QVERIFY(IsLight(picture.pixel(qRound((layout.XOf(1) + layout.XOf(2)) / 2), repaymentY)));
}

// 1000 bars at 0.7 of a payment's width are thinner than a pixel in a plot
// narrower than 700 pixels: areas through the payments stand in for them.
// Wider, but with less than 8 pixels a payment, the payments are columns.
void ChartWindowTest::thousandPaymentsAsAreasThenColumns() {
    ThousandPayments(rig_->calc);
    ShowWindow();
    QCOMPARE(View()->Layout().shape, PartsShape::Areas);
    QCOMPARE(View()->Series().Count(), 1000);
    window_->resize(2000, 480);
    QTRY_COMPARE(View()->Layout().shape, PartsShape::Columns);
}

void ChartWindowTest::lastPaymentIsAColumnOfItsOwn_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::newRow("12 payments, bars") << 12 << QSize(720, 480);
    QTest::newRow("1000 payments at the opening size, areas") << 1000 << QSize(720, 480);
    QTest::newRow("1000 payments maximized, columns") << 1000 << QSize(1900, 1000);
}

// The last payment, corrected, stands apart from the others in colours of its
// own, as high as it is, at every size.
void ChartWindowTest::lastPaymentIsAColumnOfItsOwn() {
    QFETCH(int, count);
    QFETCH(QSize, size);
    (count == 12 ? TwelvePayments : ThousandPayments)(rig_->calc);
    ShowWindow(size);
    const ChartLayout& layout = View()->Layout();
    const ChartSeries& series = View()->Series();
    const QImage picture = View()->Picture();

    const long double last = Payment(series, count);
    const int middle = qRound((layout.PartsY(last) + layout.plot.Bottom()) / 2);
    const QRgb own = picture.pixel(qRound(layout.XOf(count)), middle);
    const QRgb other = picture.pixel(qRound(layout.XOf(count - 2)), middle);
    QVERIFY(!IsLight(own));
    QVERIFY(!IsLight(other));
    QVERIFY2(own != other, "the last payment has the others' colour");
    QVERIFY(qAbs(TopOfColour(picture, qRound(layout.XOf(count)), middle) - layout.PartsY(last)) <=
            1.5);
    // A gap of background between it and the others.
    QVERIFY(IsLight(picture.pixel(qFloor(layout.last.left) - 1, middle)));
    QVERIFY(layout.last.width >= 5 || layout.shape == PartsShape::Bars);
}

void ChartWindowTest::everyLabelWhole_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::newRow("12 payments at 1280 x 250") << 12 << QSize(1280, 250);
    QTest::newRow("1000 payments at 1280 x 250") << 1000 << QSize(1280, 250);
    QTest::newRow("1000 payments at 400 x 300") << 1000 << QSize(400, 300);
}

// Each label is drawn whole where it stands: within the chart, clear of its
// neighbours and of the axis' title.
void ChartWindowTest::everyLabelWhole() {
    QFETCH(int, count);
    QFETCH(QSize, size);
    (count == 12 ? TwelvePayments : ThousandPayments)(rig_->calc);
    ShowWindow(size);
    const ChartLayout& layout = View()->Layout();
    const QImage picture = View()->Picture();
    const QFontMetricsF metrics(View()->font());
    const QRectF chart(QPointF(0, 0), QSizeF(View()->size()));
    const double line = metrics.height();

    for (const bool left : {true, false}) {
        const AxisScale& scale = left ? layout.balance : layout.parts;
        QVERIFY(scale.marks.size() >= 2);
        QRectF above;
        for (const AxisMark& mark : scale.marks) {
            const QString text = QString::fromStdString(mark.label);
            const double width = metrics.horizontalAdvance(text);
            const double y = left ? layout.BalanceY(mark.value) : layout.PartsY(mark.value);
            const double x = left ? layout.plot.left - layout.markLabelGap - width
                                  : layout.plot.Right() + layout.markLabelGap;
            const QRectF box(x, y - line / 2, width, line);
            QVERIFY2(chart.contains(box), qPrintable(text));
            QVERIFY2(!box.intersects(above), qPrintable(text));
            const double title =
                left ? layout.balanceTitleX + line / 2 : layout.partsTitleX - line / 2;
            QVERIFY2(left ? box.left() >= title : box.right() <= title, qPrintable(text));
            // Drawn: some pixel of its box is dark.
            bool drawn = false;
            for (int px = qCeil(box.left()); px < qFloor(box.right()) && !drawn; ++px) {
                for (int py = qCeil(box.top()); py < qFloor(box.bottom()) && !drawn; ++py)
                    drawn = !IsLight(picture.pixel(px, py));
            }
            QVERIFY2(drawn, qPrintable(text));
            above = box;
        }
    }
}

void ChartWindowTest::withoutATableSaysSo_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("no loan") << QString() << kNoTable;
    QTest::newRow("1001 payments")
        << "1001"
        << QString::fromUtf8(
               "Der er ingen tabel over forløbet at vise: et forløb på over 1000 "
               "ydelser får ingen tabel.");
}

// The one line says why there is nothing to draw; the chart, which has the
// focus, says it to a screen reader, and so does the line's name.
void ChartWindowTest::withoutATableSaysSo() {
    QFETCH(QString, count);
    QFETCH(QString, line);
    if (!count.isEmpty()) EnterLoan(*rig_, "0.5", count.toStdString(), "100000");
    ShowWindow();
    QVERIFY(View()->isVisible());
    QCOMPARE(QApplication::focusWidget(), View());
    QCOMPARE(View()->Series().Count(), 0);
    QCOMPARE(Figures()->text(), line);
    QCOMPARE(Figures()->accessibleName(), SpokenForm(line));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
    QCOMPARE(view->text(QAccessible::Description), SpokenForm(line));
    // The window does not copy an empty chart.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
}

void ChartWindowTest::describesTheChartInWords() {
    TwelvePayments(rig_->calc);
    ShowWindow();
    QCOMPARE(QApplication::focusWidget(), View());
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
    QVERIFY(view);
    QCOMPARE(view->text(QAccessible::Name), QString::fromUtf8("Graf over forløbet"));
    QCOMPARE(
        view->text(QAccessible::Description),
        SpokenForm(QString::fromUtf8("Saldoen går fra 10000.00 kr til 0.00 kr over 12 ydelser. "
                                     "Rentetillæg i alt: 661.85 kr. Hver ydelse er vist delt i "
                                     "renter og afdrag.")));
    QCOMPARE(window_->accessibleName(), QString::fromUtf8("Graf over forløbet"));
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("Graf over forløbet"));
    QAccessibleInterface* figures = QAccessible::queryAccessibleInterface(Figures());
    QCOMPARE(figures->text(QAccessible::Name), Figures()->text());
}

void ChartWindowTest::pointingAtAPaymentShowsAndTellsItsRow() {
    TwelvePayments(rig_->calc);
    const CourseSeries course = CourseOf(rig_->calc);
    auto figures = [&](int k) {
        return QString::fromStdString(
            PaymentFigures(course.points[static_cast<std::size_t>(k - 1)]));
    };
    ShowWindow();
    auto* notice = window_->findChild<ResultNotice*>();
    QVERIFY(notice);

    // The mouse over payment 5, a little beside its bar, high in the plot.
    const ChartLayout& layout = View()->Layout();
    const QPoint at(qRound(layout.XOf(5) + layout.room * 0.2), qRound(layout.plot.top + 20));
    QTest::mouseMove(View(), at);
    QTRY_COMPARE(View()->Pointed(), 5);
    QCOMPARE(Figures()->text(), figures(5));
    QCOMPARE(Figures()->accessibleName(), SpokenForm(figures(5)));
    QCOMPARE(notice->accessibleName(), SpokenForm(figures(5)));
    // Moving over the same payment tells nothing again.
    QSignalSpy pointed(View(), &CourseChartView::PaymentPointed);
    QTest::mouseMove(View(), at + QPoint(1, 5));
    QCOMPARE(View()->Pointed(), 5);
    QCOMPARE(pointed.size(), 0);
    // The mark on the balance line: the picture changes there.
    const QImage picture = View()->Picture();
    const QPoint mark(qRound(layout.XOf(5)), qRound(layout.BalanceY(course.points[4].balance)) + 3);
    QVERIFY(!IsLight(picture.pixel(mark)));

    // The keys from there.
    const struct {
        Qt::Key key;
        int payment;
    } steps[] = {{Qt::Key_Right, 6}, {Qt::Key_End, 12},     {Qt::Key_Right, 12}, {Qt::Key_Home, 1},
                 {Qt::Key_Left, 1},  {Qt::Key_PageDown, 2}, {Qt::Key_Left, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(View(), step.key);
        QCOMPARE(Figures()->text(), figures(step.payment));
        QCOMPARE(notice->accessibleName(), SpokenForm(figures(step.payment)));
    }
}

void ChartWindowTest::ctrlCCopiesThePicture() {
    TwelvePayments(rig_->calc);
    ShowWindow();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QImage picture = clipboard->image();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), View()->size() * View()->devicePixelRatio());
    // Not blank: the chart is drawn in it.
    QVERIFY(picture.convertToFormat(QImage::Format_Indexed8).colorCount() > 2);
    // The focus frame around the chart is no part of the picture.
    QVERIFY(View()->hasFocus());
    QCOMPARE(picture.pixel(1, 1), QColor(Qt::white).rgb());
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
    int count = 0;
    ExecWith(*window_, [&] {
        description = View()->accessibleDescription();
        count = View()->Series().Count();
    });
    QCOMPARE(count, 24);
    QVERIFY(description.startsWith(QString::fromUtf8("Saldoen går fra 5000,00 kr")));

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
    QWidget* focused = nullptr;
    const bool closed = WithModal(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); },
        [&](QWidget* modal) {
            auto* view = modal->findChild<CourseChartView*>(QStringLiteral("Graf"));
            description = view->accessibleDescription();
            focused = QApplication::focusWidget() == view ? view : nullptr;
            QTest::keyClick(view, Qt::Key_Escape);
        });
    QVERIFY(closed);
    QVERIFY(focused);
    QVERIFY(description.contains(QStringLiteral("over 12 ydelser")));
    QVERIFY(WaitUntilActive(&program.Form1));
    QVERIFY(problems.shown.empty());
}

// Another window hands the widget a series of its own: three parts and a
// balance, each part in its own colour, stacked in their order.
void ChartWindowTest::drawsASeriesOfThreeParts() {
    window_.reset();
    ChartSeries series;
    series.opening = 3000;
    series.parts = {{"Renter", {}}, {"Afdrag", {}}, {"Bidrag", {}}};
    for (int k = 1; k <= 6; ++k) {
        series.parts[0].amounts.push_back(100);
        series.parts[1].amounts.push_back(500);
        series.parts[2].amounts.push_back(300);
        series.balances.push_back(3000 - 500 * k);
    }
    series.description = "Seks ydelser i tre dele.";
    CourseChartView view;
    view.resize(600, 400);
    view.SetSeries(series);
    QCOMPARE(view.accessibleDescription(), QStringLiteral("Seks ydelser i tre dele."));
    QCOMPARE(ChartLayout::LegendTexts(view.Series()).size(), 5u);

    const QImage picture = view.Picture();
    const ChartLayout& layout = view.Layout();
    const int x = qRound(layout.XOf(2));
    const QRgb interest = picture.pixel(x, qRound(layout.PartsY(50)));
    const QRgb repayment = picture.pixel(x, qRound(layout.PartsY(350)));
    const QRgb contribution = picture.pixel(x, qRound(layout.PartsY(750)));
    for (const QRgb colour : {interest, repayment, contribution}) QVERIFY(!IsLight(colour));
    QVERIFY(interest != repayment && repayment != contribution && interest != contribution);
    QVERIFY(qAbs(TopOfColour(picture, x, qRound(layout.PartsY(750))) - layout.PartsY(900)) <= 1.5);

    QSignalSpy pointed(&view, &CourseChartView::PaymentPointed);
    view.PointAt(6);
    view.PointAt(7);
    QCOMPARE(pointed.size(), 1);
    QCOMPARE(pointed.front().front().toInt(), 6);
    QCOMPARE(view.Pointed(), 6);
}

void ChartWindowTest::omlaegningDrawsBothLoansYearByYear_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("1000 x 600") << QSize(1000, 600);
}

// Each year's ydelse efter skat of the old loan and the new side by side, the
// old one on the left, each as high as it is; the restgæld of each as a line
// of its own from its opening; the years on the axis; four legend entries
// whole, none for a last payment.
void ChartWindowTest::omlaegningDrawsBothLoansYearByYear() {
    QFETCH(QSize, size);
    const refinance::Refinance worked = WorkedRefinance();
    QCOMPARE(worked.years.size(), 31u);  // 2027 .. 2057
    ShowOmlaegning(size);
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("Graf over omlægningen"));
    QCOMPARE(View()->accessibleName(), QString::fromUtf8("Graf over omlægningen"));
    const ChartSeries& series = View()->Series();
    const ChartLayout& layout = View()->Layout();
    QCOMPARE(series.Count(), 31);
    QCOMPARE(series.opening, 1500000.0L);
    QCOMPARE(series.secondOpening, static_cast<long double>(worked.newPrincipal) / 100);
    QCOMPARE(series.paymentAxis, "År");
    QCOMPARE(series.balanceAxis, "Restgæld, kr");
    QCOMPARE(series.partsAxis, "Ydelse efter skat, kr");

    // Round years on the axis, each at its year's place, none before the
    // opening at the start of 2027.
    QVERIFY(layout.payments.marks.size() >= 3);
    for (const AxisMark& mark : layout.payments.marks) {
        QVERIFY(mark.value >= 0);
        QCOMPARE(QString::fromStdString(mark.label),
                 QString::number(2026 + static_cast<int>(mark.value)));
        QCOMPARE(std::stoi(mark.label) % 5, 0);
    }

    const QImage picture = View()->Picture();

    // 2027: the old loan's column on the left, the new one's on the right,
    // both at least two pixels wide.
    const double width = layout.shape == PartsShape::Bars ? layout.barWidth : layout.room;
    QVERIFY(width / 2 >= 2);
    const int oldX = qRound(layout.XOf(1) - width / 4);
    const int newX = qRound(layout.XOf(1) + width / 4);
    const int low = qRound(layout.PartsY(20000));
    const QRgb oldColour = picture.pixel(oldX, low);
    const QRgb newColour = picture.pixel(newX, low);
    QVERIFY(!IsLight(oldColour));
    QVERIFY(!IsLight(newColour));
    // Told apart in grey too.
    QVERIFY(qAbs(qGray(oldColour) - qGray(newColour)) >= 30);
    QVERIFY(qAbs(TopOfColour(picture, oldX, low) - layout.PartsY(69695.19L)) <= 1.5);
    QVERIFY(qAbs(TopOfColour(picture, newX, low) - layout.PartsY(51449.14L)) <= 1.5);
    // In 2050 only the new loan pays: the old one's half is background.
    QCOMPARE(worked.years[23].year, 2050);
    QVERIFY(IsLight(picture.pixel(qRound(layout.XOf(24) - width / 4), low)));
    QCOMPARE(picture.pixel(qRound(layout.XOf(24) + width / 4), low), newColour);

    // Each line in its own colour where its restgæld stands: the old loan's
    // blue and whole, the new one's red and dashed. From 2028 to 2029, where
    // both run above the columns, each pixel column is counted where the line
    // passes.
    const auto blue = [](QColor c) { return c.blue() > c.red() + 40; };
    const auto red = [](QColor c) { return c.red() > c.blue() + 40 && c.red() > c.green() + 40; };
    const auto drawnAt = [&](int x, long double balance, auto isColour) {
        const int y = qRound(layout.BalanceY(balance));
        for (int dy = -2; dy <= 2; ++dy)
            if (isColour(QColor(picture.pixel(x, y + dy)))) return true;
        return false;
    };
    const auto columnsDrawn = [&](const std::vector<long double>& balances, auto isColour) {
        const int from = qCeil(layout.XOf(2));
        const int to = qFloor(layout.XOf(3));
        int drawn = 0;
        for (int x = from; x <= to; ++x) {
            const double t = (x - layout.XOf(2)) / (layout.XOf(3) - layout.XOf(2));
            drawn += drawnAt(x, balances[1] + (balances[2] - balances[1]) * t, isColour);
        }
        return std::pair{drawn, to - from + 1};
    };
    const auto [oldDrawn, columns] = columnsDrawn(series.balances, blue);
    QCOMPARE(oldDrawn, columns);
    const int newDrawn = columnsDrawn(series.secondBalances, red).first;
    QVERIFY2(newDrawn >= columns / 3 && newDrawn <= columns - 2,
             qPrintable(QStringLiteral("%1 of %2").arg(newDrawn).arg(columns)));
    QVERIFY(!drawnAt(qRound(layout.XOf(2)), series.balances[1], red));
    QVERIFY(drawnAt(qRound(layout.XOfMark(0)) + 2, series.secondOpening, red));

    QCOMPARE(
        ChartLayout::LegendTexts(series),
        std::vector<std::string>({"Gammelt lån, ydelse efter skat", "Nyt lån, ydelse efter skat",
                                  "Gammelt lån, restgæld", "Nyt lån, restgæld"}));
    const QFontMetricsF metrics(View()->font());
    for (std::size_t i = 0; i < 4; ++i) {
        const double right =
            layout.legendLeft[i] + layout.sampleSize +
            metrics.horizontalAdvance(QString::fromStdString(ChartLayout::LegendTexts(series)[i]));
        QVERIFY(right <= View()->width());
        QVERIFY(layout.legendTop[i] + metrics.height() <= View()->height());
    }

    // The window as a picture, with 2040 pointed at.
    if (const QString folder = qEnvironmentVariable("SOLVIRA_CHART_PICTURE"); !folder.isEmpty()) {
        View()->PointAt(14);
        window_->grab().save(QStringLiteral("%1/chart-refinance-%2x%3.png")
                                 .arg(folder)
                                 .arg(size.width())
                                 .arg(size.height()));
    }
}

// The arrow keys point at a year; its figures, both loans' and the gain,
// show under the chart and are told to a screen reader.
void ChartWindowTest::omlaegningPointsAtAYearAndTellsItsFigures() {
    ShowOmlaegning(QSize(720, 480));
    QCOMPARE(QApplication::focusWidget(), View());
    QCOMPARE(Figures()->text(),
             QString::fromUtf8("Peg på et år med musen eller piletasterne for at se dets tal."));
    QCOMPARE(View()->accessibleDescription(),
             SpokenForm(QString::fromUtf8(
                 "Årene 2027 til 2057. Det gamle låns restgæld går fra 1500000.00 kr. til "
                 "0.00 kr. i 2049, det nye låns fra 1539000.00 kr. til 0.00 kr. i 2057. Hver "
                 "søjle er et års ydelse efter skat, det gamle lån til venstre.")));
    auto* notice = window_->findChild<ResultNotice*>();
    QVERIFY(notice);

    const QString first = QString::fromUtf8(
        "2027: gammelt lån ydelse efter skat 69695.19 kr., restgæld 1472839.89 kr.; nyt lån "
        "ydelse efter skat 51449.14 kr., restgæld 1514961.91 kr. Gevinst 31/12: -23669.97 kr.");
    QTest::keyClick(View(), Qt::Key_Right);
    QCOMPARE(View()->Pointed(), 1);
    QCOMPARE(Figures()->text(), first);
    QCOMPARE(notice->accessibleName(), SpokenForm(first));
    QTest::keyClick(View(), Qt::Key_Right);
    QVERIFY(Figures()->text().startsWith(QStringLiteral("2028: gammelt lån ydelse efter skat ")));
    // After the old loan's last year it pays nothing and owes nothing.
    QTest::keyClick(View(), Qt::Key_End);
    QCOMPARE(View()->Pointed(), 31);
    QVERIFY2(Figures()->text().startsWith(QStringLiteral(
                 "2057: gammelt lån ydelse efter skat 0.00 kr., restgæld 0.00 kr.; nyt lån")),
             qPrintable(Figures()->text()));
    QVERIFY(Figures()->text().contains(QStringLiteral("restgæld 0.00 kr. Gevinst 31/12: ")));

    // The year pointed at is marked on both lines, each in its colour.
    View()->PointAt(14);
    QVERIFY(Figures()->text().startsWith(QStringLiteral("2040: ")));
    const ChartLayout& layout = View()->Layout();
    const ChartSeries& series = View()->Series();
    const QImage picture = View()->Picture();
    // In the 9 x 9 pixels around each point a disc fills more than its line could.
    const auto filled = [&](long double balance, auto isColour) {
        const int x = qRound(layout.XOf(14));
        const int y = qRound(layout.BalanceY(balance));
        int count = 0;
        for (int dx = -4; dx <= 4; ++dx) {
            for (int dy = -4; dy <= 4; ++dy)
                count += isColour(QColor(picture.pixel(x + dx, y + dy)));
        }
        return count;
    };
    const auto blue = [](QColor c) { return c.blue() > c.red() + 40; };
    const auto red = [](QColor c) { return c.red() > c.blue() + 40 && c.red() > c.green() + 40; };
    QVERIFY(filled(series.balances[13], blue) > 50);
    QVERIFY(filled(series.secondBalances[13], red) > 50);
}

QTEST_MAIN(ChartWindowTest)
#include "chartwindow_test.moc"
