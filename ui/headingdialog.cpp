/*
 * Lets the user edit one heading text and keeps the result for the caller. Activation saves what
 * the box holds; OK then stores the box's present text as the heading, while cancelling stores the
 * saved text.
 */
#include "ui/headingdialog.h"

#include <QKeyEvent>

#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui_headingdialog.h"

TOverskrif::TOverskrif(QWidget* owner)
    : TModalWindow(owner), ui_(std::make_unique<Ui::TOverskrif>()) {
    ui_->setupUi(this);
    setFont(TextFont());
    move(229, 123);
    ui_->BitBtn1->setIcon(DrawnIcon(Picture::Ok));
    ui_->BitBtn2->setIcon(DrawnIcon(Picture::Cancel));
    ui_->Edit1->installEventFilter(this);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TOverskrif::BitBtn1Click);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &TOverskrif::BitBtn2Click);
}

TOverskrif::~TOverskrif() = default;

std::string TOverskrif::EditText() const { return ui_->Edit1->text().toStdString(); }

// The saved text is what BitBtn2Click gives back, so it has to be taken here, before the user can
// type.
void TOverskrif::FormActivate() {
    ui_->Edit1->setFocus();
    ui_->Edit1->selectAll();
    savedHeading_ = EditText();
}

bool TOverskrif::eventFilter(QObject* watched, QEvent* event) {
    // A true result ends the key here, so the box and the dialog never see that Enter; other keys
    // go on to the box.
    if (watched == ui_->Edit1 && event->type() == QEvent::KeyPress)
        return Edit1KeyPress(static_cast<QKeyEvent*>(event));
    return TModalWindow::eventFilter(watched, event);
}

// Enter only moves on to "OK"; a second Enter presses it there.
bool TOverskrif::Edit1KeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    ui_->BitBtn1->setFocus();
    return true;
}

// Esc is "Fortryd"; the close box only closes.
void TOverskrif::keyPressEvent(QKeyEvent* event) {
    // Going through the button's click runs BitBtn2Click, which puts the saved heading back before
    // the dialog is rejected.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->BitBtn2->click();
        return;
    }
    TModalWindow::keyPressEvent(event);
}

void TOverskrif::BitBtn1Click() {
    headingText_ = EditText();
    accept();
}

void TOverskrif::BitBtn2Click() {
    headingText_ = savedHeading_;
    reject();
}
