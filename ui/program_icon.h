// The program's icon, a pocket calculator: the window icon and the about box's
// picture. It is the same picture that is installed for the desktop.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
