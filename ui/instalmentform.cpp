#include "ui/instalmentform.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

#include "engine/instalment/announcements.h"
#include "engine/instalment/calculator.h"
#include "engine/instalment/schedule_layout.h"
#include "engine/numbers/text_util.h"
#include "output/report_actions.h"
#include "ui/fonts.h"
#include "ui/form_accessibles.h"
#include "ui/form_scrolling.h"
#include "ui/number_keys.h"
#include "ui/pictures.h"
#include "ui/result_notice.h"
#include "ui_instalmentform.h"

namespace {

QFont FontOf(const char* family, int pixels, bool bold) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Focus changes that only take the window out of use for a while: another
// window, a message box, a popup or the menu. They are no exit from a box.
bool IsDeactivation(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

TForm4::TForm4(Calculator& calc, ReportActions& report, QWidget* clientArea)
    : QWidget(clientArea),
      ui_(std::make_unique<Ui::TForm4>()),
      calc_(calc),
      report_(report),
      notice_(new ResultNotice(this)) {
    ExposePlainFramesAsGroupings();
    ui_->setupUi(this);
    move(0, 0);
    scrolling_ = new FormScrolling(ui_->ScrollBox);

    // The form is grey like a dialog even though the main window is white.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    setFont(TextFont());
    ui_->Label1->setFont(FontOf("Courier", 16, true));
    ui_->Panel6->setFont(FontOf("Courier New", 16, true));
    ui_->Memo1->setFont(FontOf("Courier New", 16, true));
    ui_->Label11->setText(QString::fromUtf8(kScheduleHeader1));
    ui_->Label12->setText(QString::fromUtf8(kScheduleHeader2));
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
    FitScrollRange();

    ui_->SpeedButton1->setIcon(DrawnIcon(Picture::Print));
    ui_->SpeedButton2->setIcon(DrawnIcon(Picture::Heading));
    ui_->SpeedButton5->setIcon(DrawnIcon(Picture::Copy));
    ui_->BitBtn1->setIcon(DrawnIcon(Picture::Ok));
    ui_->SpeedButton3->setIcon(DrawnIcon(Picture::Table));
    ui_->SpeedButton4->setIcon(DrawnIcon(Picture::Clear));

    for (int box = 1; box <= 5; ++box) {
        QLineEdit* edit = Edit(box);
        // Typing goes through the key filter; an input method would pass it by.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->installEventFilter(this);
        ReadAsNumberBox(*edit);
    }

    for (int k = 1; k <= 4; ++k) {
        QRadioButton* radio = Radio(k);
        // Tab reaches only the checked button of the group.
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        radio->installEventFilter(this);
        // Checking the button by mouse, keyboard or program all come here;
        // the already checked button is never checked again.
        connect(radio, &QRadioButton::toggled, this, [this, k, radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked) RadioButtonClick(k);
            if (checked && !checkingByProgram_) Announce(TargetAnnouncement(k));
        });
    }

    // The table view is no tab stop; its scroll keys work from these controls,
    // and F6 takes the keyboard into it and back, where its arrow keys move
    // the caret from line to line.
    ui_->BitBtn1->installEventFilter(this);
    ui_->Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ReadAsTableView(*ui_->Memo1);
    ui_->Memo1->installEventFilter(this);
    auto* tableKey = new QShortcut(QKeySequence(Qt::Key_F6), this);
    tableKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(tableKey, &QShortcut::activated, this, &TForm4::SwitchTableFocus);

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &TForm4::SpeedButton3Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &TForm4::SpeedButton4Click);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &TForm4::SpeedButton5Click);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);

    hide();
}

TForm4::~TForm4() {
    // The boxes may still get a FocusOut while they are destroyed.
    for (int box = 1; box <= 5; ++box) Edit(box)->removeEventFilter(this);
    for (int k = 1; k <= 4; ++k) Radio(k)->removeEventFilter(this);
    ui_->BitBtn1->removeEventFilter(this);
    ui_->Memo1->removeEventFilter(this);
}

void TForm4::FitToMainWindow() {
    if (!isVisible()) return;
    const QWidget* client = parentWidget();
    resize(client->width() - x(), client->height());
}

void TForm4::BuildReport() { report_.Build(); }

void TForm4::AskForHeading() { emit HeadingRequested(); }

