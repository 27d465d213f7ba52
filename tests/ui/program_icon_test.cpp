// The program icon comes from the embedded PNGs, one picture per size, so that
// the window icon and the about box stay sharp at any scale.
#include "ui/program_icon.h"

#include <QtTest>

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowSizeIsEmbedded();
    void scaledPictureIsTheOneDrawnForThatSize_data();
    void scaledPictureIsTheOneDrawnForThatSize();
};

// The larger pictures are installed for the desktop only: a window icon needs
// none of them, and decoding them would slow every start.
void ProgramIconTest::everyWindowSizeIsEmbedded() {
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : sizes)
        QVERIFY2(!ProgramIcon().pixmap(size).isNull(), qPrintable(QString::number(size.width())));
}

void ProgramIconTest::scaledPictureIsTheOneDrawnForThatSize_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::newRow("scale 1") << 1.0 << ":/icons/solvira-32.png";
    QTest::newRow("scale 2") << 2.0 << ":/icons/solvira-64.png";
}

// The about box shows the icon 32 pixels wide: at scale 2 that must be the
// 64-pixel picture itself, not the 32-pixel one blown up.
void ProgramIconTest::scaledPictureIsTheOneDrawnForThatSize() {
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    const QImage shown = ProgramIcon().pixmap(QSize(32, 32), ratio).toImage();
    QImage drawn(file);
    QVERIFY(!drawn.isNull());
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
