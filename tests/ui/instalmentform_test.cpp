// The instalment form in a real (offscreen) window: keys, focus moves, the
// target buttons, the toolbar and the table view, driven as a user drives them.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "engine/instalment/schedule_layout.h"
#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "ui/program.h"

namespace {

// Drives the instalment form with key presses and mouse clicks, then compares the boxes, the focus
// and the engine's state with what the input should have led to. For each test, init builds a new
// program, waits for its windows and chooses the frequency of 12, so a test starts with the focus
// in Edit1 and the principal as the target. Much of it turns on ExitCount, the engine's count of
// filled boxes that were left: the third such exit starts a calculation. Problems are recorded in
// a list instead of being shown, and some tests also let them take the main window out of use.
const char* const kTooFew = "Der er for få inddata (udfyld 3 felter)";

// Takes the main window out of use and gives it back, as a message box does,
// and records the problem.
class DeactivatingProblems : public RecordingProblems {
public:
    // Null means that problems are only recorded. A test sets it when the loss and return of
    // activation matters; init clears it again.
    QWidget* mainWindow = nullptr;
    void ShowProblem(const std::string& text) override {
        // Recorded before anything can fail or return early, so the list is complete even if an
        // activation below times out.
        RecordingProblems::ShowProblem(text);
        if (!mainWindow) return;
        QWidget other;
        other.setGeometry(10, 10, 100, 100);
        other.show();
        other.activateWindow();
        // Waiting runs the event loop, so the deactivation reaches the form while it is still
        // inside the call that reported the problem.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
    }
};

}  // namespace

// Qt Test runs init and cleanup around each data row as well as around each plain test, so no row
// sees values left by another.
class InstalmentFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutIsAsDesigned();
    void nothingScrollsWhereEverythingFits();
    void tabOrderVisitsTheCheckedRadioButton();
    void enterChainSolvesOnTheThirdFieldAndKeepsTheFocus();
    void thirdCountedExitSolvesAgain();
    void nextFieldSkipsTheTarget_data();
    void nextFieldSkipsTheTarget();
    void radioButtonMovesTheFocus_data();
    void radioButtonMovesTheFocus();
    void clickingTheCheckedRadioButtonRunsOnlyTheExit();
    void radioButtonByKeyboard();
    void rens_data();
    void rens();
    void rensAfterAResultComplainsAboutNothing();
    void newFrequencyAfterAnotherTargetComplainsAboutNothing_data();
    void newFrequencyAfterAnotherTargetComplainsAboutNothing();
    void okWithTwoFieldsComplains();
    void enterOnTheFocusedOkPressesIt();
    void okWithFourFieldsComputesTheTarget();
    void flatButtonsLeaveTheFocus();
    void tableAfterFailedAndSuccessfulCalculation();
    void rowLookupsAppendOneByOne();
    void keyFilter_data();
    void keyFilter();
    void editingShortcutsAndPasteStillWork();
    void newFrequencyLeavesTheTableView();
    void noExitOnMereDeactivation();
    void programFocusMoveWhileInactiveRunsTheExitOnce();
    void exitRunsOnceWhenItsHandlingShowsAProblem();
    void headingDialogIsModalAndGivesTheFocusBack();
    void copyButtonCopiesTheReportWithTheLookedUpRows();
    void printButtonBuildsTheReportFirst();

private:
    // The engine behind the form, belonging to the program of the current test. Tests read its
    // state directly and at times set it.
    Calculator& Calc() { return program_->calc; }
    // Usable only once Form4 has been built, which init waits for.
    TForm4& Form() { return *program_->Form4; }
    // Finds a control by type and object name at any depth below the form. A missing one ends the
    // whole run through qFatal, so callers need no null check.
    template <typename T>
    T* Child(const QString& name) {
        T* child = Form().findChild<T*>(name);
        if (!child) qFatal("no control %s", qPrintable(name));
        return child;
    }
    // Boxes 1 to 4 hold the rate, the number of payments, the payment and the principal; box 5
    // takes the number of a row to look up. RadioButton1 to 4 choose the box of the same number as
    // the target.
    QLineEdit* Edit(int k) { return Child<QLineEdit>(QStringLiteral("Edit%1").arg(k)); }
    QRadioButton* Radio(int k) {
        return Child<QRadioButton>(QStringLiteral("RadioButton%1").arg(k));
    }
    QPlainTextEdit* Memo() { return Child<QPlainTextEdit>(QStringLiteral("Memo1")); }
    // Asked anew at each call, as the focus moves between steps. It is null while no widget of the
    // application has the focus.
    QWidget* Focused() { return QApplication::focusWidget(); }

    void ChooseFrequency12() {
        QAction* item = program_->Form1.findChild<QAction*>(QStringLiteral("N12ydelserprr2"));
        QVERIFY(item);
        // Triggers the menu's action directly, without opening the menu, so no popup disturbs the
        // focus.
        item->trigger();
    }
    // Types into box k (which must have the focus) and presses Enter.
    void TypeAndEnter(int k, const QString& text) {
        // On failure this returns from the helper before anything is typed, and the test is marked
        // as failed.
        QCOMPARE(Focused(), Edit(k));
        QTest::keyClicks(Edit(k), text);
        QTest::keyClick(Edit(k), Qt::Key_Return);
    }
    void ClickInto(QWidget* widget) {
        // Clicks 8 pixels from the left edge at half height. In a 17 by 17 radio button that is
        // its middle; in an edit box it is near the start of the text.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }
    // 1 % per term, 12 payments of 888.49: the principal is computed.
    void ComputePrincipal() {
        // Twelve payments of 888.49 at 1 % are worth 888.49 × 11.25508 = 10000.02 today.
        // Afterwards the focus is still in Edit3 and ExitCount is 2, because the third Enter
        // solves without leaving the box; several tests build on that.
        TypeAndEnter(1, QStringLiteral("1"));
        TypeAndEnter(2, QStringLiteral("12"));
        TypeAndEnter(3, QStringLiteral("888.49"));
        QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    }
    // What the table view shows, converted from UTF-8, for comparison with the engine's own lines
    // from TableLines().
    QStringList MemoLines() {
        QStringList lines;
        for (const std::string& line : Form().TableViewLines())
            lines << QString::fromStdString(line);
        return lines;
    }
    QStringList TableLines() {
        QStringList lines;
        for (const std::string& line : Calc().TableLines) lines << QString::fromStdString(line);
        return lines;
    }

    // Declared before program_, which is given a reference to it, so that it is destroyed after
    // the program.
    DeactivatingProblems problems_;
    std::unique_ptr<Program> program_;
};

