// The key filter of the boxes that take numbers: what typing may put into them.
#pragma once

class QKeyEvent;
class QLineEdit;

// Lets typing put only digits, points and commas into `edit`, a comma becoming
// a point where `commaToPoint`; editing keys, shortcuts and control characters
// pass untouched. True when the key is used up here (its filtered text, if
// any, already inserted), false when the box is to handle it itself.
bool FilterNumberKey(QLineEdit& edit, const QKeyEvent& event, bool commaToPoint);

// Return or the keypad's Enter.
bool IsEnter(const QKeyEvent& event);
