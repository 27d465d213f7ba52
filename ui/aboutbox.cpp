/*
 * Fills a fixed-size modal window from its generated form and centres it on the screen whenever
 * the program shows it. The constructor sets every font and text once; showing changes only
 * position and focus. The button closes the window through accept.
 */
#include "ui/aboutbox.h"

#include <QFontMetrics>
#include <QScreen>
#include <QShowEvent>

#include "ui/program_icon.h"
#include "ui/version.h"
#include "ui_aboutbox.h"

namespace {

const QString kPublisherNotice = QStringLiteral("Solvira ApS");

QFont SansSerif(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    // Sizes are in pixels, so the text does not grow with the font resolution inside a window of
    // fixed size.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A word-wrapped label keeps its width but grows to its longest word and to
// the height of its lines.
void FitWrappedLabel(QLabel* label) {
    const QFontMetrics metrics(label->font());
    int width = label->width();
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word));
    label->resize(width, label->heightForWidth(width));
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : TModalWindow(owner, Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TAboutBox>()) {
    ui_->setupUi(this);
    setFixedSize(400, 213);
    QFont system(QStringLiteral("System"));
    system.setPixelSize(13);
    setFont(system);
    ui_->ProgramIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    ui_->ProductName->setFont(SansSerif(24, true));
    ui_->Version->setText(QString::fromLatin1(kVersionText));
    ui_->Version->setFont(SansSerif(11, true));
    ui_->Comments->setFont(SansSerif(16, true));
    ui_->Comments->setText(kPublisherNotice);
    // Must follow both the font and the text, since it measures the label with them.
    FitWrappedLabel(ui_->Comments);
    ui_->OKButton->setFont(SansSerif(11, true));
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here, where the generated form class is complete, as unique_ptr needs to delete it.
TAboutBox::~TAboutBox() = default;

QString TAboutBox::VersionText() const { return ui_->Version->text(); }

void TAboutBox::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as on restoring a minimised window; the
    // window then stays where the user put it.
    if (!event->spontaneous()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->geometry().center());
        move(frame.topLeft());
        ui_->OKButton->setFocus();
    }
    TModalWindow::showEvent(event);
}
