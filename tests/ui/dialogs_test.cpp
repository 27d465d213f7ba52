// The heading dialog, the guide window and the about box, each shown modally
// over an owner window.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "engine/instalment/calculator.h"
#include "tests/ui/modal_helpers.h"
#include "ui/aboutbox.h"
#include "ui/guidewindow.h"
#include "ui/headingdialog.h"

// Opens three small windows over a plain owner window and checks what they show, what their keys
// and buttons do, and where activation and focus go afterwards. init builds and activates the
// owner before a test and cleanup deletes it; the dialogs are locals of the test functions, so
// they are gone before the owner that is their parent. Within a test, ExecWith runs a lambda
// against the open dialog and tells whether the dialog closed, and the checks after it read the
// state left behind. Controls are looked up by object name, so renaming one in a dialog breaks
// these tests.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headingLeftInEachWay_data();
    void headingLeftInEachWay();
    void headingCancelKeepsTheTypedText();
    void headingTakesAnyCharacters();
    void enterInHeadingOnlyMovesToOk();
    void ownerIsActiveAgainWithItsFocus();

    void guideShowsTheSameSevenLinesEveryTime();
    void escClosesGuideAndAboutBox_data();
    void escClosesGuideAndAboutBox();

    void aboutBoxTexts();
    void smallWindowFrames();

private:
    // Parent of the dialogs under test. init makes it and cleanup deletes it, so it is valid only
    // while a test runs.
    QWidget* owner_ = nullptr;
    // Holds the focus when a dialog opens. It is a child of owner_ and is deleted along with it.
    QLineEdit* ownerEdit_ = nullptr;
};

void DialogsTest::init() {
    owner_ = new QWidget;
    ownerEdit_ = new QLineEdit(owner_);
    // A second box gives the focus another place to land, so finding it on ownerEdit_ later shows
    // that it really came back there.
    new QLineEdit(owner_);
    owner_->show();
    // show() returns before the window system has activated the window, and the later
    // activeWindow() and focusWidget() checks depend on that activation.
    QVERIFY(QTest::qWaitForWindowActive(owner_));
    ownerEdit_->setFocus();
}

void DialogsTest::cleanup() {
    delete owner_;
    owner_ = nullptr;
}

namespace {

// Gives null if the dialog has no QLineEdit of this name; the callers use the result unchecked.
QLineEdit* HeadingEdit(TOverskrif& dialog) { return dialog.findChild<QLineEdit*>("Edit1"); }
QPushButton* Button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

// Types each character as a key press (QTest::keyClicks takes ASCII only).
void TypeHeading(TOverskrif& dialog, const QString& text) {
    // The key code is unknown and only the event's text carries the character, which is what
    // QLineEdit inserts. sendEvent delivers at once and straight to the box, so the text is there
    // on return, whatever has the focus.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(HeadingEdit(dialog), &press);
    }
}

// Types `text` into the opened dialog and confirms it with "OK".
void ConfirmHeading(TOverskrif& dialog, const QString& text) {
    // The result of ExecWith is dropped here, so a caller has to check HeadingText() to know that
    // the text was taken.
    ExecWith(dialog, [&] {
        TypeHeading(dialog, text);
        QTest::mouseClick(Button(dialog, "BitBtn1"), Qt::LeftButton);
    });
}

void PressFortryd(TOverskrif& dialog) {
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // function runs on after the call.
    QVERIFY(
        ExecWith(dialog, [&] { QTest::mouseClick(Button(dialog, "BitBtn2"), Qt::LeftButton); }));
}

