// "Lånetilbud" driven as a user drives it: opened with Ctrl+L before any
// instalment loan, filled in with keys alone, copied; problems go to a recorder.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>
#include <memory>

#include "engine/offer/offer_texts.h"
#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "ui/course_chart_view.h"
#include "ui/program.h"
#include "ui/report_view.h"

// Works the loan offer window by simulated keys and a few clicks and compares what it shows with
// worked figures. Each test hands its steps to WithWindow, which opens the window modally with
// Ctrl+L, runs them inside and returns true only if they closed it, so the steps end with Escape.
// Results are read back as text from the key figures and the two tables, or from the offer the
// window holds. init builds a new Program for each test or data row; the problem recorder is
// shared and emptied in cleanup.
class OfferWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theMenuItemComesAfterTheCostsAndTheChart();
    void theFirstWorkedExampleByKeysAlone();
    void refusalShowsItsLineAndKeepsTheFocus_data();
    void refusalShowsItsLineAndKeepsTheFocus();
    void theKindFillsInItsDefaults();
    void copyGivesBothTablesAsCells();
    void fitsTheScreenAndScrollsToTheFocus();
    void tabReachesEveryControlAndComesRound();
    void aTableLetsTabAndShiftTabGo();
    void f6GoesToTheShownTableAndBack();
    void monthlyPaymentOnlyWithFourTerms_data();
    void monthlyPaymentOnlyWithFourTerms();
    void theTermTableKeepsItsPlace();
    void theChosenKindFillsItsDefaultsAgain();
    void aScreenReaderHearsCommasHeadingsAndWholeDates();
    void aLabelAndItsValueAreSeenTogether();
    void chartGetsRenteBidragAndAfdragOfEachTerm();
    void extraPaymentsByKeysInBothModes();
    void extraPaymentRefusals_data();
    void extraPaymentRefusals();

private:
    // The window opened with Ctrl+L from the main window; `steps` run in it.
    // True when the steps closed it.
    bool WithWindow(const std::function<void()>& steps);
    // The first worked example typed into every box in turn, Tab after each.
    void TypeTheFirstExample();
    // An ekstraordinært afdrag typed into its four controls and added with Enter.
    void AddExtraPayment(const char* date, const char* amount, const char* kurs, bool lower);
    // The term table's line of term `number`, its columns split at the blanks.
    QStringList TermLine(int number);

    // Usable only once the Program has created the window; the helpers below search among its
    // children.
    QWidget& Window() { return *program_->Laanetilbud; }
    // The boxes' object names are Danish texts, some with letters outside ASCII, and must match
    // exactly: findChild gives null for a name it does not find.
    QLineEdit* Box(const char* name) { return Window().findChild<QLineEdit*>(name); }
    QCheckBox* Check(const char* name) { return Window().findChild<QCheckBox*>(name); }
    QString Problem() { return Window().findChild<QLabel*>("Problem")->text(); }
    QString View(const char* name) {
        return Window().findChild<QPlainTextEdit*>(name)->toPlainText();
    }

    // Declared before program_ so that it outlives the Program, which is constructed with a
    // reference to it.
    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
};

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

// The value of the key figure whose label starts with `label`, as shown.
QString FigureValue(const QString& figures, const QString& label) {
    // In multiline mode ^ and $ match at each line, so a label is found only at the start of one.
    // The rest of the label up to the colon is skipped, then the blanks: for "Provenu" and a line
    // "Provenu:   1931220.00 kr." the capture is "1931220.00 kr.".
    const QRegularExpression line("^" + QRegularExpression::escape(label) + "[^:]*: +(.+)$",
                                  QRegularExpression::MultilineOption);
    // Without a match the capture is empty, which is how tests check that a figure is not shown at
    // all.
    return line.match(figures).captured(1);
}

}  // namespace

void OfferWindowTest::init() {
    program_ = std::make_unique<Program>(problems_);
    program_->Form1.show();
    program_->Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->Form1));
}

// One test object serves the whole run, so a problem left in the recorder would fail a later test.
// Nothing is checked here: tests that allow no problem look at the recorder themselves.
void OfferWindowTest::cleanup() {
    program_.reset();
    problems_.shown.clear();
}

// A failing QCOMPARE or QVERIFY inside the steps returns only from the lambda. The window is then
// still open, WithModal closes it, and the false result makes the caller's QVERIFY fail as well.
bool OfferWindowTest::WithWindow(const std::function<void()>& steps) {
    const bool closed = WithModal(
        [this] {
            // Right after the window is shown no widget need have the focus; the key then goes to
            // the main window itself.
            QWidget* from = Focus() ? Focus() : &program_->Form1;
            // The shortcut opens the window modally, so this call returns only after the steps
            // have run and the window has closed.
            QTest::keyClick(from, Qt::Key_L, Qt::ControlModifier);
        },
        [&](QWidget* modal) {
            QCOMPARE(modal, &Window());
            QCOMPARE(modal->windowTitle(), QString::fromUtf8("Lånetilbud"));
            steps();
        });
    // When the main window does not become active again the result is false, even if the steps
    // closed the offer window.
    if (!WaitUntilActive(&program_->Form1)) return false;
    return closed;
}

