// Every toolbar function from the keyboard: the menu items and their shortcuts
// do what the toolbar buttons do, through the menu opened by keyboard as well,
// and the table view scrolls from the form's controls without being a tab stop.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/program.h"

namespace {

// What the user can see of the form and the calculation after a function ran.
struct Outcome {
    QStringList boxes;
    QString focus;
    QStringList visibleSummaries;
    QStringList tableView;
    bool lookupVisible = false;
    int exitCount = 0;
    std::vector<std::string> problems;
    QString clipboard;
    bool headingDialogOpened = false;

    bool operator==(const Outcome&) const = default;
};

QString Describe(const Outcome& o) {
    return QStringLiteral(
               "boxes %1 | focus %2 | summaries %3 | table %4 lines | lookup %5 | "
               "exits %6 | problems %7 | clipboard %8 chars | heading dialog %9")
        .arg(o.boxes.join(u','), o.focus, o.visibleSummaries.join(u','))
        .arg(o.tableView.size())
        .arg(o.lookupVisible)
        .arg(o.exitCount)
        .arg(o.problems.size())
        .arg(o.clipboard.size())
        .arg(o.headingDialogOpened);
}

}  // namespace

class KeyboardPathsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itemsHaveTheirShortcuts_data();
    void itemsHaveTheirShortcuts();
    void itemsWaitForTheForm();
    void menuAndShortcutDoWhatTheButtonDoes_data();
    void menuAndShortcutDoWhatTheButtonDoes();
    void shortcutsLeaveTheEditBoxesKeysAlone();
    void scrollKeysMoveTheTableFromEveryControl_data();
    void scrollKeysMoveTheTableFromEveryControl();
    void tableViewStaysOutOfTheTabOrder();
    void outcomesReachAScreenReaderWithoutMovingTheFocus();
    void f6TakesTheKeyboardIntoTheTableAndBack();
    void theUsersChangeOfTargetIsTold();
    void tabSelectsABoxsTextAfterItsFocusReport();

private:
    template <typename T>
    T* Child(QObject& parent, const char* name) {
        T* child = parent.findChild<T*>(QLatin1String(name));
        if (!child) qFatal("no child %s", name);
        return child;
    }
    QLineEdit* Edit(int k) {
        return Child<QLineEdit>(*program_->Form4, qPrintable(QStringLiteral("Edit%1").arg(k)));
    }
    QPlainTextEdit* TableView() { return Child<QPlainTextEdit>(*program_->Form4, "Memo1"); }
    Outcome Snapshot(bool headingDialogOpened);
    // Rate and count entered with Enter, the payment typed into its box
    // without: one more exit from it would solve.
    void TypeUpToTheThirdField();
    void FailASolve();
    void ShowLongTable();

    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

void KeyboardPathsTest::init() {
    QApplication::clipboard()->clear();
    program_ = std::make_unique<Program>(problems_);
    program_->Form1.show();
    program_->Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
    // The other windows come right after the first frame.
    QTRY_VERIFY(program_->Form4 != nullptr);
}

void KeyboardPathsTest::cleanup() {
    program_.reset();
    problems_.shown.clear();
}

Outcome KeyboardPathsTest::Snapshot(bool headingDialogOpened) {
    Outcome o;
    for (int k = 1; k <= 4; ++k) o.boxes << Edit(k)->text();
    const QWidget* focus = QApplication::focusWidget();
    o.focus = focus ? focus->objectName() : QString();
    for (int k = 7; k <= 10; ++k) {
        auto* label = Child<QLabel>(*program_->Form4, qPrintable(QStringLiteral("Label%1").arg(k)));
        if (label->isVisible()) o.visibleSummaries << label->text();
    }
    o.tableView = TableView()->toPlainText().split(u'\n');
    o.lookupVisible = Edit(5)->isVisible();
    o.exitCount = program_->calc.ExitCount;
    o.problems = problems_.shown;
    o.clipboard = QApplication::clipboard()->text();
    o.headingDialogOpened = headingDialogOpened;
    return o;
}

void KeyboardPathsTest::TypeUpToTheThirdField() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "12"});
    QTest::keyClicks(Edit(3), QStringLiteral("888.49"));
    QCOMPARE(QApplication::focusWidget(), Edit(3));
    QCOMPARE(program_->calc.ExitCount, 2);
}