void TForm4::CopyReport() {
    BuildReport();
    report_.Copy();
}

void TForm4::ShowWholeTable() {
    calc_.ShowWholeTable();
    const LineList lines = TableViewLines();
    if (!lines.empty()) Announce(TableShownAnnouncement(static_cast<std::int32_t>(lines.size())));
}

void TForm4::SwitchTableFocus() {
    QPlainTextEdit* memo = ui_->Memo1;
    if (memo->hasFocus()) {
        if (tableLeftFrom_) tableLeftFrom_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (memo->document()->isEmpty()) return;
    tableLeftFrom_ = QApplication::focusWidget();
    // Reading the table is no exit from the box: its exit stays owed until the
    // keyboard goes on from the table to another control.
    readingTable_ = true;
    memo->setFocus(Qt::OtherFocusReason);
    readingTable_ = false;
}

void TForm4::ClearFields() { calc_.ClearForm(); }

LineList TForm4::TableViewLines() const {
    LineList lines;
    const QTextDocument* document = ui_->Memo1->document();
    if (document->isEmpty()) return lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

// --- FormPort -------------------------------------------------------------

std::string TForm4::EditText(Box box) const { return Edit(box)->text().toStdString(); }

// A box that already shows the text is left alone: setting it again would
// tell a screen reader of a change, and one told of a change in a box just
// before the box takes the focus skips the box's name.
void TForm4::SetEditText(Box box, const std::string& text) {
    QLineEdit* edit = Edit(box);
    const QString shown = ToQt(text);
    if (edit->text() == shown && !edit->hasSelectedText()) {
        edit->setCursorPosition(static_cast<int>(shown.size()));
        edit->setModified(false);
        return;
    }
    edit->setText(shown);
}

// Qt delivers focus events only while the window is active, so a focus move of
// the program runs the exit handling itself, before the move, and keeps the
// later FocusOut from running it a second time.
void TForm4::FocusEdit(Box target) {
    QLineEdit* edit = Edit(target);
    const int box = static_cast<int>(target);
    if (exitOwedBy_ != 0 && exitOwedBy_ != box) {
        const int leaving = exitOwedBy_;
        exitOwedBy_ = 0;
        exitRanFor_ = leaving;
        EditExit(leaving);
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    if (box <= 4) {
        exitOwedBy_ = box;
        exitRanFor_ = 0;
    }
}

void TForm4::SelectEditText(Box box) { Edit(box)->selectAll(); }

void TForm4::SetSummary(Summary line, const std::string& caption) {
    QLabel* label = SummaryLabel(line);
    label->setText(ToQt(caption));
    label->adjustSize();
    label->show();
    FitScrollRange();
    scrolling_->BringIntoView(label);  // a solve's outcome, on a small screen too
}

void TForm4::HideSummary(Summary line) {
    SummaryLabel(line)->hide();
    FitScrollRange();
}

void TForm4::SetLookupVisible(bool visible) {
    ui_->Label13->setVisible(visible);
    ui_->Edit5->setVisible(visible);
    FitScrollRange();
}

void TForm4::SetLookupEnabled(bool enabled) { ui_->Edit5->setEnabled(enabled); }

void TForm4::CheckTarget(Field field) {
    checkingByProgram_ = true;
    Radio(field)->setChecked(true);
    checkingByProgram_ = false;
}

void TForm4::SetTitles(const std::string& title, const std::string& frequency) {
    ui_->Label1->setText(ToQt(title));
    ui_->Label1->adjustSize();
    ui_->Label2->setText(ToQt(frequency));
    ui_->Label2->adjustSize();
    FitScrollRange();
}

void TForm4::ShowForm() {
    show();
    raise();
}

void TForm4::ClearTableView() { ui_->Memo1->clear(); }

void TForm4::AppendTableView(const std::string& line) { ui_->Memo1->appendPlainText(ToQt(line)); }

// The view is refilled without repainting in between and then shows the table
// from its first line, the caret at the end of that line.
void TForm4::ShowTableView(const std::vector<std::string>& lines) {
    QPlainTextEdit* memo = ui_->Memo1;
    memo->setUpdatesEnabled(false);
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) text.append(ToQt(line));
    memo->setPlainText(text.join(QChar(u'\n')));
    QTextCursor caret(memo->document()->firstBlock());
    caret.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(caret);
    memo->ensureCursorVisible();
    memo->setUpdatesEnabled(true);
}

void TForm4::Announce(const std::string& text) { notice_->Tell(ToQt(text)); }

// --- Events ---------------------------------------------------------------

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Memo1) {
        if (event->type() == QEvent::FocusOut)
            TableFocusOut(static_cast<QFocusEvent*>(event)->reason());
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && ScrollTableView(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (const int k = RadioOf(watched); k != 0 && event->type() == QEvent::KeyPress) {
        return RadioKeyPress(k, static_cast<QKeyEvent*>(event));
    }
    const int box = BoxOf(watched);
    if (box == 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: return EditKeyPress(box, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!refocusing_) EditFocusIn(box, reason);
        return !refocusing_ && TakeFocusBeforeSelecting(box, reason);
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!refocusing_) EditFocusOut(box, reason);
        return !refocusing_ && LoseFocusBeforeDeselecting(box, reason);
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// A screen reader skips the name of a box whose text changes its selection
// before the box reports the focus, as a line edit does when Tab brings the
// focus in (it selects its text) or takes it away (it drops the selection of
// the box it leaves). The box gets a focus event whose reason keeps its
// selection as it is, and the selection changes right after the focus report.
bool TForm4::TakeFocusBeforeSelecting(int box, Qt::FocusReason reason) {
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason)
        return false;
    QLineEdit* edit = Edit(box);
    SendPlainFocusEvent(*edit, QEvent::FocusIn, Qt::OtherFocusReason);
    QMetaObject::invokeMethod(
        edit,
        [edit] {
            if (edit->hasFocus() && !edit->hasSelectedText()) edit->selectAll();
        },
        Qt::QueuedConnection);
    return true;
}

bool TForm4::LoseFocusBeforeDeselecting(int box, Qt::FocusReason reason) {
    QLineEdit* edit = Edit(box);
    if (IsDeactivation(reason) || !edit->hasSelectedText()) return false;
    SendPlainFocusEvent(*edit, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QMetaObject::invokeMethod(
        edit,
        [edit] {
            if (!edit->hasFocus()) edit->deselect();
        },
        Qt::QueuedConnection);
    return true;
}

void TForm4::SendPlainFocusEvent(QLineEdit& edit, QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent plain(type, reason);
    refocusing_ = true;
    QCoreApplication::sendEvent(&edit, &plain);
    refocusing_ = false;
}

void TForm4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        FormShow();
    }
}

void TForm4::FormShow() {
    FitToMainWindow();
    ui_->Memo1->clear();
}

bool TForm4::EditKeyPress(int box, QKeyEvent* event) {
    if (!Edit(box)->isEnabled()) return false;  // Qt drops the key itself
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (box == 5) {
            const std::string text = EditText(Box::Lookup);
            if (IsFilled(text)) calc_.LookUpRow(text);
        } else {
            calc_.EnterInField(box);
        }
        return true;  // an Enter never reaches the box
    }
    const bool commaToPoint = box == 1 || box == 3 || box == 4;
    return FilterNumberKey(*Edit(box), *event, commaToPoint);
}

