// "Omkostninger og ÅOP" driven as a user drives it: from the menu's shortcut,
// by the keyboard alone, with problems going to a recorder.
#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/program.h"
#include "ui/result_notice.h"

// Opens the costs window over a loan worked out in the main form, types or pastes amounts into it
// and checks the lines it shows, the problems recorded and what the calculator keeps. Qt Test
// calls init() and cleanup() around each test and each data row, so no loan or cost passes from
// one to the next. A test usually computes a loan first and then hands WithWindow() the steps to
// run while the dialog is open; the steps must close it themselves, mostly with Esc. Values that
// should outlast the window are read from the program afterwards.
class CostsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theExampleByKeyboardAlone();
    void withoutALoanOneLine();
    void refusedAmountsStaySelected_data();
    void refusedAmountsStaySelected();
    void pastedAmountsAreTakenAsTyped_data();
    void pastedAmountsAreTakenAsTyped();
    void eachEnterTellsTheNewFigures();
    void linesFitTheWindow_data();
    void linesFitTheWindow();
    void costsStayAndANewLoanIsComputedAtTheNextOpening();
    void tabReachesEveryControl();

private:
    // The window opened with Ctrl+O from the box that has the focus; `steps`
    // run in it. True when the steps closed it.
    bool WithWindow(const std::function<void()>& steps);
    // 10000 over 12 monthly payments at 10 % a year: the payment is computed.
    void ComputeExampleLoan();
    // The payment computed from the rate, the count and the principal.
    void ComputePayment(const char* rate, const char* count, const char* principal);
    // Pastes `text` over the whole of `box` with Ctrl+V.
    void Paste(QLineEdit* box, const QString& text);

    // In this window "Edit1" holds the setup costs and "Edit2" the fee per payment. The search
    // covers only the dialog's children, so boxes of the main form have to be looked up through
    // Form4. A name that is not found gives null.
    QLineEdit* Edit(const char* name) { return Window().findChild<QLineEdit*>(name); }
    QPlainTextEdit* Memo() { return Window().findChild<QPlainTextEdit*>("Memo1"); }
    // An empty memo gives a list with one empty string, not an empty list.
    QStringList Lines() { return Memo()->toPlainText().split('\n'); }
    QDialog& Window() { return *program_->Omkostninger; }

    // Declared before program_ and so destroyed after it: the program is handed this recorder when
    // it is built.
    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

namespace {

// The keys go to whatever has the focus at that moment, as with a real keyboard. An accepted Enter
// moves the focus to the other box, so two calls in a row fill Edit1 and then Edit2.
void TypeEnter(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}  // namespace

void CostsWindowTest::init() {
    program_ = std::make_unique<Program>(problems_);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
}

void CostsWindowTest::cleanup() {
    // The program goes first, so that anything it might still report while closing is cleared as
    // well.
    program_.reset();
    problems_.shown.clear();
}

// Some widget must have the focus when this is called, as it receives the shortcut. It is looked
// up before the window opens, because afterwards the focus lies inside the dialog. The result is
// false as well when the main window does not become active again, even if the steps closed the
// dialog. That check is a plain `if` because QVERIFY returns without a value and cannot stand in a
// function returning bool.
bool CostsWindowTest::WithWindow(const std::function<void()>& steps) {
    QWidget* focus = QApplication::focusWidget();
    const bool closed =
        WithModal([focus] { QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier); },
                  [&](QWidget* modal) {
                      // A failed check returns from this lambda only, so the steps are not run in
                      // a wrong dialog.
                      QCOMPARE(modal, &Window());
                      steps();
                  });
    // The main window has the keyboard back.
    if (!WaitUntilActive(&program_->Form1)) return false;
    return closed;
}

// The rate is per payment, not per year. The radio button makes the payment the figure to be
// computed, and the principal, entered last, completes the three known values. The focus is left
// in the form's Edit4, from where the tests press Ctrl+O.
void CostsWindowTest::ComputePayment(const char* rate, const char* count, const char* principal) {
    EnterEach({rate, count});
    auto* payment = program_->Form4->findChild<QRadioButton*>("RadioButton3");
    // A radio button reacts only to clicks on its indicator and label, so the click is put near
    // the left edge; the middle of a wide button could be empty space.
    QTest::mouseClick(payment, Qt::LeftButton, {}, QPoint(8, payment->height() / 2));
    QVERIFY(payment->isChecked());
    // The click on the radio button may have moved the focus, so the principal's box is clicked
    // before anything is typed.
    QTest::mouseClick(program_->Form4->findChild<QLineEdit*>("Edit4"), Qt::LeftButton);
    EnterEach({principal});
}

