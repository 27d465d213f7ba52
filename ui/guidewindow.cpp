/*
 * Shows a fixed Danish text in a modal window, writing it first to the calculator's GuideLines and
 * then from there into the memo, afresh at each activation.
 */
#include "ui/guidewindow.h"

#include <QTextBlock>

#include "engine/instalment/calculator.h"
#include "ui/fonts.h"
#include "ui_guidewindow.h"

TForm5::TForm5(Calculator& calc, QWidget* owner)
    : TModalWindow(owner), calc_(calc), ui_(std::make_unique<Ui::TForm5>()) {
    ui_->setupUi(this);
    setFont(TextFont());
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(16);
    courier.setBold(false);
    ui_->Memo1->setFont(courier);
    move(234, 140);
    connect(ui_->OKBtn, &QPushButton::clicked, this, &TForm5::OKBtnClick);
}

TForm5::~TForm5() = default;

void TForm5::FormActivate() { FillGuide(); }

void TForm5::FillGuide() {
    // The assignment replaces the old lines, so opening the window again does not pile up a second
    // copy.
    calc_.GuideLines = {
        " ",
        " Solvira",
        " ",
        " ",
        " Solvira er et program til arbejdet med økonomiske beregninger. ",
        " ",
        " Der henvises til vejledningen i \"Elevtekst Solvira\"",
    };
    // The memo stays hidden while it is emptied and refilled, so the lines are not seen arriving
    // one by one.
    QPlainTextEdit* memo = ui_->Memo1;
    memo->hide();
    memo->clear();
    for (const std::string& line : calc_.GuideLines)
        memo->appendPlainText(QString::fromStdString(line));
    // The first line is a single blank, so the caret ends up at column 1 of the top line.
    QTextCursor caret(memo->document()->firstBlock());
    caret.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(caret);
    memo->show();
    memo->ensureCursorVisible();
}

void TForm5::OKBtnClick() { accept(); }
