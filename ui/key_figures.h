// The results side of a window of key figures (the loan offer, the
// omlægning): a refusal line, the key figures in a view as high as its lines,
// the tables, and the actions that take them (copy, print, chart). While a
// value is refused the last results stay, greyed, under "Nøgletal for de
// sidst godkendte oplysninger", and the actions take them.
#pragma once

#include <string>
#include <vector>

#include "engine/offer/offer_texts.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class ReportView;
class ResultNotice;

class KeyFiguresShown {
public:
    struct Parts {
        QLabel* problem;
        QGroupBox* figureGroup;
        ReportView* keyFigures;
        std::vector<ReportView*> tables;
        std::vector<QPushButton*> actions;
        ResultNotice* notice;
    };
    explicit KeyFiguresShown(const Parts& parts);

    // New results: `figures`, and the lines of each table in the order of
    // Parts::tables, each with its two heading lines. A screen reader hears
    // the figures.
    void Show(const std::vector<offer::LabelValue>& figures,
              const std::vector<std::vector<std::string>>& tables);
    // A refused value's line above the last results; the focus stays where it
    // is, and a refused box that has it is selected for typing over.
    void ShowRefusal(const std::string& message, QWidget* refused, const QWidget* current);
    bool ShowsRefusal() const;

private:
    void MarkOutdated(bool outdated);

    Parts parts_;
    bool shown_ = false;  // results since the window opened
};