void CostsWindowTest::ComputeExampleLoan() {
    // 10 % a year over 12 payments is 10 / 12 = 0.8333 % per payment, which gives 879.159, shown
    // as 879.16.
    ComputePayment("0.83333333333333", "12", "10000");
    QCOMPARE(program_->Form4->findChild<QLineEdit*>("Edit3")->text(), QString("879.16"));
    QVERIFY(problems_.shown.empty());
}

// Goes through the clipboard and a real Ctrl+V, because setText() would bypass the box's handling
// of pasted text. The clipboard keeps `text` afterwards.
void CostsWindowTest::Paste(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Costs typed with Enter, the lines read, copied with Alt+K, closed with Esc.
void CostsWindowTest::theExampleByKeyboardAlone() {
    ComputeExampleLoan();
    // Emptied so that the comparison after Alt+K cannot succeed on text left there earlier.
    QApplication::clipboard()->clear();
    const bool closed = WithWindow([&] {
        QLineEdit* costs = Edit("Edit1");
        QCOMPARE(QApplication::focusWidget(), costs);
        QCOMPARE(costs->selectedText(), QString("0.00"));
        TypeEnter("500");  // over the selected text
        QCOMPARE(QApplication::focusWidget(), Edit("Edit2"));
        QCOMPARE(Edit("Edit2")->selectedText(), QString("0.00"));
        const QStringList lines = Lines();
        // The costs are held back from the principal: 10000 - 500 = 9500.
        QVERIFY(
            lines.contains(QString::fromUtf8("Samlet kreditbeløb:                    9500.00")));
        // Twelve payments of 879.16 would be 10549.92; the expected total is 0.01 less, so the
        // payments are not all equal after rounding.
        QVERIFY(
            lines.contains(QString::fromUtf8("Samlet tilbagebetalingsbeløb:         10549.91")));
        // Repaid less paid out: 10549.91 - 9500.00 = 1049.91.
        QVERIFY(
            lines.contains(QString::fromUtf8("Samlede kreditomkostninger:            1049.91")));
        QVERIFY(
            lines.contains(QString::fromUtf8("Debitorrente p.a.:                       10.00 %")));
        // The monthly rate compounded: 1.0083333 to the 12th power is 1.1047. The 10.00 % above is
        // the same rate merely multiplied by 12.
        QVERIFY(
            lines.contains(QString::fromUtf8("Effektiv rente uden omkostninger:        10.47 %")));
        // Higher than 10.47 % because the same payments now repay 9500 instead of 10000.
        QCOMPARE(lines.last(),
                 QString::fromUtf8("ÅOP:                                     21.71 %"));

        TypeEnter("25,5");  // a comma typed is a point
        QCOMPARE(Edit("Edit2")->text(), QString("25.5"));
        QCOMPARE(QApplication::focusWidget(), Edit("Edit1"));
        QVERIFY(
            Lines().contains(QString::fromUtf8("Gebyr pr. ydelse:                        25.50")));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        // The copied text ends with a line break that the memo's own text lacks. The comparison is
        // retried for a while, so the copy need not be there at once.
        QTRY_COMPARE(QApplication::clipboard()->text(), Memo()->toPlainText() + "\n");
        QVERIFY(Window().isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(closed);
    QVERIFY(problems_.shown.empty());
    // Enter had already stored both amounts, so closing with Esc does not undo them. 25.5 is exact
    // in binary, which makes the plain comparison sound.
    QCOMPARE(program_->calc.SetupCosts, 500);
    QCOMPARE(program_->calc.FeePerPayment, 25.5L);
    QCOMPARE(QApplication::focusWidget(), program_->Form4->findChild<QLineEdit*>("Edit4"));
}

void CostsWindowTest::withoutALoanOneLine() {
    QVERIFY(WithWindow([&] {
        QCOMPARE(Lines(), QStringList{QString::fromUtf8(
                              "Der er intet beregnet lån: udfyld først tre af felterne i "
                              "formularen.")});
        TypeEnter("300");  // kept for the loan to come
        // Accepting an amount without a loan adds no figures: there is still a single line.
        QCOMPARE(Lines().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    QCOMPARE(program_->calc.SetupCosts, 300);
    QVERIFY(problems_.shown.empty());
}

// Qt Test runs refusedAmountsStaySelected() once for each row here. The rows cover text that is
// not accepted as a number, numbers outside 0 to 10000000, and costs that would leave nothing to
// pay out.
void CostsWindowTest::refusedAmountsStaySelected_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");  // put in with Ctrl+V, where typing cannot
    QTest::addColumn<QString>("problem");
    QTest::newRow("costs not a number") << "Edit1"
                                        << "1.2.3"
                                        << "Stiftelsesomkostningerne skal være et tal (f.eks. 500 "
                                           "eller 499.50)";
    // Typing cannot put a minus, a plus or a letter into the box: refused.
    QTest::newRow("exponent") << "Edit1"
                              << "1e3"
                              << "Stiftelsesomkostningerne skal være et tal (f.eks. 500 eller "
                                 "499.50)";
    // Like 1e3, this is a number to many conversion routines; the row holds the box to plain
    // digits and a point.
    QTest::newRow("plus sign") << "Edit1"
                               << "+500"
                               << "Stiftelsesomkostningerne skal være et tal (f.eks. 500 eller "
                                  "499.50)";
    // A range check alone would let this through, since -0 equals 0; it has to be refused for the
    // way it is written.
    QTest::newRow("minus zero") << "Edit2"
                                << "-0"
                                << "Gebyret pr. ydelse skal være et tal (f.eks. 25 eller 29.95)";
    QTest::newRow("negative costs")
        << "Edit1"
        << "-5"
        << "Stiftelsesomkostningerne skal være mellem 0 og 10000000 kr.";
    // This is also above the principal of 10000, so the expected text fixes the order: the general
    // limit is reported before the loan's own.
    QTest::newRow("costs above the limit")
        << "Edit1"
        << "10000001"
        << "Stiftelsesomkostningerne skal være mellem 0 og 10000000 kr.";
    // The bound depends on the loan: 10000 - 0.01 = 9999.99, so costs equal to the principal are
    // already refused.
    QTest::newRow("costs of the whole principal")
        << "Edit1"
        << "10000"
        << "Stiftelsesomkostningerne må højst være 9999.99 kr., så mindst 0.01 kr. udbetales.";
    QTest::newRow("negative fee") << "Edit2"
                                  << "-1"
                                  << "Gebyret pr. ydelse skal være mellem 0 og 10000000 kr.";
}

void CostsWindowTest::refusedAmountsStaySelected() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, problem);
    ComputeExampleLoan();
    QVERIFY(WithWindow([&] {
        QLineEdit* edit = Edit(qPrintable(box));
        edit->setFocus();
        edit->selectAll();
        // Taken before the paste, to show later that a refused amount leaves the figures as they
        // were.
        const QStringList before = Lines();
        Paste(edit, pasted);
        // The paste itself refuses nothing; the text is judged only at Enter.
        QCOMPARE(edit->text(), pasted);
        QTest::keyClick(edit, Qt::Key_Return);
        // Comparing the whole list also proves that the problem was reported once and not twice.
        QCOMPARE(problems_.shown, std::vector<std::string>{problem.toStdString()});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), pasted);
        QCOMPARE(Lines(), before);
        // Esc must close the window even while a refused text stands in the box.
        QTest::keyClick(edit, Qt::Key_Escape);
    }));
    QCOMPARE(program_->calc.SetupCosts, 0);
    QCOMPARE(program_->calc.FeePerPayment, 0);
}

// A paste is taken as typing would leave it: a comma becomes a point and the
// blanks around the amount go, in the box itself and in what Enter accepts.
void CostsWindowTest::pastedAmountsAreTakenAsTyped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // what the box shows after the paste
    QTest::addColumn<QString>("line");   // the window's line for it after Enter
    QTest::newRow("comma") << "Edit1"
                           << "500,50"
                           << "500.50"
                           << "Stiftelsesomkostninger:                 500.50";
    QTest::newRow("blanks around") << "Edit2"
                                   << "  25 "
                                   << "25"
                                   << "Gebyr pr. ydelse:                        25.00";
}

void CostsWindowTest::pastedAmountsAreTakenAsTyped() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, line);
    ComputeExampleLoan();
    QVERIFY(WithWindow([&] {
        QLineEdit* edit = Edit(qPrintable(box));
        Paste(edit, pasted);
        QCOMPARE(edit->text(), shown);
        // The cursor belongs after the cleaned text: "  25 " has five characters but becomes "25",
        // so the position is 2.
        QCOMPARE(edit->cursorPosition(), shown.size());
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(Lines().contains(line));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

// After each accepted Enter a screen reader is told the new key figures; the
// focus goes on to the other box as before, and a refused amount tells nothing.
void CostsWindowTest::eachEnterTellsTheNewFigures() {
    ComputeExampleLoan();
    QVERIFY(WithWindow([&] {
        auto* notice = Window().findChild<QWidget*>("ResultNotice");
        QVERIFY(notice);
        TypeEnter("500");
        QCOMPARE(notice->accessibleName(),
                 SpokenForm(QString::fromUtf8(
                     "Samlet kreditbeløb: 9500.00. Samlet tilbagebetalingsbeløb: "
                     "10549.91. Samlede kreditomkostninger: 1049.91. ÅOP: 21.71 %.")));
        QCOMPARE(QApplication::focusWidget(), Edit("Edit2"));
        TypeEnter("25");
        // This text is written out as spoken, with a decimal comma and no colon. The fee of 25 on
        // each payment raises the rate from 21.71 to 28.41 %.
        QVERIFY(notice->accessibleName().endsWith(QString::fromUtf8(", ÅOP 28,41 %.")));
        QCOMPARE(QApplication::focusWidget(), Edit("Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
}

// Every line the window shows fits its width: the rate too large to show
// and the lines that say why nothing is computed.
void CostsWindowTest::linesFitTheWindow_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("costs");
    // Costs of 9999999 leave 1 kr. paid out against payments of about 888488 each, so the yearly
    // rate has some 70 digits.
    QTest::newRow("rate too large") << "1"
                                    << "12"
                                    << "10000000"
                                    << "9999999";
    QTest::newRow("costs too large") << "1"
                                     << "12"
                                     << "10000000"
                                     << "";
    // The exact payment is about 0.0257. Rounded to 0.03, it repays 10.90 after some 388 of the
    // 459 payments, which drives the balance below zero before the last one.
    QTest::newRow("last payment below zero") << "0.034"
                                             << "459"
                                             << "10.90"
                                             << "";
    QTest::newRow("table cut short") << "5000"
                                     << "12"
                                     << "10000000"
                                     << "";
}

void CostsWindowTest::linesFitTheWindow() {
    QFETCH(QString, rate);
    QFETCH(QString, count);
    QFETCH(QString, principal);
    QFETCH(QString, costs);
    // Set directly because the window accepts at most 10000000.
    if (QString(QTest::currentDataTag()) == "costs too large")
        program_->calc.SetupCosts = 20000000;  // kept from an earlier, larger loan
    // The pointers from qPrintable() last until the end of this statement, which covers the whole
    // call.
    ComputePayment(qPrintable(rate), qPrintable(count), qPrintable(principal));
    problems_.shown.clear();  // "Tallene blev for store", where the table stops
    QVERIFY(WithWindow([&] {
        if (!costs.isEmpty()) TypeEnter(qPrintable(costs));
        const QFontMetrics metrics(Memo()->font());
        // The viewport is the area the text is drawn in, without the memo's frame and any scroll
        // bar.
        const int width = Memo()->viewport()->width();
        for (const QString& line : Lines())
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        // Only this row has a computed loan, with the rate on the last line. The others must show
        // the reason and nothing else.
        if (QString(QTest::currentDataTag()) == "rate too large")
            QVERIFY(Lines().last().contains("for stor til at vises"));
        else
            QCOMPARE(Lines().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
}

void CostsWindowTest::costsStayAndANewLoanIsComputedAtTheNextOpening() {
    ComputeExampleLoan();
    QVERIFY(WithWindow([&] {
        TypeEnter("500");
        TypeEnter("10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    // A new principal in the form: the payment is computed again.
    QLineEdit* principal = program_->Form4->findChild<QLineEdit*>("Edit4");
    QTest::mouseClick(principal, Qt::LeftButton);
    // Selected so that the typing replaces the old 10000 instead of adding to it.
    principal->selectAll();
    EnterEach({"20000"});
    // Twice the principal gives 2 x 879.159 = 1758.32, rounded after doubling and so not exactly
    // twice 879.16.
    QCOMPARE(program_->Form4->findChild<QLineEdit*>("Edit3")->text(), QString("1758.32"));
    QVERIFY(WithWindow([&] {
        // The boxes are filled from the kept amounts with two decimals, not with the text as
        // typed.
        QCOMPARE(Edit("Edit1")->text(), QString("500.00"));
        QCOMPARE(Edit("Edit2")->text(), QString("10.00"));
        QVERIFY(
            Lines().contains(QString::fromUtf8("Samlet kreditbeløb:                   19500.00")));
        QVERIFY(
            Lines().contains(QString::fromUtf8("Ydelsens størrelse:                    1758.32")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    // "Rens": no loan to go on, the costs kept.
    QTest::mouseClick(program_->Form4->findChild<QAbstractButton*>("SpeedButton4"), Qt::LeftButton);
    QVERIFY(WithWindow([&] {
        QCOMPARE(Lines().size(), 1);
        QCOMPARE(Edit("Edit1")->text(), QString("500.00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
}

// Tab goes round every control; the copy button and "Luk" take Enter.
void CostsWindowTest::tabReachesEveryControl() {
    ComputeExampleLoan();
    const bool closed = WithWindow([&] {
        QStringList order;
        // Each name is noted before Tab is pressed, so five rounds list five controls and the
        // fifth Tab should lead back to the first.
        for (int i = 0; i < 5; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Memo1", "BitBtn1", "BitBtn2"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
        // Backwards from the first box must reach the last control, "BitBtn2", where Enter closes
        // the window in place of Esc.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BitBtn2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(closed);
}

// Since the Q_OBJECT class is defined in this .cpp file, the code moc generates for it has to be
// included at the end.
QTEST_MAIN(CostsWindowTest)
#include "costswindow_test.moc"
