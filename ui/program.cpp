/*
 * Creates the program's windows late and connects them with the main window. Form1's request
 * signals lead to a window that is shown modally or to one of Form4's slots. BuildWindows is
 * reached from the hook after the first frame or from a request, whichever comes first, and does
 * its work once. The windows share calc and Reporting, and Program itself is the ReportParts
 * through which Reporting gets at them.
 */
#include "ui/program.h"

#include "ui/chartwindow.h"

void Program::OpenChart() {
    // The connection is made together with the window, so a second opening does not connect it
    // twice.
    if (!chartWindow_) {
        chartWindow_ = std::make_unique<TChartWindow>(calc, &Form1);
        QObject::connect(chartWindow_.get(), &QDialog::finished, &Form1,
                         &TForm1::SmallWindowClosed);
    }
    chartWindow_->exec();
}

// Reporting gets this object while the other windows are still null, which is why HeadingText and
// TableViewLines have an answer without them. windowsDue_ is declared last, so its callback finds
// the other members constructed.
Program::Program(ProblemSink& problems)
    : Reporting(calc, *this),
      Form1(calc, Reporting),
      windowsDue_(Form1, [this] { BuildWindows(); }) {
    calc.AttachProblemSink(problems);
    // A request can come before the windows are built, with no key or click
    // before it (a screen reader presses a menu item): they are built then.
    const auto showModally = [this](auto window) {
        // The lambda holds a pointer to the member, not to the window: the member is still null
        // when the signal is connected and is filled by BuildWindows before exec.
        return [this, window] {
            BuildWindows();
            (this->*window)->exec();
        };
    };
    QObject::connect(&Form1, &TForm1::GuideRequested, &Form1, showModally(&Program::Form5));
    QObject::connect(&Form1, &TForm1::AboutRequested, &Form1, showModally(&Program::AboutBox));
    QObject::connect(&Form1, &TForm1::CostsRequested, &Form1, showModally(&Program::Omkostninger));
    QObject::connect(&Form1, &TForm1::ChartRequested, &Form1, [this] { OpenChart(); });
    QObject::connect(&Form1, &TForm1::OfferRequested, &Form1, [this] { OpenOffer(); });
    QObject::connect(&Form1, &TForm1::RefinanceRequested, &Form1, [this] { OpenRefinance(); });
}

void Program::OpenFiguresChart(const ChartContent& content, QWidget* owner) {
    // The content is captured by value because the window keeps the function after the signal's
    // argument is gone. The assignment destroys the chart window of the previous request.
    figuresChartWindow_ = std::make_unique<TChartWindow>([content] { return content; }, owner);
    figuresChartWindow_->exec();
}

void Program::OpenOffer() {
    if (!Laanetilbud) {
        Laanetilbud = std::make_unique<TLaanetilbud>(Reporting, &Form1);
        QObject::connect(Laanetilbud.get(), &QDialog::finished, &Form1, &TForm1::SmallWindowClosed);
        QObject::connect(
            Laanetilbud.get(), &TLaanetilbud::ChartRequested, Laanetilbud.get(),
            [this](const ChartContent& content) { OpenFiguresChart(content, Laanetilbud.get()); });
    }
    Laanetilbud->exec();
}

void Program::OpenRefinance() {
    if (!Omlaegning) {
        Omlaegning = std::make_unique<TOmlaegning>(Reporting, &Form1);
        QObject::connect(Omlaegning.get(), &QDialog::finished, &Form1, &TForm1::SmallWindowClosed);
        QObject::connect(
            Omlaegning.get(), &TOmlaegning::ChartRequested, Omlaegning.get(),
            [this](const ChartContent& content) { OpenFiguresChart(content, Omlaegning.get()); });
    }
    Omlaegning->exec();
}

Program::~Program() = default;

// None of these windows is seen before the user asks for it (the instalment
// form shows with the first frequency choice), so the first frame does not
// wait for them.
void Program::BuildWindows() {
    // AboutBox, the first one made, stands for them all: a later call returns here and repeats no
    // connection.
    if (AboutBox) return;
    AboutBox = std::make_unique<TAboutBox>(&Form1);
    Form4 = std::make_unique<TForm4>(calc, Reporting, Form1.ClientArea());
    Form5 = std::make_unique<TForm5>(calc, &Form1);
    Overskrif = std::make_unique<TOverskrif>(&Form1);
    Omkostninger = std::make_unique<TOmkostninger>(calc, &Form1);
    calc.AttachForm(*Form4);
    TForm4* form = Form4.get();
    QObject::connect(&Form1, &TForm1::ClientAreaResized, form, &TForm4::FitToMainWindow);
    // exec runs inside the signal, so Form4's emit returns once the heading dialog is closed.
    QObject::connect(form, &TForm4::HeadingRequested, Overskrif.get(), &QDialog::exec);
    QObject::connect(&Form1, &TForm1::HeadingRequested, form, &TForm4::AskForHeading);
    QObject::connect(&Form1, &TForm1::CopyRequested, form, &TForm4::CopyReport);
    QObject::connect(&Form1, &TForm1::TableRequested, form, &TForm4::ShowWholeTable);
    QObject::connect(&Form1, &TForm1::ClearRequested, form, &TForm4::ClearFields);
    for (QDialog* small : std::initializer_list<QDialog*>{AboutBox.get(), Form5.get(),
                                                          Overskrif.get(), Omkostninger.get()})
        QObject::connect(small, &QDialog::finished, &Form1, &TForm1::SmallWindowClosed);
}

// Empty, as at program start, until the heading dialog exists.
std::string Program::HeadingText() const {
    return Overskrif ? Overskrif->HeadingText() : std::string();
}

// An empty list until Form4 exists.
LineList Program::TableViewLines() const { return Form4 ? Form4->TableViewLines() : LineList(); }

QTextEdit& Program::HiddenMemo() { return *Form1.HiddenMemo(); }

QWidget& Program::DialogOwner() { return Form1; }
