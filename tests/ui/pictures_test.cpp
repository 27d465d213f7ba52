// The drawn pictures stay sharp on any screen: an icon asked for at a size and
// a device pixel ratio is the picture drawn at that many device pixels, not a
// picture of another size scaled.
#include "ui/pictures.h"

#include <QtTest>

Q_DECLARE_METATYPE(Picture)

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAtTheDevicePixelRatio_data();
    void drawnAtTheDevicePixelRatio();
};

void PicturesTest::drawnAtTheDevicePixelRatio_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    const struct {
        const char* name;
        Picture picture;
    } pictures[] = {{"Print", Picture::Print},  {"Heading", Picture::Heading},
                    {"Copy", Picture::Copy},    {"Ok", Picture::Ok},
                    {"Table", Picture::Table},  {"Clear", Picture::Clear},
                    {"Cancel", Picture::Cancel}};
    // 22 is the toolbar's picture size, 16 the dialog buttons'.
    const struct {
        int size;
        qreal ratio;
    } uses[] = {{22, 1.0}, {22, 2.0}, {22, 1.5}, {16, 2.0}, {16, 3.0}};
    for (const auto& [name, picture] : pictures)
        for (const auto& [size, ratio] : uses)
            QTest::addRow("%s %d at %.1fx", name, size, ratio) << picture << size << ratio;
}

void PicturesTest::drawnAtTheDevicePixelRatio() {
    QFETCH(Picture, picture);
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QPixmap shown = DrawnIcon(picture).pixmap(QSize(size, size), ratio);
    const int pixels = qRound(size * ratio);
    QCOMPARE(shown.size(), QSize(pixels, pixels));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QImage expected =
        DrawnPixmap(picture, pixels).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
