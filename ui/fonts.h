// The text font of the windows.
#pragma once

#include <QFont>

// "Courier New", 13 pixels high.
inline QFont TextFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    return font;
}
