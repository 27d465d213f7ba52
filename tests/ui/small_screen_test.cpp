// The program on the smallest screen it promises: 640 x 480, or 1280 x 1024 at
// twice the scale (640 x 512 of Qt's pixels). The form scrolls where its
// controls do not fit, so that every one of them can be brought into view,
// and every window the program opens lies within the screen.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/messagebox_problems.h"
#include "ui/program.h"
#include "ui/screen_fit.h"

namespace {

QRect Available(const QWidget& widget) { return widget.screen()->availableGeometry(); }

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The window's frame lies within the available screen.
bool WithinScreen(const QWidget& window, QString& why) {
    const QRect frame = window.frameGeometry();
    why = window.windowTitle() + ": " + Describe(frame) + " on " + Describe(Available(window));
    return Available(window).contains(frame);
}

// The whole widget can be seen: nothing clips it, and it lies on the screen.
bool WhollyShown(const QWidget& widget) {
    const QRect onScreen(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return widget.visibleRegion() == QRegion(widget.rect()) && Available(widget).contains(onScreen);
}

QScrollArea* ScrollAreaAround(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) return area;
    }
    return nullptr;
}

}  // namespace

// Windows' dialog font is smaller than Linux's: where a control fits there,
// there is nothing to scroll and the case shows nothing.
#ifdef Q_OS_WIN
#define SKIP_WHERE_IT_FITS(widget) \
    if (WhollyShown(widget))       \
    QSKIP("In the font Qt gives it on Windows this fits: nothing to scroll")
#else
#define SKIP_WHERE_IT_FITS(widget)
#endif

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void screenIsTheSmallestPromised();
    void summaryLinesCanBeScrolledIntoView();
    void summaryLinesComeIntoViewAfterEachSolve();
    void altPageKeysScrollTheForm();
    void programFocusMovesBringTheBoxIntoView();
    void everyControlCanBeBroughtIntoView();
    void smallWindowsOpenWithinTheScreen_data();
    void smallWindowsOpenWithinTheScreen();
    void problemBoxOpensWithinTheScreen();
    void fitCountsTheFrame_data();
    void fitCountsTheFrame();
    void printDialogsOpenWithinTheScreen();

private:
    TForm4& Form() { return *program_->Form4; }
    QAction* Action(const char* name) { return program_->Form1.findChild<QAction*>(name); }
    // 1 % per term, 12 payments of 888.49: the principal and the summary lines.
    void ComputePrincipal();
    QScrollBar* FormScrollBar() {
        return ScrollAreaAround(Form().findChild<QLabel*>("Label7"))->horizontalScrollBar();
    }

    MessageBoxProblems boxes_;
    std::unique_ptr<Program> program_;
};

void SmallScreenTest::init() {
    program_ = std::make_unique<Program>(boxes_);
    boxes_.SetOwner(program_->Form1);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
}

void SmallScreenTest::cleanup() { program_.reset(); }

void SmallScreenTest::ComputePrincipal() {
    EnterEach({"1", "12", "888.49"});
    QCOMPARE(Form().findChild<QLineEdit*>("Edit4")->text(), QStringLiteral("10000.02"));
}

void SmallScreenTest::screenIsTheSmallestPromised() {
    const QRect screen = Available(program_->Form1);
    QCOMPARE(screen.width(), 640);
    QVERIFY2(screen.height() == 480 || screen.height() == 512, qPrintable(Describe(screen)));
    QString why;
    QVERIFY2(WithinScreen(program_->Form1, why), qPrintable(why));
}

