// The guide window: a short fixed text, filled afresh each time it opens.
#pragma once

#include <QDialog>

class Calculator;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    TForm5(Calculator& calc, QWidget* parent);
    void FillGuide();

private:
    Calculator& calc_;
};
