// The about box: product name, version and the publisher's notice.
#pragma once

#include <memory>

#include "ui/modal_window.h"

namespace Ui {
class TAboutBox;
}

class TAboutBox : public TModalWindow {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);
    ~TAboutBox() override;

    // The caption of the Version label, kVersionText, which also ends the main
    // window's title.
    QString VersionText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui_;
};