void InstalmentFormTest::init() {
    // This object is shared by all tests of the class, unlike the program, so the list has to be
    // emptied here.
    problems_.shown.clear();
    // Would otherwise still point at the main window of a program that cleanup has destroyed.
    problems_.mainWindow = nullptr;
    program_ = std::make_unique<Program>(problems_);
    TForm1& main = program_->Form1;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_VERIFY(program_->Form4);  // after the first frame
    // Building the form does not show it; choosing a frequency does.
    QVERIFY(!Form().isVisible());
    ChooseFrequency12();
    QVERIFY(Form().isVisible());
    QCOMPARE(Focused(), Edit(1));
}

void InstalmentFormTest::cleanup() { program_.reset(); }

void InstalmentFormTest::layoutIsAsDesigned() {
    struct Place {
        const char* name;
        QRect rect;
    };
    // The bands stack without gaps: 0 + 49 = 49, 49 + 176 = 225 and 225 + 56 = 281. The text box
    // takes whatever height is left, so its expected rectangle is worked out from the form's size.
    const Place places[] = {
        {"Panel1", {0, 0, Form().width(), 49}},
        {"Panel2", {0, 49, Form().width(), 176}},
        {"Panel6", {0, 225, Form().width(), 56}},
        {"Memo1", {0, 281, Form().width(), Form().height() - 281}},
        {"SpeedButton1", {34, 8, 33, 33}},
        {"SpeedButton2", {69, 8, 33, 33}},
        {"SpeedButton5", {104, 8, 33, 33}},
        {"BitBtn1", {164, 8, 33, 33}},
        {"SpeedButton3", {200, 8, 33, 33}},
        {"SpeedButton4", {236, 8, 33, 33}},
        {"Bevel1", {30, 4, 112, 42}},
        {"Bevel2", {160, 4, 114, 42}},
        {"Edit1", {180, 38, 125, 24}},
        {"Edit4", {180, 110, 125, 24}},
        {"Edit5", {180, 148, 41, 24}},
        {"RadioButton1", {320, 40, 17, 17}},
        {"RadioButton4", {320, 112, 17, 17}},
    };
    for (const Place& place : places) {
        QWidget* widget = Child<QWidget>(QString::fromLatin1(place.name));
        QVERIFY2(widget->geometry() == place.rect, place.name);
    }
    const QPoint labels[] = {{16, 8},   {192, 8},  {16, 40},  {16, 64},  {16, 88},
                             {16, 112}, {364, 40}, {364, 64}, {364, 88}, {364, 112},
                             {8, 8},    {8, 32},   {64, 152}};
    // Entry i names the label that belongs to labels[i], so the two arrays must keep the same
    // length and order: the last pair is Label13 at (64, 152).
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 13; ++i) {
        QLabel* label = Child<QLabel>(QStringLiteral("Label%1").arg(numbers[i]));
        QCOMPARE(label->pos(), labels[i]);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // The form fills the client area of the main window exactly, starting at its corner.
    QCOMPARE(Form().geometry(), program_->Form1.ClientArea()->rect());
    QCOMPARE(Child<QLabel>("Label1")->text(), QStringLiteral("Afbetaling"));
    QCOMPARE(Child<QLabel>("Label2")->text(),
             QStringLiteral("12 ydelser pr. år     12 rentetilskrivninger  pr. år"));
    QCOMPARE(Child<QLabel>("Label3")->text(), QStringLiteral("Rentefod pr. termin"));
    QCOMPARE(Child<QLabel>("Label11")->text(), QString::fromUtf8(kScheduleHeader1));
    QCOMPARE(Child<QLabel>("Label12")->text(), QString::fromUtf8(kScheduleHeader2));
    QCOMPARE(Child<QLabel>("Label13")->text(), QStringLiteral("Vis ydelse nr:"));
    QCOMPARE(Child<QLabel>("Label11")->font().pixelSize(), 16);
    QVERIFY(Child<QLabel>("Label11")->font().bold());
    QCOMPARE(Edit(1)->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(Edit(1)->font().pixelSize(), 13);
    // The summary labels stay hidden until there is a result to show.
    for (int label = 7; label <= 10; ++label)
        QVERIFY(!Child<QLabel>(QStringLiteral("Label%1").arg(label))->isVisible());

    const QPair<const char*, const char*> hints[] = {
        {"SpeedButton1", "Udskriv"},
        {"SpeedButton2", "Navn eller overskrift til udskrifter"},
        {"SpeedButton5", "Kopi til Klippebordet"},
        {"BitBtn1", "OK"},
        {"SpeedButton3", "Tabel over forløbet"},
        {"SpeedButton4", "Rens"},
    };
    for (const auto& [name, hint] : hints) {
        QAbstractButton* button = Child<QAbstractButton>(QString::fromLatin1(name));
        QCOMPARE(button->toolTip(), QString::fromUtf8(hint));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        // BitBtn1 is the one button here that takes the focus. Clicking it therefore makes the
        // current box run its exit, while the others leave the box alone.
        const bool ok = QByteArray(name) == "BitBtn1";
        QCOMPARE(button->focusPolicy() == Qt::NoFocus, !ok);
    }

    QVERIFY(Memo()->isReadOnly());
    QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Tab passes the table view by, so the tab order holds only the input controls and OK.
    QCOMPARE(Memo()->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(Memo()->font().pixelSize(), 16);
    QVERIFY(Memo()->toPlainText().isEmpty());  // the design text is gone once the form is shown
    // The principal is the target from the start, which is why tests click a radio button only for
    // another target.
    QVERIFY(Radio(4)->isChecked());
    QVERIFY(Radio(1)->text().isEmpty());
}

// The form scrolls only on a screen too small for it (small_screen_test); on
// this one its area is the form itself, also with the summary lines shown.
void InstalmentFormTest::nothingScrollsWhereEverythingFits() {
    // Computing first brings out the summary lines, the state in which the form needs the most
    // room.
    ComputePrincipal();
    QVERIFY(Child<QLabel>("Label7")->isVisible());
    auto* scroller = Child<QScrollArea>("ScrollBox");
    // Lets pending layout work finish before the scroll bars are looked at.
    QCoreApplication::processEvents();
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    QCOMPARE(scroller->widget()->geometry(), Form().rect());
}

void InstalmentFormTest::tabOrderVisitsTheCheckedRadioButton() {
    // Edit5 is disabled until there is a result, and Tab skips disabled controls; without this it
    // would be missing from the round.
    Form().SetLookupEnabled(true);
    // The round starts from Edit1, which has the focus, and must end there. Of the four radio
    // buttons only the checked one is a stop.
    const QList<QWidget*> expected = {
        Edit(2), Edit(3), Edit(4), Radio(4), Edit(5), Child<QWidget>("BitBtn1"), Edit(1)};
    for (QWidget* next : expected) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), next);
    }

    ClickInto(Radio(2));
    QVERIFY(Radio(2)->isChecked());
    // Clicking the radio button has moved the focus on to a box, so it is put back to the one
    // before the radio buttons.
    Edit(4)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), Radio(2));
}

