/*
 * Runs the main window: its splash picture, its menu and its part in blocking the calculator. The
 * first show sizes the window and starts the timer that hides the splash. Most menu items only
 * emit a signal, while printing and the choice of frequency act directly on the report and the
 * calculator. CalcBlocked is shared with the calculator: closing sets it, activation clears it,
 * and while it is set a resize is not passed on. frequencyChosen_ and activationOwed_ carry state
 * from one event to a later one.
 */
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>

#include "engine/instalment/calculator.h"
#include "output/report_actions.h"
#include "ui/fonts.h"
#include "ui/screen_fit.h"
#include "ui/splash_jpeg.h"
#include "ui/version.h"

namespace {

const QString kTitlePrefix = QStringLiteral("   Solvira     ");

}  // namespace

// The picture and the memo take client_ as their parent in the initialiser list, so client_ must
// stay declared before them in the class: C++ initialises members in the order of declaration, not
// of this list.
TForm1::TForm1(Calculator& calc, ReportActions& report)
    : calc_(calc),
      report_(report),
      client_(new QWidget(this)),
      image1_(new QLabel(client_)),
      memo1_(new QTextEdit(client_)),
      timer1_(new QTimer(this)) {
    // CustomizeWindowHint turns off the default title bar buttons, so just the hints listed here
    // are asked for. There is no maximise button among them, although FormShow opens the window
    // maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(TextFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setCentralWidget(client_);

    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->resize(273, 225);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setScaledContents(false);
    // A picture that cannot be decoded leaves the label empty, and the window works on without it.
    if (const std::optional<QImage> picture = DecodeJpeg(SplashJpegData()))
        image1_->setPixmap(QPixmap::fromImage(*picture));

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setPlainText(QStringLiteral("Memo1"));
    memo1_->hide();

    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

    BuildMenu();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setFont(QApplication::font(bar));
    // `handler` may be a slot, a signal or a lambda. With `this` as the context, the connection
    // ends when the window is destroyed.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Shortcuts work wherever the keyboard is in the main window, the
    // embedded form included.
    auto withShortcut = [](QAction* action, QKeyCombination key) {
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
    };
    // An item of the form's toolbar, with its shortcut. Like the toolbar, which
    // is hidden until the first frequency choice, it does nothing before that.
    auto formItem = [this, &item, &withShortcut](QMenu* menu, const char* name, const char* caption,
                                                 QKeyCombination key, void (TForm1::*chosen)()) {
        // `chosen` points to one of the window's signals. The flag is read each time the item is
        // triggered, not when the menu is built, so the items begin to work without being rebuilt
        // or enabled.
        withShortcut(item(menu, name, QString::fromUtf8(caption),
                          [this, chosen] {
                              if (frequencyChosen_) emit(this->*chosen)();
                          }),
                     key);
    };

    QMenu* filer = bar->addMenu(QStringLiteral("&Filer"));
    filer->setObjectName(QStringLiteral("Filer1"));
    withShortcut(item(filer, "Udskriv1", QStringLiteral("Udskriv"), &TForm1::Udskriv1Click),
                 Qt::CTRL | Qt::Key_P);
    item(filer, "Afslut1", QStringLiteral("&Afslut"), &TForm1::Afslut1Click);
    filer->addSeparator()->setObjectName(QStringLiteral("N2"));
    formItem(filer, "Overskrift1", "&Navn eller overskrift til udskrifter…", Qt::CTRL | Qt::Key_N,
             &TForm1::HeadingRequested);
    formItem(filer, "Kopi1", "&Kopi til Klippebordet", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
             &TForm1::CopyRequested);

    QMenu* afbetaling = bar->addMenu(QStringLiteral("&Afbetaling"));
    afbetaling->setObjectName(QStringLiteral("Afbetaling1"));
    // `choice` is the position in this menu, not the number of payments a year: 12 payments is
    // passed on as 4, and 4 payments as 3.
    const struct {
        const char* name;
        const char* caption;
        int choice;
    } frequencies[] = {
        {"N1ydelseprr2", "1 ydelse pr. år", 1},
        {"N1ydelseprr3", "2 ydelser pr. år", 2},
        {"N4ydelserprr2", "4 ydelser pr. år", 3},
        {"N12ydelserprr2", "12 ydelser pr. år", 4},
    };
    for (const auto& frequency : frequencies) {
        const int choice = frequency.choice;
        // The lambda keeps its own copy of the number, since the table is gone when BuildMenu
        // returns.
        item(afbetaling, frequency.name, QString::fromUtf8(frequency.caption),
             [this, choice] { ChooseFrequency(choice); });
    }
    afbetaling->addSeparator()->setObjectName(QStringLiteral("N3"));
    withShortcut(item(afbetaling, "Omkostninger1", QStringLiteral("&Omkostninger og ÅOP…"),
                      &TForm1::Omkostninger1Click),
                 Qt::CTRL | Qt::Key_O);
    afbetaling->addSeparator()->setObjectName(QStringLiteral("N4"));
    formItem(afbetaling, "Tabel1", "&Tabel over forløbet", Qt::CTRL | Qt::Key_T,
             &TForm1::TableRequested);
    withShortcut(
        item(afbetaling, "Graf1", QStringLiteral("&Graf over forløbet"), &TForm1::Graf1Click),
        Qt::CTRL | Qt::Key_G);
    formItem(afbetaling, "Rens1", "&Rens", Qt::CTRL | Qt::Key_R, &TForm1::ClearRequested);
    // Like "Omkostninger og ÅOP…", usable before the first frequency choice:
    // the offer needs no instalment loan.
    afbetaling->addSeparator()->setObjectName(QStringLiteral("N5"));
    withShortcut(item(afbetaling, "Laanetilbud1", QStringLiteral("&Lånetilbud…"),
                      &TForm1::Laanetilbud1Click),
                 Qt::CTRL | Qt::Key_L);
    withShortcut(
        item(afbetaling, "Omlaegning1", QStringLiteral("O&mlægning…"), &TForm1::Omlaegning1Click),
        Qt::CTRL | Qt::Key_M);

    QMenu* hjaelp = bar->addMenu(QStringLiteral("&Hjælp"));
    hjaelp->setObjectName(QStringLiteral("Omprogrammet1"));
    item(hjaelp, "Vejledning1", QStringLiteral("&Vejledning"), &TForm1::Vejledning1Click);
    hjaelp->addSeparator()->setObjectName(QStringLiteral("N1"));
    item(hjaelp, "Omprogrammet2", QStringLiteral("&Om programmet"), &TForm1::Omprogrammet2Click);
}

