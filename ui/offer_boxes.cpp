/*
 * Ties the typed inputs of a loan offer to rows of boxes and keeps the boxes that depend on
 * another choice in step with it. One table holds the rows, and callers get it whole or as a
 * selection in the same order. The functions that adjust boxes find them by the field number
 * stored in the rows, so those rows must be in place before they are called. The two radio buttons
 * for the kind of loan report a user's choice through a callback, which leaves filling in and
 * computing to the window.
 */
#include "ui/offer_boxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/offer/offer_texts.h"
#include "ui/radio_choice.h"

namespace {

using offer::OfferField;
using offer::OfferInputs;

constexpr int Field(OfferField field) { return static_cast<int>(field); }

// The order of the rows matters beyond the screen. The tinglysning's check box and its fixed fee
// carry the same field, and a lookup by field is to find the check box, so its row must stay ahead
// of the fee's.
std::vector<BoxRow<OfferInputs>> Rows() {
    return {
        {{Field(OfferField::Principal), "Hovedstol (kr):", "Hovedstol",
          "Lånets hovedstol i kroner.", offer::kAmountDecimals},
         MemberOf<&OfferInputs::principal>},
        {{Field(OfferField::NominalRate), "Kuponrente (% om året):", "Kuponrente",
          "Den nominelle rente i procent om året.", offer::kRateDecimals},
         MemberOf<&OfferInputs::nominalRate>},
        {{Field(OfferField::Years), "Løbetid (år):", "Løbetid", "Hele år, fra 1 til 40."},
         MemberOf<&OfferInputs::years>},
        {{Field(OfferField::TermsPerYear), "Terminer pr. år:", "Terminer pr. år",
          "1, 2, 4 eller 12. Et realkreditlån har normalt 4."},
         MemberOf<&OfferInputs::termsPerYear>},
        {{Field(OfferField::PayMonthly), "Betaling pr. måned (kun med 4 terminer)",
          "Betaling pr. måned", "Hver termins ydelse betales i tre månedlige dele."},
         MemberOf<&OfferInputs::payMonthly>},
        {{Field(OfferField::Kurs), "Kurs:", "Kurs", "Kursen efter et eventuelt kursfradrag.",
          offer::kRateDecimals},
         MemberOf<&OfferInputs::kurs>},
        {{Field(OfferField::Brokerage), "Kurtage (% af kursværdien):", "Kurtage",
          "Kurtagen i procent af kursværdien.", offer::kRateDecimals},
         MemberOf<&OfferInputs::brokerage>},
        {{Field(OfferField::Fees), "Gebyrer (kr):", "Gebyrer",
          "Alle faste gebyrer tilsammen, i kroner.", offer::kAmountDecimals},
         MemberOf<&OfferInputs::fees>},
        {{Field(OfferField::RegistrationFee), "Tinglysning af pantebrev", "Tinglysning",
          "Tinglysningsafgift af et nyt pantebrev."},
         MemberOf<&OfferInputs::registration>},
        {{Field(OfferField::RegistrationFee),
          "Tinglysning, fast afgift (kr):", "Tinglysning, fast afgift",
          "Tinglysningsafgiftens faste del i kroner.", offer::kAmountDecimals},
         MemberOf<&OfferInputs::registrationFee>},
        {{Field(OfferField::RegistrationRate),
          "Tinglysning (% af hovedstolen):", "Tinglysning, procent",
          "Tinglysningsafgiftens procent af hovedstolen.", offer::kRateDecimals},
         MemberOf<&OfferInputs::registrationRate>},
        {{Field(OfferField::Contribution), "Bidragssats (% om året):", "Bidragssats",
          "Bidraget i procent om året af restgælden.", offer::kRateDecimals},
         MemberOf<&OfferInputs::contribution>},
        {{Field(OfferField::ContributionNoRepayment), "Bidragssats uden afdrag (% om året):",
          "Bidragssats uden afdrag", "Bidraget i årene uden afdrag.", offer::kRateDecimals},
         MemberOf<&OfferInputs::contributionNoRepayment>},
        {{Field(OfferField::YearsWithoutRepayment), "År uden afdrag:", "År uden afdrag",
          "Hele år fra lånets start."},
         MemberOf<&OfferInputs::yearsWithoutRepayment>},
        {{Field(OfferField::FirstTermDate), "Første terminsdato (dd.mm.åååå):",
          "Første terminsdato", "Datoen for første termin, f.eks. 01.04.2027."},
         MemberOf<&OfferInputs::firstTermDate>},
        {{Field(OfferField::TaxShare), "Skatteprocent (kommune- og kirkeskat):", "Skatteprocent",
          "Kommune- og kirkeskat i procent, for rentefradragets værdi.", offer::kRateDecimals},
         MemberOf<&OfferInputs::taxShare>},
        {{Field(OfferField::Borrowers), "Antal låntagere (1 eller 2):", "Antal låntagere",
          "Grænsen på 50000 kr. for det højere rentefradrag gælder pr. person."},
         MemberOf<&OfferInputs::borrowers>},
    };
}

}  // namespace