void InstalmentFormTest::enterChainSolvesOnTheThirdFieldAndKeepsTheFocus() {
    TypeAndEnter(1, QStringLiteral("1"));
    QCOMPARE(Focused(), Edit(2));
    QCOMPARE(Calc().ExitCount, 1);
    TypeAndEnter(2, QStringLiteral("12"));
    QCOMPARE(Focused(), Edit(3));
    QCOMPARE(Calc().ExitCount, 2);
    TypeAndEnter(3, QStringLiteral("888.49"));
    QCOMPARE(Focused(), Edit(3));
    // The third Enter computes instead of moving on, so Edit3 is not left and the count stays at
    // 2.
    QCOMPARE(Calc().ExitCount, 2);

    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    QCOMPARE(Edit(3)->text(), QStringLiteral("888.49"));  // the Enter itself never reaches the box
    QVERIFY(Child<QLabel>("Label7")->isVisible());
    // 1 % per term over 12 terms gives 1.01 to the 12th power = 1.1268, hence 12.68 %. The total
    // below is 12 × 888.49 = 10661.88.
    QCOMPARE(Child<QLabel>("Label7")->text(),
             QStringLiteral("ÅOP: Årlig Omkostning i Procent: 12.68 %"));
    QCOMPARE(Child<QLabel>("Label8")->text(), QStringLiteral("Ydelser i alt:        10661.88"));
    QVERIFY(Edit(5)->isEnabled());
    QVERIFY(problems_.shown.empty());
}

