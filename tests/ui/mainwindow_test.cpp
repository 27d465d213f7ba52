// The main window: title and CalcBlocked on activation and close, the minimum
// size and the move to the corner, the splash picture, and the menu.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "ui/messagebox_problems.h"
#include "ui/program.h"

// Builds a real Program around its main window, sends it Qt Test events and checks the title,
// CalcBlocked, the geometry, the splash picture and the menu. init makes a fresh Program for each
// test and data row, and cleanup destroys it and then requires that the recorder holds no problem.
// Tests of a reset first set the title or CalcBlocked by hand, since a value that was right from
// the start would prove nothing. Activation, resizing and modal windows work through the event
// loop, so the checks wait with QTRY macros or with the modal helpers.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void titleAndCalcBlockedFollowActivation();
    void problemBoxClosingKeepsCalcBlocked();
    void headingDialogClosingClearsCalcBlocked();
    void closingSetsCalcBlocked();
    void firstShowCoversTheWorkArea();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the rows,
    // then the test runs once per row, with init and cleanup around each run.
    void resizeKeepsMinimumAndMovesToCorner_data();
    void resizeKeepsMinimumAndMovesToCorner();
    void blockedCalculationKeepsTheFormSize();
    void splashIsShownThreeSeconds();
    void menuCaptions();
    void frequencyItemsSelectTheFrequency_data();
    void frequencyItemsSelectTheFrequency();
    void ctrlPPrintsFromInsideTheForm();
    void helpItemsOpenTheirWindows_data();
    void helpItemsOpenTheirWindows();
    void afslutClosesTheWindow();

private:
    // Looks the action up by object name. findChild gives null when no action has that name, and
    // the callers use the result at once, so the names passed here must match those the window
    // sets.
    QAction* Action(const char* name) { return program_->Form1.findChild<QAction*>(name); }
    void ShowProgram(ProblemSink& problems);
    // Another window of the program is active for a while, then the main window again.
    // Opens the guide from the menu and closes it with its OK button.
    void OpenAndCloseGuide();

    // Both sinks are declared before program_ and so are destroyed after it; a Program is
    // constructed from a reference to one of them.
    RecordingProblems problems_;
    MessageBoxProblems boxes_;
    std::unique_ptr<Program> program_;
};

// Three blanks, seven letters and five blanks make 15 characters, so kTitle.mid(15) is "Version
// 060212", the part compared with the about box.
const QString kTitle = QStringLiteral("   Solvira     Version 060212");

void MainWindowTest::init() { ShowProgram(problems_); }

// Used by init and again by a test that needs another problem sink. A failing QVERIFY in here
// marks the test as failed but returns only from this helper, not from its caller.
void MainWindowTest::ShowProgram(ProblemSink& problems) {
    // The old Program is destroyed before the next is built; the assignment alone would construct
    // the new one while the old still existed.
    program_.reset();
    program_ = std::make_unique<Program>(problems);
    program_->Form1.show();
    program_->Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
    // AboutBox is still null for a while after the window is shown. Waiting here lets tests use it
    // straight away.
    QTRY_VERIFY(program_->AboutBox);  // after the first frame
}

void MainWindowTest::OpenAndCloseGuide() {
    // trigger() returns only when the guide has closed, so the click on its button must be queued
    // beforehand; WithModal does that with a zero timer that fires inside the guide's own event
    // loop.
    const bool closed =
        WithModal([&] { Action("Vejledning1")->trigger(); },
                  [](QWidget* modal) { modal->findChild<QPushButton*>("OKBtn")->click(); });
    QVERIFY(closed);
    QVERIFY(WaitUntilActive(&program_->Form1));
}

// The Program goes first, so a problem reported while it is being destroyed is counted too. A test
// that swapped in boxes_ leaves this recorder unused.
void MainWindowTest::cleanup() {
    program_.reset();
    QCOMPARE(problems_.shown.size(), std::size_t(0));
}

