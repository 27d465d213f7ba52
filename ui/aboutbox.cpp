#include "ui/aboutbox.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}

QString TAboutBox::VersionText() const { return QStringLiteral("Version 060212"); }
