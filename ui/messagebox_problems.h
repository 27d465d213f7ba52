// Problems shown to the user: a modal box captioned "Ups " with an OK button.
#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/instalment/form_port.h"

class MessageBoxProblems : public ProblemSink {
public:
    // Every box belongs to `window`, the window the user works in, or to the
    // small window open over it, and gives it the activation back when it closes.
    void SetOwner(QWidget& window);
    void ShowProblem(const std::string& text) override;

private:
    QPointer<QWidget> owner_;
};