void MainWindowTest::titleAndCalcBlockedFollowActivation() {
    TForm1& form1 = program_->Form1;
    QCOMPARE(form1.windowTitle(), kTitle);
    QCOMPARE(kTitle.mid(15), program_->AboutBox->VersionText());
    QVERIFY(!program_->calc.CalcBlocked);

    // Neither value is one the activation would set, so each later check tells whether the reset
    // has run.
    form1.setWindowTitle("changed");
    program_->calc.CalcBlocked = true;
    // Losing the activation to an ordinary window and getting it back must leave both values
    // alone; only the closing of the guide further down resets them.
    QVERIFY(ActivateAnotherAndBack(program_->Form1));
    QCOMPARE(form1.windowTitle(), QString("changed"));
    QVERIFY(program_->calc.CalcBlocked);

    OpenAndCloseGuide();
    // The reset may come a little after the window is active, so the title is waited for.
    // CalcBlocked must be clear by the time the title is back, hence the plain check after it.
    QTRY_COMPARE(form1.windowTitle(), kTitle);
    QVERIFY(!program_->calc.CalcBlocked);
}

// After a failed calculation the "Ups " box closes and the main window is
// active again; the table stays blocked.
void MainWindowTest::problemBoxClosingKeepsCalcBlocked() {
    // Replaces the Program from init by one that reports through MessageBoxProblems, so that a
    // real message box opens and its closing activates the main window.
    ShowProgram(boxes_);
    // The owner is a window of the Program, so it can be set only after the Program exists.
    boxes_.SetOwner(program_->Form1);
    TForm1& form1 = program_->Form1;
    TForm4& form4 = *program_->Form4;
    Action("N12ydelserprr2")->trigger();
    auto edit = [&](int k) { return form4.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k)); };
    form4.findChild<QRadioButton*>("RadioButton2")->click();
    QTRY_COMPARE(QApplication::focusWidget(), edit(1));
    // Fills Edit1 with 1 and Edit3 with 100, each confirmed with Return. The focus must then be in
    // Edit4, where the last value starts the calculation.
    for (const auto& [k, text] : {std::pair{1, "1"}, std::pair{3, "100"}}) {
        QTest::keyClicks(edit(k), QString::fromLatin1(text));
        QTest::keyClick(edit(k), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), edit(4));
    QTest::keyClicks(edit(4), QStringLiteral("10000"));

    // A payment that cannot repay the principal: the count cannot be found.
    QString shown;
    const bool closed = WithModal([&] { QTest::keyClick(edit(4), Qt::Key_Return); },
                                  [&](QWidget* modal) {
                                      auto* box = qobject_cast<QMessageBox*>(modal);
                                      QVERIFY(box);
                                      shown = box->windowTitle() + "|" + box->text();
                                      // The key goes to whatever has the focus inside the box, so
                                      // its button closes it as it would for a user.
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                  });
    QVERIFY(closed);
    QCOMPARE(shown, QString("Ups |Fejl i inddata"));
    QVERIFY(WaitUntilActive(&form1));
    // Lets a late activation handler run before the flag is read; without it the check could pass
    // before anything had the chance to clear the flag.
    QCoreApplication::processEvents();
    QVERIFY(program_->calc.CalcBlocked);

    form4.findChild<QToolButton*>("SpeedButton3")->click();
    QVERIFY(form4.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
}