// Leaves the open heading dialog in the way named by `how`.
void Leave(TOverskrif& dialog, const QString& how) {
    QLineEdit* edit = HeadingEdit(dialog);
    if (how == "ok") {
        QTest::mouseClick(Button(dialog, "BitBtn1"), Qt::LeftButton);
    } else if (how == "enter") {
        // The first Return only moves the focus to the OK button. The second therefore goes to
        // whatever has the focus by then, not to the edit box.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (how == "fortryd") {
        QTest::mouseClick(Button(dialog, "BitBtn2"), Qt::LeftButton);
    } else if (how == "alt-f") {
        QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());  // a mnemonic clicks after a short delay
    } else if (how == "esc") {
        QTest::keyClick(edit, Qt::Key_Escape);
    } else {
        // Any other name, such as "close" in the data table, ends here and closes the window as
        // its close box does.
        dialog.close();
    }
}

}  // namespace

// "ABC" is typed into the empty dialog, which is left in one way; then the
// dialog is opened again and left the same way without typing.
void DialogsTest::headingLeftInEachWay_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("afterFirst");
    QTest::addColumn<QString>("afterSecond");
    // OK takes the box's text both times. The four cancelling rows give "" first, because the box
    // was empty at opening, and "ABC" the second time, because by then the box opened with the
    // kept "ABC".
    QTest::newRow("OK button") << "ok"
                               << "ABC"
                               << "ABC";
    QTest::newRow("Enter twice") << "enter"
                                 << "ABC"
                                 << "ABC";
    QTest::newRow("Fortryd button") << "fortryd"
                                    << ""
                                    << "ABC";
    QTest::newRow("Alt+F") << "alt-f"
                           << ""
                           << "ABC";
    QTest::newRow("Esc") << "esc"
                         << ""
                         << "ABC";
    // Differs from the cancelling rows: closing the window leaves the heading as it was, so it is
    // still "" after the second opening, although the box held "ABC".
    QTest::newRow("close box") << "close"
                               << ""
                               << "";
}

void DialogsTest::headingLeftInEachWay() {
    QFETCH(QString, how);
    QFETCH(QString, afterFirst);
    QFETCH(QString, afterSecond);
    TOverskrif dialog(owner_);
    QCOMPARE(dialog.HeadingText(), std::string());

    QVERIFY(ExecWith(dialog, [&] {
        // A failed check inside the lambda returns from the lambda only, so Leave would not be
        // reached.
        QVERIFY(HeadingEdit(dialog)->hasFocus());
        TypeHeading(dialog, "ABC");
        Leave(dialog, how);
    }));
    QCOMPARE(QString::fromStdString(dialog.HeadingText()), afterFirst);
    // The box keeps the typed text whichever way the dialog was left; only the heading differs
    // between the rows.
    QCOMPARE(HeadingEdit(dialog)->text(), QString("ABC"));

    QVERIFY(ExecWith(dialog, [&] {
        QLineEdit* edit = HeadingEdit(dialog);
        QVERIFY(edit->hasFocus());
        // Reopening selects the kept text, so typing would replace it rather than add to it.
        QCOMPARE(edit->selectedText(), QString("ABC"));
        Leave(dialog, how);
    }));
    QCOMPARE(QString::fromStdString(dialog.HeadingText()), afterSecond);
}

// "Fortryd" restores the text the box held when the dialog opened, and the box
// keeps what was typed, so a second "Fortryd" takes the unconfirmed text.
void DialogsTest::headingCancelKeepsTheTypedText() {
    TOverskrif dialog(owner_);
    ExecWith(dialog, [&] {
        TypeHeading(dialog, "ABC");
        QTest::mouseClick(Button(dialog, "BitBtn2"), Qt::LeftButton);
    });
    // The box was empty at this opening, so the heading goes back to "" while the box still holds
    // "ABC".
    QCOMPARE(dialog.HeadingText(), std::string());
    QCOMPARE(HeadingEdit(dialog)->text(), QString("ABC"));
    PressFortryd(dialog);
    QCOMPARE(dialog.HeadingText(), std::string("ABC"));
}