// The table is built on the first call and then shared, so the reference stays valid while the
// program runs.
const std::vector<BoxRow<OfferInputs>>& OfferBoxRows() {
    static const std::vector<BoxRow<OfferInputs>> rows = Rows();
    return rows;
}

// Walks the table rather than `fields`, so neither the order nor a repetition in `fields` affects
// the result. Asking for RegistrationFee and Principal gives three rows: the principal, the
// tinglysning's check box and its fixed fee.
std::vector<BoxRow<OfferInputs>> OfferBoxRows(const std::vector<OfferField>& fields) {
    std::vector<BoxRow<OfferInputs>> chosen;
    for (const BoxRow<OfferInputs>& boxRow : OfferBoxRows())
        if (std::find(fields.begin(), fields.end(), static_cast<OfferField>(boxRow.box.field)) !=
            fields.end())
            chosen.push_back(boxRow);
    return chosen;
}

void FitMonthlyChoice(const QLineEdit& terms, QCheckBox& monthly) {
    const std::optional<long double> count =
        offer::ReadOfferNumber(terms.text().toStdString(), offer::kWholeDecimals);
    // An empty optional never equals 4, so text that cannot be read counts as not quarterly, just
    // as 12 does.
    const bool quarterly = count == 4.0L;
    if (!quarterly && monthly.isChecked()) {
        // The tick is removed silently, so that listeners do not take it for a click by the user
        // and start a computation of their own. Going back to 4 terms enables the box again but
        // does not restore the tick.
        const QSignalBlocker quiet(&monthly);
        monthly.setChecked(false);
    }
    monthly.setEnabled(quarterly);
}

// Needs the check box's row among the boxes, since the control found for RegistrationFee is cast
// to a check box without a test. Rows without a text box are skipped, which matters because the
// check box shares its field with the fixed fee.
void EnableRegistrationAmounts(InputBoxes& boxes) {
    const auto* check = static_cast<const QCheckBox*>(
        boxes.ControlOf(static_cast<int>(OfferField::RegistrationFee)));
    for (int row = 0; row < boxes.Count(); ++row) {
        const auto field = static_cast<OfferField>(boxes.Description(row).field);
        if (boxes.Edit(row) &&
            (field == OfferField::RegistrationFee || field == OfferField::RegistrationRate))
            boxes.Edit(row)->setEnabled(check->isChecked());
    }
}

// The row of the nominal rate must exist, as the result of the lookup is used unchecked. Only the
// visible label gets the colon; the accessible name goes without it.
void NameTheRate(InputBoxes& boxes, offer::LoanKind kind) {
    const int row = *boxes.RowOf(boxes.ControlOf(static_cast<int>(OfferField::NominalRate)));
    boxes.Label(row)->setText(QString::fromStdString(offer::NominalRateLabel(kind) + ":"));
    boxes.Edit(row)->setAccessibleName(QString::fromStdString(offer::NominalRateName(kind)));
}

// Listens to clicked rather than toggled, because a click on the button already chosen toggles
// nothing yet must still run the callback.
KindChoice::KindChoice(QRadioButton* realkredit, QRadioButton* bank,
                       std::function<void(offer::LoanKind)> chosen, QObject* parent)
    : QObject(parent), realkredit_(realkredit), bank_(bank), chosen_(std::move(chosen)) {
    TabReachesTheCheckedOnly({realkredit_, bank_});
    for (QRadioButton* kind : {realkredit_, bank_}) {
        kind->installEventFilter(this);
        // The chosen one too, when it is clicked again.
        connect(kind, &QRadioButton::clicked, this, [this, kind] {
            chosen_(kind == bank_ ? offer::LoanKind::Bank : offer::LoanKind::Realkredit);
        });
    }
}

offer::LoanKind KindChoice::Kind() const {
    return bank_->isChecked() ? offer::LoanKind::Bank : offer::LoanKind::Realkredit;
}

// Checking a button from code emits no clicked signal, so the callback does not run and the boxes
// keep their values.
void KindChoice::Show(offer::LoanKind kind) { Button(kind)->setChecked(true); }

QRadioButton* KindChoice::Button(offer::LoanKind kind) const {
    return kind == offer::LoanKind::Bank ? bank_ : realkredit_;
}

// Steps in only for the Alt key of the kind already chosen. For the other kind it returns false,
// so the button handles the shortcut itself and its click reaches the callback; calling it here as
// well would run it twice.
bool KindChoice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut || (watched != realkredit_ && watched != bank_))
        return QObject::eventFilter(watched, event);
    auto* kind = static_cast<QRadioButton*>(watched);
    if (!kind->isChecked()) return false;
    // The focus moves before the callback, so whatever the box being left does on losing it is
    // over before the callback changes any values.
    kind->setFocus(Qt::ShortcutFocusReason);
    chosen_(kind == bank_ ? offer::LoanKind::Bank : offer::LoanKind::Realkredit);
    return true;
}
