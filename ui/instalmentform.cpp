#include "ui/instalmentform.h"

#include "engine/calculator.h"
#include "ui/mainwindow.h"

TForm4::TForm4(Calculator& calc, TForm1& mainWindow)
    : QWidget(mainWindow.ClientArea()), calc_(calc), mainWindow_(mainWindow) {
    hide();
}

void TForm4::Connect(TOverskrif& heading) { heading_ = &heading; }
void TForm4::FitToMainWindow() {}
void TForm4::BuildReport() {}
LineList TForm4::TableViewLines() const { return {}; }
std::string TForm4::EditText(int) const { return {}; }
void TForm4::SetEditText(int, const std::string&) {}
void TForm4::FocusEdit(int) {}
void TForm4::SelectEditText(int) {}
void TForm4::SetSummaryLabel(int, const std::string&) {}
void TForm4::HideSummaryLabel(int) {}
void TForm4::SetLookupVisible(bool) {}
void TForm4::SetLookupEnabled(bool) {}
void TForm4::CheckRadioButton4() {}
void TForm4::SetTitles(const std::string&, const std::string&) {}
void TForm4::ShowForm() {}
void TForm4::ClearTableView() {}
void TForm4::AppendTableView(const std::string&) {}
void TForm4::ShowTableView(const std::vector<std::string>&) {}
