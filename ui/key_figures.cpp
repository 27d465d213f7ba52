/*
 * Puts either fresh results or a refusal on the results side of the window. New results clear the
 * refusal, refill the views and enable the actions, while a refusal leaves the views' lines alone
 * and only changes how they are marked. shown_ links the two paths: it turns true at the first
 * Show and is not set back, so a refusal before any results leaves the ordinary title and marks
 * nothing as outdated.
 */
#include "ui/key_figures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "ui/report_view.h"
#include "ui/result_notice.h"

namespace {

// The figures as one utterance of sentences, each "label: value unit.".
QString FiguresToTell(const std::vector<offer::LabelValue>& figures) {
    QStringList told;
    for (const offer::LabelValue& item : figures) {
        QString figure = QString::fromStdString(offer::LabelValueText(item));
        // A text that already ends in a stop, as after "kr.", gets no second one; "5 %" becomes "5
        // %.".
        if (!figure.endsWith(u'.')) figure += u'.';
        told << figure;
    }
    return told.join(u' ');
}

}  // namespace

KeyFiguresShown::KeyFiguresShown(const Parts& parts) : parts_(parts) {
    for (QPushButton* action : parts_.actions) action->setEnabled(false);
}

void KeyFiguresShown::Show(const std::vector<offer::LabelValue>& figures,
                           const std::vector<std::vector<std::string>>& tables) {
    shown_ = true;
    parts_.problem->clear();
    const std::vector<std::string> figureLines = offer::LabelValueLines(figures);
    // Never scrolling, as high as the figures of these results.
    parts_.keyFigures->FitHeightToLines(static_cast<int>(figureLines.size()));
    parts_.keyFigures->ShowLines(figureLines);
    // Stops at the shorter list: with three views and two sets of lines, the third view keeps its
    // earlier lines.
    for (std::size_t i = 0; i < tables.size() && i < parts_.tables.size(); ++i)
        parts_.tables[i]->ShowLines(tables[i], offer::kTableHeadingLines);
    MarkOutdated(false);
    for (QPushButton* action : parts_.actions) action->setEnabled(true);
    parts_.notice->Tell(FiguresToTell(figures));
}

void KeyFiguresShown::ShowRefusal(const std::string& message, QWidget* refused,
                                  const QWidget* current) {
    const QString line = QString::fromStdString(message);
    parts_.problem->setText(line);
    MarkOutdated(shown_);
    parts_.notice->Tell(line);
    // The cast gives null for a null `refused` or another kind of widget, and then nothing is
    // selected.
    if (auto* edit = qobject_cast<QLineEdit*>(refused); edit && edit == current) edit->selectAll();
}

// The label's text is itself the state, so clearing it in Show ends the refusal.
bool KeyFiguresShown::ShowsRefusal() const { return !parts_.problem->text().isEmpty(); }

void KeyFiguresShown::MarkOutdated(bool outdated) {
    parts_.keyFigures->SetOutdated(outdated);
    for (ReportView* table : parts_.tables) table->SetOutdated(outdated);
    parts_.figureGroup->setTitle(outdated
                                     ? QStringLiteral("Nøgletal for de sidst godkendte oplysninger")
                                     : QStringLiteral("Nøgletal"));
}
