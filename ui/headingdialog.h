// The heading dialog: a name or heading for the printouts.
#pragma once

#include <memory>
#include <string>

#include "ui/modal_window.h"

namespace Ui {
class TOverskrif;
}

class TOverskrif : public TModalWindow {
    Q_OBJECT
public:
    explicit TOverskrif(QWidget* owner);
    ~TOverskrif() override;

    // The heading of the printouts, as last confirmed or cancelled.
    const std::string& HeadingText() const { return headingText_; }

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Edit1KeyPress(QKeyEvent* event);
    void BitBtn1Click();
    void BitBtn2Click();
    std::string EditText() const;

    std::unique_ptr<Ui::TOverskrif> ui_;
    std::string headingText_;
    std::string savedHeading_;
};