void DialogsTest::headingTakesAnyCharacters() {
    // Mixes Danish letters, an en dash, quotes, markup, an entity and a percent sign. They must
    // come back unchanged, which also shows that HeadingText() is UTF-8, since fromStdString
    // decodes it as such.
    const QString text = QString::fromUtf8("Lån nr. 7/2006 – \"Ærø\" <b>&amp;</b> 100%");
    TOverskrif dialog(owner_);
    ConfirmHeading(dialog, text);
    QCOMPARE(QString::fromStdString(dialog.HeadingText()), text);
}

void DialogsTest::enterInHeadingOnlyMovesToOk() {
    TOverskrif dialog(owner_);
    // Confirming "Old" first gives the heading a value distinct from both "" and "Hi", so the
    // check below can tell an untouched heading from a cleared or a changed one.
    ConfirmHeading(dialog, "Old");
    const bool closed = ExecWith(dialog, [&] {
        TypeHeading(dialog, "Hi");  // replaces the selected "Old"
        QTest::keyClick(HeadingEdit(dialog), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), Button(dialog, "BitBtn1"));
        QCOMPARE(HeadingEdit(dialog)->text(), QString("Hi"));
        QCOMPARE(dialog.HeadingText(), std::string("Old"));
        // Uses the keypad's Enter, where Leave uses Return, so both keys are seen to press the
        // focused OK button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    });
    QVERIFY(closed);
    QCOMPARE(dialog.HeadingText(), std::string("Hi"));
}

void DialogsTest::ownerIsActiveAgainWithItsFocus() {
    // Declared before the guide that is built on it, so it is destroyed after it.
    Calculator calc;
    TOverskrif heading(owner_);
    TForm5 guide(calc, owner_);
    TAboutBox about(owner_);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&heading, &guide, &about}) {
        // Passed as the failure message of the checks below, to tell which of the three windows
        // failed in the shared loop.
        const char* name = dialog->metaObject()->className();
        QVERIFY2(ExecWith(*dialog, [&] { dialog->close(); }), name);
        QVERIFY2(QApplication::activeWindow() == owner_, name);
        QVERIFY2(QApplication::focusWidget() == ownerEdit_, name);
    }
}

void DialogsTest::guideShowsTheSameSevenLinesEveryTime() {
    const QStringList expected = {
        " ",
        " Solvira",
        " ",
        " ",
        QString::fromUtf8(" Solvira er et program til arbejdet med økonomiske beregninger. "),
        " ",
        " Der henvises til vejledningen i \"Elevtekst Solvira\"",
    };
    // Guards the expected text itself: 52 counts the leading blank and both quotation marks, and
    // leaves no room for a trailing blank such as the fifth line has.
    QCOMPARE(expected.last().size(), 52);
    Calculator calc;
    TForm5 guide(calc, owner_);
    QCOMPARE(guide.windowTitle(), QString("Vejledning"));
    auto* memo = guide.findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo->isReadOnly());
    // Reopening the same object shows whether its lines are built anew or added to. If they were
    // appended, the second opening would show 14 lines.
    for (int opening = 1; opening <= 3; ++opening) {
        const bool closed = ExecWith(guide, [&] {
            QCOMPARE(memo->toPlainText().split('\n'), expected);
            const QTextCursor caret = memo->textCursor();
            QCOMPARE(caret.blockNumber(), 0);
            // The first line is a single blank, so the caret stands after one character, with
            // nothing selected and the view still at the top.
            QVERIFY(caret.atBlockEnd());
            QVERIFY(!caret.hasSelection());
            QCOMPARE(memo->verticalScrollBar()->value(), 0);
            QCOMPARE(memo->horizontalScrollBar()->value(), 0);
            QVERIFY(memo->isVisible());
            QCOMPARE(QApplication::focusWidget(), Button(guide, "OKBtn"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(!guide.isVisible());  // a mnemonic clicks after a short delay
        });
        QVERIFY2(closed, qPrintable(QString("opening %1").arg(opening)));
        QCOMPARE(guide.result(), int(QDialog::Accepted));
        // The calculator's own list is checked too, since it could grow while the text box still
        // looked right.
        QCOMPARE(calc.GuideLines.size(), std::size_t(7));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(QString::fromStdString(calc.GuideLines[i]), expected[i]);
    }
}

// Neither window has a cancel button: Esc closes it as its close box does,
// wherever the focus is, and the owner is active again.
void DialogsTest::escClosesGuideAndAboutBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("guide, focus on OK") << "guide"
                                        << "OKBtn";
    // A text box may handle keys itself, so this row shows that Esc gets through to the window
    // from there as well.
    QTest::newRow("guide, focus in its text") << "guide"
                                              << "Memo1";
    QTest::newRow("about box, focus on OK") << "about"
                                            << "OKButton";
}

