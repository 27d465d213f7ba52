// What a screen reader finds in the instalment form besides Qt's own: number
// boxes and the table view, which tell their figures with a decimal comma and
// whole, and plain frames that are groupings, not windows.
#pragma once

class QLineEdit;
class QPlainTextEdit;

// Makes screen readers read `edit` through NumberBoxText: its figure with a
// decimal comma, in ranges that cover the whole text. Qt 6.4's own line edit
// reports empty attribute ranges, from which Orca 43 reads all but the last
// character.
void ReadAsNumberBox(QLineEdit& edit);

// A screen reader skips the name of a box whose text changes its selection
// before the box reports the focus, as a line edit does when Tab brings the
// focus in (it selects its text) or takes it away (it drops the selection).
// After this `edit` reports the focus first and changes its selection right
// after. Call it before installing any other event filter on `edit` that
// reads the reasons of its focus events: those see the events as sent.
void ReportFocusBeforeSelection(QLineEdit& edit);

// Makes screen readers read the table view `view` line by line as its caret
// moves, its figures with a decimal comma, each line whole.
void ReadAsTableView(QPlainTextEdit& view);
// The first `headingLines` lines of such a view head its columns: each line
// below them is heard with a heading before each value (SpokenTableLine).
void SetTableHeadingLines(QPlainTextEdit& view, int headingLines);

// Plain frames (QFrame itself, never a subclass) are exposed as groupings:
// Qt 6.4 exposes them with the frame role, which Orca takes for a window.
void ExposePlainFramesAsGroupings();
