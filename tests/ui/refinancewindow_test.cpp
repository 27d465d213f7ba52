// "Omlægning" driven as a user drives it: opened with Ctrl+M before any
// instalment loan, filled in with keys alone, copied and drawn; problems go to
// a recorder.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "ui/course_chart_view.h"
#include "ui/program.h"
#include "ui/report_view.h"
#include "ui/result_notice.h"

class RefinanceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theMenuItemComesAfterTheLoanOffer();
    void theWorkedOmlaegningByKeysAlone();
    void buyingTheBondsBackCutsTheDebt();
    void refusalShowsItsLineOverTheLastOmlaegning_data();
    void refusalShowsItsLineOverTheLastOmlaegning();
    void theNewLoansKindFillsOnlyItsOwnBoxes();
    void tabReachesEveryControlAndComesRound();
    void f6GoesToTheTableAndBack();
    void aScreenReaderHearsTheResultWithCommas();
    void tabReportsTheFocusBeforeTheSelection();
    void aLabelAndItsValueAreSeenTogether();
    void copyGivesInputsFiguresAndTheYears();
    void chartDrawsBothLoansYearByYear();

private:
    // The window opened with Ctrl+M from the main window; `steps` run in it.
    // True when the steps closed it.
    bool WithWindow(const std::function<void()>& steps);
    // The worked omlægning typed into every box in turn, Tab after each.
    void TypeTheWorkedOmlaegning();
    // `text` typed over what `box` shows, and Enter.
    void Enter(const char* box, const char* text);

    QWidget& Window() { return *program_->Omlaegning; }
    QLineEdit* Box(const char* name) { return Window().findChild<QLineEdit*>(name); }
    QString Problem() { return Window().findChild<QLabel*>("Problem")->text(); }
    QString View(const char* name) {
        return Window().findChild<QPlainTextEdit*>(name)->toPlainText();
    }

    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

// The value of the key figure whose label starts with `label`, as shown.
QString FigureValue(const QString& figures, const QString& label) {
    const QRegularExpression line("^" + QRegularExpression::escape(label) + "[^:]*: +(.+)$",
                                  QRegularExpression::MultilineOption);
    return line.match(figures).captured(1);
}

// The year table's line of `year`, its columns split at the blanks.
QStringList YearLine(const QString& table, int year) {
    for (const QString& line : table.split(u'\n'))
        if (line.trimmed().startsWith(QString::number(year) + " "))
            return line.split(u' ', Qt::SkipEmptyParts);
    return {};
}

}  // namespace

void RefinanceWindowTest::init() {
    program_ = std::make_unique<Program>(problems_);
    program_->Form1.show();
    program_->Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
}

void RefinanceWindowTest::cleanup() {
    program_.reset();
    problems_.shown.clear();
}

bool RefinanceWindowTest::WithWindow(const std::function<void()>& steps) {
    const bool closed = WithModal(
        [this] {
            QWidget* from = Focus() ? Focus() : &program_->Form1;
            QTest::keyClick(from, Qt::Key_M, Qt::ControlModifier);
        },
        [&](QWidget* modal) {
            QCOMPARE(modal, &Window());
            QCOMPARE(modal->windowTitle(), QString::fromUtf8("Omlægning"));
            steps();
        });
    if (!WaitUntilActive(&program_->Form1)) return false;
    return closed;
}

void RefinanceWindowTest::TypeTheWorkedOmlaegning() {
    QCOMPARE(Focus(), Box("Omlægningsdato"));
    // A check box's entry says whether it is to be ticked; a radio button,
    // the choice already made, is passed, and so is a control whose entry is
    // empty.
    const char* const typed[] = {
        // The old loan.
        "01.01.2027", "1 500 000", "5", "4", "no", "01.10.2049", "0,6", "0", "0,6", "1 600 000",
        // Redeemed at kurs 100 (the kurs of the bonds is off), without gebyr.
        nullptr, "0",
        // The new loan, a realkreditlån.
        nullptr, "1000", "3", "30", "4", "no", "98,2", "0,15", "7 000", "yes", "1 825", "1,45",
        "0,6", "0,6", "0",
        // No ekstraordinære afdrag: the date, the amount, the kurs, the mode, "Tilføj", the list.
        "", "", "", nullptr, "", "",
        // The tax.
        "25,69", "1"};
    for (const char* text : typed) {
        if (text && !*text) {
            QVERIFY(Focus()->objectName().contains("Extra"));
        } else if (auto* check = qobject_cast<QCheckBox*>(Focus())) {
            QVERIFY(text);
            if (check->isChecked() != (QString(text) == "yes"))
                QTest::keyClick(check, Qt::Key_Space);
        } else if (qobject_cast<QRadioButton*>(Focus())) {
            QVERIFY2(!text, qPrintable(Focus()->objectName()));
        } else {
            QVERIFY2(text && qobject_cast<QLineEdit*>(Focus()), qPrintable(Focus()->objectName()));
            QTest::keyClicks(Focus(), QString::fromUtf8(text));  // over the selected text
            QTest::keyClick(Focus(), Qt::Key_Return);
        }
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCoreApplication::processEvents();  // as between a user's keys: the box is selected
    }
}

