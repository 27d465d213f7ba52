// Starts the whole program in a window test as a user starts a calculation.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <initializer_list>

#include "ui/program.h"

// Shows the main window, waits until it is active and its other windows are
// built (after its first frame), and chooses "12 ydelser pr. år"; true once
// the focus is in the rate's box.
inline bool StartTwelvePaymentsAYear(Program& program) {
    program.Form1.show();
    program.Form1.activateWindow();
    if (!QTest::qWaitForWindowActive(&program.Form1)) return false;
    if (!QTest::qWaitFor([&program] { return program.Form4 != nullptr; })) return false;
    program.Form1.findChild<QAction*>(QStringLiteral("N12ydelserprr2"))->trigger();
    const auto* rate = program.Form4->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    return QTest::qWaitFor([rate] { return QApplication::focusWidget() == rate; });
}

// Types each text into the box that has the focus and presses Enter after it,
// as a user fills the fields in turn.
inline void EnterEach(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}
