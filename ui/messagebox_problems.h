// Problems shown to the user: a modal box captioned "Ups " with an OK button.
#pragma once

#include "engine/form_port.h"

class MessageBoxProblems : public ProblemSink {
public:
    void ShowProblem(const std::string& text) override;
};
