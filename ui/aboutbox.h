// The about box: product name, version and the publisher's notice.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);
    // The caption of the Version label; it also ends the main window's title.
    QString VersionText() const;
};
