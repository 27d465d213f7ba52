#include "ui/key_figures.h"

#include <QStringList>

QString FiguresToTell(const std::vector<offer::LabelValue>& figures) {
    QStringList told;
    for (const offer::LabelValue& item : figures) {
        QString figure = QString::fromStdString(offer::LabelValueText(item));
        if (!figure.endsWith(u'.')) figure += u'.';
        told << figure;
    }
    return told.join(u' ');
}
