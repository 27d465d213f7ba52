// The program's windows, created once in this order after the calculator
// state and the report actions, and living until the program ends: the five
// of the start, then "Omkostninger og ÅOP".
#pragma once

#include <memory>
#include <string>

#include "engine/calculator.h"
#include "output/report_actions.h"
#include "ui/aboutbox.h"
#include "ui/costswindow.h"
#include "ui/guidewindow.h"
#include "ui/headingdialog.h"
#include "ui/instalmentform.h"
#include "ui/mainwindow.h"

class Program : private ReportParts {
public:
    // Problems go to `problems`: the "Ups " box in the program, a recorder in tests.
    explicit Program(ProblemSink& problems);
    ~Program();

    Calculator calc;
    ReportActions Reporting;
    TForm1 Form1;
    TAboutBox AboutBox;
    TForm4 Form4;
    TForm5 Form5;
    TOverskrif Overskrif;
    TOmkostninger Omkostninger;

private:
    // "Graf over forløbet", made when it is first asked for; without Qt Charts
    // there is neither the window nor its menu item.
    void OpenChart();
    std::unique_ptr<QDialog> chartWindow_;

    // ReportParts, from the windows
    std::string HeadingText() const override;
    LineList TableViewLines() const override;
    QTextEdit& HiddenMemo() override;
    QWidget& DialogOwner() override;
};
