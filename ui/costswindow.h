// "Omkostninger og ÅOP": the set-up costs and the fee per payment of the loan
// last computed, and what they make of it: the amount of credit, the totals,
// the borrowing rate and the annual percentage rate with costs. The costs are
// kept in the calculator; the lines are computed afresh at every opening.
#pragma once

#include <memory>

#include "ui/modal_window.h"

class Calculator;
class QLineEdit;
class ResultNotice;

namespace Ui {
class TOmkostninger;
}

class TOmkostninger : public TModalWindow {
    Q_OBJECT
public:
    TOmkostninger(Calculator& calc, QWidget* owner);
    ~TOmkostninger() override;

    // The lines shown, as "Kopi til Klippebordet" copies them.
    QString LinesText() const;

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Edit1 holds the set-up costs, Edit2 the fee per payment.
    bool EditKeyPress(QLineEdit* box, QKeyEvent* event);  // true when the key is used up
    void EditEnter(QLineEdit* box);
    // A paste or a drop is taken as typing would leave it (a comma a point, no
    // blanks around the amount); what typing cannot produce stays to be refused.
    void EditChanged(QLineEdit* box);
    void ShowKeptCosts();
    void ShowLines();
    void BitBtn1Click();

    Calculator& calc_;
    std::unique_ptr<Ui::TOmkostninger> ui_;
    ResultNotice* notice_;  // tells a screen reader the new figures after each Enter
};
