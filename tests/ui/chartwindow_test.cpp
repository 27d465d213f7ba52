// The chart window "Graf over forløbet": the series it draws from the table,
// the picture (the last payment's own column, every label whole), the line it
// shows without a table, its words for a screen reader, pointing at a payment,
// the picture on the clipboard, Esc, a new loan, the menu item that opens it,
// and the chart widget drawing a series of three parts for another window.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "engine/instalment/course_chart.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/chartwindow.h"
#include "ui/course_chart_view.h"
#include "ui/program.h"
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

private:
    CourseChartView* View() const {
        return window_->findChild<CourseChartView*>(QStringLiteral("Graf"));
    }
    QLabel* Figures() const { return window_->findChild<QLabel*>(QStringLiteral("Tal")); }
    void ShowWindow(QSize size = QSize(720, 480));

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

QTEST_MAIN(ChartWindowTest)
#include "chartwindow_test.moc"
