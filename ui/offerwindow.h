// "Lånetilbud": a Danish loan offer, realkreditlån or banklån, as the lender
// computes it (engine/offer/). The inputs in the order an offer lists them;
// each accepted value (Enter, or leaving its box) computes the key figures and
// the tables per term and per calendar year again, a refused one shows its
// line instead. Copied and printed through the report actions.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/offer/offer.h"
#include "output/report.h"
#include "ui/input_boxes.h"
#include "ui/modal_window.h"
#include "ui/offer_chart_series.h"

class ExtraPaymentsInput;
class FormScrolling;
class KeyFiguresShown;
class KindChoice;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class ReportActions;
class ResultNotice;

namespace Ui {
class TLaanetilbud;
}

class TLaanetilbud : public TModalWindow {
    Q_OBJECT
public:
    TLaanetilbud(ReportActions& report, QWidget* owner);
    ~TLaanetilbud() override;

    // The report as copied and printed: the inputs, the key figures and both tables.
    Report OfferReport() const;
    // The offer last computed; while a value is refused it stays shown,
    // greyed, as the offer of the inputs before it.
    const std::optional<offer::Offer>& ShownOffer() const { return offer_; }
    bool ShowsRefusal() const;

signals:
    // "Graf": the offer's chart, with bidrag as a third part of each payment.
    void ChartRequested(const ChartContent& content);

protected:
    void FormActivate() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitViews();
    void ArrangeColumns();
    QWidget* ShownTable() const;
    void TableChosen();
    void BuildInputs();
    void ChainTabOrder();
    void ChooseKind(offer::LoanKind kind);
    void FillInputs(const offer::OfferInputs& inputs);
    // Computes from what the boxes show; `current` is the control whose value
    // was just accepted (its problem is the one shown when there are several).
    void Compute(const QWidget* current);
    void ComputeIfChanged(const QWidget* current);
    void FitChoices();
    void ShowOffer(const offer::Offer& offer);
    void ShowRefusal(const std::string& message, QWidget* refused, const QWidget* current);
    QStringList InputState() const;
    QWidget* ControlOf(offer::OfferField field) const;

    bool AcceptPendingValue();
    void CopyClick();
    void PrintClick();
    void ChartClick();

    ReportActions& report_;
    std::unique_ptr<Ui::TLaanetilbud> ui_;
    ResultNotice* notice_;
    std::unique_ptr<KeyFiguresShown> shown_;
    KindChoice* kinds_ = nullptr;
    ExtraPaymentsInput* extras_ = nullptr;
    FormScrolling* scrolling_ = nullptr;
    InputBoxes* inputs_ = nullptr;
    std::unique_ptr<BoundBoxes<offer::OfferInputs>> boxes_;
    int tableWidth_ = 0;  // a whole table line with its scroll bar
    std::optional<offer::Offer> offer_;
    offer::OfferInputs computedInputs_;  // those of offer_
    // What the inputs were at the last computation: leaving a box unchanged
    // computes nothing and tells nothing again.
    QStringList computedState_;
};
