// The splash picture: the embedded one decodes, damaged ones are refused
// without ending the process.
#include <QBuffer>
#include <QColor>
#include <QtTest>

#include "ui/splash_jpeg.h"

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void embeddedPictureDecodes();
    void damagedPictureIsRefused_data();
    void damagedPictureIsRefused();
    void oversizedPictureIsRefused_data();
    void oversizedPictureIsRefused();
    void largestAllowedPictureDecodes();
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
    const int length = (static_cast<unsigned char>(jpeg[sos + 2]) << 8) |
                       static_cast<unsigned char>(jpeg[sos + 3]);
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

// The picture with the width and height in its frame header replaced.
static QByteArray WithClaimedSize(QByteArray jpeg, int width, int height) {
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0) return {};
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A well-formed picture of the given size, made with Qt's own JPEG writer.
static QByteArray EncodedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(40, 90, 160));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return jpeg;
}

// Pictures above 4096 x 4096 are refused before decoding: a header alone can
// claim 65000 x 65000, which would take seconds and gigabytes to fill.
void SplashTest::oversizedPictureIsRefused_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = SplashJpegData();
    QVERIFY(!WithClaimedSize(good, 65000, 65000).isEmpty());
    QTest::newRow("header claiming 65000 x 65000") << WithClaimedSize(good, 65000, 65000);
    QTest::newRow("header claiming 65000 x 220") << WithClaimedSize(good, 65000, 220);
    QTest::newRow("well-formed 4097 x 8") << EncodedPicture(4097, 8);
    QTest::newRow("well-formed 8 x 4097") << EncodedPicture(8, 4097);
}

void SplashTest::oversizedPictureIsRefused() {
    QFETCH(QByteArray, data);
    QVERIFY(!data.isEmpty());
    QVERIFY(!DecodeJpeg(data).has_value());
}

void SplashTest::largestAllowedPictureDecodes() {
    for (const QSize size : {QSize(4096, 8), QSize(8, 4096)}) {
        const std::optional<QImage> picture =
            DecodeJpeg(EncodedPicture(size.width(), size.height()));
        QVERIFY(picture.has_value());
        QCOMPARE(picture->size(), size);
    }
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