void InstalmentFormTest::thirdCountedExitSolvesAgain() {
    ComputePrincipal();
    // A wrong value put in by hand stays until something computes. Seeing 10000.02 again proves a
    // new calculation, while seeing 5 proves there was none.
    Edit(4)->setText(QStringLiteral("5"));  // shows whether the target is computed again

    // Two exits are already counted, so leaving Edit3 is the third one and solves.
    ClickInto(Edit(1));
    QCOMPARE(Focused(), Edit(1));
    QCOMPARE(Calc().ExitCount, 3);
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    QVERIFY(!Edit(1)->hasSelectedText());  // a mouse click selects nothing

    Edit(4)->setText(QStringLiteral("5"));
    ClickInto(Edit(2));
    QCOMPARE(Calc().ExitCount, 4);
    QCOMPARE(Edit(4)->text(), QStringLiteral("5"));  // only the third exit solves
}

void InstalmentFormTest::nextFieldSkipsTheTarget_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Enter would go from Edit3 to Edit4, but that is the target, so it wraps round to Edit1. In
    // the next row it goes past Edit1 to Edit2 in the same way.
    QTest::newRow("principal target, Edit3 to Edit1") << 4 << 3 << 1;
    QTest::newRow("rate target, Edit4 to Edit2") << 1 << 4 << 2;
    QTest::newRow("count target, Edit1 to Edit3") << 2 << 1 << 3;
    QTest::newRow("payment target, Edit2 to Edit4") << 3 << 2 << 4;
}

void InstalmentFormTest::nextFieldSkipsTheTarget() {
    QFETCH(int, target);
    QFETCH(int, from);
    QFETCH(int, to);
    const QString texts[] = {{}, "1", "12", "888.49", "10000"};
    if (target != 4) ClickInto(Radio(target));
    QCOMPARE(Calc().TargetField, target);
    // Only two boxes are filled, one fewer than a calculation needs, so Enter moves the focus
    // instead of solving.
    Edit(to)->setText(texts[to]);
    Edit(from)->setText(texts[from]);
    ClickInto(Edit(from));
    QTest::keyClick(Edit(from), Qt::Key_Return);
    QCOMPARE(Focused(), Edit(to));
    QCOMPARE(Edit(to)->selectedText(), texts[to]);  // a program focus move selects the whole text
}

void InstalmentFormTest::radioButtonMovesTheFocus_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("rateFilled");
    QTest::addColumn<int>("focus");
    QTest::newRow("RadioButton1") << 1 << true << 2;
    // Choosing a target sends the focus to the rate if that is still empty, and otherwise to the
    // box after the chosen one. RadioButton1 makes the rate itself the target, so there the focus
    // goes to Edit2.
    QTest::newRow("RadioButton2, rate empty") << 2 << false << 1;
    QTest::newRow("RadioButton2, rate filled") << 2 << true << 3;
    QTest::newRow("RadioButton3, rate empty") << 3 << false << 1;
    QTest::newRow("RadioButton3, rate filled") << 3 << true << 4;
}

void InstalmentFormTest::radioButtonMovesTheFocus() {
    QFETCH(int, radio);
    QFETCH(bool, rateFilled);
    QFETCH(int, focus);
    const QString texts[] = {{}, rateFilled ? "1" : "", "12", "888.49", "10000"};
    // Done while the boxes are still empty: leaving the empty Edit1 counts nothing, so the one
    // exit counted later is that of Edit2.
    ClickInto(Edit(2));
    for (int k = 1; k <= 4; ++k) Edit(k)->setText(texts[k]);

    ClickInto(Radio(radio));
    QVERIFY(Radio(radio)->isChecked());
    QCOMPARE(Calc().TargetField, radio);
    // The new target loses its old value both in the engine and on the screen, as it is now the
    // one to be computed.
    QVERIFY(!Calc().Fields[radio].Known);
    QVERIFY(Edit(radio)->text().isEmpty());
    QCOMPARE(Focused(), Edit(focus));
    // A focus move made by the program selects the box's text. For an empty rate both sides are
    // "".
    QCOMPARE(Edit(focus)->selectedText(), Edit(focus)->text());
    QCOMPARE(Calc().ExitCount, 1);  // the box's exit ran once, when the radio button took the focus
    QVERIFY(Calc().Fields[4].Known);  // the filled old target is remembered
}

void InstalmentFormTest::clickingTheCheckedRadioButtonRunsOnlyTheExit() {
    Edit(1)->setText(QStringLiteral("1"));
    Edit(4)->setText(QStringLiteral("10000"));
    ClickInto(Radio(4));
    // Clicking the button that is already checked changes no target, so the focus is not sent on
    // to a box and the principal keeps its text.
    QCOMPARE(Focused(), Radio(4));
    QVERIFY(Radio(4)->isChecked());
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000"));
    QCOMPARE(Calc().ExitCount, 1);
}

void InstalmentFormTest::radioButtonByKeyboard() {
    Edit(1)->setText(QStringLiteral("1"));
    Radio(4)->setFocus(Qt::TabFocusReason);
    // The arrow key checks the neighbouring button, which must act as a click does: the rate is
    // filled, so choosing the payment moves the focus to Edit4.
    QTest::keyClick(Radio(4), Qt::Key_Up);
    QVERIFY(Radio(3)->isChecked());
    QCOMPARE(Calc().TargetField, 3);
    QCOMPARE(Focused(), Edit(4));
}

