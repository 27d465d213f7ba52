// Qt's own texts in Danish whatever the locale: the message box, the print
// dialog and the edit boxes' context menus; the program's own captions and its
// numbers stay as they are. Run under LANG=C and under da_DK.UTF-8.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <clocale>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/support/required_locale.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/danish_qt_texts.h"
#include "ui/messagebox_problems.h"
#include "ui/program.h"

namespace {

// Every caption of the program's windows, named by the control that shows it.
QStringList Captions(ProblemSink& problems) {
    // The program lives only for this call, so its captions are made under whatever translators
    // are installed at that moment, and the windows are gone before the caller changes them.
    Program program(problems);
    program.BuildWindows();
    QStringList captions;
    auto add = [&](const QObject* owner, const QString& what, const QString& text) {
        // Empty texts are left out; the others read as object name, kind and text, as in
        // "SpeedButton4 hint: Rens".
        if (!text.isEmpty()) captions << owner->objectName() + " " + what + ": " + text;
    };
    const QWidget* const windows[] = {&program.Form1, program.AboutBox.get(), program.Form4.get(),
                                      program.Form5.get(), program.Overskrif.get()};
    for (const QWidget* window : windows) {
        // findChildren gives descendants only, so the window itself is put in first; its title
        // would be missed otherwise.
        QList<const QWidget*> widgets{window};
        for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
        for (const QWidget* widget : widgets) {
            if (widget->isWindow()) add(widget, "title", widget->windowTitle());
            add(widget, "hint", widget->toolTip());
            add(widget, "name", widget->accessibleName());
            if (auto* label = qobject_cast<const QLabel*>(widget))
                add(label, "text", label->text());
            if (auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(button, "text", button->text());
        }
        // Actions are not widgets, so the loop above does not reach them.
        for (const QAction* action : window->findChildren<QAction*>())
            add(action, "text", action->text());
    }
    return captions;
}

// The search goes through all levels, so buttons nested in a button box are found too. Texts keep
// their "&", which the callers compare as well.
QStringList ButtonTexts(const QWidget* window) {
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingTranslationsLeaveQtEnglishSilently();
    void programCaptionsAreUnchanged();
    void problemBoxAndContextMenuAreDanish();
    void printDialogIsDanish();
    void numbersKeepThePoint();

private:
    void StartProgram(ProblemSink& problems);
    // Usable only between StartProgram and cleanup, since program_ is null outside them. Edit(3)
    // looks up the box named "Edit3".
    QLineEdit* Edit(int k) {
        return program_->Form4->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
    }

    // One test object serves every test and nothing here empties this sink, so numbersKeepThePoint
    // also sees problems recorded by earlier tests.
    RecordingProblems problems_;
    MessageBoxProblems boxes_;
    // Declared after the two sinks and so destroyed before them: the program takes its sink by
    // reference.
    std::unique_ptr<Program> program_;
};

void TranslationTest::initTestCase() {
    // Qt takes the C library's locale from the environment on Linux, not on
    // Windows; the program must keep its points under it either way.
    std::setlocale(LC_ALL, "");
    // An empty string means the locale will do; otherwise the text becomes the failure message,
    // and Qt Test runs none of the tests.
    const std::string problem = RequiredLocaleProblem();
    QVERIFY2(problem.empty(), problem.c_str());
}

// Runs before each test, so every test starts with the Danish texts installed. A failure here
// keeps that test from running.
void TranslationTest::init() { QVERIFY(InstallDanishQtTexts(*qApp)); }

void TranslationTest::cleanup() {
    // The windows go first, because removing a translator makes Qt send language change events to
    // those still open.
    program_.reset();
    // The list is a copy, so deleting its translators in the loop does not disturb it. A second
    // call finds nothing to do, which matters because two tests call cleanup themselves and Qt
    // Test calls it again afterwards.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TranslationTest::StartProgram(ProblemSink& problems) {
    program_ = std::make_unique<Program>(problems);
    boxes_.SetOwner(program_->Form1);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
}

void TranslationTest::missingTranslationsLeaveQtEnglishSilently() {
    // init has already installed the Danish texts; they must go, or the checks below would see
    // them.
    cleanup();
    QTemporaryDir empty;
    // The pattern matches any warning that has text, so from here on a single one fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // The directory holds no translation files: the call must report failure and leave no
    // translator behind on the application.
    QVERIFY(!InstallDanishQtTexts(*qApp, empty.path()));
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}

// Built with and without Qt's Danish texts, every window shows the same
// captions, hints and names.
void TranslationTest::programCaptionsAreUnchanged() {
    const QStringList danish = Captions(problems_);
    // The first list was read with the translators from init; they are removed here so that the
    // second is read without them.
    cleanup();
    const QStringList english = Captions(problems_);
    QCOMPARE(danish, english);
    // Two equal lists could both lack a caption, so some known ones are looked up by their full
    // entry.
    for (const QString& caption :
         {QStringLiteral("Udskriv1 text: Udskriv"), QStringLiteral("Afslut1 text: &Afslut"),
          QStringLiteral("Label3 text: Rentefod pr. termin"),
          QStringLiteral("SpeedButton4 hint: Rens"), QStringLiteral("BitBtn2 text: &Fortryd"),
          QStringLiteral("OKBtn text: &Ok"), QStringLiteral("OKButton text: &OK"),
          QStringLiteral("TAboutBox title: Om programmet"),
          QStringLiteral("TOverskrif title:    Overskrift")})
        QVERIFY2(danish.contains(caption), qPrintable(caption));
}

// Qt's Danish word for the box's button is "OK" too.
void TranslationTest::problemBoxAndContextMenuAreDanish() {
    // The sink that shows message boxes is used here, so that a refusal opens a real box instead
    // of being recorded.
    StartProgram(boxes_);
    QStringList buttons;
    const bool closed =
        WithModal([&] { program_->Form4->findChild<QPushButton*>("BitBtn1")->click(); },
                  [&](QWidget* modal) {
                      // The blank at the end belongs to the title and is compared too.
                      QCOMPARE(modal->windowTitle(), QStringLiteral("Ups "));
                      buttons = ButtonTexts(modal);
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                  });
    QVERIFY(closed);
    QCOMPARE(buttons, QStringList{"OK"});

    // Qt hands the menu over to the caller, who must delete it.
    const std::unique_ptr<QMenu> menu(Edit(1)->createStandardContextMenu());
    QStringList items;
    // An action's text may carry its shortcut after a tab: "&Kopiér\tCtrl+C" is cut to "&Kopiér".
    for (const QAction* action : menu->actions())
        items << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(items.contains(QString::fromUtf8("&Kopiér")) && items.contains("&Sæt ind"),
             qPrintable(items.join('|')));
}

void TranslationTest::printDialogIsDanish() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, in the language of Windows");
#endif
    StartProgram(problems_);
    QString title;
    QStringList buttons;
    // The texts are copied out while the dialog is up. If none opens, title and buttons stay empty
    // and the checks below fail, so the result of WithModal is not tested.
    WithModal([&] { QTest::keyClick(Edit(1), Qt::Key_P, Qt::ControlModifier); },
              [&](QWidget* modal) {
                  title = modal->windowTitle();
                  buttons = ButtonTexts(modal);
              });
    QCOMPARE(title, QStringLiteral("Udskriv"));
    for (const char* text : {"&Udskriv", "Annuller", "&Egenskaber"})
        QVERIFY2(buttons.contains(QString::fromUtf8(text)), qPrintable(buttons.join('|')));
}

void TranslationTest::numbersKeepThePoint() {
    StartProgram(problems_);
    EnterEach({"1", "12", "888,49"});
    // The amount was typed with a comma and must come back with a point.
    QCOMPARE(Edit(3)->text(), QStringLiteral("888.49"));
    // Twelve payments of 888.49 at 1 % each period are worth 888.49 × (1 − 1.01^−12) / 0.01 =
    // 10000.02.
    QCOMPARE(Edit(4)->text(), QStringLiteral("10000.02"));
    // 1 % twelve times a year compounds to 1.01^12 − 1 = 0.126825, shown as 12.68 %.
    QVERIFY(program_->Form4->findChild<QLabel*>("Label7")->text().contains("12.68 %"));
    QVERIFY(problems_.shown.empty());
}

// Creates the application object that qApp refers to throughout. The moc include after it is
// needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
