/*
 * Lets Tab stop at a group's checked button alone, by setting focus policies once and again at
 * each button's toggled signal.
 */
#include "ui/radio_choice.h"

#include <QRadioButton>

void TabReachesTheCheckedOnly(std::initializer_list<QRadioButton*> choice) {
    for (QRadioButton* button : choice) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        QObject::connect(button, &QRadioButton::toggled, button, [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
}