void InstalmentFormTest::rens_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("focus");
    // The focus goes to the first box that is not the target: Edit1, or Edit2 when the rate is to
    // be computed.
    QTest::newRow("rate target") << 1 << 2;
    QTest::newRow("payment target") << 3 << 1;
    QTest::newRow("principal target") << 4 << 1;
}

void InstalmentFormTest::rens() {
    QFETCH(int, target);
    QFETCH(int, focus);
    ComputePrincipal();
    if (target != 4) ClickInto(Radio(target));
    // Put in by hand, as nothing has been looked up yet; otherwise an empty view would not show
    // that clearing empties it.
    Memo()->setPlainText(QStringLiteral("row"));
    ClickInto(Edit(3));

    QTest::mouseClick(Child<QToolButton>("SpeedButton4"), Qt::LeftButton);
    QCOMPARE(Focused(), Edit(focus));
    // Clearing empties the values but keeps the chosen target.
    QCOMPARE(Calc().TargetField, target);
    QVERIFY(Radio(target)->isChecked());
    for (int k = 1; k <= 5; ++k)
        QVERIFY2(Edit(k)->text().isEmpty(), qPrintable(QString::number(k)));
    QVERIFY(!Edit(5)->isEnabled());
    QVERIFY(MemoLines().isEmpty());
    QVERIFY(!Child<QLabel>("Label7")->isVisible());
    // Clearing sets the count back and its own focus move adds nothing, so the next entry starts
    // from zero.
    QCOMPARE(Calc().ExitCount, 0);
}

// Clearing leaves the still filled box with the focus: no problem box takes
// the window out of use, and the next digits go into the cleared box.
void InstalmentFormTest::rensAfterAResultComplainsAboutNothing() {
    // Makes a problem take the activation away as a real box would. With a null pointer it would
    // only be recorded.
    problems_.mainWindow = &program_->Form1;
    ComputePrincipal();
    QTest::mouseClick(Child<QToolButton>("SpeedButton4"), Qt::LeftButton);
    QVERIFY(problems_.shown.empty());
    QCOMPARE(Calc().ExitCount, 0);
    QCOMPARE(Focused(), Edit(1));
    // The result is exactly "25" only if the box was both empty and focused when the digits came.
    QTest::keyClicks(Focused(), QStringLiteral("25"));
    QCOMPARE(Edit(1)->text(), QStringLiteral("25"));
}

void InstalmentFormTest::newFrequencyAfterAnotherTargetComplainsAboutNothing_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("left");  // typed into the box the rate's Enter moved to
    // With the count as target, Enter in the rate skips Edit2 and lands in Edit3, so a payment is
    // left there. In the next row it lands in Edit2, so a count is left.
    QTest::newRow("count target") << 2 << "888.49";
    QTest::newRow("payment target") << 3 << "12";
}

// A value is left typed in a box when the frequency is chosen anew; the three
// values typed after it show no problem box, and the third computes.
void InstalmentFormTest::newFrequencyAfterAnotherTargetComplainsAboutNothing() {
    QFETCH(int, target);
    QFETCH(QString, left);
    problems_.mainWindow = &program_->Form1;
    // The rate is empty, so choosing the target puts the focus in Edit1, as TypeAndEnter requires.
    ClickInto(Radio(target));
    TypeAndEnter(1, QStringLiteral("1"));
    QTest::keyClicks(Focused(), left);

    ChooseFrequency12();
    QCOMPARE(Focused(), Edit(1));
    // The filled box was left by this move, yet it counts as no exit. A leftover count would make
    // the calculation start before three values are in.
    QCOMPARE(Calc().ExitCount, 0);
    const QString values[] = {{}, "1", "12", "888.49"};
    for (int k = 1; k <= 3; ++k) {
        // The principal is the target again, so Enter goes from 1 to 2 to 3, and each call finds
        // the focus where it needs it.
        TypeAndEnter(k, values[k]);
        QVERIFY2(problems_.shown.empty(), qPrintable(QStringLiteral("after field %1").arg(k)));
    }
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
}

void InstalmentFormTest::okWithTwoFieldsComplains() {
    Edit(1)->setText(QStringLiteral("1"));
    Edit(3)->setText(QStringLiteral("888.49"));
    ClickInto(Edit(3));
    // OK takes the focus first, which runs the exit of Edit3, and only then is pressed. Both
    // values are thus known to the engine, but two are one too few.
    QTest::mouseClick(Child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Focused(), Child<QWidget>("BitBtn1"));
    QCOMPARE(Calc().ExitCount, 2);  // leaving Edit1 and Edit3 each counted once
    QCOMPARE(problems_.shown, std::vector<std::string>{kTooFew});
    QVERIFY(Calc().Fields[1].Known && Calc().Fields[3].Known);
}