void KeyboardPathsTest::FailASolve() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"102", "10000", "1000"});
    QVERIFY(program_->calc.CalcBlocked);
    QCOMPARE(problems_.shown.size(), std::size_t{1});
}

void KeyboardPathsTest::ShowLongTable() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "120", "1000"});
    Child<QAction>(program_->Form1, "Tabel1")->trigger();
    QCOMPARE(TableView()->blockCount(), 144);
    QVERIFY(TableView()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(TableView()->verticalScrollBar()->value(), 0);
}

// --- The menu items ------------------------------------------------------

void KeyboardPathsTest::itemsHaveTheirShortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("heading") << "Overskrift1"
                             << "Ctrl+N";
    QTest::newRow("copy") << "Kopi1"
                          << "Ctrl+Shift+C";
    QTest::newRow("table") << "Tabel1"
                           << "Ctrl+T";
    QTest::newRow("clear") << "Rens1"
                           << "Ctrl+R";
}

void KeyboardPathsTest::itemsHaveTheirShortcuts() {
    QFETCH(QString, item);
    QFETCH(QString, shortcut);
    QCOMPARE(Child<QAction>(program_->Form1, qPrintable(item))->shortcut(), QKeySequence(shortcut));
}

// Before the first frequency choice the toolbar is hidden, and so its items
// do nothing: the table view keeps its design text, no heading dialog opens,
// nothing is copied and the form stays hidden.
void KeyboardPathsTest::itemsWaitForTheForm() {
    const bool opened = WithModal(
        [this] {
            for (const char* name : {"Overskrift1", "Kopi1", "Tabel1", "Rens1"})
                Child<QAction>(program_->Form1, name)->trigger();
        },
        [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(!opened);
    QCOMPARE(TableView()->toPlainText(), QStringLiteral("Memo1"));
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    QVERIFY(program_->Form4->isHidden());
}

// Each function three ways: the toolbar button, the shortcut typed in the
// focused box, and the menu opened with its accelerator and the item's letter.
// The menu takes the focus from the box for a while; that is no exit from it,
// or the payment typed last would be solved.
void KeyboardPathsTest::menuAndShortcutDoWhatTheButtonDoes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeyCombination>("shortcut");
    QTest::addColumn<QKeyCombination>("menuKey");
    QTest::addColumn<Qt::Key>("itemKey");
    QTest::addColumn<bool>("afterFailedSolve");
    const struct {
        const char* name;
        const char* button;
        QKeyCombination shortcut;
        QKeyCombination menuKey;
        Qt::Key itemKey;
    } functions[] = {
        {"table", "SpeedButton3", Qt::CTRL | Qt::Key_T, Qt::ALT | Qt::Key_A, Qt::Key_T},
        {"clear", "SpeedButton4", Qt::CTRL | Qt::Key_R, Qt::ALT | Qt::Key_A, Qt::Key_R},
        {"copy", "SpeedButton5", Qt::CTRL | Qt::SHIFT | Qt::Key_C, Qt::ALT | Qt::Key_F, Qt::Key_K},
        {"heading", "SpeedButton2", Qt::CTRL | Qt::Key_N, Qt::ALT | Qt::Key_F, Qt::Key_N},
    };
    for (const auto& f : functions) {
        for (bool failed : {false, true}) {
            QTest::addRow("%s%s", f.name, failed ? " after a failed solve" : "")
                << f.button << f.shortcut << f.menuKey << f.itemKey << failed;
        }
    }
}

void KeyboardPathsTest::menuAndShortcutDoWhatTheButtonDoes() {
    QFETCH(QString, button);
    QFETCH(QKeyCombination, shortcut);
    QFETCH(QKeyCombination, menuKey);
    QFETCH(Qt::Key, itemKey);
    QFETCH(bool, afterFailedSolve);

    const std::function<void()> routes[] = {
        [&] {
            QTest::mouseClick(Child<QToolButton>(*program_->Form4, qPrintable(button)),
                              Qt::LeftButton);
        },
        [&] {
            QTest::keyClick(QApplication::focusWidget(), shortcut.key(),
                            shortcut.keyboardModifiers());
        },
        [&] {
            QTest::keyClick(QApplication::focusWidget(), menuKey.key(),
                            menuKey.keyboardModifiers());
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, itemKey);
        },
    };
    std::vector<Outcome> outcomes;
    for (const auto& route : routes) {
        cleanup();
        init();
        if (afterFailedSolve) {
            FailASolve();
        } else {
            TypeUpToTheThirdField();
        }
        // The heading dialog is closed with Esc as soon as it is shown.
        const bool opened =
            WithModal(route, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTRY_COMPARE(QApplication::activeWindow(), &program_->Form1);
        outcomes.push_back(Snapshot(opened));
    }
    QVERIFY2(outcomes[1] == outcomes[0], qPrintable("shortcut: " + Describe(outcomes[1]) +
                                                    "\nbutton:   " + Describe(outcomes[0])));
    QVERIFY2(outcomes[2] == outcomes[0],
             qPrintable("menu:   " + Describe(outcomes[2]) + "\nbutton: " + Describe(outcomes[0])));
}

// Counts the shortcut events that reach an object and keeps them from acting.
class ShortcutCatcher : public QObject {
public:
    int caught = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        ++caught;
        return true;
    }
};

