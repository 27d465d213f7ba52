// "Omkostninger og ÅOP" driven as a user drives it: from the menu's shortcut,
// by the keyboard alone, with problems going to a recorder.
#include <QAction>
#include <QClipboard>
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

class CostsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theExampleByKeyboardAlone();
    void withoutALoanOneLine();
    void refusedAmountsStaySelected_data();
    void refusedAmountsStaySelected();
    void costsStayAndANewLoanIsComputedAtTheNextOpening();
    void tabReachesEveryControl();

private:
    // The window opened with Ctrl+O from the box that has the focus; `steps`
    // run in it. True when the steps closed it.
    bool WithWindow(const std::function<void()>& steps);
    // 10000 over 12 monthly payments at 10 % a year: the payment is computed.
    void ComputeExampleLoan();

    QLineEdit* Edit(const char* name) { return Window().findChild<QLineEdit*>(name); }
    QPlainTextEdit* Memo() { return Window().findChild<QPlainTextEdit*>("Memo1"); }
    QStringList Lines() { return Memo()->toPlainText().split('\n'); }
    QDialog& Window() { return *program_->Omkostninger; }

    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

namespace {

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
    program_.reset();
    problems_.shown.clear();
}

bool CostsWindowTest::WithWindow(const std::function<void()>& steps) {
    QWidget* focus = QApplication::focusWidget();
    const bool closed =
        WithModal([focus] { QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier); },
                  [&](QWidget* modal) {
                      QCOMPARE(modal, &Window());
                      steps();
                  });
    // The main window has the keyboard back.
    if (!WaitUntilActive(&program_->Form1)) return false;
    return closed;
}

void CostsWindowTest::ComputeExampleLoan() {
    EnterEach({"0.83333333333333", "12"});
    auto* payment = program_->Form4->findChild<QRadioButton*>("RadioButton3");
    QTest::mouseClick(payment, Qt::LeftButton, {}, QPoint(8, payment->height() / 2));
    QVERIFY(payment->isChecked());
    QTest::mouseClick(program_->Form4->findChild<QLineEdit*>("Edit4"), Qt::LeftButton);
    EnterEach({"10000"});
    QCOMPARE(program_->Form4->findChild<QLineEdit*>("Edit3")->text(), QString("879.16"));
    QVERIFY(problems_.shown.empty());
}

// Costs typed with Enter, the lines read, copied with Alt+K, closed with Esc.
void CostsWindowTest::theExampleByKeyboardAlone() {
    ComputeExampleLoan();
    QApplication::clipboard()->clear();
    const bool closed = WithWindow([&] {
        QLineEdit* costs = Edit("Edit1");
        QCOMPARE(QApplication::focusWidget(), costs);
        QCOMPARE(costs->selectedText(), QString("0.00"));
        TypeEnter("500");  // over the selected text
        QCOMPARE(QApplication::focusWidget(), Edit("Edit2"));
        QCOMPARE(Edit("Edit2")->selectedText(), QString("0.00"));
        const QStringList lines = Lines();
        QVERIFY(lines.contains(QString::fromUtf8("Samlet kreditbeløb:                9500.00")));
        QVERIFY(lines.contains(QString::fromUtf8("Samlet tilbagebetalingsbeløb:     10549.91")));
        QVERIFY(lines.contains(QString::fromUtf8("Samlede kreditomkostninger:        1049.91")));
        QVERIFY(lines.contains(QString::fromUtf8("Debitorrente p.a.:                   10.00 %")));
        QCOMPARE(lines.last(), QString::fromUtf8("ÅOP med omkostninger:                21.71 %   "
                                                 "(uden omkostninger: 10.47 %)"));

        TypeEnter("25,5");  // a comma typed is a point
        QCOMPARE(Edit("Edit2")->text(), QString("25.5"));
        QCOMPARE(QApplication::focusWidget(), Edit("Edit1"));
        QVERIFY(Lines().contains(QString::fromUtf8("Gebyr pr. ydelse:                    25.50")));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(QApplication::clipboard()->text(), Memo()->toPlainText() + "\n");
        QVERIFY(Window().isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(closed);
    QVERIFY(problems_.shown.empty());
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
        QCOMPARE(Lines().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    QCOMPARE(program_->calc.SetupCosts, 300);
    QVERIFY(problems_.shown.empty());
}

void CostsWindowTest::refusedAmountsStaySelected_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");  // put in with Ctrl+V, where typing cannot
    QTest::addColumn<QString>("problem");
    QTest::newRow("costs not a number") << "Edit1"
                                        << "1.2.3"
                                        << "Stiftelsesomkostningerne skal være et tal (f.eks. 500 "
                                           "eller 499.50)";
    QTest::newRow("negative costs") << "Edit1"
                                    << "-5"
                                    << "Stiftelsesomkostningerne kan ikke være negative";
    QTest::newRow("costs of the whole principal")
        << "Edit1"
        << "10000"
        << "Stiftelsesomkostningerne (10000.00) skal være mindre end afbetalingsbeløbet "
           "(10000.00), ellers udbetales der intet";
    QTest::newRow("negative fee") << "Edit2"
                                  << "-1"
                                  << "Gebyret pr. ydelse kan ikke være negativt";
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
        const QStringList before = Lines();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), pasted);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(problems_.shown, std::vector<std::string>{problem.toStdString()});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), pasted);
        QCOMPARE(Lines(), before);
        QTest::keyClick(edit, Qt::Key_Escape);
    }));
    QCOMPARE(program_->calc.SetupCosts, 0);
    QCOMPARE(program_->calc.FeePerPayment, 0);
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
    principal->selectAll();
    EnterEach({"20000"});
    QCOMPARE(program_->Form4->findChild<QLineEdit*>("Edit3")->text(), QString("1758.32"));
    QVERIFY(WithWindow([&] {
        QCOMPARE(Edit("Edit1")->text(), QString("500.00"));
        QCOMPARE(Edit("Edit2")->text(), QString("10.00"));
        QVERIFY(Lines().contains(QString::fromUtf8("Samlet kreditbeløb:               19500.00")));
        QVERIFY(Lines().contains(QString::fromUtf8("Ydelsens størrelse:                1758.32")));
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
        for (int i = 0; i < 5; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Memo1", "BitBtn1", "BitBtn2"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BitBtn2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(closed);
}

QTEST_MAIN(CostsWindowTest)
#include "costswindow_test.moc"