void OfferWindowTest::TypeTheFirstExample() {
    // The values below are matched to the boxes by Tab order alone, so typing must start in the
    // first one.
    QCOMPARE(Focus(), Box("Hovedstol"));
    // One entry for each of 17 controls in Tab order, with nullptr for the two check boxes, the
    // fifth and the ninth. A control added or moved in the window needs the same change here.
    const char* const typed[] = {
        "2 000 000", "4",    "30",   "4",    nullptr, "98,5",       "0,15",  "5 000", nullptr,
        "1 825",     "1,45", "0,75", "1,00", "10",    "01.01.2027", "25,69", "1",
    };
    for (const char* text : typed) {
        if (auto* check = qobject_cast<QCheckBox*>(Focus())) {
            QVERIFY(!text);
            // Space toggles, so it is pressed only on an unticked box; on a ticked one it would
            // take the tick away.
            if (!check->isChecked()) QTest::keyClick(check, Qt::Key_Space);
        } else {
            QVERIFY(text);
            QVERIFY(qobject_cast<QLineEdit*>(Focus()));
            QTest::keyClicks(Focus(), QString::fromUtf8(text));  // over the selected text
            // Return takes the value and Tab moves on; after the last entry the focus is in
            // ExtraDate.
            QTest::keyClick(Focus(), Qt::Key_Return);
        }
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCoreApplication::processEvents();  // as between a user's keys: the box is selected
    }
}

