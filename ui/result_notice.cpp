/*
 * Makes a zero-sized widget announce outcomes: a factory gives it the notification role, and Tell
 * shows it anew under the spoken text as its name.
 */
#include "ui/result_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "engine/numbers/spoken_text.h"

namespace {

QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    // Null leaves other classes to the remaining accessibility factories.
    if (className != QLatin1String("ResultNotice") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

ResultNotice::ResultNotice(QWidget* parent) : QWidget(parent) {
    // Installing the same factory again does nothing.
    QAccessible::installFactory(NoticeAccessible);
    setObjectName(QStringLiteral("ResultNotice"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

QString SpokenForm(const QString& text) {
    return QString::fromStdString(SpokenText(text.toStdString()));
}

void ResultNotice::Tell(const QString& text) {
    // Showing an already visible widget would announce nothing, and the name must be set before it
    // reappears.
    hide();
    setAccessibleName(SpokenForm(text));
    show();
}
