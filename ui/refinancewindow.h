// "Omlægning": an old fixed-rate loan redeemed at kurs 100 or bought back
// below it, and the new loan whose hovedstol covers that, compared year by
// year after tax (engine/refinance/). Built as the loan offer's window is: the
// inputs in groups of boxes, each accepted value computes again, a refused one
// shows its line above the last omlægning, greyed; copied, printed and drawn
// through the same actions.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "engine/refinance/refinance.h"
#include "output/report.h"
#include "ui/input_boxes.h"
#include "ui/modal_window.h"

struct ChartContent;
class ExtraPaymentsInput;
class FormScrolling;
class KeyFiguresShown;
class KindChoice;
class QRadioButton;
class ReportActions;
class ResultNotice;

namespace Ui {
class TOmlaegning;
}

class TOmlaegning : public TModalWindow {
    Q_OBJECT
public:
    TOmlaegning(ReportActions& report, QWidget* owner);
    ~TOmlaegning() override;

    // The report as copied and printed: the inputs, the key figures and
    // each loan's years.
    Report RefinanceReport() const;
    // The omlægning last computed; while a value is refused it stays shown,
    // greyed, as the omlægning of the inputs before it.
    const std::optional<refinance::Refinance>& ShownRefinance() const { return refinance_; }
    bool ShowsRefusal() const;

signals:
    // "Graf": both loans' restgæld and ydelse after tax, year by year.
    void ChartRequested(const ChartContent& content);

protected:
    void FormActivate() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Boxes = BoundBoxes<refinance::RefinanceInputs>;

    void BuildInputs();
    void ChainTabOrder();
    void ArrangeColumns();
    void FitKeyFigures(int lines);
    void ChooseKind(offer::LoanKind kind);
    void FillInputs(const refinance::RefinanceInputs& inputs);
    void FitChoices();
    // Computes from what the controls show; `current` is the control whose
    // value was just accepted (its problem is the one shown when there are
    // several).
    void Compute(const QWidget* current);
    void ComputeIfChanged(const QWidget* current);
    void ShowRefinance(const refinance::Refinance& refinance);
    void ShowRefusal(const std::string& message, QWidget* refused, const QWidget* current);
    QStringList InputState() const;
    QWidget* ControlOf(const refinance::RefinanceProblem& problem) const;

    bool AcceptPendingValue();
    void CopyClick();
    void PrintClick();
    void ChartClick();

    ReportActions& report_;
    std::unique_ptr<Ui::TOmlaegning> ui_;
    ResultNotice* notice_;
    std::unique_ptr<KeyFiguresShown> shown_;
    KindChoice* kinds_ = nullptr;
    FormScrolling* scrolling_ = nullptr;
    // The groups of boxes: the old loan, its redemption, the new loan and the
    // tax that both loans share; the new loan's ekstraordinære afdrag.
    InputBoxes* oldBoxes_ = nullptr;
    InputBoxes* redemptionBoxes_ = nullptr;
    InputBoxes* newBoxes_ = nullptr;
    InputBoxes* taxBoxes_ = nullptr;
    ExtraPaymentsInput* extras_ = nullptr;  // the new loan's
    std::vector<Boxes> bound_;
    int tableWidth_ = 0;  // a whole table line with its scroll bar
    std::optional<refinance::Refinance> refinance_;
    refinance::RefinanceInputs computedInputs_;  // those of refinance_
    // What the inputs were at the last computation: leaving a box unchanged
    // computes nothing and tells nothing again.
    QStringList computedState_;
};
