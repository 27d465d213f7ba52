// The read-only view of report lines that the windows beside the instalment
// form share (the loan offer's key figures and tables): the monospaced text
// font, Tab and Shift+Tab leave it, a screen reader hears its figures with a
// decimal comma and each table line with its columns' headings, new lines
// keep the view where it was, and lines of inputs since refused are greyed.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

class ReportView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);

    // Shows `lines`, of which the first `headingLines` head a table's columns;
    // the top line and the caret keep their line numbers.
    void ShowLines(const std::vector<std::string>& lines, int headingLines = 0);
    // The width that shows `columns` characters of a line whole, with the
    // vertical scroll bar beside them.
    int WidthForColumns(int columns) const;
    // As high as `lines` and a spare one, so that the view never scrolls.
    void FitHeightToLines(int lines);
    // Greyed while the lines belong to the inputs before a refused value.
    void SetOutdated(bool outdated);
    bool Outdated() const { return outdated_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool outdated_ = false;
};

// F6 takes the keyboard from any control of `window` into the table that
// `shownTable` names, and from there back to the control it came from.
void AddTableKey(QWidget& window, std::function<QWidget*()> shownTable);
