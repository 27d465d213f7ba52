// The three report actions of the windows: build the report, print it and
// copy it, and the last two for the loan offer's report. One owner, made
// before the windows and handed to them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDate>

#include "engine/instalment/calculator.h"
#include "output/report.h"

class QFont;
class QPrinter;
class QTextEdit;
class QWidget;
enum class PrintResult;

// What the report actions take from the windows.
class ReportParts {
public:
    // The heading of the printouts, as confirmed in the heading dialog.
    virtual std::string HeadingText() const = 0;
    // The lines the instalment form's table view shows.
    virtual LineList TableViewLines() const = 0;
    // The main window's hidden text box: the vehicle of the clipboard copy
    // and the source of the print font.
    virtual QTextEdit& HiddenMemo() = 0;
    // The window that owns the print dialog and is activated after it.
    virtual QWidget& DialogOwner() = 0;

protected:
    ~ReportParts() = default;
};

class ReportActions {
public:
    ReportActions(Calculator& calc, ReportParts& parts);
    ~ReportActions();

    // Builds the report afresh into calc.ReportLines, with where its table stands.
    void Build();
    // Prints the last built report through the print dialog; callers build first.
    void Print();
    // Copies the last built report to the clipboard.
    void Copy();

    // The same two for a report of another window (the loan offer): printed
    // framed (PrintFramedReport, dated today) on the same printer with its
    // dialog over `owner`, which is activated after it; copied as the
    // instalment report is.
    void PrintOther(const Report& report, QWidget& owner);
    void CopyOther(const Report& report);

    // Where PrintOther takes today's date from; tests fix it.
    void SetToday(std::function<QDate()> today);

private:
    using PrintJob = std::function<PrintResult(QPrinter&, const QFont&)>;
    void PrintWith(const PrintJob& job, QWidget& owner);

    Calculator& calc_;
    ReportParts& parts_;
    Report report_;
    // Made at the first print, not at start: a printer loads the print plug-in
    // and asks the print system for its printers. It keeps what the user chose
    // in the dialog for the next print.
    std::unique_ptr<QPrinter> printer_;
    std::function<QDate()> today_ = &QDate::currentDate;
};
