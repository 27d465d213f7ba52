#include "ui/pictures.h"

#include <QPixmap>

QIcon DrawnIcon(Picture) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}
