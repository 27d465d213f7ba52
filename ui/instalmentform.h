// The instalment form: the four fields with their target buttons, the summary
// labels, the row lookup, the toolbar and the table view. It is the engine's
// FormPort; its handlers only translate Qt events into calculator actions.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"

class FormScrolling;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class ReportActions;
class ResultNotice;

namespace Ui {
class TForm4;
}

class TForm4 : public QWidget, public FormPort {
    Q_OBJECT
public:
    // The form is a child of `clientArea`, the main window's client area.
    TForm4(Calculator& calc, ReportActions& report, QWidget* clientArea);
    ~TForm4() override;

    // Fills the client area it is shown in.
    void FitToMainWindow();
    void BuildReport();
    LineList TableViewLines() const;

    // The toolbar's functions, which the main window's menu items call too.
    void AskForHeading();   // "Navn eller overskrift til udskrifter"
    void CopyReport();      // "Kopi til Klippebordet"
    void ShowWholeTable();  // "Tabel over forløbet"
    void ClearFields();     // "Rens"
    // F6: from the form's control into the table view, and back to that control.
    void SwitchTableFocus();

    // FormPort
    std::string EditText(Box box) const override;
    void SetEditText(Box box, const std::string& text) override;
    void FocusEdit(Box box) override;
    void SelectEditText(Box box) override;
    void SetSummary(Summary line, const std::string& caption) override;
    void HideSummary(Summary line) override;
    void SetLookupVisible(bool visible) override;
    void SetLookupEnabled(bool enabled) override;
    void CheckTarget(Field field) override;
    void SetTitles(const std::string& title, const std::string& frequency) override;
    void ShowForm() override;
    void ClearTableView() override;
    void AppendTableView(const std::string& line) override;
    void ShowTableView(const std::vector<std::string>& lines) override;
    void Announce(const std::string& text) override;

signals:
    // "Navn eller overskrift til udskrifter": the heading dialog is wanted.
    void HeadingRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The controls the engine names; their numbers are those of the layout.
    QLineEdit* Edit(Box box) const;
    QLineEdit* Edit(int box) const;  // Edit1..Edit5, nullptr for any other number
    int BoxOf(const QObject* object) const;
    QLabel* SummaryLabel(Summary line) const;  // Label7..Label10
    QRadioButton* Radio(Field field) const;
    QRadioButton* Radio(int k) const;  // RadioButton1..RadioButton4, nullptr for any other
    int RadioOf(const QObject* object) const;
    // The form scrolls when the client area is smaller than what it shows.
    void FitScrollRange();

    // Handlers, named after their controls; `box` and `k` are the field numbers.
    void FormShow();
    bool EditKeyPress(int box, QKeyEvent* event);  // true when the key is used up
    void EditExit(int box);
    void EditFocusIn(int box, Qt::FocusReason reason);
    void EditFocusOut(int box, Qt::FocusReason reason);
    // The focus report of a box before its selection changes; true when the
    // focus event was replaced.
    bool TakeFocusBeforeSelecting(int box, Qt::FocusReason reason);
    bool LoseFocusBeforeDeselecting(int box, Qt::FocusReason reason);
    void SendPlainFocusEvent(QLineEdit& edit, QEvent::Type type, Qt::FocusReason reason);
    void TableFocusOut(Qt::FocusReason reason);
    bool RadioKeyPress(int k, QKeyEvent* event);
    bool ScrollTableView(const QKeyEvent& event);  // true when the key scrolled it
    void RadioButtonClick(int k);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void BitBtn1Click();

    std::unique_ptr<Ui::TForm4> ui_;
    Calculator& calc_;
    ReportActions& report_;
    ResultNotice* notice_;
    FormScrolling* scrolling_ = nullptr;
    bool shownBefore_ = false;
    // F6 is taking the keyboard from a box into the table view.
    bool readingTable_ = false;
    // A replacing focus event is on its way to a box.
    bool refocusing_ = false;
    // The control the keyboard left for the table view.
    QPointer<QWidget> tableLeftFrom_;
    // A target checked by the calculation, not by the user, is not announced.
    bool checkingByProgram_ = false;
    // The box that holds the focus and whose exit handling has not run yet.
    int exitOwedBy_ = 0;
    // The box whose exit handling ran while it still held the focus; when it
    // gets the focus back after a message box, that is no new entry.
    int exitRanFor_ = 0;
};