// The keys with which an edit box edits or moves, on any platform's keyboard scheme.
const QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Deselect,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
};

// No new shortcut is one that an edit box claims: from a box with a selected
// text each reaches its item, and the box keeps its text and selection. Nor is
// any of them an editing key of some platform's keyboard scheme.
void KeyboardPathsTest::shortcutsLeaveTheEditBoxesKeysAlone() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    const char* const items[] = {"Overskrift1", "Kopi1", "Tabel1", "Rens1"};
    for (const char* name : items) {
        QAction* action = Child<QAction>(program_->Form1, name);
        const QKeySequence key = action->shortcut();
        for (QKeySequence::StandardKey editing : kEditingKeys) {
            QVERIFY2(!QKeySequence::keyBindings(editing).contains(key),
                     qPrintable(key.toString() + " is an editing key"));
        }
        ShortcutCatcher catcher;
        action->installEventFilter(&catcher);
        for (int k = 1; k <= 5; ++k) {
            QLineEdit* box = Edit(k);
            box->setEnabled(true);
            box->setFocus();
            box->setText(QStringLiteral("12"));
            box->setSelection(0, 1);
            QTest::keySequence(box, key);
            QCOMPARE(catcher.caught, k);
            QCOMPARE(box->text(), QStringLiteral("12"));
            QCOMPARE(box->selectedText(), QStringLiteral("1"));
        }
        action->removeEventFilter(&catcher);
    }
}

// --- Scrolling the table view -----------------------------------------------

void KeyboardPathsTest::scrollKeysMoveTheTableFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Edit1", "Edit3", "RadioButton4", "Edit5", "BitBtn1"})
        QTest::newRow(name) << name;
}

void KeyboardPathsTest::scrollKeysMoveTheTableFromEveryControl() {
    QFETCH(QString, control);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "120", "1000"});
    QWidget* focus = Child<QWidget>(*program_->Form4, qPrintable(control));
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
    // The whole table, with the row lookup still there to type into.
    program_->Form4->ShowTableView(program_->calc.TableLines);
    const int exits = program_->calc.ExitCount;
    const QStringList boxes = [this] {
        QStringList texts;
        for (int k = 1; k <= 5; ++k) texts << Edit(k)->text();
        return texts;
    }();
    QScrollBar* bar = TableView()->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());

    QTest::keyClick(focus, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->pageStep());
    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(focus, Qt::Key_PageUp);
    QVERIFY(bar->value() > 0 && bar->value() < bar->maximum());
    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);

    QCOMPARE(QApplication::focusWidget(), focus);
    for (int k = 1; k <= 5; ++k) QCOMPARE(Edit(k)->text(), boxes[k - 1]);
    QCOMPARE(program_->calc.ExitCount, exits);
}

void KeyboardPathsTest::tableViewStaysOutOfTheTabOrder() {
    ShowLongTable();
    Edit(1)->setFocus();
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != TableView());
    }
}

// --- What a screen reader hears ---------------------------------------------