void DialogsTest::escClosesGuideAndAboutBox() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    Calculator calc;
    TForm5 guide(calc, owner_);
    TAboutBox about(owner_);
    // The two windows have different types, so one branch is cast to their common base; without
    // the cast the conditional expression would have no common type.
    QDialog& dialog = window == "guide" ? static_cast<QDialog&>(guide) : about;
    for (int opening = 1; opening <= 2; ++opening) {
        const bool closed = ExecWith(dialog, [&] {
            auto* control = dialog.findChild<QWidget*>(focus);
            control->setFocus();
            QCOMPARE(QApplication::focusWidget(), control);
            QTest::keyClick(control, Qt::Key_Escape);
        });
        QVERIFY2(closed, qPrintable(QString("opening %1").arg(opening)));
        // Esc gives Rejected, where the OK button gives Accepted in the tests of the guide's and
        // the about box's contents.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(QApplication::activeWindow(), owner_);
        QCOMPARE(QApplication::focusWidget(), ownerEdit_);
    }
}

void DialogsTest::aboutBoxTexts() {
    TAboutBox about(owner_);
    QCOMPARE(about.windowTitle(), QString("Om programmet"));
    QCOMPARE(about.VersionText(), QString("Version 060212"));
    auto label = [&](const char* name) { return about.findChild<QLabel*>(name); };
    QCOMPARE(label("ProductName")->text(), QString("Solvira"));
    QCOMPARE(label("Version")->text(), QString("Version 060212"));
    QVERIFY(!label("Comments")->text().isEmpty());
    // With plain text, characters that look like markup are shown as they stand instead of being
    // interpreted.
    for (const char* name : {"ProductName", "Version", "Comments"})
        QCOMPARE(label(name)->textFormat(), Qt::PlainText);
    QVERIFY(!label("ProgramIcon")->pixmap().isNull());

    const bool closed = ExecWith(about, [&] {
        // The size is read while the box is open, so it is the size the user gets.
        QCOMPARE(about.size(), QSize(400, 213));
        QCOMPARE(QApplication::focusWidget(), Button(about, "OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(closed);
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

// A title bar with a close box and no minimize or maximize box; the about box
// alone has a fixed dialog frame.
void DialogsTest::smallWindowFrames() {
    Calculator calc;
    TOverskrif heading(owner_);
    TForm5 guide(calc, owner_);
    TAboutBox about(owner_);
    // The windows are never shown here: windowFlags() can be read from an unopened dialog.
    const struct {
        QDialog* window;
        bool fixedFrame;
    } windows[] = {{&heading, false}, {&guide, false}, {&about, true}};
    for (const auto& [window, fixedFrame] : windows) {
        const Qt::WindowFlags flags = window->windowFlags();
        const QByteArray name = window->metaObject()->className();
        QVERIFY2(flags.testFlag(Qt::Dialog), name);
        // With this hint Qt drops its default title bar buttons, so the title and the close box
        // have to be asked for by the two hints checked next.
        QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), name);
        QVERIFY2(flags.testFlag(Qt::WindowTitleHint), name);
        QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), name);
        QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), fixedFrame);
    }
}

// The test class is declared in a .cpp file, so the meta-object code that Q_OBJECT needs is
// included after it; without that the test would not link.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
