// Starts the whole program in a window test as a user starts a calculation.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "ui/program.h"

// Shows the main window, waits until it is active and chooses "12 ydelser pr.
// år"; true once the focus is in the rate's box.
inline bool StartTwelvePaymentsAYear(Program& program) {
    program.Form1.show();
    program.Form1.activateWindow();
    if (!QTest::qWaitForWindowActive(&program.Form1)) return false;
    program.Form1.findChild<QAction*>(QStringLiteral("N12ydelserprr2"))->trigger();
    const auto* rate = program.Form4.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    return QTest::qWaitFor([rate] { return QApplication::focusWidget() == rate; });
}