void TForm4::EditExit(int box) { calc_.ExitField(box); }

void TForm4::EditFocusIn(int box, Qt::FocusReason reason) {
    if (box > 4) return;
    if (IsDeactivation(reason) && box == exitRanFor_) return;
    exitOwedBy_ = box;
    exitRanFor_ = 0;
}

void TForm4::EditFocusOut(int box, Qt::FocusReason reason) {
    // A window that activates itself may take the focus with any reason; the
    // exit belongs only to moves to another control of this window.
    const QWidget* receiver = QApplication::focusWidget();
    const bool staysInWindow = receiver && receiver->window() == window();
    if (box > 4 || IsDeactivation(reason) || !staysInWindow || box != exitOwedBy_ || readingTable_)
        return;
    exitOwedBy_ = 0;
    exitRanFor_ = box;
    EditExit(box);
}

// The keyboard leaves the table view, where F6 took it from a box whose exit
// is still owed: unless it goes back to that box, the box's exit runs now.
void TForm4::TableFocusOut(Qt::FocusReason reason) {
    const QWidget* receiver = QApplication::focusWidget();
    const bool staysInWindow = receiver && receiver->window() == window();
    if (IsDeactivation(reason) || !staysInWindow || exitOwedBy_ == 0) return;
    if (receiver == Edit(exitOwedBy_)) return;
    const int box = exitOwedBy_;
    exitOwedBy_ = 0;
    exitRanFor_ = box;
    EditExit(box);
}

