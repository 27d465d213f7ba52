// The splash picture: the embedded one decodes, damaged ones are refused
// without ending the process.
#include <QtTest>

#include "ui/splash_jpeg.h"

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void embeddedPictureDecodes();
    void damagedPictureIsRefused_data();
    void damagedPictureIsRefused();
};

void SplashTest::embeddedPictureDecodes() {
    const std::optional<QImage> picture = DecodeJpeg(SplashJpegData());
    QVERIFY(picture.has_value());
    QCOMPARE(picture->size(), QSize(270, 220));
    QVERIFY(!picture->allGray());
}

// Offset of the first byte of the entropy-coded data: just past the start-of-scan segment.
static qsizetype ScanDataStart(const QByteArray& jpeg) {
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (sos < 0) return -1;
    const int length = (static_cast<unsigned char>(jpeg[sos + 2]) << 8) | static_cast<unsigned char>(jpeg[sos + 3]);
    return sos + 2 + length;
}

void SplashTest::damagedPictureIsRefused_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = SplashJpegData();
    const qsizetype scan = ScanDataStart(good);
    QVERIFY(scan > 0);
    const qsizetype middle = scan + (good.size() - scan) / 2;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("random bytes") << QByteArray(4000, '\x5A');
    QTest::newRow("header only") << good.left(scan);
    QTest::newRow("truncated in the middle") << good.left(middle);
    QTest::newRow("truncated before the end marker") << good.left(good.size() - 2);

    QByteArray marker = good;
    marker[middle] = '\xFF';
    marker[middle + 1] = '\xD4';  // a restart marker where none belongs
    QTest::newRow("stray marker in the data") << marker;

    QByteArray overwritten = good;
    for (qsizetype i = middle; i < middle + 64; ++i) overwritten[i] = '\xFF';
    QTest::newRow("run of damaged bytes in the data") << overwritten;

    QByteArray header = good;
    header[2] = '\x00';  // the APP0 marker's 0xFF
    header[3] = '\x00';
    QTest::newRow("damaged header") << header;
}

void SplashTest::damagedPictureIsRefused() {
    QFETCH(QByteArray, data);
    QVERIFY(!DecodeJpeg(data).has_value());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
