#include "ui/mainwindow.h"

#include <QTextEdit>

#include "engine/calculator.h"

TForm1::TForm1(Calculator& calc) : calc_(calc), client_(new QWidget(this)), memo1_(new QTextEdit(client_)) {
    setCentralWidget(client_);
    memo1_->hide();
}

void TForm1::Connect(TAboutBox& aboutBox, TForm4& form4, TForm5& form5) {
    aboutBox_ = &aboutBox;
    form4_ = &form4;
    form5_ = &form5;
}

QWidget* TForm1::ClientArea() const { return client_; }

QTextEdit* TForm1::HiddenMemo() const { return memo1_; }

void TForm1::PrintReport() {}
