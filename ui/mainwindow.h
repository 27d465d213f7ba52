// The main window: menu, splash picture, and the client area in which the
// instalment form is embedded. It does no calculation itself.
#pragma once

#include <QMainWindow>

class Calculator;
class QLabel;
class QTextEdit;
class QTimer;
class ReportActions;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Calculator& calc, ReportActions& report);
    ~TForm1() override;

    QWidget* ClientArea() const;
    // The hidden rich-text box: the vehicle of the clipboard copy and the
    // source of the print font.
    QTextEdit* HiddenMemo() const;
    // Prints ReportLines through the print dialog; callers rebuild them first.
    void PrintReport();
    // A small window has closed: the main window's next activation, or this
    // one if it is already active, runs FormActivate.
    void SmallWindowClosed();

    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 480;
    static constexpr int kSplashMs = 3000;

signals:
    void GuideRequested();
    // "Omkostninger og ÅOP…": the window of costs and the annual rate with them.
    void CostsRequested();
    void AboutRequested();
    void ChartRequested();
    // "Lånetilbud…": the window of a Danish loan offer, a model of its own.
    void OfferRequested();
    // "Omlægning…": an old loan against the new one that redeems it.
    void RefinanceRequested();
    // The toolbar's functions chosen from the menu, for the instalment form.
    void HeadingRequested();
    void CopyRequested();
    void TableRequested();
    void ClearRequested();
    // The client area has a new size while calculation is not blocked.
    void ClientAreaResized();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void FormShow();
    void FormResize();
    void FormActivate();
    void FormClose();
    void Timer1Timer();
    void PlaceSplash();

    void Udskriv1Click();
    void Afslut1Click();
    // The four frequency items: choice 1..4 is 1, 2, 4 or 12 payments a year.
    void ChooseFrequency(int choice);
    void Omkostninger1Click();
    void Vejledning1Click();
    void Omprogrammet2Click();
    void Graf1Click();
    void Laanetilbud1Click();
    void Omlaegning1Click();

    Calculator& calc_;
    ReportActions& report_;
    QWidget* client_ = nullptr;
    QLabel* image1_ = nullptr;
    QTextEdit* memo1_ = nullptr;
    QTimer* timer1_ = nullptr;
    // The instalment form, and with it its toolbar, is shown from the first
    // frequency choice on.
    bool frequencyChosen_ = false;
    bool shown_ = false;
    // FormActivate runs on the first activation and after a small window has
    // closed, not when a message box, the print dialog or another program
    // gives the activation back.
    bool activationOwed_ = true;
};
