// The program's own small pictures, drawn in code: the toolbar buttons and the
// dialog buttons.
#pragma once

#include <QIcon>

enum class Picture { Print, Heading, Copy, Ok, Table, Clear, Cancel };

QIcon DrawnIcon(Picture picture);
