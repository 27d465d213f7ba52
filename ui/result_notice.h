// An unseen control of the instalment form through which a screen reader hears
// each outcome: it has the notification role and is shown anew with every
// text, which AT-SPI reports as a notification appearing. (Qt 6.4 sends the
// description and name change events of AT-SPI with a reference to the control
// where screen readers such as Orca expect the new text, so they say nothing.)
#pragma once

#include <QWidget>

class ResultNotice : public QWidget {
    Q_OBJECT
public:
    explicit ResultNotice(QWidget* parent);

    // Tells the program text `text` to a screen reader in its spoken form
    // (SpokenText: decimal commas, no colons); the focus stays where it is.
    void Tell(const QString& text);
};

// A program text as a screen reader's voice is to say it (decimal comma, no
// colons, no figure before a full stop); what the screen shows stays as it is.
QString SpokenForm(const QString& text);