// "ÅOP: Årlig Omkostning i Procent: 12.68 %" runs past the right edge of a
// 640 pixel window; the form's scroll bar brings its end into view.
void SmallScreenTest::summaryLinesCanBeScrolledIntoView() {
    ComputePrincipal();
    auto* aop = Form().findChild<QLabel*>("Label7");
    QVERIFY(aop->isVisible());
    QVERIFY(aop->text().startsWith(QStringLiteral("ÅOP: Årlig Omkostning i Procent: ")));
    QScrollArea* scroller = ScrollAreaAround(aop);
    QVERIFY2(scroller, "nothing scrolls the form");
    QScrollBar* bar = scroller->horizontalScrollBar();
    QTRY_VERIFY(WhollyShown(*aop));  // the solve brought it into view
    bar->setValue(0);                // and the user scrolled back
    SKIP_WHERE_IT_FITS(*aop);
    QVERIFY2(!WhollyShown(*aop), "the line fits without scrolling: the test shows nothing");
    QVERIFY(bar->isVisible());
    // A click into the bar right of its handle scrolls a page: to the end.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, bar->height() / 2));
    QCOMPARE(bar->value(), bar->maximum());
    for (const char* name : {"Label7", "Label8", "Label9"}) {
        QVERIFY2(WhollyShown(*Form().findChild<QLabel*>(name)), name);
    }
}

// After a solve the summary lines come into view by themselves, the focused
// box staying in view, however the user had scrolled the form before: after
// the first solve and after a new payment.
void SmallScreenTest::summaryLinesComeIntoViewAfterEachSolve() {
    const auto inView = [this](const char* when) {
        for (const char* name : {"Label7", "Label8", "Label9"}) {
            QTRY_VERIFY2(WhollyShown(*Form().findChild<QLabel*>(name)),
                         qPrintable(QString("%1 %2").arg(name, when)));
        }
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && Form().isAncestorOf(focus));
        QVERIFY2(WhollyShown(*focus), qPrintable(QString("%1 %2").arg(focus->objectName(), when)));
    };
    FormScrollBar()->setValue(0);
    ComputePrincipal();
    inView("after the first solve");

    FormScrollBar()->setValue(0);
    SKIP_WHERE_IT_FITS(*Form().findChild<QLabel*>("Label7"));
    QVERIFY(!WhollyShown(*Form().findChild<QLabel*>("Label7")));
    auto* payment = Form().findChild<QLineEdit*>("Edit3");
    QTest::mouseClick(payment, Qt::LeftButton);
    payment->selectAll();
    EnterEach({"900"});
    QCOMPARE(Form().findChild<QLineEdit*>("Edit4")->text(), QStringLiteral("10129.57"));
    inView("after a new payment");
}

// Alt+PageUp and Alt+PageDown scroll the form a page left and right from
// whatever control has the focus, which stays there.
void SmallScreenTest::altPageKeysScrollTheForm() {
    ComputePrincipal();
    auto* aop = Form().findChild<QLabel*>("Label7");
    QTRY_VERIFY(WhollyShown(*aop));
    QScrollBar* bar = FormScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_PageUp, Qt::AltModifier);
    QCOMPARE(bar->value(), 0);
    SKIP_WHERE_IT_FITS(*aop);
    QVERIFY(!WhollyShown(*aop));
    QTest::keyClick(focus, Qt::Key_PageDown, Qt::AltModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(WhollyShown(*aop));
    QCOMPARE(QApplication::focusWidget(), focus);
}

// Qt scrolls to the control Tab moves to; the program's own focus moves, such
// as Enter's to the next box, scroll too. The form is made narrower than the
// screen, so that the boxes can be out of view.
void SmallScreenTest::programFocusMovesBringTheBoxIntoView() {
    Form().resize(300, Form().height());
    QScrollBar* bar = FormScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    auto* count = Form().findChild<QLineEdit*>("Edit2");
    SKIP_WHERE_IT_FITS(*count);
    QVERIFY(!WhollyShown(*count));
    EnterEach({"1"});
    QCOMPARE(QApplication::focusWidget(), count);
    QVERIFY(WhollyShown(*count));
}

// Whatever the form shows fits on the screen once scrolled to it.
void SmallScreenTest::everyControlCanBeBroughtIntoView() {
    ComputePrincipal();
    QScrollArea* scroller = ScrollAreaAround(Form().findChild<QLineEdit*>("Edit1"));
    QVERIFY2(scroller, "nothing scrolls the form");
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QList<QWidget*> controls;
    for (QLabel* label : Form().findChildren<QLabel*>()) controls << label;
    for (QLineEdit* edit : Form().findChildren<QLineEdit*>()) controls << edit;
    for (QAbstractButton* button : Form().findChildren<QAbstractButton*>()) controls << button;
    for (QWidget* control : controls) {
        if (!control->isVisible()) continue;
        scroller->ensureWidgetVisible(control, 0, 0);
        QVERIFY2(WhollyShown(*control), qPrintable(control->objectName()));
    }
}

