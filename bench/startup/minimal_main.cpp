// The yardstick for Solvira's start-up: a minimal Qt Widgets program with a
// menu bar and four edit boxes, started the same way as Solvira. It covers the
// work area as Solvira's maximized window does, so that both first frames
// fill the same number of pixels.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&Filer", "&Afbetaling", "&Hjælp"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Punkt"));
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    for (int k = 0; k < 4; ++k) layout->addWidget(new QLineEdit(client));
    window.setCentralWidget(client);
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    window.activateWindow();
    return app.exec();
}
