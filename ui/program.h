// The program's windows, each created once and living until the program
// ends: the main window after the calculator state and the report actions;
// the other four of the start, then "Omkostninger og ÅOP", after the main
// window's first frame, before any input; "Graf over forløbet", "Lånetilbud"
// and "Omlægning" when they are first asked for.
#pragma once

#include <memory>
#include <string>

#include "engine/instalment/calculator.h"
#include "output/report_actions.h"
#include "ui/aboutbox.h"
#include "ui/after_first_frame.h"
#include "ui/costswindow.h"
#include "ui/guidewindow.h"
#include "ui/headingdialog.h"
#include "ui/instalmentform.h"
#include "ui/mainwindow.h"
#include "ui/offerwindow.h"
#include "ui/refinancewindow.h"
#include "ui/screen_fit.h"

class Program : private ReportParts {
public:
    // Problems go to `problems`: the "Ups " box in the program, a recorder in tests.
    explicit Program(ProblemSink& problems);
    ~Program();

    // Creates AboutBox, Form4, Form5, Overskrif and Omkostninger, in this
    // order, unless they exist. Runs by itself after the main window's first
    // frame, before any input.
    void BuildWindows();

    Calculator calc;
    ReportActions Reporting;
    TForm1 Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TOverskrif> Overskrif;
    std::unique_ptr<TOmkostninger> Omkostninger;
    // "Lånetilbud", made when it is first asked for.
    std::unique_ptr<TLaanetilbud> Laanetilbud;
    // "Omlægning", made when it is first asked for.
    std::unique_ptr<TOmlaegning> Omlaegning;

private:
    void OpenOffer();
    void OpenRefinance();

    // "Graf over forløbet", made when it is first asked for.
    void OpenChart();
    // The chart of the offer or the omlægning, in a window of its own made
    // anew for each request, over the window that asked for it.
    void OpenFiguresChart(const ChartContent& content, QWidget* owner);
    std::unique_ptr<QDialog> chartWindow_;
    std::unique_ptr<QDialog> figuresChartWindow_;

    // ReportParts, from the windows
    std::string HeadingText() const override;
    LineList TableViewLines() const override;
    QTextEdit& HiddenMemo() override;
    QWidget& DialogOwner() override;

    ScreenFit screenFit_;
    AfterFirstFrame windowsDue_;
};