void MainWindowTest::headingDialogClosingClearsCalcBlocked() {
    TForm1& form1 = program_->Form1;
    Action("N12ydelserprr2")->trigger();
    // Set after the menu item, because choosing a frequency clears the flag itself; in the other
    // order it would already be false before the dialog opened.
    program_->calc.CalcBlocked = true;
    form1.setWindowTitle("changed");
    const bool closed = WithModal(
        [&] {
            QTest::mouseClick(program_->Form4->findChild<QToolButton*>("SpeedButton2"),
                              Qt::LeftButton);
        },
        [&](QWidget* modal) {
            QCOMPARE(modal, static_cast<QWidget*>(program_->Overskrif.get()));
            // Still blocked while the dialog is open, which shows that its closing, not its
            // opening, clears the flag.
            QVERIFY(program_->calc.CalcBlocked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    QVERIFY(closed);
    QVERIFY(WaitUntilActive(&form1));
    QTRY_VERIFY(!program_->calc.CalcBlocked);
    QCOMPARE(form1.windowTitle(), kTitle);
}

void MainWindowTest::closingSetsCalcBlocked() {
    // close() returns true when the window accepts it. The Program itself lives on until cleanup,
    // so the flag can still be read.
    QVERIFY(program_->Form1.close());
    QVERIFY(program_->calc.CalcBlocked);
}

// Offscreen has no window manager: "maximized" is only the window's state,
// the bounds are the work area's.
void MainWindowTest::firstShowCoversTheWorkArea() {
    TForm1& form1 = program_->Form1;
    // windowState() is a set of flags, so the maximized bit is tested alone; others, such as the
    // active one, may be set beside it.
    QVERIFY(form1.windowState() & Qt::WindowMaximized);
    QTRY_COMPARE(form1.frameGeometry().size(), form1.screen()->availableGeometry().size());
    QCOMPARE(form1.frameGeometry().topLeft(), QPoint(0, 0));
}

// Sizes are those of the whole frame. Offscreen moves and resizes windows
// without a window manager, so this shows the window's own reaction only.
void MainWindowTest::resizeKeepsMinimumAndMovesToCorner_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    // Each dimension is raised on its own: 500 x 700 becomes 640 x 700, the width lifted to the
    // minimum and the height kept.
    QTest::newRow("too narrow") << QSize(500, 700) << QSize(640, 700);
    QTest::newRow("too low") << QSize(800, 300) << QSize(800, 480);
    QTest::newRow("too small both ways") << QSize(100, 50) << QSize(640, 480);
    QTest::newRow("exactly the minimum") << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("large enough") << QSize(900, 600) << QSize(900, 600);
}

void MainWindowTest::resizeKeepsMinimumAndMovesToCorner() {
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    TForm1& form1 = program_->Form1;
    // Leaves the maximized state of the first show before moving and resizing.
    form1.setWindowState(Qt::WindowNoState);
    // Puts the window away from the corner and waits until it is there; otherwise the move to (0,
    // 0) expected below could not be told from no move at all.
    form1.move(50, 70);
    QTRY_COMPARE(form1.frameGeometry().topLeft(), QPoint(50, 70));
    // resize() takes the size without the frame, the rows give it with the frame. With a frame
    // adding 10 x 30, asking for 900 x 600 would mean resize(890, 570).
    const QSize frameExtra = form1.frameGeometry().size() - form1.size();
    form1.resize(asked - frameExtra);
    QTRY_COMPARE(form1.frameGeometry().size(), expected);
    QTRY_COMPARE(form1.frameGeometry().topLeft(), QPoint(0, 0));
    auto* image1 = form1.findChild<QLabel*>("Image1");
    // The picture is placed from the frame's size: at 640 x 480 it stands at (320 - 140, 240 -
    // 120) = (180, 120).
    QCOMPARE(image1->pos(), QPoint(expected.width() / 2 - 140, expected.height() / 2 - 120));
}

// While a failed calculation blocks, a resize leaves the instalment form as it
// was, also after another window has been active; closing the guide window
// unblocks, and the next resize refits it.
void MainWindowTest::blockedCalculationKeepsTheFormSize() {
    TForm1& form1 = program_->Form1;
    QWidget& form4 = *program_->Form4;
    form1.setWindowState(Qt::WindowNoState);
    form1.resize(800, 600);
    QTRY_COMPARE(form1.size(), QSize(800, 600));
    Action("N12ydelserprr2")->trigger();
    QVERIFY(form4.isVisible());
    QTRY_COMPARE(form4.size(), form1.ClientArea()->size());

    program_->calc.CalcBlocked = true;
    const QSize before = form4.size();
    // Each resize in this test uses a new size, since a window gets no resize event for the size
    // it already has. Waiting for form1 first makes sure the resize has happened before form4 is
    // found unchanged.
    form1.resize(900, 650);
    QTRY_COMPARE(form1.size(), QSize(900, 650));
    QCOMPARE(form4.size(), before);

    QVERIFY(ActivateAnotherAndBack(program_->Form1));
    QVERIFY(program_->calc.CalcBlocked);
    form1.resize(880, 640);
    QTRY_COMPARE(form1.size(), QSize(880, 640));
    QCOMPARE(form4.size(), before);

    OpenAndCloseGuide();
    QTRY_VERIFY(!program_->calc.CalcBlocked);
    form1.resize(850, 620);
    QTRY_COMPARE(form1.size(), QSize(850, 620));
    QTRY_COMPARE(form4.size(), form1.ClientArea()->size());
}

void MainWindowTest::splashIsShownThreeSeconds() {
    TForm1& form1 = program_->Form1;
    auto* image1 = form1.findChild<QLabel*>("Image1");
    QVERIFY(image1);
    // The label is a little larger than its picture, 273 x 225 against 270 x 220.
    QCOMPARE(image1->size(), QSize(273, 225));
    QCOMPARE(image1->pixmap().size(), QSize(270, 220));
    const QSize frame = form1.frameGeometry().size();
    QCOMPARE(image1->pos(), QPoint(frame.width() / 2 - 140, frame.height() / 2 - 120));
    QVERIFY(image1->isVisible());

    // The picture is hidden by the window's one single-shot timer, fired here
    // instead of waited for.
    const QList<QTimer*> timers = form1.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 1);
    QTimer* timer1 = timers.front();
    QVERIFY(timer1->isActive());
    QVERIFY(timer1->isSingleShot());
    QCOMPARE(timer1->interval(), 3000);
    QCoreApplication::processEvents();
    QVERIFY(image1->isVisible());
    // timeout is a private signal that other classes cannot emit, so it is invoked by name. This
    // does not stop the timer: that it is inactive afterwards is the work of the slot connected to
    // it.
    QVERIFY(QMetaObject::invokeMethod(timer1, "timeout"));
    QVERIFY(!image1->isVisible());
    QVERIFY(!timer1->isActive());

    // A resize after the picture is hidden still moves the label, here to (350 - 140, 250 - 120) =
    // (210, 130), but must neither show it again nor restart the timer. The short wait gives late
    // events time to do so.
    form1.setWindowState(Qt::WindowNoState);
    form1.resize(QSize(700, 500) - (form1.frameGeometry().size() - form1.size()));
    QTRY_COMPARE(form1.frameGeometry().size(), QSize(700, 500));
    QCOMPARE(image1->pos(), QPoint(700 / 2 - 140, 500 / 2 - 120));
    QTest::qWait(50);
    QVERIFY(!image1->isVisible());
    QVERIFY(!timer1->isActive());
}

void MainWindowTest::menuCaptions() {
    // An empty string stands for a separator; the loop below checks that an item is a separator
    // exactly when its text is empty.
    QStringList afbetaling = {QString::fromUtf8("1 ydelse pr. år"),
                              QString::fromUtf8("2 ydelser pr. år"),
                              QString::fromUtf8("4 ydelser pr. år"),
                              QString::fromUtf8("12 ydelser pr. år"),
                              "",
                              QString::fromUtf8("&Omkostninger og ÅOP…")};
    afbetaling << "" << QString::fromUtf8("&Tabel over forløbet")
               << QString::fromUtf8("&Graf over forløbet") << "&Rens"
               << "" << QString::fromUtf8("&Lånetilbud…") << QString::fromUtf8("O&mlægning…");
    const QList<QPair<QString, QStringList>> expected = {
        {"&Filer",
         {"Udskriv", "&Afslut", "", QString::fromUtf8("&Navn eller overskrift til udskrifter…"),
          "&Kopi til Klippebordet"}},
        {"&Afbetaling", afbetaling},
        {QString::fromUtf8("&Hjælp"), {"&Vejledning", "", "&Om programmet"}},
    };
    const QList<QAction*> tops = program_->Form1.menuBar()->actions();
    // The counts must agree before the loop, which uses the same index in both lists.
    QCOMPARE(tops.size(), expected.size());
    for (int i = 0; i < tops.size(); ++i) {
        QCOMPARE(tops[i]->text(), expected[i].first);
        QVERIFY(tops[i]->isEnabled());
        QStringList items;
        for (QAction* item : tops[i]->menu()->actions()) {
            items << item->text();
            QCOMPARE(item->isSeparator(), item->text().isEmpty());
            QVERIFY(item->isEnabled());
        }
        QCOMPARE(items, expected[i].second);
    }
    QCOMPARE(Action("Udskriv1")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(Action("Omkostninger1")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(Action("Laanetilbud1")->shortcut(), QKeySequence("Ctrl+L"));
    QCOMPARE(Action("Omlaegning1")->shortcut(), QKeySequence("Ctrl+M"));
}

void MainWindowTest::frequencyItemsSelectTheFrequency_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("perYear");
    QTest::addColumn<QString>("frequencyText");
    // The choice is the item's place in the menu, not the number of payments: the third item gives
    // choice 3 and 4 payments a year, the fourth gives choice 4 and 12. The object names do not
    // always tell the number either: N1ydelseprr3 is the item for two.
    QTest::newRow("1 ydelse") << "N1ydelseprr2" << 1 << 1
                              << QString::fromUtf8(
                                     "1 ydelse pr. år     1 rentetilskrivning  pr. år");
    QTest::newRow("2 ydelser") << "N1ydelseprr3" << 2 << 2
                               << QString::fromUtf8(
                                      "2 ydelser pr. år     2 rentetilskrivninger  pr. år");
    QTest::newRow("4 ydelser") << "N4ydelserprr2" << 3 << 4
                               << QString::fromUtf8(
                                      "4 ydelser pr. år     4 rentetilskrivninger  pr. år");
    QTest::newRow("12 ydelser") << "N12ydelserprr2" << 4 << 12
                                << QString::fromUtf8(
                                       "12 ydelser pr. år     12 rentetilskrivninger  pr. år");
}

void MainWindowTest::frequencyItemsSelectTheFrequency() {
    QFETCH(QString, item);
    QFETCH(int, choice);
    QFETCH(int, perYear);
    QFETCH(QString, frequencyText);
    Calculator& calc = program_->calc;
    // Blocked beforehand, so that the check for false shows the menu item clearing the flag.
    calc.CalcBlocked = true;
    Action(qPrintable(item))->trigger();
    QCOMPARE(calc.FrequencyChoice, choice);
    QCOMPARE(calc.PaymentsPerYear, perYear);
    QCOMPARE(calc.InterestPeriodsPerYear, perYear);
    QCOMPARE(QString::fromStdString(calc.FrequencyText()), frequencyText);
    QCOMPARE(calc.TargetField, FIELD_PRINCIPAL);
    QVERIFY(!calc.CalcBlocked);
    QVERIFY(program_->Form4->isVisible());
}

// Ctrl+P reaches the menu item from a box inside the embedded form, before
// any calculation; whatever modal window printing opens is closed again.
// Coming back from the print dialog is no activation that unblocks.
void MainWindowTest::ctrlPPrintsFromInsideTheForm() {
    program_->Form4->show();
    program_->calc.CalcBlocked = true;
    // Owned by Form4 and so deleted along with it.
    auto* box = new QLineEdit(program_->Form4.get());
    box->show();
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QSignalSpy printed(Action("Udskriv1"), &QAction::triggered);
    // The result is ignored: the steps do nothing, and the helper closes whatever opened. If
    // nothing opens, its timer is cancelled when it returns.
    WithModal([&] { QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier); }, [](QWidget*) {});
    QCOMPARE(printed.size(), 1);
    // The box must stay empty: the key went to the shortcut and was not typed as a letter.
    QCOMPARE(box->text(), QString());
    QTRY_COMPARE(QApplication::activeWindow(), &program_->Form1);
    QCoreApplication::processEvents();
    QVERIFY(program_->calc.CalcBlocked);
}

void MainWindowTest::helpItemsOpenTheirWindows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("Vejledning") << "Vejledning1"
                                << "Vejledning";
    QTest::newRow("Om programmet") << "Omprogrammet2"
                                   << "Om programmet";
}

// The window opens modally; when it closes, the main window is active again
// with the focus where it was, and its activation has run once more.
void MainWindowTest::helpItemsOpenTheirWindows() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    TForm1& form1 = program_->Form1;
    // A box in the main window holds the focus before the help window opens, so its return to the
    // same widget can be checked.
    auto* box = new QLineEdit(form1.ClientArea());
    box->show();
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    program_->calc.CalcBlocked = true;

    QString shownTitle;
    const bool closed = WithModal([&] { Action(qPrintable(item))->trigger(); },
                                  [&](QWidget* modal) {
                                      shownTitle = modal->windowTitle();
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                  });
    QVERIFY(closed);
    QCOMPARE(shownTitle, title);
    QVERIFY(WaitUntilActive(&form1));
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!program_->calc.CalcBlocked);
}

void MainWindowTest::afslutClosesTheWindow() {
    // Must have the same effect as closing the window directly: it is hidden and the calculation
    // is blocked.
    Action("Afslut1")->trigger();
    QVERIFY(!program_->Form1.isVisible());
    QVERIFY(program_->calc.CalcBlocked);
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
