// The report actions as the windows wire them: a heading confirmed in the
// heading dialog reaches the copied and the printed report, and a printer that
// cannot start is reported.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/support/fake_form.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/program_start.h"
#include "ui/program.h"

namespace {

const QString kHeading = QStringLiteral("Hansens bil");

// The lines that are not blank, their runs of blanks made one.
QStringList Simplified(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) kept << line.simplified();
    }
    return kept;
}

QStringList Simplified(const LineList& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return Simplified(texts);
}

// The text of a PDF file as pdftotext reads it, all pages.
QStringList PdfLines(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QRegularExpression("[\n\f]"));
}

}  // namespace

class ReportWiringTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headingReachesTheCopiedReport();
    void headingReachesThePrintedReport_data();
    void headingReachesThePrintedReport();
    void printerThatCannotStartIsReported();

private:
    template <typename T>
    T* Child(QObject& parent, const char* name) {
        T* child = parent.findChild<T*>(QLatin1String(name));
        if (!child) qFatal("no control %s", name);
        return child;
    }
    // Types the heading into the heading dialog that the toolbar opens and
    // confirms it with "OK".
    void ConfirmHeading(const QString& heading) {
        QWidget* seen = nullptr;
        const bool closed = WithModal(
            [&] {
                QTest::mouseClick(Child<QToolButton>(*program_->Form4, "SpeedButton2"),
                                  Qt::LeftButton);
            },
            [&](QWidget* modal) {
                seen = modal;
                QTest::keyClicks(Child<QLineEdit>(*modal, "Edit1"), heading);
                QTest::mouseClick(Child<QPushButton>(*modal, "BitBtn1"), Qt::LeftButton);
            });
        QVERIFY(closed);
        QCOMPARE(seen, static_cast<QWidget*>(program_->Overskrif.get()));
    }
    // Clicks the toolbar's "Udskriv" or triggers the menu item "Udskriv", and
    // runs `steps` in the print dialog, which they must close.
    void PrintWith(const QString& trigger, const std::function<void(QPrintDialog&)>& steps) {
        const bool closed = WithModal(
            [&] {
                if (trigger == "Udskriv1") {
                    Child<QAction>(program_->Form1, "Udskriv1")->trigger();
                } else {
                    QTest::mouseClick(Child<QToolButton>(*program_->Form4, "SpeedButton1"),
                                      Qt::LeftButton);
                }
            },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                QVERIFY2(dialog, modal->metaObject()->className());
                steps(*dialog);
            });
        QVERIFY(closed);
    }

    RecordingProblems problems_;
    std::unique_ptr<Program> program_;
    QTemporaryDir dir_;
};

// A loan computed at 12 payments a year, and a heading confirmed for it.
void ReportWiringTest::init() {
    QVERIFY(dir_.isValid());
    problems_.shown.clear();
    program_ = std::make_unique<Program>(problems_);
    QVERIFY(StartTwelvePaymentsAYear(*program_));
    EnterEach({"1", "12", "888.49"});
    QCOMPARE(Child<QLineEdit>(*program_->Form4, "Edit4")->text(), QStringLiteral("10000.02"));
    ConfirmHeading(kHeading);
}

void ReportWiringTest::cleanup() { program_.reset(); }

void ReportWiringTest::headingReachesTheCopiedReport() {
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Child<QToolButton>(*program_->Form4, "SpeedButton5"), Qt::LeftButton);

    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(u'\n');
    QVERIFY2(lines.size() > 5, qPrintable(copied));
    QCOMPARE(lines.mid(0, 5), (QStringList{" ", kHeading, " ", " ", " Afbetaling"}));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(kHeading));
    QCOMPARE(program_->Form1.HiddenMemo()->toPlainText(), copied);
    QVERIFY(problems_.shown.empty());
}

void ReportWiringTest::headingReachesThePrintedReport_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("toolbar") << "SpeedButton1";
    QTest::newRow("menu") << "Udskriv1";
}

// Printed to a PDF file chosen in the print dialog, as a user would.
void ReportWiringTest::headingReachesThePrintedReport() {
    QFETCH(QString, trigger);
    const QString pdf = dir_.filePath(trigger + QStringLiteral(".pdf"));
    QVERIFY(!QFile::exists(pdf));
    QString unexpectedBox;
    PrintWith(trigger, [&](QPrintDialog& dialog) {
        auto* printers = Child<QComboBox>(dialog, "printers");
        printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
        Child<QLineEdit>(dialog, "filename")->setText(pdf);
        // A question about the file would be a modal box of its own: recorded and closed.
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                unexpectedBox = box->text();
                box->close();
            }
        });
        dialog.accept();
    });
    QVERIFY2(unexpectedBox.isEmpty(), qPrintable(unexpectedBox));

    const QStringList printed = Simplified(PdfLines(pdf));
    QVERIFY2(printed.size() > 2, qPrintable(printed.join(u'|')));
    QCOMPARE(printed.mid(0, 2), (QStringList{kHeading, "Afbetaling"}));
    QCOMPARE(printed, Simplified(program_->calc.ReportLines));
    QVERIFY(problems_.shown.empty());
}

// The dialog is confirmed with the printer set to a file in a folder that
// does not exist: the job cannot start.
void ReportWiringTest::printerThatCannotStartIsReported() {
    const QString pdf = dir_.filePath(QStringLiteral("no-such-folder/report.pdf"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    PrintWith("SpeedButton1", [&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        // Past the dialog's own check of the file name, which would ask first.
        dialog.QDialog::done(QDialog::Accepted);
    });
    QCOMPARE(problems_.shown, std::vector<std::string>{"Udskrivningen kunne ikke startes"});
    QVERIFY(!QFile::exists(pdf));
    QTRY_VERIFY(program_->Form1.isActiveWindow());
}

QTEST_MAIN(ReportWiringTest)
#include "report_wiring_test.moc"
