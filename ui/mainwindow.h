// The main window: menu, splash picture, and the client area in which the
// instalment form is embedded. It does no calculation itself.
#pragma once

#include <QMainWindow>

class Calculator;
class TAboutBox;
class TForm4;
class TForm5;
class QTextEdit;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Calculator& calc);
    void Connect(TAboutBox& aboutBox, TForm4& form4, TForm5& form5);

    QWidget* ClientArea() const;
    // The hidden rich-text box: the vehicle of the clipboard copy and the
    // source of the print font.
    QTextEdit* HiddenMemo() const;
    void PrintReport();

private:
    Calculator& calc_;
    TAboutBox* aboutBox_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    QWidget* client_ = nullptr;
    QTextEdit* memo1_ = nullptr;
};
