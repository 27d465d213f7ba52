// The guide window: a short fixed text, filled afresh each time it opens.
#pragma once

#include <memory>

#include "ui/modal_window.h"

class Calculator;

namespace Ui {
class TForm5;
}

class TForm5 : public TModalWindow {
    Q_OBJECT
public:
    TForm5(Calculator& calc, QWidget* owner);
    ~TForm5() override;

    // Puts the guide text into GuideLines and shows it from its first line.
    void FillGuide();

protected:
    void FormActivate() override;

private:
    void OKBtnClick();

    Calculator& calc_;
    std::unique_ptr<Ui::TForm5> ui_;
};
