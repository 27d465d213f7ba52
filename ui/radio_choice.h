// A choice among radio buttons that Tab treats as one control.
#pragma once

#include <initializer_list>

class QRadioButton;

// Tab reaches only the checked button of `choice`; the arrow keys choose
// another, which then is the one Tab reaches.
void TabReachesTheCheckedOnly(std::initializer_list<QRadioButton*> choice);