void OfferWindowTest::theMenuItemComesAfterTheCostsAndTheChart() {
    auto* menu = program_->Form1.findChild<QMenu*>("Afbetaling1");
    const QList<QAction*> items = menu->actions();
    const auto separator = std::find_if(items.begin(), items.end(),
                                        [](const QAction* a) { return a->objectName() == "N5"; });
    // Both parts are needed before the next line reads the item after the separator: N5 must exist
    // and must not be the last entry.
    QVERIFY(separator != items.end() && separator + 1 != items.end());
    const QAction* item = *(separator + 1);
    QCOMPARE(item->objectName(), QString("Laanetilbud1"));
    QCOMPARE(item->text(), QString::fromUtf8("&Lånetilbud…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
}

// Before any frequency choice, as "Omkostninger og ÅOP" opens.
void OfferWindowTest::theFirstWorkedExampleByKeysAlone() {
    // Form4 may not exist yet or may be hidden; in both cases no instalment loan has been opened.
    QVERIFY(!program_->Form4 || !program_->Form4->isVisible());
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        QCOMPARE(Problem(), QString());
        QCOMPARE(Box("Hovedstol")->text(), QString("2000000"));  // blanks are not typed
        QCOMPARE(Box("Kurs")->text(), QString("98.5"));          // a comma is a point
        const QString figures = View("KeyFigures");
        // 2 000 000 at kurs 98.5 gives 1 970 000. Kurtage is 0.15 % of that, 2955, while the
        // percentage of Tinglysning is taken of the principal: 1825 + 1.45 % of 2 000 000 = 30
        // 825.
        QCOMPARE(FigureValue(figures, "Kursværdi"), QString("1970000.00 kr."));
        QCOMPARE(FigureValue(figures, "Kurtage"), QString("2955.00 kr."));
        QCOMPARE(FigureValue(figures, "Tinglysning"), QString("30825.00 kr."));
        QCOMPARE(FigureValue(figures, "Gebyrer"), QString("5000.00 kr."));
        // What is left after the costs: 1 970 000 - 2955 - 30 825 - 5000 = 1 931 220.
        QCOMPARE(FigureValue(figures, "Provenu"), QString("1931220.00 kr."));
        // The yearly rate with four terms compounded: 1.01 to the fourth power is 1.0406, so 4.06
        // %.
        QCOMPARE(FigureValue(figures, "Debitorrente"), QString("4.06 %"));
        QCOMPARE(FigureValue(figures, QString::fromUtf8("ÅOP")), QString("5.31 %"));
        QCOMPARE(FigureValue(figures, QString::fromUtf8("Samlet tilbagebetalingsbeløb")),
                 QString("4086581.56 kr."));
        // In the order a Danish offer shows them.
        QStringList labels;
        // Keeps the part before the colon, so the order of the lines is compared without their
        // values.
        for (const QString& line : figures.split(u'\n')) labels << line.section(u':', 0, 0);
        QCOMPARE(labels.mid(0, 5),
                 QStringList({"Kursværdi", "Kurtage", "Tinglysning", "Gebyrer", "Provenu"}));
        QCOMPARE(
            labels.mid(labels.size() - 4),
            QStringList({"Debitorrente", QString::fromUtf8("ÅOP"), "Samlede kreditomkostninger",
                         QString::fromUtf8("Samlet tilbagebetalingsbeløb")}));
        QVERIFY(labels[5].startsWith(QString::fromUtf8("Første ydelse før")));
        QVERIFY(labels[12].startsWith(QString::fromUtf8("Pr. måned efter")));
        // 120 terms, and the calendar years 2027 to 2056, each table with its totals.
        QCOMPARE(View("TermTable").split(u'\n').size(), 2 + 120 + 1);
        const QStringList years = View("YearTable").split(u'\n');
        // The last line holds the totals, so the last year is on the line before it. Terms every
        // three months from 01.01.2027 put number 120 on 01.10.2056.
        QVERIFY(years[years.size() - 2].startsWith("  2056"));
        QVERIFY(years.last().startsWith(" I alt"));
        // Each table by its Alt key, then line by line.
        auto* tables = Window().findChild<QTabWidget*>("Tables");
        QTest::keyClick(Focus(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(tables->currentIndex(), 1);
        QTest::keyClick(Focus(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(tables->currentIndex(), 0);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

void OfferWindowTest::refusalShowsItsLineAndKeepsTheFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");  // put in with Ctrl+V, where typing cannot
    QTest::addColumn<QString>("problem");
    QTest::newRow("kurs above 120") << "Kurs"
                                    << "130"
                                    << "Kursen skal være fra 50 til 120.";
    QTest::newRow("negative rate")
        << "Kuponrente"
        << "-5"
        << "Kuponrente: skriv et tal uden fortegn med højst 6 decimaler.";
    QTest::newRow("exponent") << "Hovedstol"
                              << "1e6"
                              << "Hovedstol: skriv et tal uden fortegn med højst 2 decimaler.";
    // The limit follows the term of the loan, here 30 years: 29 years without afdrag is the
    // highest accepted and 30 is the first refused.
    QTest::newRow("all years without afdrag") << "År uden afdrag"
                                              << "30"
                                              << "Årene uden afdrag skal være fra 0 til 29 "
                                                 "(løbetiden minus 1).";
    QTest::newRow("no such date") << "Første terminsdato"
                                  << "31.04.2027"
                                  << "Første terminsdato: 31.04.2027 findes ikke.";
    QTest::newRow("not a date") << "Første terminsdato"
                                << "1.4.27"
                                << "Første terminsdato: skriv en dato som 01.04.2027.";
    QTest::newRow("empty box") << "Kurs"
                               << ""
                               << "Kurs skal udfyldes.";
    // An empty problem marks a row whose value is accepted; the test then checks the computed
    // figure instead of the refusal.
    QTest::newRow("pasted as typed is taken") << "Hovedstol"
                                              << " 1 500 000,50 "
                                              << "";
    QTest::newRow("pasted as an offer prints it") << "Hovedstol"
                                                  << "1.500.000,50 kr."
                                                  << "";
}

void OfferWindowTest::refusalShowsItsLineAndKeepsTheFocus() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, problem);
    QVERIFY(WithWindow([&] {
        QLineEdit* edit = Box(box.toUtf8().constData());
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Pasted text must arrive unchanged, blanks and signs included, so that Return is what
        // judges it.
        QCOMPARE(edit->text(), pasted);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Focus(), edit);
        QCOMPARE(Problem(), problem);
        const auto& offer = program_->Laanetilbud->ShownOffer();
        // There is an offer in both cases: the window computes one from its defaults on opening,
        // and a refused value does not remove it.
        QVERIFY(offer);
        if (problem.isEmpty()) {
            // 1 500 000.50 at the default kurs of 98.5 is 1 477 500.4925, shown as 1477500.49.
            QCOMPARE(FigureValue(View("KeyFigures"), "Kursværdi"), QString("1477500.49 kr."));
        } else {
            // The last offer computed stays, greyed, for the inputs before the refused one.
            QCOMPARE(FigureValue(View("KeyFigures"), "Provenu"),
                     QString::fromStdString(offer::OereText(offer->figures.proceeds)) + " kr.");
            QVERIFY(View("TermTable").split(u'\n').size() > 100);
            for (const char* view : {"KeyFigures", "TermTable", "YearTable"})
                QVERIFY(Window().findChild<ReportView*>(view)->Outdated());
            QVERIFY(Window().findChild<QPushButton*>("CopyButton")->isEnabled());
            // The refused text is left selected, so the next key typed replaces it.
            QCOMPARE(edit->selectedText(), pasted);
        }
        QTest::keyClick(edit, Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

// Shift+Tab from the first box reaches the checked kind; an arrow key chooses the other.
void OfferWindowTest::theKindFillsInItsDefaults() {
    QVERIFY(WithWindow([&] {
        auto* bank = Window().findChild<QRadioButton*>("Bank");
        auto* realkredit = Window().findChild<QRadioButton*>("Realkredit");
        // Keyboard focus enters the pair of kinds at the one that is checked, so this also shows
        // that Realkredit is chosen at the start.
        QTest::keyClick(Focus(), Qt::Key_Backtab);
        QCOMPARE(Focus(), realkredit);
        QTest::keyClick(Focus(), Qt::Key_Right);
        QVERIFY(bank->isChecked());
        // Bank brings its own values for the boxes and clears both ticks; with Tinglysning off its
        // fixed fee cannot be edited and its figure is 0.00.
        QCOMPARE(Box("Terminer pr. år")->text(), QString("12"));
        QCOMPARE(Box("Kurs")->text(), QString("100"));
        QCOMPARE(Box("Bidragssats")->text(), QString("0"));
        QVERIFY(!Check("Tinglysning")->isChecked());
        QVERIFY(!Box("Tinglysning, fast afgift")->isEnabled());
        QVERIFY(!Check("Betaling pr. måned")->isChecked());
        QVERIFY(program_->Laanetilbud->ShownOffer());
        QCOMPARE(FigureValue(View("KeyFigures"), "Tinglysning"), QString("0.00 kr."));
        // A banklån has no bonds: no kuponrente, no kursværdi.
        auto* rateLabel = qobject_cast<QLabel*>(
            static_cast<QGridLayout*>(Window().findChild<QGroupBox*>("InputGroup")->layout())
                ->itemAtPosition(1, 0)
                ->widget());
        QCOMPARE(rateLabel->text(), QString::fromUtf8("Rente (% om året):"));
        QCOMPARE(Box("Kuponrente")->accessibleName(), QString("Rente"));
        QCOMPARE(FigureValue(View("KeyFigures"), QString::fromUtf8("Kursværdi")), QString());

        // Going back must restore the caption, the accessible name and the defaults of Realkredit,
        // ticks included.
        QTest::keyClick(Focus(), Qt::Key_Left);
        QCOMPARE(rateLabel->text(), QString::fromUtf8("Kuponrente (% om året):"));
        QCOMPARE(Box("Kuponrente")->accessibleName(), QString("Kuponrente"));
        QVERIFY(realkredit->isChecked());
        QCOMPARE(Box("Terminer pr. år")->text(), QString("4"));
        QCOMPARE(Box("Kurs")->text(), QString("98.5"));
        QVERIFY(Check("Tinglysning")->isChecked());
        QVERIFY(program_->Laanetilbud->ShownOffer());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// Alt+K copies; the HTML has both tables with one cell per column, each
// number with the value a Danish spreadsheet reads.
void OfferWindowTest::copyGivesBothTablesAsCells() {
    // Emptied first, so that the checks cannot be met by what an earlier test copied.
    QApplication::clipboard()->clear();
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        // A value typed without Enter is taken by the copy.
        QTest::keyClick(Focus(), Qt::Key_Backtab);
        QCoreApplication::processEvents();  // as between a user's keys: the box is selected
        QTest::keyClicks(Focus(), "2");
        QTest::keyClick(Focus(), Qt::Key_K, Qt::AltModifier);
        // Waits for the clipboard, because the button behind an Alt key is clicked only a moment
        // after the key.
        QTRY_VERIFY(QApplication::clipboard()->mimeData() &&
                    QApplication::clipboard()->mimeData()->hasHtml());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->text().startsWith(QString::fromUtf8(" \n Lånetilbud\n")));
    QVERIFY(copied->text().contains(QRegularExpression(QString::fromUtf8("\nLåntagere: +2\n"))));
    const QString html = copied->html();
    QVERIFY(html.contains("x:num=\"20000.00\""));
    // The key figures as label, number and unit.
    QVERIFY(html.contains(
        QString::fromUtf8("<tr><td>Kursværdi</td><td align=\"right\" sdval=\"1970000.00\"")));

    QTextDocument document;
    // Qt's own HTML reader turns the copy back into tables, so cells can be compared by row and
    // column instead of by searching the markup.
    document.setHtml(html);
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
    // The inputs and the key figures come first.
    QCOMPARE(tables.size(), 4u);
    // Drops the inputs and the key figures, so tables[0] is now the term table and tables[1] the
    // year table.
    tables.erase(tables.begin(), tables.begin() + 2);
    // Gives the text of the first paragraph in each cell of a row.
    auto row = [](QTextTable* table, int r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c)
            cells << table->cellAt(r, c).firstCursorPosition().block().text();
        return cells;
    };
    // Paid monthly: the first two months and the third beside the ydelse.
    QCOMPARE(tables[0]->columns(), 9);
    // A heading row, 120 terms and the totals.
    QCOMPARE(tables[0]->rows(), 1 + 120 + 1);
    QCOMPARE(row(tables[0], 0),
             QStringList({"Nr.", "Dato", "Rente", "Bidrag", "Afdrag",
                          QString::fromUtf8("Ydelse før skat"), QString::fromUtf8("1. og 2. måned"),
                          QString::fromUtf8("3. måned"), QString::fromUtf8("Restgæld")}));
    // The first term: rente 4 % / 4 and bidrag 1 % / 4 of 2 000 000, no afdrag.
    QCOMPARE(row(tables[0], 1), QStringList({"1", "01.01.2027", "20000.00", "5000.00", "0.00",
                                             "25000.00", "8333.33", "8333.34", "2000000.00"}));
    QCOMPARE(tables[1]->columns(), 8);
    // One row for each calendar year from 2027 to 2056, between the heading and the totals.
    QCOMPARE(tables[1]->rows(), 1 + 30 + 1);
    QCOMPARE(row(tables[1], 0).first(), QString::fromUtf8("År"));
    QCOMPARE(row(tables[1], 0)[1], QString("Rente + bidrag"));
    QCOMPARE(row(tables[1], 1).first(), QString("2027"));
}

// The window fits the screen (640 x 480 in the second run) and its contents
// scroll to the box that Tab reaches.
void OfferWindowTest::fitsTheScreenAndScrollsToTheFocus() {
    QVERIFY(WithWindow([&] {
        QVERIFY(Window().screen()->availableGeometry().contains(Window().frameGeometry()));
        const auto* scroll = Window().findChild<QScrollArea*>("Scroll");
        QLineEdit* last = Box("Antal låntagere");
        // The limit of 30 ends the loop if Tab never reaches the box; the check after it then
        // fails instead of the test hanging.
        for (int tab = 0; tab < 30 && Focus() != last; ++tab) QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(Focus(), last);
        // The box's rectangle in the coordinates of the scroll area's viewport, so that
        // containment means it is wholly visible.
        const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// "Graf" opens the program's chart for the offer: each term's payment in
// three parts, the restgæld after it, and the pointed term's figures.
void OfferWindowTest::chartGetsRenteBidragAndAfdragOfEachTerm() {
    // Filled inside the two nested modal windows and checked after both have closed.
    ChartSeries series;
    QString pointed;
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        auto* button = Window().findChild<QPushButton*>("ChartButton");
        QVERIFY(button->isEnabled());
        const bool closed =
            WithModal([&] { button->click(); },
                      [&](QWidget* modal) {
                          QCOMPARE(modal->windowTitle(), QString::fromUtf8("Graf over forløbet"));
                          auto* view = modal->findChild<CourseChartView*>();
                          QVERIFY(view);
                          QCOMPARE(Focus(), view);
                          // Kept in the test's own variable, so it can be read after the chart is
                          // closed.
                          series = view->Series();
                          // End moves the pointer to the last term, so the text read next is that
                          // of term 120.
                          QTest::keyClick(view, Qt::Key_End);
                          pointed = modal->findChild<QLabel*>("Tal")->text();
                          QTest::keyClick(Focus(), Qt::Key_Escape);
                      });
        QVERIFY(closed);
        QVERIFY(WaitUntilActive(&Window()));
        QTest::keyClick(&Window(), Qt::Key_Escape);
    }));
    // The window object belongs to the Program and outlives its closing, so its last offer can
    // still be read.
    const std::vector<offer::Term>& terms = program_->Laanetilbud->ShownOffer()->terms;
    QCOMPARE(series.parts.size(), 3u);
    QCOMPARE(series.parts[0].name, std::string("Renter"));
    QCOMPARE(series.parts[1].name, std::string("Afdrag"));
    QCOMPARE(series.parts[2].name, std::string("Bidrag"));  // the third part of each ydelse
    QCOMPARE(series.Count(), static_cast<std::int32_t>(terms.size()));
    QCOMPARE(series.opening, 2000000.0L);
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const long double paid =
            series.parts[0].amounts[k] + series.parts[1].amounts[k] + series.parts[2].amounts[k];
        // The term's payment is held in hundredths of a krone and the chart's amounts in kroner,
        // hence the division by 100. Both sides are rounded to double, which hides the tiny
        // differences a long double sum can leave.
        QCOMPARE(static_cast<double>(paid), static_cast<double>(terms[k].payment) / 100);
    }
    // Indexes start at 0: ten years of four terms without afdrag are terms 1 to 40, so index 39 is
    // the last of them and index 40, term 41, is the first with an afdrag.
    QCOMPARE(series.parts[1].amounts[39], 0.0L);  // the last term without afdrag
    QVERIFY(series.parts[1].amounts[40] > 0);
    QCOMPARE(series.balances.back(), 0.0L);
    QVERIFY(
        series.description.starts_with("Restgælden går fra 2000000.00 kr. til 0.00 kr. over "
                                       "120 terminer."));
    QVERIFY2(
        pointed.startsWith(QString::fromUtf8("Termin nr. 120, 01.10.2056: ydelse 36505.38 kr.")),
        qPrintable(pointed));
    QVERIFY(pointed.endsWith(QString::fromUtf8("Restgæld 0.00.")));
}

// Tab alone: every input, the ekstraordinære afdrag, the key figures, the table shown, the four
// buttons, and round to the kind; Shift+Tab the same way back.
void OfferWindowTest::tabReachesEveryControlAndComesRound() {
    QVERIFY(WithWindow([&] {
        QStringList forward;
        QWidget* start = Focus();
        // The body runs before the test because the focus begins on start itself. The limit of 40
        // presses ends the loop when the round does not close.
        do {
            QTest::keyClick(Focus(), Qt::Key_Tab);
            forward << Focus()->objectName();
        } while (Focus() != start && forward.size() < 40);
        const QStringList expected{"Kuponrente",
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
                                   "Første terminsdato",
                                   "Skatteprocent",
                                   "Antal låntagere",
                                   "ExtraDate",
                                   "ExtraAmount",
                                   "ExtraKurs",
                                   "ShorterTerm",  // the mode chosen
                                   "AddExtra",
                                   "ExtraList",  // "Fjern" is off while the list is empty
                                   "KeyFigures",
                                   "TermTable",
                                   "CopyButton",
                                   "PrintButton",
                                   "ChartButton",
                                   "CloseButton",
                                   "Realkredit",
                                   "Hovedstol"};
        // The round starts in Hovedstol, which therefore stands last in the list and not first.
        QCOMPARE(forward, expected);
        QStringList backward;
        do {
            QTest::keyClick(Focus(), Qt::Key_Backtab);
            // Each name is put in front, so the reversed walk reads in forward order but begins
            // with Hovedstol, the last one reached.
            backward.prepend(Focus()->objectName());
        } while (Focus() != start && backward.size() < 40);
        // Moving Hovedstol from the front to the end gives the same list as the forward round.
        QCOMPARE(backward.mid(1) << "Hovedstol", expected);
        // With the year table shown, Tab reaches it in the same place.
        QTest::keyClick(Focus(), Qt::Key_P, Qt::AltModifier);
        Window().findChild<QWidget*>("KeyFigures")->setFocus();
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(Focus()->objectName(), QString("YearTable"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// A click into a table, then Tab and Shift+Tab leave it as from any control.
void OfferWindowTest::aTableLetsTabAndShiftTabGo() {
    QVERIFY(WithWindow([&] {
        auto* table = Window().findChild<QPlainTextEdit*>("TermTable");
        // Mouse events of a scrolling widget go to its viewport; the focus nevertheless lands on
        // the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
        QCOMPARE(Focus(), table);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(Focus()->objectName(), QString("CopyButton"));
        // A second click puts the focus back into the table, so both directions start from the
        // same place.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
        QTest::keyClick(Focus(), Qt::Key_Backtab);
        QCOMPARE(Focus()->objectName(), QString("KeyFigures"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// F6 takes the keyboard from a box to the table shown and back, as in the form.
void OfferWindowTest::f6GoesToTheShownTableAndBack() {
    QVERIFY(WithWindow([&] {
        QLineEdit* rate = Box("Kuponrente");
        rate->setFocus();
        QTest::keyClick(Focus(), Qt::Key_F6);
        QCOMPARE(Focus()->objectName(), QString("TermTable"));
        // Moving the caret in the table must not change the box to which the next F6 returns.
        QTest::keyClick(Focus(), Qt::Key_Down);
        QTest::keyClick(Focus(), Qt::Key_F6);
        QCOMPARE(Focus(), rate);
        // Changes the table shown while the keyboard is outside the tables; F6 must then go to the
        // year table and not to the one it visited before.
        QTest::keyClick(Focus(), Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(Focus(), Qt::Key_F6);
        QCOMPARE(Focus()->objectName(), QString("YearTable"));
        QTest::keyClick(Focus(), Qt::Key_T, Qt::AltModifier);  // the other table gets the keyboard
        QCOMPARE(Focus()->objectName(), QString("TermTable"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

void OfferWindowTest::monthlyPaymentOnlyWithFourTerms_data() {
    QTest::addColumn<QString>("terms");
    QTest::addColumn<bool>("choice");
    QTest::newRow("1") << "1" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("4") << "4" << true;
    QTest::newRow("12") << "12" << false;
}

// On a realkreditlån, whose monthly payment is ticked, any number of terms
// but 4 is computed, the choice off and out of reach.
void OfferWindowTest::monthlyPaymentOnlyWithFourTerms() {
    QFETCH(QString, terms);
    QFETCH(bool, choice);
    QVERIFY(WithWindow([&] {
        QCheckBox* monthly = Check("Betaling pr. måned");
        // The tick must be there at the start, or the rows that expect it gone would prove
        // nothing.
        QVERIFY(monthly->isChecked());
        QLineEdit* box = Box("Terminer pr. år");
        box->setFocus();
        box->selectAll();
        // The new number is typed over the selected one and taken with Return, which also switches
        // the monthly choice on or off.
        QTest::keyClicks(box, terms);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Problem(), QString());
        QCOMPARE(monthly->isEnabled(), choice);
        QCOMPARE(monthly->isChecked(), choice);
        QVERIFY(!program_->Laanetilbud->ShowsRefusal());
        QVERIFY(Window().findChild<QPushButton*>("CopyButton")->isEnabled());
        QTest::keyClick(Focus(), Qt::Key_Tab);
        // Tab skips a disabled control, so it lands on the check box only in the row with four
        // terms.
        QCOMPARE(Focus() == monthly, choice);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// A computation keeps the term table at the line it showed, its caret too.
void OfferWindowTest::theTermTableKeepsItsPlace() {
    QVERIFY(WithWindow([&] {
        auto* table = Window().findChild<QPlainTextEdit*>("TermTable");
        table->setFocus();
        // Sixty lines down are enough to scroll the table. The check that top is above 0 keeps the
        // comparison below from being met by a table that never moved.
        for (int down = 0; down < 60; ++down) QTest::keyClick(table, Qt::Key_Down);
        const int top = table->verticalScrollBar()->value();
        // The caret is compared by line, since the computation may change the text within the
        // lines.
        const int caret = table->textCursor().blockNumber();
        QVERIFY(top > 0);
        QLineEdit* fees = Box("Gebyrer");
        fees->setFocus();
        fees->selectAll();
        QTest::keyClicks(fees, "6000");
        QTest::keyClick(fees, Qt::Key_Return);
        QCOMPARE(Problem(), QString());
        QCOMPARE(table->verticalScrollBar()->value(), top);
        QCOMPARE(table->textCursor().blockNumber(), caret);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// Alt+R on the chosen Realkreditlån fills in its defaults again.
void OfferWindowTest::theChosenKindFillsItsDefaultsAgain() {
    QVERIFY(WithWindow([&] {
        QLineEdit* kurs = Box("Kurs");
        kurs->setFocus();
        kurs->selectAll();
        QTest::keyClicks(kurs, "95");
        QTest::keyClick(kurs, Qt::Key_Return);
        // The kind is already checked, so its state does not change and no toggled signal comes;
        // the defaults must be filled in nevertheless.
        QTest::keyClick(Focus(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(kurs->text(), QString("98.5"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// The key figures and table lines are read with a decimal comma; a table
// line with its columns' headings; a date box whole.
void OfferWindowTest::aScreenReaderHearsCommasHeadingsAndWholeDates() {
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        // Gives null when a widget has no accessible interface or that interface offers no text,
        // so each result is checked before use.
        auto textOf = [](QWidget* widget) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible ? accessible->textInterface() : nullptr;
        };
        QAccessibleTextInterface* figures = textOf(Window().findChild<QWidget*>("KeyFigures"));
        QVERIFY(figures);
        const QString allFigures = figures->text(0, figures->characterCount());
        QVERIFY(allFigures.contains(QRegularExpression("Provenu: +1931220,00 kr\\.")));
        // Only a date keeps its points.
        QString withoutDates = allFigures;
        // Dates such as 01.01.2027 are taken out first; a point still standing between two digits
        // would then belong to a number read without its decimal comma.
        withoutDates.remove(QRegularExpression("\\b\\d\\d\\.\\d\\d\\.\\d{4}\\b"));
        QVERIFY(!withoutDates.contains(QRegularExpression("\\d\\.\\d")));

        auto* table = Window().findChild<QPlainTextEdit*>("TermTable");
        QAccessibleTextInterface* lines = textOf(table);
        QVERIFY(lines);
        // The caret on the first term's line: what a screen reader reads there.
        table->setTextCursor(QTextCursor(table->document()->findBlockByNumber(2)));
        // Block 2 is the first term, after the two heading lines. The caret is asked for through
        // the interface, because the text it reads out has other lengths than the text on screen.
        const int caret = lines->cursorPosition();
        int start = 0, end = 0;
        QCOMPARE(lines->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QString::fromUtf8("Nummer 1, Dato 1. januar 2027, Rente 20000,00, Bidrag 5000,00, "
                                   "Afdrag 0,00, Ydelse før skat 25000,00, "
                                   "1. og 2. måned 8333,33, 3. måned 8333,34, "
                                   "Restgæld 2000000,00"));
        // The caret was put at the start of the line, so the line reported must begin at that same
        // offset.
        QCOMPARE(start, caret);
        // Asking for the range just returned must give the same words: offsets and spoken text
        // have to agree, or a reader would jump to the wrong place.
        QCOMPARE(lines->text(start, end).trimmed(),
                 lines->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed());

        QLineEdit* date = Box("Første terminsdato");
        QAccessibleTextInterface* box = textOf(date);
        QVERIFY(box);
        QCOMPARE(box->text(0, box->characterCount()), QString("01.01.2027"));
        // Equal starting values make an untouched result give a length of 0, which fails the check
        // for 10.
        int runStart = -1, runEnd = -1;
        box->attributes(0, &runStart, &runEnd);
        // The whole date, ten characters, is one run of attributes and is not broken at its
        // points.
        QCOMPARE(runEnd - runStart, 10);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// On any screen the window fits, each key figure's label and value are in
// view together once the key figures are reached, and the refusal line wraps.
void OfferWindowTest::aLabelAndItsValueAreSeenTogether() {
    QVERIFY(WithWindow([&] {
        auto* figures = Window().findChild<QPlainTextEdit*>("KeyFigures");
        auto* scroll = Window().findChild<QScrollArea*>("Scroll");
        QCoreApplication::processEvents();  // the window's layout settles
        // Giving the key figures the focus is what scrolls them into view, as Tab would.
        figures->setFocus(Qt::TabFocusReason);
        const QFontMetrics metrics(figures->font());
        int widest = 0;
        for (const QString& line : figures->toPlainText().split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The widest line must fit the view without scrolling sideways; on failure the message
        // gives both widths.
        QVERIFY2(figures->viewport()->width() >= widest,
                 qPrintable(QString("%1 < %2").arg(figures->viewport()->width()).arg(widest)));
        // Only as wide as the longest line, since empty space to the right of the values may lie
        // outside the view.
        const QRect shown(figures->viewport()->mapTo(scroll->viewport(), QPoint(0, 0)),
                          QSize(widest, figures->viewport()->height()));
        QVERIFY2(scroll->viewport()->rect().contains(shown),
                 qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(scroll->viewport()->width())
                                .arg(scroll->viewport()->height())));

        QLineEdit* kurs = Box("Kurs");
        kurs->setFocus();
        kurs->selectAll();
        QTest::keyClicks(kurs, "130");
        QTest::keyClick(kurs, Qt::Key_Return);
        auto* problem = Window().findChild<QLabel*>("Problem");
        QVERIFY(problem->wordWrap());
        QVERIFY(problem->width() <= scroll->viewport()->width());
        // heightForWidth gives the height the wrapped text needs at this width. The layout may
        // grow the label only after the text is set, so the check waits.
        QTRY_VERIFY(problem->height() >= problem->heightForWidth(problem->width()));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
}

// Works from ExtraDate onwards by Tab alone, so it depends on the order date, amount, kurs, mode.
// Return on the mode button adds the payment, and the caller then looks at the list or the
// refusal.
void OfferWindowTest::AddExtraPayment(const char* date, const char* amount, const char* kurs,
                                      bool lower) {
    Box("ExtraDate")->setFocus();
    for (const char* text : {date, amount, kurs}) {
        QLineEdit* box = qobject_cast<QLineEdit*>(Focus());
        QVERIFY(box);
        box->selectAll();
        // An empty text types nothing, so the box keeps what it held.
        QTest::keyClicks(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Tab reaches the mode chosen; an arrow key chooses the other.
    auto* shorter = Window().findChild<QRadioButton*>("ShorterTerm");
    auto* lowerPayment = Window().findChild<QRadioButton*>("LowerPayment");
    QVERIFY(Focus() == shorter || Focus() == lowerPayment);
    // An arrow key is pressed only when the other mode is wanted: Down leads to LowerPayment, Up
    // to ShorterTerm.
    if (lower != lowerPayment->isChecked())
        QTest::keyClick(Focus(), lower ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(Focus(), lower ? lowerPayment : shorter);
    QVERIFY(lowerPayment->isChecked() == lower);
    QTest::keyClick(Focus(), Qt::Key_Return);
}

QStringList OfferWindowTest::TermLine(int number) {
    // Two heading lines come first, so term 1 is at index 2, which is 1 + number. Beyond the end
    // value() gives an empty string and the result is an empty list instead of a failed access.
    return View("TermTable").split(u'\n').value(1 + number).split(u' ', Qt::SkipEmptyParts);
}

// The worked offer with 100 000 kr at kurs 100 with term 41 (01.01.2037),
// in each mode: the table's columns are nr., dato, rente, bidrag, afdrag,
// ekstra afdrag, ydelse, the months and restgæld.
void OfferWindowTest::extraPaymentsByKeysInBothModes() {
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        QCOMPARE(Focus(), Box("ExtraDate"));
        AddExtraPayment("01.01.2037", "100 000", "100", false);
        QCOMPARE(Problem(), QString());
        auto* list = Window().findChild<QListWidget*>("ExtraList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(),
                 QString::fromUtf8("01.01.2037: 100000.00 kr. til kurs 100, kortere løbetid"));
        QCOMPARE(Focus(), Box("ExtraDate"));  // ready for the next
        // Counted from 0, column 5 is the extra payment and column 6 the ydelse.
        QCOMPARE(TermLine(41).mid(5, 1), QStringList{"100000.00"});
        // The debt after the term's own afdrag is 1983562.30, and the extra 100 000 at kurs 100
        // takes off its full amount.
        QCOMPARE(TermLine(41).last(), QString("1883562.30"));
        // A quarter of the yearly 4 % of 1883562.30 is 18835.62 and a quarter of 0.75 % is
        // 3531.68; with the afdrag of 17602.08 the ydelse is 39969.38.
        QCOMPARE(TermLine(42).mid(2, 5),
                 QStringList({"18835.62", "3531.68", "17602.08", "0.00", "39969.38"}));
        // The loan now ends with term 115 instead of 120, and the last ydelse is only what
        // remains: 44.17 + 8.28 + 4416.77 = 4469.22.
        QCOMPARE(TermLine(115).mid(0, 7),
                 QStringList({"115", "01.07.2055", "44.17", "8.28", "4416.77", "0.00", "4469.22"}));
        QCOMPARE(TermLine(116).first(), QString("I"));  // the totals follow the last term
        const QString figures = View("KeyFigures");
        QCOMPARE(FigureValue(figures, "Ekstra afdrag i alt"), QString("100000.00 kr."));
        QCOMPARE(FigureValue(figures, "Sparet rente og bidrag"), QString("135571.30 kr."));
        // The law's ÅOP is the offer's own.
        QCOMPARE(FigureValue(figures, QString::fromUtf8("ÅOP")), QString("5.31 %"));

        // Delete in the list takes it away; the other mode in its place.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->count(), 0);
        QCOMPARE(Focus(), Box("ExtraDate"));
        // Term 120 is back, so removing the payment has computed the offer anew.
        QCOMPARE(TermLine(120).mid(0, 2), QStringList({"120", "01.10.2056"}));
        // Date and amount in shorter spellings, without leading zeros and blanks, and nothing
        // typed for the kurs.
        AddExtraPayment("1.1.2037", "100000", "", true);
        QCOMPARE(Problem(), QString());
        // Rente and bidrag of term 42 are as in the other mode, but the afdrag is lower: 18835.62
        // + 3531.68 + 15765.10 = 38132.40. The loan keeps its 120 terms.
        QCOMPARE(TermLine(42).mid(4, 3), QStringList({"15765.10", "0.00", "38132.40"}));
        QCOMPARE(TermLine(120).mid(0, 2), QStringList({"120", "01.10.2056"}));
        QCOMPARE(TermLine(120).at(6), QString("34664.65"));
        QCOMPARE(FigureValue(View("KeyFigures"), "Sparet rente og bidrag"),
                 QString("53582.14 kr."));
        // Fjern by its Alt key; the offer is the one without it again.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(list->count(), 0);  // a button's Alt key clicks it after a moment
        // An empty result means that the line itself is gone from the key figures.
        QCOMPARE(FigureValue(View("KeyFigures"), "Sparet rente og bidrag"), QString());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

void OfferWindowTest::extraPaymentRefusals_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("focus");  // the control that keeps the focus
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("listed");  // afdrag in the list after it
    // Values that cannot be read are refused before anything is added, hence 0 listed; a payment
    // that reads well but does not suit the loan is listed and then refused.
    QTest::newRow("no such day") << "31.02.2037"
                                 << "1000"
                                 << "ExtraDate"
                                 << "Ekstraordinært afdrag, dato: 31.02.2037 findes ikke." << 0;
    QTest::newRow("no amount") << "01.01.2037"
                               << ""
                               << "ExtraAmount"
                               << "Ekstraordinært afdrag, beløb skal udfyldes." << 0;
    // With four terms a year from 01.01.2027, term 41 falls 40 quarters later, on 01.01.2037, and
    // term 42 on 01.04.2037; the 15th lies between them.
    QTest::newRow("no term date")
        << "15.01.2037"
        << "1000"
        << "ExtraDate"
        << "Ekstraordinært afdrag den 15.01.2037: det betales med en termin, og datoen er ingen af "
           "lånets terminsdatoer; de nærmeste er termin 41 (01.01.2037) og termin 42 "
           "(01.04.2037)."
        << 1;
    // The limit is the debt left after the term's own afdrag, 1983562.30, so 2 000 000 is too much
    // although it is no more than the original principal.
    QTest::newRow("more than the debt")
        << "01.01.2037"
        << "2000000"
        << "ExtraDate"
        << "Ekstraordinært afdrag med termin 41 (01.01.2037): det nedbringer gælden med mere "
           "end restgælden efter terminens eget afdrag, 1983562.30 kr.; der kan højst betales "
           "1983562.30 kr."
        << 1;
}

// A value that does not read keeps its box; an afdrag the loan cannot take
// is listed and marked there; either way the last offer stays, greyed.
void OfferWindowTest::extraPaymentRefusals() {
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(QString, focus);
    QFETCH(QString, problem);
    QFETCH(int, listed);
    QVERIFY(WithWindow([&] {
        TypeTheFirstExample();
        AddExtraPayment(date.toUtf8().constData(), amount.toUtf8().constData(), "100", false);
        QCOMPARE(Problem(), problem);
        QCOMPARE(Focus()->objectName(), focus);
        auto* list = Window().findChild<QListWidget*>("ExtraList");
        QCOMPARE(list->count(), listed);
        // The refused payment is the current row of the list, ready to be removed.
        if (listed > 0) QCOMPARE(list->currentRow(), 0);
        QVERIFY(Window().findChild<ReportView*>("KeyFigures")->Outdated());
        // The figures still belong to the offer computed before the payment, whose Provenu is the
        // one in the worked example.
        QCOMPARE(FigureValue(View("KeyFigures"), "Provenu"), QString("1931220.00 kr."));
        QVERIFY(Window().findChild<QPushButton*>("CopyButton")->isEnabled());
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }));
    QVERIFY(problems_.shown.empty());
}

// Runs the slots under a QApplication; the include after it supplies the generated code for this
// class.
QTEST_MAIN(OfferWindowTest)
#include "offerwindow_test.moc"
