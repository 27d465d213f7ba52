// What a screen reader reads: every control of the instalment form and of the
// three small windows has an accessible name, from its caption or its hint.
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/program_start.h"
#include "ui/program.h"

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Containers and the parts of a scroll area are no controls of their own, and
// a label without text (the last payment's line when it is like the others)
// has nothing to read.
bool IsControl(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) return false;
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && label->pixmap().isNull() && label->text().isEmpty())
        return false;
    switch (accessible->role()) {
    case QAccessible::Client:
    case QAccessible::Border:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::ScrollBar: return false;
    default: return true;
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesOfTheFormsControls_data();
    void namesOfTheFormsControls();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void numberBoxesTellTheirWholeFigureWithADecimalComma();
    void framesAroundTheBoxesAreNoWindows();

private:
    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

// The form after a computed principal: every label that a calculation fills
// shows its text.
void AccessibilityTest::init() {
    program_ = std::make_unique<Program>(problems_);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "12", "888.49"});
    QVERIFY(program_->Form4->findChild<QLabel*>("Label7")->isVisible());
    QVERIFY(problems_.shown.empty());
}

void AccessibilityTest::cleanup() { program_.reset(); }

void AccessibilityTest::namesOfTheFormsControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const char* const captions[] = {"Rentefod pr. termin", "Antal ydelser", "Ydelsens størrelse",
                                    "Afbetalingsbeløb"};
    for (int k = 1; k <= 4; ++k) {
        const QString caption = QString::fromUtf8(captions[k - 1]);
        QTest::addRow("Edit%d", k) << QStringLiteral("Edit%1").arg(k) << caption;
        QTest::addRow("RadioButton%d", k)
            << QStringLiteral("RadioButton%1").arg(k) << "Beregn " + caption;
    }
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Udskriv";
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Navn eller overskrift til udskrifter";
    QTest::newRow("SpeedButton5") << "SpeedButton5"
                                  << "Kopi til Klippebordet";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "OK";
    QTest::newRow("SpeedButton3") << "SpeedButton3" << QString::fromUtf8("Tabel over forløbet");
    QTest::newRow("SpeedButton4") << "SpeedButton4"
                                  << "Rens";
    QTest::newRow("Memo1") << "Memo1" << QString::fromUtf8("Tabel over forløbet");
    QTest::newRow("Edit5") << "Edit5"
                           << "Vis ydelse nr";
}

void AccessibilityTest::namesOfTheFormsControls() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto* widget = program_->Form4->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(AccessibleName(widget), name);
}

void AccessibilityTest::everyControlHasAName_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("instalment form") << "TForm4";
    QTest::newRow("heading dialog") << "TOverskrif";
    QTest::newRow("guide window") << "TForm5";
    QTest::newRow("about box") << "TAboutBox";
    QTest::newRow("costs window") << "TOmkostninger";
}

// Labels and buttons are named by their text, the rest by a name of their own.
void AccessibilityTest::everyControlHasAName() {
    QFETCH(QString, window);
    QWidget* const windows[] = {program_->Form4.get(), program_->Overskrif.get(),
                                program_->Form5.get(), program_->AboutBox.get(),
                                program_->Omkostninger.get()};
    QWidget* top = *std::find_if(std::begin(windows), std::end(windows),
                                 [&](QWidget* w) { return w->objectName() == window; });
    QStringList unnamed;
    int controls = 0;
    QList<QWidget*> widgets{top};
    widgets += top->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top) && widget != top) continue;
        if (!IsControl(widget)) continue;
        ++controls;
        if (AccessibleName(widget).trimmed().isEmpty()) unnamed << widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
    QVERIFY(controls >= 3);
}

// A screen reader reads a box's figure with a decimal comma, as long as the
// shown text, in one run of attributes that covers all of it (Qt's own line
// edit reports an empty run, of which Orca reads all but the last character).
void AccessibilityTest::numberBoxesTellTheirWholeFigureWithADecimalComma() {
    auto* principal = program_->Form4->findChild<QLineEdit*>("Edit4");
    QCOMPARE(principal->text(), QStringLiteral("10000.02"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(principal);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("10000,02"));
    QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8("Afbetalingsbeløb"));
    QVERIFY(accessible->state().editable);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 8);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("10000,02"));
    for (int offset : {0, 3, 7}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 8);
    }
    principal->setFocus();
    principal->setCursorPosition(5);
    QCOMPARE(text->cursorPosition(), 5);
    principal->selectAll();
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 8));

    // A term range keeps its points.
    auto* count = program_->Form4->findChild<QLineEdit*>("Edit2");
    count->setText(QStringLiteral("3..12"));
    QCOMPARE(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Value),
             QStringLiteral("3..12"));
}

// Orca takes an unnamed frame for the window, and then finds nothing in it.
void AccessibilityTest::framesAroundTheBoxesAreNoWindows() {
    int frames = 0;
    for (QFrame* frame : program_->Form4->findChildren<QFrame*>()) {
        if (frame->metaObject() != &QFrame::staticMetaObject) continue;
        ++frames;
        QCOMPARE(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Grouping);
    }
    QVERIFY(frames >= 3);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
