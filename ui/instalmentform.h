// The instalment form: the four fields with their target buttons, the summary
// labels, the row lookup, the toolbar and the table view. It is the engine's
// FormPort; its handlers only translate Qt events into calculator actions.
#pragma once

#include <QStringList>
#include <QWidget>

#include "engine/calculator.h"

class Calculator;
class TForm1;
class TOverskrif;

class TForm4 : public QWidget, public FormPort {
    Q_OBJECT
public:
    TForm4(Calculator& calc, TForm1& mainWindow);
    void Connect(TOverskrif& heading);

    void FitToMainWindow();
    void BuildReport();
    LineList TableViewLines() const;

    // FormPort
    std::string EditText(int box) const override;
    void SetEditText(int box, const std::string& text) override;
    void FocusEdit(int box) override;
    void SelectEditText(int box) override;
    void SetSummaryLabel(int label, const std::string& caption) override;
    void HideSummaryLabel(int label) override;
    void SetLookupVisible(bool visible) override;
    void SetLookupEnabled(bool enabled) override;
    void CheckRadioButton4() override;
    void SetTitles(const std::string& title, const std::string& frequency) override;
    void ShowForm() override;
    void ClearTableView() override;
    void AppendTableView(const std::string& line) override;
    void ShowTableView(const std::vector<std::string>& lines) override;

private:
    Calculator& calc_;
    TForm1& mainWindow_;
    TOverskrif* heading_ = nullptr;
};
