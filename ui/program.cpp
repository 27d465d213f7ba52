#include "ui/program.h"

Program::Program(ProblemSink& problems)
    : Reporting(calc, *this),
      Form1(calc, Reporting),
      Form4(calc, Reporting, Form1.ClientArea()),
      smallWindowsDue_(Form1, [this] { BuildSmallWindows(); }) {
    calc.AttachProblemSink(problems);
    calc.AttachForm(Form4);
    QObject::connect(&Form1, &TForm1::ClientAreaResized, &Form4, &TForm4::FitToMainWindow);
    // A request can come before the small windows are built, with no key or
    // click before it (a screen reader presses a menu item): they are built then.
    const auto showModally = [this](auto window) {
        return [this, window] {
            BuildSmallWindows();
            (this->*window)->exec();
        };
    };
    QObject::connect(&Form1, &TForm1::GuideRequested, &Form1, showModally(&Program::Form5));
    QObject::connect(&Form1, &TForm1::AboutRequested, &Form1, showModally(&Program::AboutBox));
    QObject::connect(&Form4, &TForm4::HeadingRequested, &Form4, showModally(&Program::Overskrif));
}

// Nobody sees these windows before a menu item or a button asks for one, so
// the first frame does not wait for them.
void Program::BuildSmallWindows() {
    if (AboutBox) return;
    AboutBox = std::make_unique<TAboutBox>(&Form1);
    Form5 = std::make_unique<TForm5>(calc, &Form1);
    Overskrif = std::make_unique<TOverskrif>(&Form1);
    for (QDialog* small :
         std::initializer_list<QDialog*>{AboutBox.get(), Form5.get(), Overskrif.get()})
        QObject::connect(small, &QDialog::finished, &Form1, &TForm1::SmallWindowClosed);
}

// Empty, as at program start, until the heading dialog exists.
std::string Program::HeadingText() const {
    return Overskrif ? Overskrif->HeadingText() : std::string();
}

LineList Program::TableViewLines() const { return Form4.TableViewLines(); }

QTextEdit& Program::HiddenMemo() { return *Form1.HiddenMemo(); }

QWidget& Program::DialogOwner() { return Form1; }