void RefinanceWindowTest::Enter(const char* box, const char* text) {
    QLineEdit* edit = Box(box);
    QVERIFY2(edit, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

void RefinanceWindowTest::theMenuItemComesAfterTheLoanOffer() {
    auto* menu = program_->Form1.findChild<QMenu*>("Afbetaling1");
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.last()->objectName(), QString("Omlaegning1"));
    QCOMPARE(items.last()->text(), QString::fromUtf8("O&mlægning…"));
    QCOMPARE(items.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QCOMPARE(items[items.size() - 2]->objectName(), QString("Laanetilbud1"));
}

// Before any frequency choice, as "Lånetilbud" opens.
void RefinanceWindowTest::theWorkedOmlaegningByKeysAlone() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        QCOMPARE(Problem(), QString());
        QCOMPARE(Box("Restgæld")->text(), QString("1500000"));  // blanks are not typed
        const QString figures = View("KeyFigures");
        const struct {
            const char* label;
            const char* value;
        } expected[] = {
            {"Restgæld før omlægning", "1500000.00 kr."},
            {"Ny hovedstol", "1539000.00 kr."},
            {"Ændring af restgæld", "39000.00 kr."},
            {"Kursværdi af nyt lån", "1511298.00 kr."},
            {"Tinglysning", "1825.00 kr."},
            {"Provenu", "1500206.00 kr."},
            {"Til udbetaling", "206.00 kr."},
            {"Gevinst efter 1 år (2027)", "-23669.97 kr."},
            {"Gevinst efter 5 år (2031)", "53851.32 kr."},
            {"Gevinst efter 10 år (2036)", "128674.75 kr."},
            {"Gevinst ved det gamle låns udløb (2049)", "145771.73 kr."},
        };
        for (const auto& figure : expected)
            QCOMPARE(FigureValue(figures, QString::fromUtf8(figure.label)),
                     QString::fromUtf8(figure.value));
        QVERIFY(figures.contains(QString::fromUtf8("Omlægningen er tjent hjem i 2029.")));
        // 2027, three terms of each loan: ydelse, rente + bidrag, skatteværdi, efter skat,
        // afdrag and restgæld, old then new, then the gain.
        const QStringList year = YearLine(View("YearTable"), 2027);
        QCOMPARE(year.mid(1, 4), QStringList({"89783.02", "62622.91", "20087.83", "69695.19"}));
        QCOMPARE(year[6], QString("1472839.89"));
        QCOMPARE(year.mid(7, 4), QStringList({"65375.82", "41337.73", "13926.68", "51449.14"}));
        QCOMPARE(year[12], QString("1514961.91"));
        QCOMPARE(year[13], QString("-23669.97"));
        QVERIFY(View("YearTable").split(u'\n').last().trimmed().startsWith("I alt"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

// Konvertering op: the bonds bought back at 90 pay off the old debt with a
// tax-free kursgevinst, and the new hovedstol covers the lower amount.
void RefinanceWindowTest::buyingTheBondsBackCutsTheDebt() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        auto* atPar = Window().findChild<QRadioButton*>("AtPar");
        auto* buyBack = Window().findChild<QRadioButton*>("BuyBack");
        QLineEdit* kurs = Box("Kurs ved opkøb");
        QVERIFY(!kurs->isEnabled());
        atPar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(atPar, Qt::Key_Down);
        QVERIFY(buyBack->isChecked());
        QVERIFY(kurs->isEnabled());
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(Focus(), kurs);
        QTest::keyClicks(kurs, "90");
        QTest::keyClick(kurs, Qt::Key_Return);
        QCOMPARE(Problem(), QString());
        const QString figures = View("KeyFigures");
        QCOMPARE(FigureValue(figures, "Indfrielsesbeløb (kurs 90)"), QString("1350000.00 kr."));
        QCOMPARE(FigureValue(figures, "Kurtage ved opkøb"), QString("2025.00 kr."));
        QCOMPARE(FigureValue(figures, "Kursgevinst ved opkøb"), QString("150000.00 kr."));
        const double principal =
            FigureValue(figures, "Ny hovedstol").section(u' ', 0, 0).toDouble();
        QVERIFY2(principal < 1'400'000, qPrintable(FigureValue(figures, "Ny hovedstol")));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

void RefinanceWindowTest::refusalShowsItsLineOverTheLastOmlaegning_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");   // put in with Ctrl+V, where typing cannot
    QTest::addColumn<QString>("problem");  // the start of its line; empty where taken
    QTest::newRow("not a term date") << "Omlægningsdato"
                                     << "15.02.2027"
                                     << "Omlægningsdatoen skal være en af det gamle låns";
    QTest::newRow("no such date") << "Sidste terminsdato"
                                  << "31.02.2049"
                                  << "Sidste terminsdato: 31.02.2049 findes ikke.";
    QTest::newRow("rounding step")
        << "Afrunding af hovedstol"
        << "50"
        << "Den nye hovedstol kan rundes op til hele 1, 100 eller 1000 kr.";
    QTest::newRow("negative rate")
        << "Det gamle låns kuponrente"
        << "-5"
        << "Det gamle låns kuponrente: skriv et tal uden fortegn med højst 6 decimaler.";
    QTest::newRow("empty box") << "Restgæld"
                               << ""
                               << "Restgæld skal udfyldes.";
    QTest::newRow("no hovedstol covers it") << "Restgæld"
                                            << "999 999 999"
                                            << "Det nye lån skulle have en hovedstol over";
    QTest::newRow("pasted as an offer prints it") << "Restgæld"
                                                  << "1.500.000,00 kr."
                                                  << "";
}

void RefinanceWindowTest::refusalShowsItsLineOverTheLastOmlaegning() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, problem);
    QVERIFY(WithWindow([&] {
        QVERIFY(!program_->Omlaegning->ShowsRefusal());
        const QString before = View("KeyFigures");
        QLineEdit* edit = Box(box.toUtf8().constData());
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), pasted);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Focus(), edit);
        const bool refused = program_->Omlaegning->ShowsRefusal();
        if (QTest::currentDataTag() == QByteArray("pasted as an offer prints it")) {
            QVERIFY(!refused);
            QCOMPARE(FigureValue(View("KeyFigures"), "Restgæld før"), QString("1500000.00 kr."));
        } else {
            QVERIFY2(refused, qPrintable(Problem()));
            QVERIFY2(Problem().startsWith(problem), qPrintable(Problem()));
            // The last omlægning stays, greyed, for the inputs before the refused one.
            QCOMPARE(View("KeyFigures"), before);
            for (const char* view : {"KeyFigures", "YearTable"})
                QVERIFY(Window().findChild<ReportView*>(view)->Outdated());
            QVERIFY(Window().findChild<QPushButton*>("CopyButton")->isEnabled());
            // A box refused for its own value is selected for typing over.
            if (QTest::currentDataTag() != QByteArray("no hovedstol covers it"))
                QCOMPARE(edit->selectedText(), pasted);
        }
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// The old loan and the tax stay as typed; the new loan takes the kind's defaults.
void RefinanceWindowTest::theNewLoansKindFillsOnlyItsOwnBoxes() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        QTest::keyClick(Focus(), Qt::Key_B, Qt::AltModifier);  // clicks it a moment later
        QTRY_VERIFY(Window().findChild<QRadioButton*>("Bank")->isChecked());
        QTRY_COMPARE(Box("Løbetid")->text(), QString("10"));
        QCOMPARE(Box("Restgæld")->text(), QString("1500000"));
        QCOMPARE(Box("Skatteprocent")->text(), QString("25.69"));
        QCOMPARE(Box("Kurs")->text(), QString("100"));
        QCOMPARE(Box("Løbetid")->text(), QString("10"));
        // A banklån's rate is a plain rente; it has no tinglysning.
        QCOMPARE(Window().findChild<QLineEdit*>("Kuponrente")->accessibleName(), QString("Rente"));
        QVERIFY(!Box("Tinglysning, fast afgift")->isEnabled());
        QCOMPARE(Problem(), QString());
        QVERIFY(View("KeyFigures").contains("Ny hovedstol"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

void RefinanceWindowTest::tabReachesEveryControlAndComesRound() {
    QVERIFY(WithWindow([&] {
        QStringList forward;
        QWidget* start = Focus();
        do {
            QTest::keyClick(Focus(), Qt::Key_Tab);
            forward << Focus()->objectName();
        } while (Focus() != start && forward.size() < 50);
        const QStringList expected{"Restgæld",
                                   "Det gamle låns kuponrente",
                                   "Det gamle låns terminer pr. år",
                                   "Det gamle lån betales pr. måned",
                                   "Sidste terminsdato",
                                   "Det gamle låns bidragssats",
                                   "Det gamle låns år uden afdrag",
                                   "Det gamle låns bidragssats uden afdrag",
                                   "Tinglyst hovedstol",
                                   "AtPar",  // the way chosen; the kurs of the bonds is off with it
                                   "Indfrielsesgebyr",
                                   "Realkredit",  // the kind chosen
                                   "Afrunding af hovedstol",
                                   "Kuponrente",
                                   "Løbetid",
                                   "Terminer pr. år",
                                   "Betaling pr. måned",
                                   "Kurs",
                                   "Kurtage",
                                   "Gebyrer",
                                   "Tinglysning",
                                   "Tinglysning, fast afgift",
                                   "Tinglysning, procent",
                                   "Bidragssats",
                                   "Bidragssats uden afdrag",
                                   "År uden afdrag",
                                   "ExtraDate",
                                   "ExtraAmount",
                                   "ExtraKurs",
                                   "ShorterTerm",  // the mode chosen
                                   "AddExtra",
                                   "ExtraList",  // "Fjern" is off while the list is empty
                                   "Skatteprocent",
                                   "Antal låntagere",
                                   "KeyFigures",
                                   "YearTable",
                                   "CopyButton",
                                   "PrintButton",
                                   "ChartButton",
                                   "CloseButton",
                                   "Omlægningsdato"};
        QCOMPARE(forward, expected);
        QStringList backward;
        do {
            QTest::keyClick(Focus(), Qt::Key_Backtab);
            backward.prepend(Focus()->objectName());
        } while (Focus() != start && backward.size() < 50);
        QCOMPARE(backward.mid(1) << "Omlægningsdato", expected);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// F6 from any box into the table, where the arrow keys read line by line,
// and F6 again back to the box; reading is no exit from the box.
void RefinanceWindowTest::f6GoesToTheTableAndBack() {
    QVERIFY(WithWindow([&] {
        QLineEdit* kurs = Box("Kurs");
        kurs->setFocus();
        QTest::keyClick(kurs, Qt::Key_F6);
        auto* table = Window().findChild<QPlainTextEdit*>("YearTable");
        QCOMPARE(Focus(), table);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_F6);
        QCOMPARE(Focus(), kurs);
        QCOMPARE(Problem(), QString());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

void RefinanceWindowTest::aScreenReaderHearsTheResultWithCommas() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        auto* notice = Window().findChild<ResultNotice*>();
        QVERIFY(notice);
        const QString told = notice->accessibleName();
        QVERIFY2(told.contains(QString::fromUtf8("Til udbetaling 206,00 kr.")), qPrintable(told));
        QVERIFY2(told.contains(QString::fromUtf8("Omlægningen er tjent hjem i 2029")),
                 qPrintable(told));
        QVERIFY(!told.contains(QRegularExpression("\\d\\.\\d")));

        auto textOf = [](QWidget* widget) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible ? accessible->textInterface() : nullptr;
        };
        auto* table = Window().findChild<QPlainTextEdit*>("YearTable");
        QAccessibleTextInterface* lines = textOf(table);
        QVERIFY(lines);
        table->setTextCursor(QTextCursor(table->document()->findBlockByNumber(2)));
        int start = 0, end = 0;
        const QString line =
            lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QVERIFY2(line.startsWith(QString::fromUtf8("År 2027, Gl. ydelse før skat 89783,02, ")),
                 qPrintable(line));
        QVERIFY2(line.trimmed().endsWith(QString::fromUtf8("Gevinst 31. december minus 23669,97")),
                 qPrintable(line));

        // A refusal is heard as it is shown.
        Enter("Kurs", "130");
        QCOMPARE(notice->accessibleName(), SpokenForm(Problem()));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// Orca skips the name of a box whose selection changes before its focus is
// reported, which Qt does once the focus has changed: Tab selects the box it
// enters, and deselects the box it leaves, only after that.
void RefinanceWindowTest::tabReportsTheFocusBeforeTheSelection() {
    QVERIFY(WithWindow([&] {
        QLineEdit* from = Box("Restgæld");
        QLineEdit* to = Box("Det gamle låns kuponrente");
        from->setFocus(Qt::OtherFocusReason);
        from->selectAll();
        to->deselect();
        bool fromSelected = false;
        bool toSelected = true;
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
                if (now != to) return;
                fromSelected = from->hasSelectedText();
                toSelected = to->hasSelectedText();
            });
        QTest::keyClick(from, Qt::Key_Tab);
        disconnect(watch);
        QCOMPARE(Focus(), to);
        QVERIFY(fromSelected);
        QVERIFY(!toSelected);
        QTRY_COMPARE(to->selectedText(), to->text());
        QTRY_VERIFY(!from->hasSelectedText());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// On any screen the window fits, each key figure's label and value are in
// view together once the key figures are reached.
void RefinanceWindowTest::aLabelAndItsValueAreSeenTogether() {
    QVERIFY(WithWindow([&] {
        auto* figures = Window().findChild<QPlainTextEdit*>("KeyFigures");
        auto* scroll = Window().findChild<QScrollArea*>("Scroll");
        QCoreApplication::processEvents();  // the window's layout settles
        figures->setFocus(Qt::TabFocusReason);
        const QFontMetrics metrics(figures->font());
        int widest = 0;
        for (const QString& line : figures->toPlainText().split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(figures->viewport()->width() >= widest,
                 qPrintable(QString("%1 < %2").arg(figures->viewport()->width()).arg(widest)));
        // The view is higher than a small screen and scrolls with the window;
        // across, a whole line is in view.
        const auto across = [&] {
            const int left = figures->viewport()->mapTo(scroll->viewport(), QPoint(0, 0)).x();
            return left >= 0 && left + widest <= scroll->viewport()->width();
        };
        QTRY_VERIFY2(
            across(),
            qPrintable(QString("from %1, %2 wide, in %3")
                           .arg(figures->viewport()->mapTo(scroll->viewport(), QPoint()).x())
                           .arg(widest)
                           .arg(scroll->viewport()->width())));
        // Higher than a small screen, the view keeps the caret's line in view.
        QTest::keyClick(figures, Qt::Key_End, Qt::ControlModifier);
        const QRect caret(
            figures->viewport()->mapTo(scroll->viewport(), figures->cursorRect().topLeft()),
            figures->cursorRect().size());
        QVERIFY2(scroll->viewport()->rect().contains(caret),
                 qPrintable(QString("caret at %1 of %2")
                                .arg(caret.bottom())
                                .arg(scroll->viewport()->height())));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

void RefinanceWindowTest::copyGivesInputsFiguresAndTheYears() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        QApplication::clipboard()->clear();
        QTest::keyClick(Focus(), Qt::Key_K, Qt::AltModifier);  // clicks it a moment later
        QTRY_VERIFY(QApplication::clipboard()->mimeData() &&
                    QApplication::clipboard()->mimeData()->hasHtml());
        const QString text = QApplication::clipboard()->text();
        // Under the heading line of the printouts, empty here.
        QCOMPARE(text.section(u'\n', 1, 1), QString::fromUtf8(" Omlægning"));
        QVERIFY(text.contains(QRegularExpression("Omlægningsdato: +01\\.01\\.2027")));
        QVERIFY(text.contains(QRegularExpression("Nyt lån, kurs: +98\\.2")));
        QVERIFY(text.contains(QRegularExpression("Til udbetaling: +206\\.00 kr\\.")));
        QVERIFY(text.contains(QString::fromUtf8(" Det gamle lån pr. år")));
        QVERIFY(text.contains(QString::fromUtf8(" Det nye lån pr. år")));
        // The years as cells of a table in the HTML a spreadsheet takes.
        const QString html = QApplication::clipboard()->mimeData()->html();
        QVERIFY(html.contains("<table"));
        QVERIFY(html.contains("1472839.89"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

void RefinanceWindowTest::chartDrawsBothLoansYearByYear() {
    QVERIFY(WithWindow([&] {
        TypeTheWorkedOmlaegning();
        auto* button = Window().findChild<QPushButton*>("ChartButton");
        const bool closed = WithModal([&] { button->click(); },
                                      [&](QWidget* chart) {
                                          auto* view = chart->findChild<CourseChartView*>();
                                          QVERIFY(view);
                                          QCOMPARE(Focus(), view);
                                          // 2027 to 2057, the new loan's last year.
                                          QCOMPARE(view->Series().Count(), 31);
                                          QTest::keyClick(Focus(), Qt::Key_Escape);
                                      });
        QVERIFY(closed);
        QVERIFY(WaitUntilActive(&Window()));
        QTest::keyClick(&Window(), Qt::Key_Escape);
    }));
}

QTEST_MAIN(RefinanceWindowTest)
#include "refinancewindow_test.moc"