void SmallScreenTest::smallWindowsOpenWithinTheScreen_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("guide window") << "Vejledning1";
    QTest::newRow("about box") << "Omprogrammet2";
    QTest::newRow("heading dialog") << "SpeedButton2";
}

void SmallScreenTest::smallWindowsOpenWithinTheScreen() {
    QFETCH(QString, item);
    const auto open = [&] {
        if (QAction* action = Action(qPrintable(item))) {
            action->trigger();
        } else {
            QTest::mouseClick(Form().findChild<QToolButton*>(item), Qt::LeftButton);
        }
    };
    QString why;
    bool within = false;
    const bool closed = WithModal(open, [&](QWidget* modal) {
        within = WithinScreen(*modal, why);
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            QVERIFY2(WhollyShown(*button), qPrintable(button->text()));
        modal->close();
    });
    QVERIFY(closed);
    QVERIFY2(within, qPrintable(why));
}

void SmallScreenTest::fitCountsTheFrame_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("frameTopLeft");
    QTest::addColumn<QSize>("size");
    // A window manager's frame: a title bar of 19 pixels and a border of 1.
    QTest::newRow("the chart's opening size on 640 x 480")
        << QRect(0, 0, 720, 480) << QPoint(0, 0) << QSize(638, 460);
    QTest::newRow("within the screen")
        << QRect(10, 30, 300, 200) << QPoint(9, 11) << QSize(300, 200);
    QTest::newRow("off the bottom, moved up")
        << QRect(0, 400, 300, 200) << QPoint(0, 260) << QSize(300, 200);
}

// The title bar and the border count: the whole frame lies on the screen.
void SmallScreenTest::fitCountsTheFrame() {
    QFETCH(QRect, geometry);
    QFETCH(QPoint, frameTopLeft);
    QFETCH(QSize, size);
    const FittedWindow fitted =
        FitWithFrame(geometry, QMargins(1, 19, 1, 1), QRect(0, 0, 640, 480));
    QCOMPARE(fitted.frameTopLeft, frameTopLeft);
    QCOMPARE(fitted.size, size);
}

void SmallScreenTest::problemBoxOpensWithinTheScreen() {
    EnterEach({"1"});
    QString why;
    bool within = false;
    const bool closed = WithModal(
        [&] { QTest::mouseClick(Form().findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); },
        [&](QWidget* modal) {
            within = WithinScreen(*modal, why);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QVERIFY(closed);
    QVERIFY2(within, qPrintable(why));
}

// The print dialog, and the properties dialog of its printer with its buttons.
void SmallScreenTest::printDialogsOpenWithinTheScreen() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, placed by Windows");
#endif
    ComputePrincipal();
    QString dialogWhy;
    QString propertiesWhy = QStringLiteral("no properties dialog");
    bool dialogWithin = false;
    bool propertiesWithin = false;
    const bool closed = WithModal(
        [&] { Action("Udskriv1")->trigger(); },
        [&](QWidget* dialog) {
            QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            dialogWithin = WithinScreen(*dialog, dialogWhy);
            auto* properties = dialog->findChild<QPushButton*>("properties");
            QVERIFY(properties && properties->isEnabled());
            WithModal(
                [&] { properties->click(); },
                [&](QWidget* propertiesDialog) {
                    propertiesWithin = WithinScreen(*propertiesDialog, propertiesWhy);
                    for (QPushButton* button : propertiesDialog->findChildren<QPushButton*>()) {
                        if (button->isVisible())
                            QVERIFY2(WhollyShown(*button), qPrintable(button->text()));
                    }
                    propertiesDialog->close();
                });
            dialog->close();
        });
    QVERIFY(closed);
    QVERIFY2(dialogWithin, qPrintable(dialogWhy));
    QVERIFY2(propertiesWithin, qPrintable(propertiesWhy));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
