/*
 * Draws the toolbar and dialog pictures with painter calls instead of loading image files.
 * DrawnPixmap makes a transparent square pixmap, scales the painter from the 24-unit grid to its
 * pixels and lets Draw pick the routine for the picture. DrawnIcon wraps the same drawing in an
 * icon engine that keeps nothing but which picture it is, so each request for a size draws again.
 * A routine sets the pen and brush it needs, because those of the previous shape stay in force.
 */
#include "ui/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

// Every picture is drawn on a 24 x 24 grid and scaled to the pixmap's size.
constexpr qreal kGrid = 24.0;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);

void DrawSheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// In DrawPrint, top 18, count 2 and gap 2 give lines at 18 and 20, inside the sheet that ends at
// 21.5.
void DrawTextLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal gap) {
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * gap), QPointF(right, top + i * gap));
}

void DrawPrint(QPainter& p) {
    DrawSheet(p, QRectF(6.5, 2.5, 11, 8));
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
    // Drawn after the body, so that it covers the body's lower edge, which lies at 17.5.
    DrawSheet(p, QRectF(6.5, 15.5, 11, 6));
    DrawTextLines(p, 8.5, 15.5, 18, 2, 2);
}

void DrawHeading(QPainter& p) {
    DrawSheet(p, QRectF(3.5, 2.5, 17, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 160));
    p.drawRect(QRectF(6, 5, 12, 3.5));
    DrawTextLines(p, 6, 18, 11.5, 4, 2.5);
}

void DrawCopy(QPainter& p) {
    DrawSheet(p, QRectF(2.5, 2.5, 12, 14));
    DrawTextLines(p, 4.5, 12.5, 6, 3, 2.5);
    // The second sheet must come after the first one's lines: it hides their right ends from 9.5
    // on, so that it lies on top.
    DrawSheet(p, QRectF(9.5, 7.5, 12, 14));
    DrawTextLines(p, 11.5, 19.5, 11, 4, 2.5);
}

void DrawOk(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(3.5, 13);
    tick.lineTo(9.5, 19);
    tick.lineTo(20.5, 5);
    p.setPen(QPen(QColor(20, 140, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void DrawTable(QPainter& p) {
    const QRectF frame(2.5, 3.5, 19, 17);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 160, 220));
    p.drawRect(QRectF(3, 4, 18, 3.5));
    p.setPen(QPen(kInk, 1.0));
    for (qreal y : {7.5, 11.5, 15.5}) p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
    for (qreal x : {8.5, 15.0}) p.drawLine(QPointF(x, 3.5), QPointF(x, 20.5));
}

void DrawClear(QPainter& p) {
    // The rotation must end before the line below is drawn, or that line would be tilted too.
    p.save();
    p.translate(12, 12);
    p.rotate(-35);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(235, 120, 140));
    p.drawRect(QRectF(-9, -4, 11, 8));
    p.setBrush(QColor(120, 150, 220));
    p.drawRect(QRectF(2, -4, 7, 8));
    p.restore();
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
}

void DrawCancel(QPainter& p) {
    p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(19, 19));
    p.drawLine(QPointF(19, 5), QPointF(5, 19));
}

void Draw(QPainter& p, Picture picture) {
    switch (picture) {
    case Picture::Print: DrawPrint(p); break;
    case Picture::Heading: DrawHeading(p); break;
    case Picture::Copy: DrawCopy(p); break;
    case Picture::Ok: DrawOk(p); break;
    case Picture::Table: DrawTable(p); break;
    case Picture::Clear: DrawClear(p); break;
    case Picture::Cancel: DrawCancel(p); break;
    }
}

}  // namespace

QPixmap DrawnPixmap(Picture picture, int pixels) {
    if (pixels <= 0) return {};
    QPixmap pixmap(pixels, pixels);
    // A new pixmap's contents are undefined, so what the picture leaves bare has to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At 48 pixels the factor is 2, and a pen of width 1.0 becomes 2 pixels wide as well.
    p.scale(pixels / kGrid, pixels / kGrid);
    Draw(p, picture);
    return pixmap;
}

namespace {

// Draws the picture at whatever size, in device pixels, the icon is asked for.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Picture picture) : picture_(picture) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The pictures are square: a request for 32 x 20 gives one of 20 x 20.
        const QPixmap drawn = DrawnPixmap(picture_, std::min(size.width(), size.height()));
        if (mode == QIcon::Normal) return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        // The style derives the disabled, active and selected looks from the normal picture.
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        // A 16 x 16 rectangle at ratio 2 is drawn with 32 x 32 pixels, not enlarged from 16.
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(picture_); }

private:
    Picture picture_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon DrawnIcon(Picture picture) { return QIcon(new DrawnIconEngine(picture)); }