// OK is reached by Tab; Return, keypad Enter and Space each press it there.
void InstalmentFormTest::enterOnTheFocusedOkPressesIt() {
    Edit(1)->setText(QStringLiteral("1"));
    Edit(3)->setText(QStringLiteral("888.49"));
    ClickInto(Edit(4));
    // The first Tab goes to the checked RadioButton4 and the second to OK, because Edit5 is still
    // disabled.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QWidget* ok = Child<QWidget>("BitBtn1");
    QCOMPARE(Focused(), ok);
    std::vector<std::string> expected;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(ok, key);
        expected.push_back(kTooFew);
        // Comparing the whole list after each key shows that one key press gives exactly one
        // problem, not two.
        QCOMPARE(problems_.shown, expected);
        QCOMPARE(Focused(), ok);
    }
}

void InstalmentFormTest::okWithFourFieldsComputesTheTarget() {
    const QString texts[] = {{}, "1", "12", "888.49", "123"};
    // Boxes 2 to 4 are filled without ever having the focus, so their exits never run; OK must
    // read them itself. The 123 in the target box is overwritten by the result.
    for (int k = 1; k <= 4; ++k) Edit(k)->setText(texts[k]);
    QTest::mouseClick(Child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    QVERIFY(problems_.shown.empty());
    QVERIFY(Child<QLabel>("Label8")->isVisible());
}

void InstalmentFormTest::flatButtonsLeaveTheFocus() {
    Edit(1)->setText(QStringLiteral("1"));
    // These buttons refuse the focus, so a click on them does not leave Edit1.
    for (const char* name : {"SpeedButton3", "SpeedButton4"}) {
        QTest::mouseClick(Child<QToolButton>(QString::fromLatin1(name)), Qt::LeftButton);
        QCOMPARE(Focused(), Edit(1));
    }
    QCOMPARE(Calc().ExitCount, 0);
}

void InstalmentFormTest::tableAfterFailedAndSuccessfulCalculation() {
    // A payment that cannot repay the principal: the count cannot be found.
    ClickInto(Radio(2));
    TypeAndEnter(1, QStringLiteral("1"));
    TypeAndEnter(3, QStringLiteral("100"));
    // The first term's interest is 1 % of 10000 = 100, as much as the payment, so the debt never
    // falls and no number of payments is enough.
    TypeAndEnter(4, QStringLiteral("10000"));
    QCOMPARE(problems_.shown, std::vector<std::string>{"Fejl i inddata"});
    QVERIFY(Calc().CalcBlocked);

    QTest::mouseClick(Child<QToolButton>("SpeedButton3"), Qt::LeftButton);
    // While the calculation is blocked the table button shows nothing and leaves the row lookup in
    // place.
    QVERIFY(MemoLines().isEmpty());
    QVERIFY(Edit(5)->isVisible());
    QVERIFY(Child<QLabel>("Label13")->isVisible());

    // Makes the principal the target again. That empties Edit4, and the count, until now the
    // target, has to be filled in below.
    ClickInto(Radio(4));
    Edit(3)->setText(QStringLiteral("888.49"));
    Edit(2)->setText(QStringLiteral("12"));
    QTest::mouseClick(Child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    QVERIFY(!Calc().CalcBlocked);

    QTest::mouseClick(Child<QToolButton>("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(MemoLines(), TableLines());
    // The 12 is the number of payments entered in Edit2, so the length of the table follows from
    // the input.
    QCOMPARE(MemoLines().size(), 1 + 12 + 2);
    // The full table already holds all rows, so the box and label for looking up a single one are
    // hidden.
    QVERIFY(!Edit(5)->isVisible());
    QVERIFY(!Child<QLabel>("Label13")->isVisible());
    const QTextCursor caret = Memo()->textCursor();
    // The caret stays on the first line, so a long table is read from its top.
    QCOMPARE(caret.blockNumber(), 0);
    QVERIFY(caret.atBlockEnd());
}

void InstalmentFormTest::rowLookupsAppendOneByOne() {
    ComputePrincipal();
    QVERIFY(MemoLines().isEmpty());
    ClickInto(Edit(5));
    QTest::keyClick(Edit(5), Qt::Key_Return);
    QVERIFY(MemoLines().isEmpty());  // Enter in the empty box does nothing

    QTest::keyClicks(Edit(5), QStringLiteral("0"));
    QTest::keyClick(Edit(5), Qt::Key_Return);
    QCOMPARE(Edit(5)->text(), QStringLiteral("0"));
    // The number stays in the box after a lookup, so it has to be selected first; otherwise typing
    // 12 after 0 would give "012".
    Edit(5)->selectAll();
    QTest::keyClicks(Edit(5), QStringLiteral("12"));
    QTest::keyClick(Edit(5), Qt::Key_Return);
    Edit(5)->selectAll();
    QTest::keyClicks(Edit(5), QStringLiteral("6"));
    QTest::keyClick(Edit(5), Qt::Key_Return);

    const QStringList table = TableLines();
    // The rows stand in the order they were asked for, 0, 12, 6, not in table order.
    // ScheduleLineIndex turns a row number into its place in the table.
    QCOMPARE(MemoLines(), (QStringList{table[ScheduleLineIndex(0)], table[ScheduleLineIndex(12)],
                                       table[ScheduleLineIndex(6)]}));
    QVERIFY(problems_.shown.empty());
}

void InstalmentFormTest::keyFilter_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    for (int box = 1; box <= 5; ++box) {
        const QByteArray name = "Edit" + QByteArray::number(box);
        QTest::newRow(name + ": letters, signs and blanks") << box << "1a-+e 2E"
                                                            << "12";
    }
    // The boxes for the rate, the payment and the principal turn a comma into a decimal point. The
    // boxes for the count and the row number keep it.
    QTest::newRow("Edit1: comma to point") << 1 << "1,5"
                                           << "1.5";
    QTest::newRow("Edit2: comma stays") << 2 << "1,5"
                                        << "1,5";
    QTest::newRow("Edit3: comma to point") << 3 << "2,25"
                                           << "2.25";
    QTest::newRow("Edit4: comma to point") << 4 << ",5"
                                           << ".5";
    QTest::newRow("Edit5: comma stays") << 5 << "1,5"
                                        << "1,5";
    // The filter looks at single keys, not at the whole text, so repeated points are let through
    // here.
    QTest::newRow("Edit2: points and range") << 2 << "3..12"
                                             << "3..12";
}

void InstalmentFormTest::keyFilter() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    // Needed for the Edit5 rows, since a disabled box takes neither clicks nor keys.
    Form().SetLookupEnabled(true);
    ClickInto(Edit(box));
    QTest::keyClicks(Edit(box), typed);
    QCOMPARE(Edit(box)->text(), text);

    // Keys that edit rather than insert must pass the filter: "1.5" becomes "1." with Backspace
    // and then "." with Home and Delete.
    QTest::keyClick(Edit(box), Qt::Key_Backspace);
    QCOMPARE(Edit(box)->text(), text.chopped(1));
    QTest::keyClick(Edit(box), Qt::Key_Home);
    QTest::keyClick(Edit(box), Qt::Key_Delete);
    QCOMPARE(Edit(box)->text(), text.chopped(1).mid(1));
    QVERIFY(problems_.shown.empty());
}

void InstalmentFormTest::editingShortcutsAndPasteStillWork() {
    QLineEdit* edit = Edit(2);
    ClickInto(edit);
    QTest::keyClicks(edit, QStringLiteral("12"));
    // Key presses with Ctrl carry a letter too, but must act as shortcuts instead of being dropped
    // as letters.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

    QGuiApplication::clipboard()->setText(QStringLiteral(" -1e5 x"));
    // The "12" is still selected from Ctrl+A, so the paste replaces it, and one undo brings it
    // back.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(),
             QStringLiteral(" -1e5 x"));  // pasted text reaches the readers unfiltered
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_End);
    // Puts the caret between 1 and 2, so the 3 lands in the middle and gives 132.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, QStringLiteral("3"));
    QCOMPARE(edit->text(), QStringLiteral("132"));
}

