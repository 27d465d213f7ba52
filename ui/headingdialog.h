// The heading dialog: a name or heading for the printouts.
#pragma once

#include <QDialog>
#include <string>

class TOverskrif : public QDialog {
    Q_OBJECT
public:
    explicit TOverskrif(QWidget* parent);
    const std::string& HeadingText() const { return headingText_; }

private:
    std::string headingText_;
    std::string savedHeading_;
};