// The outcome goes to a control with the notification role, shown anew each
// time; the focus stays in the box where the Enter was typed.
void KeyboardPathsTest::outcomesReachAScreenReaderWithoutMovingTheFocus() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    QWidget* notice = Child<QWidget>(*program_->Form4, "ResultNotice");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QVERIFY(notice->focusPolicy() == Qt::NoFocus);

    EnterEach({"1", "12", "888.49"});
    QCOMPARE(QApplication::focusWidget(), Edit(3));
    QVERIFY(notice->isVisible());
    QVERIFY(accessible->text(QAccessible::Name)
                .startsWith(QStringLiteral("Afbetalingsbeløb 10000,02, ÅOP, ")));

    Edit(5)->setFocus();
    QTest::keyClicks(Edit(5), QStringLiteral("12"));
    QTest::keyClick(Edit(5), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Edit(5));
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral(
                 "Ydelse nummer 12, Ydelser i alt 10661,88, Rentetillæg i alt 661,86, Saldo 0,00"));
}

// F6 moves the keyboard from the box into the table view, whose arrow keys
// move its caret from line to line, and F6 again back to the box; Ctrl+T
// tells how long the table is and how to reach it.
void KeyboardPathsTest::f6TakesTheKeyboardIntoTheTableAndBack() {
    ShowLongTable();
    QWidget* notice = Child<QWidget>(*program_->Form4, "ResultNotice");
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name),
             QStringLiteral(
                 "Tabellen over forløbet vises, 144 linjer. F6 går til tabellen og tilbage."));
    Edit(3)->setFocus();
    const int exits = program_->calc.ExitCount;
    const QString table = TableView()->toPlainText();
    QTest::keyClick(Edit(3), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), TableView());
    // Reading the table is no exit from the box.
    QCOMPARE(program_->calc.ExitCount, exits);
    QCOMPARE(TableView()->toPlainText(), table);

    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(TableView())->textInterface();
    QVERIFY(text);
    // Down to the first line with an amount.
    for (int press = 0; press < 10 && !TableView()->textCursor().block().text().contains(u'.');
         ++press)
        QTest::keyClick(TableView(), Qt::Key_Down);
    const QString shown = TableView()->textCursor().block().text();
    QVERIFY(shown.contains(u'.'));
    int start = 0, end = 0;
    const QString line =
        text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line.chopped(line.endsWith(u'\n') ? 1 : 0), QString(shown).replace(u'.', u','));

    QTest::keyClick(TableView(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), Edit(3));
    QCOMPARE(program_->calc.ExitCount, exits);

    // Leaving the table for another control is the box's exit.
    QTest::keyClick(Edit(3), Qt::Key_F6);
    Edit(1)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(program_->calc.ExitCount, exits + 1);
}

// A target the user checks is told; one the calculation checks is not.
void KeyboardPathsTest::theUsersChangeOfTargetIsTold() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    QWidget* notice = Child<QWidget>(*program_->Form4, "ResultNotice");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(!notice->isVisible());
    auto* principal = Child<QRadioButton>(*program_->Form4, "RadioButton4");
    principal->setFocus();
    QTest::keyClick(principal, Qt::Key_Down);
    QVERIFY(Child<QRadioButton>(*program_->Form4, "RadioButton1")->isChecked());
    QVERIFY(notice->isVisible());
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("Beregner nu Rentefod per termin"));

    notice->hide();
    Child<QAction>(program_->Form1, "N12ydelserprr2")->trigger();
    QVERIFY(principal->isChecked());
    QVERIFY(!notice->isVisible());
}

// Tab reports the box's focus first and then selects its text, as Qt's line
// edit does by itself; the box it leaves drops its selection after that too.
void KeyboardPathsTest::tabSelectsABoxsTextAfterItsFocusReport() {
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "12", "888.49"});
    QCOMPARE(QApplication::focusWidget(), Edit(3));
    Edit(3)->selectAll();
    QTest::keyClick(Edit(3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit(4));
    QVERIFY(!Edit(4)->hasSelectedText());
    QVERIFY(Edit(3)->hasSelectedText());
    QTRY_VERIFY(Edit(4)->hasSelectedText());
    QCOMPARE(Edit(4)->selectedText(), Edit(4)->text());
    QVERIFY(!Edit(3)->hasSelectedText());
}

QTEST_MAIN(KeyboardPathsTest)
#include "keyboard_paths_test.moc"