void InstalmentFormTest::newFrequencyLeavesTheTableView() {
    ComputePrincipal();
    ClickInto(Radio(2));  // leaving Edit3 is the third counted exit: solved again
    QTest::mouseClick(Child<QToolButton>("SpeedButton3"), Qt::LeftButton);
    const QStringList shown = MemoLines();
    QVERIFY(!shown.isEmpty());

    ChooseFrequency12();
    // A new frequency empties the boxes and makes the principal the target again, but the rows
    // shown before stay in view.
    QCOMPARE(MemoLines(), shown);
    QVERIFY(Radio(4)->isChecked());
    QCOMPARE(Calc().TargetField, 4);
    for (int k = 1; k <= 4; ++k) QVERIFY(Edit(k)->text().isEmpty());
    QVERIFY(!Edit(5)->isEnabled());
    QCOMPARE(Focused(), Edit(1));
}

void InstalmentFormTest::noExitOnMereDeactivation() {
    QTest::keyClicks(Edit(1), QStringLiteral("1"));

    // Edit1 loses the focus to another window and gets it back. That is a focus change to Qt, but
    // not an exit to the form.
    QVERIFY(ActivateAnotherAndBack(program_->Form1));
    QCOMPARE(Focused(), Edit(1));

    // An open menu also takes the focus away for a while, with another focus reason, and must not
    // count either.
    QMenu popup;
    popup.addAction(QStringLiteral("x"));
    popup.popup(Edit(1)->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    popup.close();
    QCoreApplication::processEvents();
    QCOMPARE(Calc().ExitCount, 0);

    QTest::keyClick(Edit(1), Qt::Key_Tab);  // the exit is still owed
    QCOMPARE(Calc().ExitCount, 1);
}

void InstalmentFormTest::programFocusMoveWhileInactiveRunsTheExitOnce() {
    QTest::keyClicks(Edit(1), QStringLiteral("1"));
    Edit(2)->setText(QStringLiteral("12"));

    QWidget other;
    other.setGeometry(10, 10, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // In an inactive window Qt only notes which widget is to get the focus later and sends no
    // focus event. The form therefore has to run the exit of Edit1 itself, and must not repeat it
    // on activation.
    Form().FocusEdit(Box::Count);
    QCOMPARE(Calc().ExitCount, 1);
    QCOMPARE(Edit(2)->selectedText(), QStringLiteral("12"));

    program_->Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
    // Activation now delivers the postponed focus to Edit2, while the count below must stay at 1.
    QCOMPARE(Focused(), Edit(2));
    QCOMPARE(Calc().ExitCount, 1);

    QTest::keyClick(Edit(2), Qt::Key_Tab);
    QCOMPARE(Focused(), Edit(3));
    QCOMPARE(Calc().ExitCount, 2);  // Edit2's own exit ran when it was left
}

// The exit of Edit2 is the third counted one and its handling shows a problem,
// which takes the window out of use while the focus move is under way.
void InstalmentFormTest::exitRunsOnceWhenItsHandlingShowsAProblem() {
    // Without this the problem would only be recorded and the window would stay active, which is
    // not the case under test.
    problems_.mainWindow = &program_->Form1;
    QTest::keyClicks(Edit(1), QStringLiteral("1"));
    ClickInto(Edit(2));
    // Set by hand so that the next exit is the third. Only two values are filled, so the
    // calculation it starts must complain.
    Calc().ExitCount = 2;
    TypeAndEnter(2, QStringLiteral("12"));
    QCOMPARE(problems_.shown, std::vector<std::string>{kTooFew});
    QCOMPARE(Focused(), Edit(3));
    // Exactly one more than the 2 set above: the focus events caused by losing and regaining the
    // window must not run the same exit again.
    QCOMPARE(Calc().ExitCount, 3);

    ClickInto(Edit(1));
    QCOMPARE(Calc().ExitCount, 3);  // leaving the empty Edit3 counts nothing
}

void InstalmentFormTest::headingDialogIsModalAndGivesTheFocusBack() {
    QTest::keyClicks(Edit(1), QStringLiteral("1"));
    QWidget* seen = nullptr;
    const bool closed =
        WithModal([&] { QTest::mouseClick(Child<QToolButton>("SpeedButton2"), Qt::LeftButton); },
                  [&](QWidget* modal) {
                      // Kept for the comparison after closing, so that a failure there does not
                      // leave the dialog open.
                      seen = modal;
                      QVERIFY(!program_->Form1.isActiveWindow());
                      QTest::keyClick(modal, Qt::Key_Escape);
                  });
    QVERIFY(closed);
    // The button opens the heading dialog the program has already built, not a new one.
    QCOMPARE(seen, static_cast<QWidget*>(program_->Overskrif.get()));
    // The window system gives the activation back a little later, so this waits for it before the
    // focus is checked.
    QTRY_VERIFY(program_->Form1.isActiveWindow());
    QCOMPARE(Focused(), Edit(1));
    QCOMPARE(Calc().ExitCount, 0);  // being left for the dialog is no exit
}

void InstalmentFormTest::copyButtonCopiesTheReportWithTheLookedUpRows() {
    ComputePrincipal();
    ClickInto(Edit(5));
    for (const char* row : {"1", "12"}) {
        // Replaces the number left by the lookup before, so the second turn asks for row 12 and
        // not 112.
        Edit(5)->selectAll();
        QTest::keyClicks(Edit(5), QString::fromLatin1(row));
        QTest::keyClick(Edit(5), Qt::Key_Return);
    }
    // Ensures that the text read below comes from the button and not from an earlier copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Child<QToolButton>("SpeedButton5"), Qt::LeftButton);
    QCOMPARE(Focused(), Edit(5));

    const QStringList copied = QGuiApplication::clipboard()->text().split(QChar(u'\n'));
    const QStringList table = TableLines();
    // The last line used below has index 16, as six lines are taken from index 11, so fewer than
    // 17 lines would break the checks. The message shows what was copied.
    QVERIFY2(copied.size() >= 17, qPrintable(copied.join(u'|')));
    QCOMPARE(copied[0], QStringLiteral(" "));
    QCOMPARE(copied[1], QStringLiteral(" Afbetaling"));
    QVERIFY(copied[8].startsWith(QStringLiteral("Afbetalingsbeløb:      10000.02  *")));
    const QStringList tail = copied.mid(11, 6);
    QCOMPARE(tail,
             (QStringList{QString::fromUtf8(kScheduleHeader1), QString::fromUtf8(kScheduleHeader2),
                          table[ScheduleLineIndex(1)], table[ScheduleLineIndex(12)], " ", " "}));
}

void InstalmentFormTest::printButtonBuildsTheReportFirst() {
    ComputePrincipal();
    // Emptied so that the lines checked below can only come from the button.
    Calc().ReportLines.clear();
    // Closes the window that the button opens. Whether one came up is not checked: the report
    // lines alone decide the test.
    WithModal([&] { QTest::mouseClick(Child<QToolButton>("SpeedButton1"), Qt::LeftButton); },
              [](QWidget* modal) { modal->close(); });
    QCOMPARE(Calc().ReportLines.size(), std::size_t{10});
    QCOMPARE(Calc().ReportLines[0], std::string(" Afbetaling"));
}

QTEST_MAIN(InstalmentFormTest)
#include "instalmentform_test.moc"
