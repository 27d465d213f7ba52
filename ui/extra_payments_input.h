// The loan offer's ekstraordinære afdrag: a date, an amount, a kurs and a
// mode given in four controls, "Tilføj" (or Enter in them) that adds the
// afdrag to the list, and "Fjern" (or Delete in the list) that takes the
// chosen one away. Whether an afdrag fits the loan is the offer's to say.
#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "engine/offer/offer.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class ExtraPaymentsInput : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit* date;
        QLineEdit* amount;
        QLineEdit* kurs;
        QRadioButton* shorterTerm;  // the two modes
        QRadioButton* lowerPayment;
        QPushButton* add;
        QListWidget* list;
        QPushButton* remove;
    };
    ExtraPaymentsInput(const Controls& controls, QObject* parent);

    const std::vector<offer::ExtraPayment>& Payments() const { return payments_; }
    void SetPayments(const std::vector<offer::ExtraPayment>& payments);
    // Marks the afdrag at `index` in the list, as the one a refusal is about.
    void Choose(int index);
    // The controls in their Tab order.
    std::vector<QWidget*> TabChain() const;
    QWidget* List() const;

signals:
    // The list changed: the offer is to be computed again.
    void Changed();
    // A typed value did not read: its Danish line and its control.
    void Unreadable(const std::string& line, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add();
    void Remove();
    void ShowList();
    void TellCurrentItem();

    Controls controls_;
    std::vector<offer::ExtraPayment> payments_;
};