// An arrow key moves the focus to the neighbouring button of the group and
// then checks it, so the focus move of its click handling is the last one.
bool TForm4::RadioKeyPress(int k, QKeyEvent* event) {
    int next = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: next = k == 1 ? 4 : k - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: next = k % 4 + 1; break;
    default: return false;
    }
    Radio(next)->setFocus(Qt::OtherFocusReason);
    Radio(next)->setChecked(true);
    return true;
}

// PageUp, PageDown, Ctrl+Home and Ctrl+End scroll the table view by pages or
// to its ends, from the focused box or button, without moving the focus.
bool TForm4::ScrollTableView(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    if (modifiers == Qt::NoModifier && event.key() == Qt::Key_PageUp) {
        action = QAbstractSlider::SliderPageStepSub;
    } else if (modifiers == Qt::NoModifier && event.key() == Qt::Key_PageDown) {
        action = QAbstractSlider::SliderPageStepAdd;
    } else if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Home) {
        action = QAbstractSlider::SliderToMinimum;
    } else if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_End) {
        action = QAbstractSlider::SliderToMaximum;
    } else {
        return false;
    }
    ui_->Memo1->verticalScrollBar()->triggerAction(action);
    return true;
}

void TForm4::RadioButtonClick(int k) { calc_.ChooseTarget(k); }

void TForm4::SpeedButton1Click() {
    BuildReport();
    report_.Print();
}

void TForm4::SpeedButton2Click() { AskForHeading(); }

void TForm4::SpeedButton3Click() { ShowWholeTable(); }

void TForm4::SpeedButton4Click() { ClearFields(); }

void TForm4::SpeedButton5Click() { CopyReport(); }

void TForm4::BitBtn1Click() { calc_.SolveFromFields(); }

// --- Helpers --------------------------------------------------------------

// Each panel is at least as wide as the controls it shows reach, with a small
// margin; where the form is narrower or lower than its panels and the table
// view's least height, its scroll bars appear, as on a form that scrolls by
// itself. Where everything fits, the form's area is exactly the form.
void TForm4::FitScrollRange() {
    constexpr int kMargin = 8;
    for (QFrame* panel : {ui_->Panel1, ui_->Panel2, ui_->Panel6})
        panel->setMinimumWidth(panel->childrenRect().right() + 1 + kMargin);
}

QLineEdit* TForm4::Edit(Box box) const {
    switch (box) {
    case Box::Rate: return ui_->Edit1;
    case Box::Count: return ui_->Edit2;
    case Box::Payment: return ui_->Edit3;
    case Box::Principal: return ui_->Edit4;
    case Box::Lookup: return ui_->Edit5;
    }
    return nullptr;
}

QLineEdit* TForm4::Edit(int box) const {
    return box >= 1 && box <= 5 ? Edit(static_cast<Box>(box)) : nullptr;
}

QLabel* TForm4::SummaryLabel(Summary line) const {
    switch (line) {
    case Summary::Rate: return ui_->Label7;
    case Summary::Total: return ui_->Label8;
    case Summary::Interest: return ui_->Label9;
    case Summary::LastPayment: return ui_->Label10;
    }
    return nullptr;
}

QRadioButton* TForm4::Radio(Field field) const {
    switch (field) {
    case Field::Rate: return ui_->RadioButton1;
    case Field::Count: return ui_->RadioButton2;
    case Field::Payment: return ui_->RadioButton3;
    case Field::Principal: return ui_->RadioButton4;
    }
    return nullptr;
}

QRadioButton* TForm4::Radio(int k) const {
    return k >= 1 && k <= 4 ? Radio(static_cast<Field>(k)) : nullptr;
}

int TForm4::RadioOf(const QObject* object) const {
    for (int k = 1; k <= 4; ++k) {
        if (object == Radio(k)) return k;
    }
    return 0;
}

int TForm4::BoxOf(const QObject* object) const {
    for (int box = 1; box <= 5; ++box) {
        if (object == Edit(box)) return box;
    }
    return 0;
}
