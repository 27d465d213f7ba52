#include "ui/program.h"

#if SOLVIRA_CHART
#include "ui/chartwindow.h"

namespace {
constexpr bool kWithChart = true;
}

void Program::OpenChart() {
    if (!chartWindow_) {
        chartWindow_ = std::make_unique<TChartWindow>(calc, &Form1);
        QObject::connect(chartWindow_.get(), &QDialog::finished, &Form1,
                         &TForm1::SmallWindowClosed);
    }
    chartWindow_->exec();
}
#else
namespace {
constexpr bool kWithChart = false;
}

void Program::OpenChart() {}
#endif

Program::Program(ProblemSink& problems)
    : Reporting(calc, *this),
      Form1(calc, Reporting, kWithChart),
      AboutBox(&Form1),
      Form4(calc, Reporting, Form1.ClientArea()),
      Form5(calc, &Form1),
      Overskrif(&Form1),
      Omkostninger(calc, &Form1) {
    calc.AttachProblemSink(problems);
    calc.AttachForm(Form4);
    QObject::connect(&Form1, &TForm1::ClientAreaResized, &Form4, &TForm4::FitToMainWindow);
    QObject::connect(&Form1, &TForm1::GuideRequested, &Form5, &QDialog::exec);
    QObject::connect(&Form1, &TForm1::AboutRequested, &AboutBox, &QDialog::exec);
    QObject::connect(&Form4, &TForm4::HeadingRequested, &Overskrif, &QDialog::exec);
    QObject::connect(&Form1, &TForm1::CostsRequested, &Omkostninger, &QDialog::exec);
    QObject::connect(&Form1, &TForm1::ChartRequested, &Form1, [this] { OpenChart(); });
    QObject::connect(&Form1, &TForm1::HeadingRequested, &Form4, &TForm4::AskForHeading);
    QObject::connect(&Form1, &TForm1::CopyRequested, &Form4, &TForm4::CopyReport);
    QObject::connect(&Form1, &TForm1::TableRequested, &Form4, &TForm4::ShowWholeTable);
    QObject::connect(&Form1, &TForm1::ClearRequested, &Form4, &TForm4::ClearFields);
    for (QDialog* small :
         std::initializer_list<QDialog*>{&AboutBox, &Form5, &Overskrif, &Omkostninger})
        QObject::connect(small, &QDialog::finished, &Form1, &TForm1::SmallWindowClosed);
}

Program::~Program() = default;

std::string Program::HeadingText() const { return Overskrif.HeadingText(); }

LineList Program::TableViewLines() const { return Form4.TableViewLines(); }

QTextEdit& Program::HiddenMemo() { return *Form1.HiddenMemo(); }

QWidget& Program::DialogOwner() { return Form1; }
