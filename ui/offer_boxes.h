// The loan offer's typed inputs as rows of boxes, in the order an offer lists
// them: the Lånetilbud shows them all, the omlægning those of its new loan.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "engine/offer/offer.h"
#include "ui/input_boxes.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// Each row's field is its offer::OfferField; the tinglysning's check box and
// its fixed fee are both RegistrationFee.
const std::vector<BoxRow<offer::OfferInputs>>& OfferBoxRows();
// Those of `fields`, in the same order.
std::vector<BoxRow<offer::OfferInputs>> OfferBoxRows(const std::vector<offer::OfferField>& fields);

// Paying each term in three months is a choice only with 4 terms a year;
// with any other number in `terms` `monthly` is off and cannot be ticked.
void FitMonthlyChoice(const QLineEdit& terms, QCheckBox& monthly);
// The rows of an offer's inputs in `boxes`: the tinglysning's amounts can be
// typed only while its check box is ticked.
void EnableRegistrationAmounts(InputBoxes& boxes);
// A realkreditlån's bonds carry a kuponrente, a banklån a plain rente: the
// label and the accessible name of the rate's row in `boxes`.
void NameTheRate(InputBoxes& boxes, offer::LoanKind kind);

// "Realkreditlån" and "Banklån", two radio buttons that Tab treats as one:
// choosing a kind, by a click, the arrow keys or its Alt key, fills in its
// defaults, and so does the Alt key of the kind already chosen (Qt would only
// give that one the focus).
class KindChoice : public QObject {
    Q_OBJECT
public:
    KindChoice(QRadioButton* realkredit, QRadioButton* bank,
               std::function<void(offer::LoanKind)> chosen, QObject* parent);

    offer::LoanKind Kind() const;
    void Show(offer::LoanKind kind);
    // The button of `kind`.
    QRadioButton* Button(offer::LoanKind kind) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* realkredit_;
    QRadioButton* bank_;
    std::function<void(offer::LoanKind)> chosen_;
};
