// The program's start: the three small windows are built after the main
// window's first frame, in the order AboutBox, Form5, Overskrif, and before
// the program handles any input, even input that arrives before that frame.
#include <QAction>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "ui/program.h"

namespace {

// Notes, at the main window's first paint and at the first key press or
// mouse click it receives, whether the small windows exist.
class StartWatcher : public QObject {
public:
    explicit StartWatcher(Program& program) : program_(program) {
        program.Form1.installEventFilter(this);
    }

    bool painted = false;
    bool builtAtFirstPaint = false;
    bool gotInput = false;
    bool builtAtFirstInput = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool input = event->type() == QEvent::KeyPress ||
                           event->type() == QEvent::ShortcutOverride ||
                           event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            builtAtFirstPaint = AllBuilt();
        } else if (input && !gotInput) {
            gotInput = true;
            builtAtFirstInput = AllBuilt();
        }
        return false;
    }

private:
    bool AllBuilt() const { return program_.AboutBox && program_.Form5 && program_.Overskrif; }
    Program& program_;
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void smallWindowsFollowTheFirstFrame();
    void inputAtOnceFindsThemBuilt_data();
    void inputAtOnceFindsThemBuilt();

private:
    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

void FirstFrameTest::init() {
    program_ = std::make_unique<Program>(problems_);
    QVERIFY(!program_->AboutBox && !program_->Form5 && !program_->Overskrif);
}

void FirstFrameTest::cleanup() { program_.reset(); }

void FirstFrameTest::smallWindowsFollowTheFirstFrame() {
    StartWatcher watcher(*program_);
    program_->Form1.show();
    QTRY_VERIFY(program_->Overskrif);
    QVERIFY(watcher.painted);
    QVERIFY(!watcher.builtAtFirstPaint);

    // Children are kept in the order they were made.
    const QObjectList children = program_->Form1.children();
    const qsizetype about = children.indexOf(program_->AboutBox.get());
    const qsizetype guide = children.indexOf(program_->Form5.get());
    const qsizetype heading = children.indexOf(program_->Overskrif.get());
    QVERIFY(about >= 0);
    QVERIFY(about < guide);
    QVERIFY(guide < heading);
    for (const QWidget* small : std::initializer_list<const QWidget*>{
             program_->AboutBox.get(), program_->Form5.get(), program_->Overskrif.get()})
        QVERIFY(!small->isVisible());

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
    const TAboutBox* about = program_->AboutBox.get();
    QTRY_VERIFY(watcher.painted);
    QTest::qWait(50);
    QCOMPARE(program_->AboutBox.get(), about);
}

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
