// The program's start: the main window's first frame comes first; then the
// other windows are built in the order AboutBox, Form4, Form5, Overskrif, and
// before the program handles any input, even input that arrives at once.
#include <QAction>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "ui/program.h"

namespace {

// Notes whether the windows exist at the main window's first paint and at the
// first key press or mouse click it receives, and the windows added to the
// main window and to its client area, in the order they are made.
class StartWatcher : public QObject {
public:
    explicit StartWatcher(Program& program) : program_(program) {
        program.Form1.installEventFilter(this);
        program.Form1.ClientArea()->installEventFilter(this);
    }

    bool painted = false;
    bool builtAtFirstPaint = false;
    bool gotInput = false;
    bool builtAtFirstInput = false;
    QList<QObject*> added;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool input = event->type() == QEvent::KeyPress ||
                           event->type() == QEvent::ShortcutOverride ||
                           event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::ChildAdded) {
            // A window whose flags are set anew is added again (on Windows).
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (!added.contains(child)) added << child;
        } else if (event->type() == QEvent::Paint && watched == &program_.Form1 && !painted) {
            painted = true;
            builtAtFirstPaint = AllBuilt();
        } else if (input && !gotInput) {
            gotInput = true;
            builtAtFirstInput = AllBuilt();
        }
        return false;
    }

private:
    bool AllBuilt() const {
        return program_.AboutBox && program_.Form4 && program_.Form5 && program_.Overskrif;
    }
    Program& program_;
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowsFollowTheFirstFrameInTheirOrder();
    void inputAtOnceFindsThemBuilt_data();
    void inputAtOnceFindsThemBuilt();
    void askingBeforeTheFirstFrameBuildsThem();

private:
    QAction* Action(const char* name) { return program_->Form1.findChild<QAction*>(name); }

    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

void FirstFrameTest::init() {
    program_ = std::make_unique<Program>(problems_);
    QVERIFY(!program_->AboutBox && !program_->Form4 && !program_->Form5 && !program_->Overskrif);
}

void FirstFrameTest::cleanup() { program_.reset(); }

void FirstFrameTest::windowsFollowTheFirstFrameInTheirOrder() {
    StartWatcher watcher(*program_);
    program_->Form1.show();
    QTRY_VERIFY(program_->Overskrif);
    QVERIFY(watcher.painted);
    QVERIFY(!watcher.builtAtFirstPaint);

    const QList<QObject*> stated = {program_->AboutBox.get(), program_->Form4.get(),
                                    program_->Form5.get(), program_->Overskrif.get()};
    QList<QObject*> made;
    for (QObject* child : watcher.added) {
        if (stated.contains(child)) made << child;
    }
    QCOMPARE(made, stated);
    for (QObject* window : stated) QVERIFY(!static_cast<QWidget*>(window)->isVisible());

    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
    QCOMPARE(program_->Form1.windowTitle(), "   Solvira     " + program_->AboutBox->VersionText());
}

void FirstFrameTest::inputAtOnceFindsThemBuilt_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("key") << false;
    QTest::newRow("click") << true;
}

// The input comes right after the window is shown, before the event loop has
// run: it is handled with the windows there, and they are built only once.
void FirstFrameTest::inputAtOnceFindsThemBuilt() {
    QFETCH(bool, click);
    StartWatcher watcher(*program_);
    program_->Form1.show();
    if (click) {
        QTest::mouseClick(&program_->Form1, Qt::LeftButton, {}, QPoint(300, 300));
    } else {
        QTest::keyClick(&program_->Form1, Qt::Key_A);
    }
    QVERIFY(watcher.gotInput);
    QVERIFY(watcher.builtAtFirstInput);
    const TForm4* form4 = program_->Form4.get();
    QTRY_VERIFY(watcher.painted);
    QTest::qWait(50);
    QCOMPARE(program_->Form4.get(), form4);
}

// A menu item pressed without a key or a click (as a screen reader does)
// before the windows are built still opens its window.
void FirstFrameTest::askingBeforeTheFirstFrameBuildsThem() {
    QString opened;
    const bool closed = WithModal([&] { Action("Omprogrammet2")->trigger(); },
                                  [&](QWidget* modal) {
                                      opened = modal->windowTitle();
                                      modal->close();
                                  });
    QVERIFY(closed);
    QCOMPARE(opened, QStringLiteral("Om programmet"));
    QVERIFY(program_->Form4);
}

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
