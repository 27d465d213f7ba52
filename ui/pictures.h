// The program's own small pictures, drawn in code: the toolbar buttons, the
// dialog buttons, the about box's icon and the window icon.
#pragma once

#include <QIcon>

enum class Picture { Print, Heading, Copy, Ok, Table, Clear, Cancel, Program };

QIcon DrawnIcon(Picture picture);
