// The "Ups " boxes in the program's windows: boxes that follow each other
// belong to the main window, or to the small window open over it, and after
// the last one that window is active with the focus in the box the user typed
// into.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/messagebox_problems.h"
#include "ui/program.h"

namespace {

// Closes every "Ups " box with Enter once it is the active window, and keeps
// what each one showed and which window owned it. Anything else modal (the
// print dialog) is only recorded and closed.
class BoxCloser : public QObject {
public:
    struct Shown {
        QString text;
        QWidget* owner;
    };

    BoxCloser() {
        timer_.setInterval(10);
        timer_.callOnTimeout(this, [this] { CloseWhatIsOpen(); });
        timer_.start();
    }

    std::vector<Shown> boxes;
    QStringList otherModals;

private:
    static constexpr int kMostBoxes = 10;

    void CloseWhatIsOpen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            otherModals << modal->windowTitle();
            modal->close();
            return;
        }
        boxes.push_back({box->windowTitle() + "|" + box->text(), box->parentWidget()});
        if (boxes.size() > kMostBoxes) {
            box->close();  // a loop of boxes: the test fails on the count
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QTimer timer_;
};

}  // namespace

class ProblemBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boxesInARowGiveTheKeyboardBack_data();
    void boxesInARowGiveTheKeyboardBack();
    void aBoxOverASmallWindowGivesItTheKeyboardBack();

private:
    QLineEdit* Edit(int k) {
        return program_->Form4->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
    }

    MessageBoxProblems boxes_;
    std::unique_ptr<Program> program_;
};

void ProblemBoxesTest::init() {
    program_ = std::make_unique<Program>(boxes_);
    boxes_.SetOwner(program_->Form1);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
}

void ProblemBoxesTest::cleanup() { program_.reset(); }

void ProblemBoxesTest::boxesInARowGiveTheKeyboardBack_data() {
    QTest::addColumn<QStringList>("typed");  // "Enter" presses Enter, "OK" the OK button
    QTest::addColumn<QStringList>("shown");  // how the boxes' texts begin
    QTest::addColumn<int>("focusIn");
    QTest::newRow("a refused count")
        << QStringList{"1.5", "Enter", "20000,", "Enter"}
        << QStringList{"Ups |Fejl i angivelse af termin", "Ups |Grænsen for antal ydelser er 10000"}
        << 2;
    QTest::newRow("OK with two refused fields")
        << QStringList{"20000", "Tab", "12", "Tab", "0.5", "OK"}
        << QStringList{"Ups |Rentefoden er udenfor grænserne (", "Ups |Beløbsgrænserne er sat til "}
        << 3;
}

void ProblemBoxesTest::boxesInARowGiveTheKeyboardBack() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(int, focusIn);
    BoxCloser closer;
    for (const QString& step : typed) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (step == "Enter") {
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (step == "Tab") {
            QTest::keyClick(focus, Qt::Key_Tab);
        } else if (step == "OK") {
            program_->Form4->findChild<QPushButton*>("BitBtn1")->click();
        } else {
            QTest::keyClicks(focus, step);
        }
    }
    QStringList texts;
    for (const BoxCloser::Shown& box : closer.boxes) {
        texts << box.text;
        QCOMPARE(box.owner, &program_->Form1);
    }
    for (const QString& start : shown) {
        const bool found = std::any_of(texts.begin(), texts.end(),
                                       [&](const QString& t) { return t.startsWith(start); });
        QVERIFY2(found, qPrintable(start + " not among:\n" + texts.join('\n')));
    }

    QVERIFY(WaitUntilActive(&program_->Form1));
    QCOMPARE(QApplication::focusWidget(), Edit(focusIn));
    QSignalSpy printed(program_->Form1.findChild<QAction*>("Udskriv1"), &QAction::triggered);
    QTest::keyClick(Edit(focusIn), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed.size(), 1);
#ifndef Q_OS_WIN
    // Windows shows its own print dialog, and only for a printer it has; a
    // fresh Wine has none.
    QTRY_COMPARE(closer.otherModals.size(), 1);
#endif
}

// A refused amount in "Omkostninger og ÅOP": the box belongs to that window,
// which is active again after it with the amount selected; Esc closes it.
void ProblemBoxesTest::aBoxOverASmallWindowGivesItTheKeyboardBack() {
    BoxCloser closer;
    QWidget* rate = Edit(1);
    const bool closed = WithModal([rate] { QTest::keyClick(rate, Qt::Key_O, Qt::ControlModifier); },
                                  [&](QWidget* window) {
                                      auto* costs = window->findChild<QLineEdit*>("Edit1");
                                      QTest::keyClicks(costs, "1.2.3");
                                      QTest::keyClick(costs, Qt::Key_Return);
                                      QTRY_COMPARE(closer.boxes.size(), std::size_t{1});
                                      QVERIFY(WaitUntilActive(window));
                                      QTRY_COMPARE(QApplication::focusWidget(), costs);
                                      QCOMPARE(costs->selectedText(), QString("1.2.3"));
                                      QTest::keyClick(costs, Qt::Key_Escape);
                                  });
    QVERIFY(closed);
    QCOMPARE(closer.boxes.front().owner, program_->Omkostninger.get());
    QVERIFY(WaitUntilActive(&program_->Form1));
    QCOMPARE(QApplication::focusWidget(), rate);
}

QTEST_MAIN(ProblemBoxesTest)
#include "problem_boxes_test.moc"
