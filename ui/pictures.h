// The program's own small pictures, drawn in code: the toolbar buttons and the
// dialog buttons.
#pragma once

#include <QIcon>
#include <QPixmap>

enum class Picture { Print, Heading, Copy, Ok, Table, Clear, Cancel };

// The picture as an icon that is drawn afresh at every size it is shown in,
// device pixels included, so that it stays sharp on any screen.
QIcon DrawnIcon(Picture picture);

// The picture drawn at exactly `pixels` x `pixels` device pixels.
QPixmap DrawnPixmap(Picture picture, int pixels);