QWidget* TForm1::ClientArea() const { return client_; }

QTextEdit* TForm1::HiddenMemo() const { return memo1_; }

void TForm1::PrintReport() { report_.Print(); }

// --- Window events -------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Together with shown_ this keeps the sizing and the splash timer to the first show
    // by the program.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange comes when the window loses activation as well as when it gains it, hence
    // the isActiveWindow test. The debt is cleared before it is paid, so one debt gives one
    // FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && activationOwed_) {
        activationOwed_ = false;
        FormActivate();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::FormShow() {
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    PlaceSplash();
    timer1_->start(kSplashMs);
}

// The limits and the position apply to the whole frame, as the user sees it.
// A work area smaller than the minimum is the minimum; one that does not begin
// at the screen's corner is the corner.
void TForm1::FormResize() {
    // The minimum is applied to width and height separately. Were it 640 by 480, a frame of 500 by
    // 600 on a large screen would become 640 by 600.
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    const QSize wanted = frame.expandedTo(QSize(kMinWidth, kMinHeight).boundedTo(available.size()));
    // resize takes the size without the frame, so the missing part is added to size(): a frame 500
    // wide around 490, wanted at 640, gives 490 + 140 = 630. The resize can lead back here through
    // resizeEvent; once the frame has the wanted size, no further one is asked for.
    if (wanted != frame) resize(size() + (wanted - frame));
    // For a window, move places the frame's corner, which is why the rectangle is built from the
    // frame size.
    move(FitIntoArea(QRect(QPoint(0, 0), wanted), available).topLeft());
    PlaceSplash();
    if (!calc_.CalcBlocked) emit ClientAreaResized();
}

void TForm1::FormActivate() {
    setWindowTitle(kTitlePrefix + QString::fromLatin1(kVersionText));
    calc_.CalcBlocked = false;
}

// If the window is already active, no activation change will follow, so the activation is handled
// at once. Otherwise it is left owing for changeEvent to pick up.
void TForm1::SmallWindowClosed() {
    if (isActiveWindow()) {
        activationOwed_ = false;
        FormActivate();
    } else {
        activationOwed_ = true;
    }
}

// Runs before the base class handles the close, so a resize after this point no longer emits
// ClientAreaResized. FormActivate lifts the block again.
void TForm1::FormClose() { calc_.CalcBlocked = true; }

// The label is hidden, not deleted, because PlaceSplash still moves it at each later resize.
void TForm1::Timer1Timer() {
    timer1_->stop();
    image1_->hide();
}

// Centred by the frame's size, placed in the client area.
void TForm1::PlaceSplash() {
    // A frame of 1000 by 700 puts the picture at 360, 230. The offsets are slightly more than half
    // of the label's 273 by 225, so it sits a little left of and above the exact middle.
    const QSize frame = frameGeometry().size();
    image1_->move(frame.width() / 2 - 140, frame.height() / 2 - 120);
}

// --- Menu ------------------------------------------------------------------

void TForm1::Udskriv1Click() {
    // PrintReport does not call Build itself, so the report has to be built first.
    report_.Build();
    PrintReport();
}

// close() goes through closeEvent, so FormClose runs here just as it does for the title bar's
// button.
void TForm1::Afslut1Click() { close(); }

void TForm1::ChooseFrequency(int choice) {
    // SelectFrequency takes no argument, so the choice must be stored in the calculator before the
    // call. Nothing here sets frequencyChosen_ back, so the toolbar's items stay usable after the
    // first choice.
    calc_.FrequencyChoice = choice;
    calc_.SelectFrequency();
    frequencyChosen_ = true;
}

void TForm1::Omkostninger1Click() { emit CostsRequested(); }

void TForm1::Vejledning1Click() { emit GuideRequested(); }

void TForm1::Omprogrammet2Click() { emit AboutRequested(); }

// Emitted whether or not a frequency has been chosen, unlike the table request, so the receiver
// has to allow for both.
void TForm1::Graf1Click() { emit ChartRequested(); }

void TForm1::Laanetilbud1Click() { emit OfferRequested(); }

void TForm1::Omlaegning1Click() { emit RefinanceRequested(); }
