#include "ui/program.h"

Program::Program(ProblemSink& problems)
    : Form1(calc), AboutBox(&Form1), Form4(calc, Form1), Form5(calc, &Form1), Overskrif(&Form1) {
    calc.AttachProblemSink(problems);
    calc.AttachForm(Form4);
    Form1.Connect(AboutBox, Form4, Form5, Overskrif);
    Form4.Connect(Overskrif);
}
